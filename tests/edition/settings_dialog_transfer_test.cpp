/*
 * Tests the transfer-only edition's settings dialog against an initialisation file written for
 * each test: its built-in texts in two languages, unit items read from the file, control state
 * kept between showings, an out-of-range grid scale being refused and a save that fails. The
 * fixture points the program path into a temporary folder and installs its own text source, and
 * its destructor restores both. Create then writes the file, selects the language and builds a
 * fresh dialog whose hint callback collects each hint into `hints`.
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
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

// The transfer-only edition's settings dialog, its initialisation file in a
// fresh folder and its built-in texts installed, as its start-up does.
class TransferSettingsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so `dir` and `texts_` already exist when the
  // initialiser takes `&texts_` and when the body names a file in `dir`.
  TransferSettingsTest() : previousPath_(ProgramPath()), previousTexts_(InstallTextSource(&texts_)) {
    SetProgramPath(dir.File("velmora-transfer"));
  }
  // The destructor body runs before `texts_` is destroyed, so the installed source is swapped back
  // while it is still alive.
  ~TransferSettingsTest() override {
    InstallTextSource(previousTexts_);
    SetProgramPath(previousPath_);
    InstallTextSource(previousTexts_);
  }

  // Create may be called more than once in a test; each call rewrites the file and replaces the
  // previous dialog.
  void Create(int languageIndex, const std::string& section) {
    texts_.SelectLanguage(languageIndex);
    // Only the section body varies, so an empty `section` leaves every setting at its default.
    dir.Write("velmora-transfer.INI", "[Setting]\r\n" + section);
    form = std::make_unique<SettingsDialog>(kTransferOnlyEdition.settingsDialog);
    // Only the fourth callback is given; it receives the hint that a confirm sends to the main
    // window.
    form->SetMainWindow({{}, {}, {}, [this](const std::string& hint) { hints.push_back(hint); }});
    form->FormCreate();
  }

  test::TempDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<SettingsDialog> form;
  std::vector<std::string> hints;

 private:
  std::string previousPath_;
  BuiltinTexts texts_;
  const TextSource* previousTexts_;
};

TEST_F(TransferSettingsTest, TextsAndThreeUnitItemsComeFromTheBuiltInPairs) {
  Create(1, "");
  EXPECT_EQ(form->Caption(), "Setting");
  EXPECT_EQ(form->gridScaleLabel->Caption(), "Grid Scale");
  EXPECT_EQ(form->confirmButton->Caption(), "Confirm");
  EXPECT_THAT(form->angleUnitSelector->Items().ToVector(), ElementsAre("DMS", "GOM", "MIL"));
  EXPECT_THAT(form->distanceUnitSelector->Items().ToVector(), ElementsAre("Meter", "US-Ft", "INT-Ft"));
  form->ConfirmClick();
  // With an empty section the defaults are the first angle item and the first distance item.
  EXPECT_THAT(hints, ElementsAre("Current Unit: DMS, Meter"));

  // Index 0 selects the other built-in language, whose texts are compared as GBK bytes;
  // LengthUnit=2 picks the third distance item.
  Create(0, "LengthUnit=2\r\n");
  EXPECT_EQ(form->Caption(), test::Gbk("设置"));
  EXPECT_EQ(form->resetButton->Caption(), test::Gbk("重置"));
  EXPECT_THAT(form->distanceUnitSelector->Items().ToVector(),
              ElementsAre(test::Gbk("米"), test::Gbk("美国英尺"), test::Gbk("国际英尺")));
  EXPECT_EQ(form->distanceUnitSelector->Text(), test::Gbk("国际英尺"));
}

TEST_F(TransferSettingsTest, ShowingAgainKeepsTheControlsAsTheyWereLeft) {
  Create(1, "AngleUnit=1\r\n");
  // With an empty OnActivate handler, showing the dialog does not reread the file, which is what
  // lets index 2 survive the second Show.
  EXPECT_FALSE(form->OnActivate) << "no reload on activation";
  form->Show();
  form->angleUnitSelector->SetItemIndex(2);
  form->Close();
  form->Show();
  EXPECT_EQ(form->angleUnitSelector->ItemIndex(), 2);
  form->Close();
}

TEST_F(TransferSettingsTest, ARefusedGridScaleIsToldInTheCurrentLanguage) {
  Create(0, "GridScale=1.05\r\n");
  // 2 lies outside 0.9-1.1, so leaving the edit restores the last accepted 1.05 and shows one
  // notice.
  form->gridScaleEdit->SetText("2");
  form->GridScaleEditExit();
  EXPECT_EQ(form->gridScaleEdit->Text(), "1.05");
  EXPECT_THAT(dialogs.Notices(), ElementsAre(test::Gbk("请输入 0.9-1.1 之间的数值")));
}

TEST_F(TransferSettingsTest, SettingsThatCannotBeWrittenAreToldInTheCurrentLanguage) {
  Create(0, "");
  const std::string ini = dir.File("velmora-transfer.INI");
  // Putting a folder where the file was makes the write fail, and the notice names that path.
  std::filesystem::remove(ini);
  std::filesystem::create_directory(ini);
  form->ConfirmClick();
  EXPECT_THAT(dialogs.Notices(), ElementsAre(test::Gbk("未能保存设置文件 '" + ini + "'\n这是一个文件夹")));
}

// Typed into the edit and left by the close box (or Alt+F4): the exports read
// a grid scale that is a number, also after the dialog is shown again.
TEST_F(TransferSettingsTest, AGridScaleLeftByTheCloseBoxIsPutBack) {
  Create(1, "GridScale=1.05\r\n");
  test::ShowActive(form->Widget());
  test::Click(form->gridScaleEdit->Widget());
  // Ctrl+A selects the whole text, so the typing replaces it.
  test::PressKey(form->Widget(), Qt::Key_A, Qt::ControlModifier);
  test::TypeText(form->Widget(), "abc");
  ASSERT_EQ(form->gridScaleEdit->Text(), "abc") << "the keys reached the edit";
  test::CloseByWindowManager(form->Widget());
  // The stored setting keeps 1.05, and unlike leaving the edit through GridScaleEditExit, no
  // notice is shown.
  EXPECT_EQ(CurrentSettings().GridScaleText(), "1.05");
  test::ShowActive(form->Widget());
  EXPECT_EQ(form->gridScaleEdit->Text(), "1.05");
  EXPECT_TRUE(dialogs.Notices().empty());
  form->Close();
}

}  // namespace
}  // namespace velmora
