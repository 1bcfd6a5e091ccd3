/*
 * Tests SettingsDialog for both editions, each with its own texts: the full edition uses a
 * TranslationTable read from the delivered data files, and the transfer-only edition uses
 * BuiltinTexts. The fixture writes velmora.INI into a fresh folder and creates the dialog with
 * four main-window callbacks, each of which logs to `calls`. It then runs FormCreate as start-up
 * does. Tests drive the controls and the activate, close, grid-scale exit, reset and confirm
 * handlers, then check the controls, the file written, the notices recorded and the callback log.
 * EditionSettingsDialogTest runs the shared cases over both editions, and the two fixed fixtures
 * cover the behaviour in which the editions differ.
 */
#include "settings/settings_dialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edition/builtin_texts.h"
#include "edition/edition.h"
#include "settings/translation_table.h"
#include "tests/settings/qt_application.h"
#include "tests/settings/translation_files.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

constexpr int kChinese = 0;
constexpr int kEnglish = 1;

// The dialog of one edition with that edition's texts, as its main window
// installs them: the delivered translation table or the built-in texts,
// English until a test selects Chinese (index 0 in both). Its initialisation
// file is in a fresh folder.
class SettingsDialogTest : public ::testing::Test {
 protected:
  // EnsureApplication runs before any widget is made. Exactly one text source is set. Its
  // Installed* helper is declared after it, so the helper is destroyed before the source, and
  // `form` is destroyed before either.
  explicit SettingsDialogTest(const Edition& edition) : edition(edition) {
    test::EnsureApplication();
    if (edition.texts == EditionTexts::TranslationFiles) {
      folder.WriteDelivered();
      table = std::make_unique<TranslationTable>();
      tableTexts = std::make_unique<test::InstalledTableTexts>(*table);
    } else {
      builtinTexts = std::make_unique<BuiltinTexts>();
      installedBuiltinTexts = std::make_unique<InstalledTexts>(*builtinTexts);
    }
    SelectLanguage(kEnglish);
  }

  // Only one pointer is set for each edition, so the null checks let one helper switch whichever
  // source exists.
  void SelectLanguage(int index) {
    if (table) table->SelectLanguage(index);
    if (builtinTexts) builtinTexts->SelectLanguage(index);
  }

  // Creates the dialog as start-up does, after writing section Setting.
  void Create(const std::string& section) {
    // An empty section leaves velmora.INI as it was, possibly absent, so the dialog loads its
    // defaults. A non-empty section replaces the whole file, which drops any section written
    // earlier.
    if (!section.empty()) folder.Write("velmora.INI", "[Setting]\r\n" + section);
    // Assigning to `form` destroys the previous dialog only after the new one has been
    // constructed.
    form = std::make_unique<SettingsDialog>(edition.settingsDialog);
    // The four callbacks are positional. Each logs its name, so tests see which ones ran and in
    // what order, and the last also logs the hint it was given.
    form->SetMainWindow({[this] { calls.push_back("enable"); },
                         [this] { calls.push_back("init"); },
                         [this] { calls.push_back("reflesh"); },
                         [this](const std::string& hint) { calls.push_back("hint " + hint); }});
    form->FormCreate();
  }

  // Reads the file as bytes, CRLF endings included.
  std::string Ini() const { return folder.Dir().Read("velmora.INI"); }

  const Edition& edition;
  test::TranslationFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TranslationTable> table;
  std::unique_ptr<test::InstalledTableTexts> tableTexts;
  std::unique_ptr<BuiltinTexts> builtinTexts;
  std::unique_ptr<InstalledTexts> installedBuiltinTexts;
  std::unique_ptr<SettingsDialog> form;
  std::vector<std::string> calls;
};

// The dialog of each edition, one body for both.
class EditionSettingsDialogTest : public SettingsDialogTest, public ::testing::WithParamInterface<const Edition*> {
 protected:
  EditionSettingsDialogTest() : SettingsDialogTest(*GetParam()) {}
};

// The full edition's dialog: it reloads when shown and lists the translation
// table's unit names.
class FullSettingsDialogTest : public SettingsDialogTest {
 protected:
  FullSettingsDialogTest() : SettingsDialogTest(kFullEdition) {}
};

// The transfer-only edition's dialog: loaded once, with the three unit names
// of the built-in texts.
class TransferSettingsDialogTest : public SettingsDialogTest {
 protected:
  TransferSettingsDialogTest() : SettingsDialogTest(kTransferOnlyEdition) {}
};

TEST_P(EditionSettingsDialogTest, LoadCorrectsStoredValuesOutOfRange) {
  struct Case { const char* section; int angle, dist, k, order; const char* gridScale; };
  // KOption=7 lies beyond the three refraction items and CoordOrder=2 beyond the two orders, so
  // both fall back to index 0. A missing GridScale shows as 1.00.
  const Case cases[] = {
      {"", 0, 0, 0, 0, "1.00"},
      {"AngleUnit=2\r\nLengthUnit=1\r\nKOption=1\r\nGridScale=1.05\r\nCoordOrder=1\r\n", 2, 1, 1, 1, "1.05"},
      {"AngleUnit=-1\r\nLengthUnit=3\r\nKOption=7\r\nCoordOrder=2\r\n", 0, 0, 0, 0, "1.00"},
      {"GridScale=0.9\r\n", 0, 0, 0, 0, "0.90"},
      {"GridScale=1.1\r\n", 0, 0, 0, 0, "1.10"},
      {"GridScale=0.89\r\n", 0, 0, 0, 0, "1.00"},
      {"GridScale=1.11\r\n", 0, 0, 0, 0, "1.00"},
  };
  for (const Case& c : cases) {
    Create(c.section);
    EXPECT_EQ(form->angleUnitSelector->ItemIndex(), c.angle) << c.section;
    EXPECT_EQ(form->distanceUnitSelector->ItemIndex(), c.dist) << c.section;
    EXPECT_EQ(form->refractionSelector->ItemIndex(), c.k) << c.section;
    EXPECT_EQ(form->coordinateOrderSelector->ItemIndex(), c.order) << c.section;
    // The edit shows two decimals: a stored 0.9 shows as 0.90.
    EXPECT_EQ(form->gridScaleEdit->Text(), c.gridScale) << c.section;
  }
}

TEST_F(FullSettingsDialogTest, ShowsTheTextsOfTheSelectedLanguage) {
  Create("");
  EXPECT_EQ(form->Caption(), "Setting");
  EXPECT_EQ(form->angleUnitLabel->Caption(), "Angle Unit");
  EXPECT_EQ(form->coordinateOrderLabel->Caption(), "Coord Order");
  EXPECT_EQ(form->confirmButton->Caption(), "Confirm");
  // The full edition lists a fourth angle item from the table, while the transfer-only dialog has
  // three.
  EXPECT_THAT(form->angleUnitSelector->Items().ToVector(), ElementsAre("DMS", "GOM", "MIL", "None"));
  EXPECT_THAT(form->refractionSelector->Items().ToVector(), ElementsAre("0.00", "0.14", "0.20"));

  // Switching language leaves an open dialog as it is. The texts change only after the dialog is
  // closed and activated again.
  SelectLanguage(kChinese);
  form->FormClose();
  form->FormActivate();
  EXPECT_EQ(form->Caption(), test::Gbk("设置"));
  // No LengthUnit is stored, so the selector shows the first distance item in the new language.
  EXPECT_EQ(form->distanceUnitSelector->Text(), test::Gbk("米"));
}

TEST_F(TransferSettingsDialogTest, TextsAndThreeUnitItemsComeFromTheBuiltInPairs) {
  Create("");
  EXPECT_EQ(form->Caption(), "Setting");
  EXPECT_EQ(form->gridScaleLabel->Caption(), "Grid Scale");
  EXPECT_EQ(form->confirmButton->Caption(), "Confirm");
  EXPECT_THAT(form->angleUnitSelector->Items().ToVector(), ElementsAre("DMS", "GOM", "MIL"));
  EXPECT_THAT(form->distanceUnitSelector->Items().ToVector(), ElementsAre("Meter", "US-Ft", "INT-Ft"));
  // Confirm with nothing changed still calls all four callbacks in order, and the hint names the
  // current angle and distance units.
  form->ConfirmButtonClick();
  EXPECT_THAT(calls, ElementsAre("enable", "init", "reflesh", "hint Current Unit: DMS, Meter"));

  SelectLanguage(kChinese);
  // Creating the dialog again after the switch loads the Chinese built-in items, and LengthUnit=2
  // selects the third of them.
  Create("LengthUnit=2\r\n");
  EXPECT_EQ(form->Caption(), test::Gbk("设置"));
  EXPECT_EQ(form->resetButton->Caption(), test::Gbk("重置"));
  EXPECT_THAT(form->distanceUnitSelector->Items().ToVector(),
              ElementsAre(test::Gbk("米"), test::Gbk("美国英尺"), test::Gbk("国际英尺")));
  EXPECT_EQ(form->distanceUnitSelector->Text(), test::Gbk("国际英尺"));
}

// A dialog that is constructed but never created keeps its design captions, which are code page
// 936 bytes.
TEST_P(EditionSettingsDialogTest, DesignCaptionsAreCodePage936) {
  SettingsDialog designed(edition.settingsDialog);
  EXPECT_EQ(designed.Caption(), test::Gbk("设置"));
  EXPECT_EQ(designed.gridScaleLabel->Caption(), test::Gbk("格网因子"));
  EXPECT_EQ(designed.resetButton->Caption(), test::Gbk("重置"));
  EXPECT_THAT(designed.distanceUnitSelector->Items().ToVector(),
              ElementsAre(test::Gbk("米"), test::Gbk("美国英尺"), test::Gbk("国际英尺")));
}

TEST_P(EditionSettingsDialogTest, ResetThenConfirmWritesTheFiveDefaultsInOrder) {
  folder.Write("velmora.INI", "[Form]\r\nLanguage=1\r\n");
  // Create rewrites the whole file, so the Form section written just before is gone. Reset puts
  // back the defaults, GridScale is written as 1, and no dialog appears.
  Create("AngleUnit=1\r\nLengthUnit=2\r\nKOption=2\r\nGridScale=1.05\r\nCoordOrder=1\r\n");
  form->ResetButtonClick();
  form->ConfirmButtonClick();
  EXPECT_EQ(Ini(), "[Setting]\r\nAngleUnit=0\r\nLengthUnit=0\r\nKOption=0\r\nGridScale=1\r\nCoordOrder=0\r\n");
  EXPECT_THAT(calls, ElementsAre("enable", "init", "reflesh", "hint Current Unit: DMS, Meter"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(EditionSettingsDialogTest, GridScaleEditsAreAcceptedOrRefused) {
  struct Case { const char* typed; const char* shown; bool refused; };
  // Accepted input is trimmed and shown with two decimals, so 1.034 shows as 1.03. Refused input
  // brings back the last accepted 1.05 and raises one notice. 1.105 is refused because it is above
  // 1.1.
  const Case cases[] = {
      {"1.034", "1.03", false}, {"0.9", "0.90", false}, {" 1.1 ", "1.10", false},
      {"1.105", "1.05", true},  {"1.234", "1.05", true}, {"0.5", "1.05", true},
      {"abc", "1.05", true},    {"", "1.05", true},      {"nan", "1.05", true},
  };
  for (const Case& c : cases) {
    Create("GridScale=1.05\r\n");
    dialogs.shown.clear();
    form->gridScaleEdit->SetText(c.typed);
    form->GridScaleEditExit();
    EXPECT_EQ(form->gridScaleEdit->Text(), c.shown) << c.typed;
    EXPECT_EQ(dialogs.Notices().size(), c.refused ? 1u : 0u) << c.typed;
  }
  // The recorded dialogs are cleared at the start of each case, so only the notice from the last
  // case, nan, remains here.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Please input the number between 0.9 and 1.1."));
}

TEST_P(EditionSettingsDialogTest, ARefusedGridScaleIsToldInTheCurrentLanguage) {
  SelectLanguage(kChinese);
  Create("GridScale=1.05\r\n");
  form->gridScaleEdit->SetText("2");
  form->GridScaleEditExit();
  EXPECT_EQ(form->gridScaleEdit->Text(), "1.05");
  EXPECT_THAT(dialogs.Notices(), ElementsAre(test::Gbk("请输入 0.9-1.1 之间的数值")));
}

TEST_P(EditionSettingsDialogTest, ConfirmStoresTheShownGridScale) {
  Create("");
  form->gridScaleEdit->SetText("1.034");
  form->GridScaleEditExit();
  // The dialog keeps the value as typed, 1.034, while the edit shows 1.03. Confirm then writes the
  // shown text.
  EXPECT_EQ(form->LastValidGridScale(), 1.034);
  form->ConfirmButtonClick();
  EXPECT_THAT(Ini(), ::testing::HasSubstr("GridScale=1.03\r\n"));
}

TEST_P(EditionSettingsDialogTest, ConfirmWithAGridScaleThatIsNoNumberWritesNothing) {
  Create("AngleUnit=1\r\nGridScale=0.95\r\n");
  const std::string before = Ini();
  form->angleUnitSelector->SetItemIndex(2);
  // A comma is not taken as a decimal point. Confirm restores the last valid 0.95, shows one
  // notice, writes nothing and calls no callback, but keeps the other control changes.
  form->gridScaleEdit->SetText("1,5");
  form->ConfirmButtonClick();
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(form->gridScaleEdit->Text(), "0.95");
  EXPECT_EQ(dialogs.Notices().size(), 1u);
  EXPECT_TRUE(calls.empty()) << "the dialog stays open";
  EXPECT_EQ(form->angleUnitSelector->ItemIndex(), 2);
}

TEST_P(EditionSettingsDialogTest, FailedWriteIsNotedAndTheDialogStillCloses) {
  // A folder in place of velmora.INI makes the write fail. The notice quotes the path and the
  // reason, and the callbacks still run as after a successful Confirm.
  std::filesystem::create_directory(folder.Dir().File("velmora.INI"));
  Create("");
  form->ConfirmButtonClick();
  EXPECT_THAT(dialogs.Notices(),
              ElementsAre("The settings could not be saved in '" + folder.Dir().File("velmora.INI") +
                          "'\nIt is a folder"));
  EXPECT_THAT(calls, ElementsAre("enable", "init", "reflesh", "hint Current Unit: DMS, Meter"));
}

TEST_P(EditionSettingsDialogTest, SettingsThatCannotBeWrittenAreToldInTheCurrentLanguage) {
  SelectLanguage(kChinese);
  Create("");
  // IniPath follows the program path the folder set. Removing an absent file does nothing, and the
  // new folder then takes the file's name.
  const std::string ini = IniPath();
  std::filesystem::remove(ini);
  std::filesystem::create_directory(ini);
  form->ConfirmButtonClick();
  EXPECT_THAT(dialogs.Notices(), ElementsAre(test::Gbk("未能保存设置文件 '" + ini + "'\n这是一个文件夹")));
}

// FormActivate reloads only on the first activation after FormClose. The focus coming back after
// the notice keeps the changed index, while closing and showing again restores AngleUnit=1 from
// the file.
TEST_F(FullSettingsDialogTest, ReloadsWhenShownButNotWhenTheFocusComesBack) {
  Create("AngleUnit=1\r\n");
  form->FormActivate();  // shown
  form->angleUnitSelector->SetItemIndex(2);
  form->gridScaleEdit->SetText("3");
  form->GridScaleEditExit();  // a notice takes the focus and gives it back
  form->FormActivate();
  EXPECT_EQ(form->angleUnitSelector->ItemIndex(), 2);

  form->FormClose();
  form->FormActivate();  // shown again
  EXPECT_EQ(form->angleUnitSelector->ItemIndex(), 1);
}

TEST_F(TransferSettingsDialogTest, ShowingAgainKeepsTheControlsAsTheyWereLeft) {
  Create("AngleUnit=1\r\n");
  // This edition sets no activate handler, so showing the dialog again does not reload it.
  EXPECT_FALSE(form->OnActivate) << "no reload on activation";
  form->Show();
  form->angleUnitSelector->SetItemIndex(2);
  form->Close();
  form->Show();
  EXPECT_EQ(form->angleUnitSelector->ItemIndex(), 2);
  form->Close();
}

TEST_P(EditionSettingsDialogTest, ShowsAndClosesThroughItsWindowAndButtons) {
  Create("");
  form->Show();
  EXPECT_TRUE(form->Visible());
  form->angleUnitSelector->SetItemIndex(1);
  // Clicking the button confirms and closes the dialog, and the hint reflects the new angle unit.
  form->confirmButton->Click();
  EXPECT_FALSE(form->Visible());
  EXPECT_THAT(Ini(), ::testing::HasSubstr("AngleUnit=1\r\n"));
  EXPECT_THAT(calls, ElementsAre("enable", "init", "reflesh", "hint Current Unit: GOM, Meter"));

  calls.clear();
  form->Show();
  // Closing without Confirm runs the first three callbacks but gives no hint.
  form->Close();
  EXPECT_THAT(calls, ElementsAre("enable", "init", "reflesh"));
}

// Typed into the edit and left by the close box (or Alt+F4): the exports read
// a grid scale that is a number, also after the dialog is shown again.
TEST_P(EditionSettingsDialogTest, AGridScaleLeftByTheCloseBoxIsPutBack) {
  Create("GridScale=1.05\r\n");
  test::ShowActive(form->Widget());
  test::Click(form->gridScaleEdit->Widget());
  // Ctrl+A selects the existing text, so the typed letters replace it.
  test::PressKey(form->Widget(), Qt::Key_A, Qt::ControlModifier);
  test::TypeText(form->Widget(), "abc");
  ASSERT_EQ(form->gridScaleEdit->Text(), "abc") << "the keys reached the edit";
  test::CloseByWindowManager(form->Widget());
  EXPECT_FALSE(form->Visible());
  // After the close box, CurrentSettings already gives the last valid grid scale, and no notice is
  // shown.
  EXPECT_EQ(CurrentSettings().GridScaleText(), "1.05");
  test::ShowActive(form->Widget());
  EXPECT_EQ(form->gridScaleEdit->Text(), "1.05");
  EXPECT_TRUE(dialogs.Notices().empty());
  form->Close();
}

TEST_F(FullSettingsDialogTest, ControlsAreTheCurrentSettingsUntilTheNextShowing) {
  // CurrentSettings reads the dialog's controls while a dialog exists. After Reset and a close
  // without Confirm it gives the defaults, after the next FormActivate it gives the values
  // reloaded from the file, and once the dialog is destroyed it gives the defaults again.
  Create("KOption=1\r\nCoordOrder=1\r\n");
  form->ResetButtonClick();
  form->FormClose();  // closed without Confirm: the defaults apply
  EXPECT_EQ(CurrentSettings().CoordOrderIndex(), 0);
  EXPECT_EQ(CurrentSettings().RefractionText(), "0.00");
  form->FormActivate();
  EXPECT_EQ(CurrentSettings().CoordOrderIndex(), 1);
  EXPECT_EQ(CurrentSettings().RefractionText(), "0.14");
  EXPECT_EQ(CurrentSettings().AngleUnitName(), "DMS");
  EXPECT_EQ(CurrentSettings().GridScaleText(), "1.00");
  form.reset();
  EXPECT_EQ(CurrentSettings().CoordOrderIndex(), 0) << "the defaults answer again";
}

const Edition* const kEditions[] = {&kFullEdition, &kTransferOnlyEdition};

// Each instance is named after the edition's name field. GoogleTest allows only letters, digits
// and underscores in that name, and the name must differ between editions.
INSTANTIATE_TEST_SUITE_P(Editions, EditionSettingsDialogTest, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<const Edition*>& info) {
                           return std::string(info.param->name);
                         });

}  // namespace
}  // namespace velmora
