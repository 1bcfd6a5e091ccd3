// The record text and the grids of every data mode, filled from the working
// data, and the alignment of their cells.

#include <gmock/gmock.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "records/units.h"
#include "tests/app/main_window_fixture.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/text_codec.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// Show switches the mode and rebuilds the grid for it. Row reads every column of one grid row,
// including the number column, and it returns the titles for row 0.
class MainViewsTest : public EditionWindowTest {
 protected:
  void Show(int mode) {
    form->Data.DataMode = mode;
    form->SetUpDataView();
    form->FillDataView();
  }
  std::vector<std::string> Row(int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < form->dataGrid.ColCount(); ++col) cells.push_back(Cell(col, row));
    return cells;
  }
};

// With no points the grid still has its title row and one row numbered "#1". The save dialog is
// given the coordinate filter.
TEST_P(MainViewsTest, EmptyPointSetGivesTitleAndOneNumberedRow) {
  Start();
  Show(dmCoords);
  EXPECT_TRUE(form->dataGrid.Visible());
  EXPECT_FALSE(form->textView.Visible());
  EXPECT_TRUE(form->sendButton.Enabled());
  ASSERT_EQ(form->dataGrid.RowCount(), 2);
  EXPECT_THAT(Row(0), ElementsAre(UiText(TextKey::strgrid_num), UiText(TextKey::strgrid_ptno), UiText(TextKey::strgrid_N),
                                  UiText(TextKey::strgrid_E), UiText(TextKey::strgrid_Z), UiText(TextKey::strgrid_code)));
  EXPECT_THAT(Row(1), ElementsAre("#1", "", "", "", "", ""));
  EXPECT_EQ(form->saveOptions.filter, UiText(TextKey::SAVE_COORD_FILTER));
}

// A point without a name is shown as "NONAME", and values are shown with four decimals. In the
// E-N-Z order the title cells of columns 2 and 3 swap. Point A's E of 2 and N of 1 then appear in
// those columns, converted to the foot unit.
TEST_P(MainViewsTest, PointsFillNumberedRowsInTheUsersOrderAndUnit) {
  Start();
  form->Data.Coords = {MakeCoord("A", "C1", 1, 2, 3), MakeCoord("", "", 10, 20, 30), MakeCoord("C", "", -1.5, 0, 0)};
  Show(dmCoords);
  ASSERT_EQ(form->dataGrid.RowCount(), 4);
  EXPECT_THAT(Row(1), ElementsAre("#1", "A", "1.0000", "2.0000", "3.0000", "C1"));
  EXPECT_THAT(Row(2), ElementsAre("#2", "NONAME", "10.0000", "20.0000", "30.0000", ""));
  EXPECT_EQ(Cell(0, 3), "#3");
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "3");

  settings.coordOrderIndex = coEnz;
  settings.distUnitIndex = 2;  // international foot
  Show(dmCoords);
  EXPECT_EQ(Cell(2, 0), UiText(TextKey::strgrid_E));
  EXPECT_EQ(Cell(3, 0), UiText(TextKey::strgrid_N));
  EXPECT_EQ(Cell(2, 1), FormatLength(2, duIntlFoot));
  EXPECT_EQ(Cell(3, 1), FormatLength(1, duIntlFoot));
}

// The code grid has only the number and code columns. Showing it switches the save dialog to the
// code filter.
TEST_P(MainViewsTest, CodesFillTheirGridAndChooseTheCodeFilter) {
  Start();
  FeatureCode code{};
  StoreFieldText(code.code, "TREE");
  form->Data.Codes = {code, code};
  Show(dmCodes);
  EXPECT_EQ(form->dataGrid.ColCount(), 2);
  EXPECT_THAT(Row(0), ElementsAre(UiText(TextKey::strgrid_num), UiText(TextKey::strgrid_code)));
  EXPECT_THAT(Row(2), ElementsAre("#2", "TREE"));
  EXPECT_EQ(form->saveOptions.filter, UiText(TextKey::SAVE_CODE_FILTER));
}

// With no road rows, the title's number cell reads "#1" and the single row reads "1". With three
// rows, the data rows are numbered #0, #1 and #2. The extra column titles carry Slope_i followed
// by an index, and drawing a number cell leaves the mode unchanged.
TEST_P(MainViewsTest, RoadRowsAreNumberedFromZeroUnderTheCornerNumberOne) {
  if (!edition.hasRoadAndExtraPointViews) GTEST_SKIP() << "the edition has no such view";
  Start();
  Show(dmPviRows);
  EXPECT_EQ(Cell(0, 0), "#1");
  EXPECT_EQ(Cell(0, 1), "1");

  form->Data.RoadRows = {{"0", "100"}, {"50", "101", "2"}, {"90"}};
  Show(dmPviRows);
  EXPECT_EQ(form->dataGrid.ColCount(), 6);
  EXPECT_EQ(Cell(3, 0), UiText(TextKey::Slope_i) + "1");
  EXPECT_THAT(Row(1), ElementsAre("#0", "0", "100", "", "", ""));
  EXPECT_THAT(Row(2), ElementsAre("#1", "50", "101", "2", "", ""));
  EXPECT_EQ(Cell(0, 3), "#2");
  EXPECT_TRUE(form->sendButton.Enabled());

  TAlignment alignment = taLeftJustify;
  form->DataGridDrawCell(0, 1, alignment);
  EXPECT_EQ(form->Data.DataMode, dmPviRows);
}

// The extra value is shown in column 7 with four decimals. This mode disables the send button.
TEST_P(MainViewsTest, PointsWithThreeExtraValuesCannotBeSent) {
  if (!edition.hasRoadAndExtraPointViews) GTEST_SKIP() << "the edition has no such view";
  Start();
  PointWithOffsets point{};
  StoreFieldText(point.name, "P");
  point.extraDv = 2.5;
  form->Data.Coords3 = {point};
  Show(dmCoords3);
  EXPECT_EQ(form->dataGrid.ColCount(), 9);
  EXPECT_EQ(Cell(7, 1), "2.5000");
  EXPECT_FALSE(form->sendButton.Enabled());
}

// The Codes and Points buttons clicked over held data: the empty grid they
// leave counts 0, not the set it replaced.
TEST_P(MainViewsTest, AnEmptyGridCountsNothing) {
  // Panel 1 must drop from 1 to 0 when a button replaces the shown set with an empty grid. The
  // queued confirm answers the question asked on the way.
  Start();
  ShowActive(form->Widget());
  form->Data.Coords = {MakeCoord("A", "", 1, 2, 3)};
  Show(dmCoords);
  ASSERT_EQ(Panel(1), UiText(TextKey::total) + "1");
  dialogs.askAnswers = {AnswerConfirm};
  Click(form->codesButton.Widget());
  ASSERT_EQ(form->Data.DataMode, dmCodes);
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "0");
  if (edition.hasRoadAndExtraPointViews) {
    form->Data.Coords3 = {PointWithOffsets{}};
    Show(dmCoords3);
    ASSERT_EQ(Panel(1), UiText(TextKey::total) + "1");
    dialogs.askAnswers = {AnswerConfirm};
    Click(form->pointsButton.Widget());
    ASSERT_EQ(form->Data.DataMode, dmCoords);
    EXPECT_EQ(Panel(1), UiText(TextKey::total) + "0");
  }
}

TEST_P(MainViewsTest, CellAlignmentByModeAndColumn) {
  Start();
  struct Case {
    int mode;
    int col;
    int row;
    TAlignment expected;
  };
  const Case cases[] = {
      {dmCoords, 2, 0, taCenter},        {dmCoords, 0, 1, taCenter},
      {dmCoords, 1, 1, taRightJustify},  {dmCoords, 4, 1, taRightJustify},
      {dmCoords, 5, 1, taCenter},        {dmCodes, 1, 3, taRightJustify},
      {dmCoords3, 7, 1, taRightJustify}, {dmCoords3, 8, 1, taCenter},
      {dmStations, 0, 1, taRightJustify}, {dmStations, 1, 0, taCenter},
  };
  for (const Case& c : cases) {
    // DataGridDrawCell writes its result into the alignment argument, which depends only on the
    // mode, column and row. Each case starts from left alignment, so a case the method leaves
    // unset would fail against its expected value.
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " col " << c.col << " row " << c.row);
    form->Data.DataMode = c.mode;
    TAlignment alignment = taLeftJustify;
    form->DataGridDrawCell(c.col, c.row, alignment);
    EXPECT_EQ(alignment, c.expected);
  }
}

// The hint follows the pointer position passed in, not only the button. The send button gives its
// hint at y 5 and an empty panel at y 30. Moving over the stop button also leaves the panel empty.
TEST_P(MainViewsTest, TransferButtonHintsFollowThePointer) {
  Start();
  form->ReceiveButtonMouseMove(10, 30);
  EXPECT_EQ(Panel(2), UiText(TextKey::hint_receivebtn));
  form->SendButtonMouseMove(100, 5);
  EXPECT_EQ(Panel(2), UiText(TextKey::hint_sendbtn));
  form->SendButtonMouseMove(100, 30);
  EXPECT_EQ(Panel(2), "");
  form->ReceiveButtonMouseMove(10, 10);
  form->StopButtonMouseMove(10, 10);
  EXPECT_EQ(Panel(2), "");
}

class RecordTextTest : public MainViewsTest {
 protected:
  // Add fails the test when the record text does not load. Text returns the source lines of the
  // record view, whereas ShownRows returns the rows as drawn.
  void Add(const std::vector<std::string>& lines) { ASSERT_TRUE(form->TryLoadRecordText(lines)); }
  std::vector<std::string> Text() { return ShownLines(form->recordView); }
};

// Thirteen lines give five records, shown as eleven lines. Angles are shown in gon, so 324000
// comes out as 100.0000 (324000 arc seconds are 90 degrees). An HV line has no distance and ends
// with an empty field. Records cannot be sent.
TEST_P(RecordTextTest, EveryRecordTypeInTheUsersUnits) {
  Start();
  settings.angleUnitIndex = 1;  // gon
  form->TryLoadRecordText({"JOB     J1", "INST    I1",
                           "STA     S1,1.5,SC1", "XYZ     10,20,30",
                           "BS      B1,1.2", "HVD     324000,324000,100",
                           "SC      B1,1.2,BSS", "ENZ     1,2,3",
                           "BKB     K,0,0",
                           "SA      A1,1,C", "HV      0,324000",
                           "SD      D1,1,C", "HVD     0,324000,5"});
  ASSERT_EQ(form->Data.Records.size(), 5u);
  Show(dmRecords);
  EXPECT_THAT(Text(), ElementsAre("JOB     J1", "INST    I1",
                                  "STA     S1,1.5000,SC1", "XYZ     10.0000,20.0000,30.0000",
                                  "SC      B1,1.2000", "HVD     100.0000,100.0000,100.0000",
                                  "ENZ     1.0000,2.0000,3.0000",
                                  "SC      A1,1.0000,C", "HVD     0.0000,100.0000,",
                                  "SC      D1,1.0000,C", "HVD     0.0000,100.0000,5.0000"));
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "5");
  EXPECT_FALSE(form->sendButton.Enabled());
}

// "P7:WALL:x" gives the next shot of P7 the code WALL, but only in editions with
// notesNameShotCodes. "short:x" names no code in any edition.
TEST_P(RecordTextTest, NoteNamesTheCodeOfAFollowingShotWithoutCode) {
  Start();
  form->TryLoadRecordText({"JOB     J1", "INST    I1",
                           "NOTE    P7:WALL:x", "SC      P7,0,", "ENZ     1,2,3",
                           "NOTE    short:x", "SC      P7,0,", "ENZ     1,2,3"});
  Show(dmRecords);
  const std::vector<std::string> text = Text();
  ASSERT_EQ(text.size(), 8u);
  EXPECT_EQ(text[3], edition.notesNameShotCodes ? "SC      P7,0.0000,WALL" : "SC      P7,0.0000,");
  EXPECT_EQ(text[6], "SC      P7,0.0000,");
}

// In a 520 by 420 window the long note wraps over several drawn rows. Joining those rows up to the
// next SC row must give back the source line. Select-all and copy put the unwrapped lines on the
// clipboard, joined by newlines.
TEST_P(RecordTextTest, TheUserSeesTheJobWrappedAtTheViewsWidthAndCopiesItWhole) {
  Start();
  form->SetBounds(0, 0, 520, 420);
  ShowActive(form->Widget());  // the first paint shows the help
  Add({"JOB     J1", "INST    I1",
       "NOTE    a note of many words that is much wider than the record view of a small window",
       "SC      P1,1.5,C", "ENZ     1,2,3"});
  Show(dmRecords);
  Settle();
  EXPECT_TRUE(form->recordView.Visible());
  EXPECT_FALSE(form->textView.Visible());
  const std::vector<std::string> rows = form->recordView.ShownRows();
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[0], "JOB     J1");
  EXPECT_EQ(rows[1], "INST    I1");
  std::string note = rows[2];
  for (std::size_t row = 3; row < rows.size() && rows[row].rfind("SC", 0) != 0; ++row) note += rows[row];
  EXPECT_NE(rows[2], Text()[2]) << "the note wraps";
  EXPECT_EQ(note, Text()[2]);
  EXPECT_EQ(rows.back(), "ENZ     1.0000,2.0000,3.0000");

  QTest::mouseClick(static_cast<QAbstractScrollArea*>(form->recordView.Widget())->viewport(), Qt::LeftButton);
  PressKey(form->Widget(), Qt::Key_A, Qt::ControlModifier);
  PressKey(form->Widget(), Qt::Key_C, Qt::ControlModifier);
  std::string all;
  for (const std::string& line : Text()) all += (all.empty() ? "" : "\n") + line;
  EXPECT_EQ(FromDisplay(QApplication::clipboard()->text()), all);
}

// Both ways out of the record view, to points or to the help, hide it, detach its source and free
// the record storage, which leaves a capacity of 0.
TEST_P(RecordTextTest, LeavingTheRecordViewLetsGoOfItsText) {
  Start();
  for (bool toPoints : {true, false}) {
    SCOPED_TRACE(toPoints ? "to points" : "to the help");
    Add({"JOB     J1", "INST    I1", "SC      P1,1.5,C", "ENZ     1,2,3"});
    Show(dmRecords);
    ASSERT_GT(form->recordView.Count(), 0u);
    if (toPoints) {
      dialogs.askAnswers.push_back(AnswerConfirm);
      form->PointsButtonClick();
      EXPECT_EQ(form->Data.DataMode, dmCoords);
      EXPECT_EQ(form->textView.Lines().Count(), 0);
    } else {
      form->HelpButtonClick();
      EXPECT_TRUE(form->textView.Visible());
      EXPECT_GT(form->textView.Lines().Count(), 0);
    }
    EXPECT_FALSE(form->recordView.Visible());
    EXPECT_EQ(form->recordView.Source(), nullptr);
    EXPECT_EQ(form->Data.Records.capacity(), 0u);
  }
}

// Tab and Shift+Tab leave the read-only text for the controls beside it,
// with the help shown at start and after Help.
TEST_P(MainViewsTest, TabMovesFromTheTextToTheNextAndPreviousControl) {
  Start();
  ShowActive(form->Widget());
  QWidget* text = form->textView.Widget();
  ASSERT_TRUE(text->isVisible());
  for (bool afterHelp : {false, true}) {
    SCOPED_TRACE(afterHelp ? "after Help" : "at start");
    if (afterHelp) Click(form->helpButton.Widget());
    // Tab and Shift+Tab must each move focus out of the text, to some control inside the window.
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
      text->setFocus(Qt::MouseFocusReason);
      Settle();
      ASSERT_EQ(QApplication::focusWidget(), text);
      PressKey(form->Widget(), Qt::Key_Tab, modifiers);
      QWidget* reached = QApplication::focusWidget();
      EXPECT_NE(reached, text) << (modifiers ? "Shift+Tab" : "Tab") << " stayed in the text";
      EXPECT_TRUE(reached && form->Widget()->isAncestorOf(reached));
    }
  }
}

// Both suites run once per edition in kEditionsUnderTest.
INSTANTIATE_TEST_SUITE_P(Editions, MainViewsTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);
INSTANTIATE_TEST_SUITE_P(Editions, RecordTextTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
