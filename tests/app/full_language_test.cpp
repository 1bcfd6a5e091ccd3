// The language selector of the full edition.

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

#include "settings/translation_table.h"
#include "tests/app/main_window_fixture.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

class LanguageChangeTest : public FullWindowTest {
 protected:
  void Choose(int index) {
    form->languageSelector->SetItemIndex(index);
    form->LanguageSelectorChange();
  }
};

TEST_F(LanguageChangeTest, SelectorListsTheTableAndShowsTheCurrentLanguage) {
  MainWindow& window = Start();
  ASSERT_EQ(window.languageSelector->Items().Count(), static_cast<int>(window.LanguageTable->LanguageNames.size()));
  // StartLanguageIndex gives 1 when the table has two languages or more and no stored index names
  // another, so the selector opens on the second entry.
  EXPECT_EQ(window.languageSelector->ItemIndex(), 1);
}

TEST_F(LanguageChangeTest, WhileTheHelpShowsTheHelpReturnsInTheNewLanguage) {
  MainWindow& window = Start();
  // The first paint puts the help into the text view; its text in the start language is kept to
  // prove the help is refilled after the change.
  window.FormPaint();
  const std::string english = window.textView.Lines().Text();
  Choose(0);
  EXPECT_EQ(window.receiveButton.Caption(), UiText(TextKey::receivebtn));
  // Index 0 is another language than the start one here, so the caption now comes from that
  // language's column of the table.
  EXPECT_NE(window.receiveButton.Caption(), "Receive");
  EXPECT_FALSE(Trim(window.textView.Lines().Text()).empty());
  EXPECT_NE(window.textView.Lines().Text(), english);
  // Held until the program ends: the file keeps what start-up wrote.
  EXPECT_EQ(Ini().ReadString("Form", "Language", ""), "1");
}

TEST_F(LanguageChangeTest, WhileAGridShowsItIsRebuiltWithTheNewTitles) {
  MainWindow& window = Start();
  CoordinatePoint point{};
  StoreFieldText(point.name, "P1");
  window.Data.Coords = {point};
  window.Data.DataMode = dmCoords;
  window.SetUpDataView();
  window.FillDataView();
  // Row 0 holds the column titles; column 1 is the point-name column, whose title must change with
  // the language.
  const std::string englishTitle = Cell(1, 0);
  Choose(0);
  EXPECT_EQ(Cell(1, 0), UiText(TextKey::strgrid_ptno));
  EXPECT_NE(Cell(1, 0), englishTitle);
  // Rebuilding for the new titles keeps the points: the name cell of row 1 still reads as before.
  EXPECT_EQ(Cell(1, 1), "P1");
  EXPECT_EQ(window.Data.DataMode, dmCoords);
}

// The selector worked with the keyboard, as a user does.
TEST_F(LanguageChangeTest, ADamagedHelpIsToldOnceHoweverOftenTheLanguageChanges) {
  // An empty HELP.txt cannot be read as help, so start-up tells the user once with the
  // helptext_damage notice.
  dir.Write("HELP.txt", "");
  MainWindow& window = Start();
  ShowActive(window.Widget());
  ASSERT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::helptext_damage)});
  QWidget* selector = window.languageSelector->Widget();
  selector->setFocus();
  // Up, Down, Up from index 1 changes the language three times and ends on index 0; none of these
  // changes may repeat the notice.
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) PressKey(window.Widget(), key);
  ASSERT_EQ(window.languageSelector->ItemIndex(), 0) << "the keys reached the selector";
  window.HelpButtonClick();
  EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(LanguageChangeTest, QtsOwnButtonsFollowTheSelector) {
  auto cancelText = [] {
    // A fresh box is built for each call, so its Cancel text shows the translation Qt holds at
    // that moment.
    QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
  };
  MainWindow& window = Start();
  ShowActive(window.Widget());
  EXPECT_EQ(cancelText(), "Cancel");
  window.languageSelector->Widget()->setFocus();
  PressKey(window.Widget(), Qt::Key_Up);
  ASSERT_EQ(window.languageSelector->ItemIndex(), 0);
  // With index 0 chosen, Qt's own buttons read the Chinese text; Down brings back index 1 and the
  // English one.
  EXPECT_EQ(cancelText(), QStringLiteral("取消"));
  PressKey(window.Widget(), Qt::Key_Down);
  EXPECT_EQ(cancelText(), "Cancel");
}

}  // namespace
}  // namespace velmora::test
