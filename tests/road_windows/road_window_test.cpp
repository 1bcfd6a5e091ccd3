// The road window's grids and table editing, driven through its buttons and
// the entry dialogs.

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"
#include "tests/ui/user_input.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RoadWindow = test::RoadWindowTest;

// The key table makes each text its own key, so every caption and header can be checked by key.
TEST_F(RoadWindow, PaintGivesCaptionsHeadersAndWidthsAndChangesNoData) {
  EnterRoute();
  // A width set before painting is expected to be replaced by the painted width of 60.
  window->intersectionGrid.SetColWidths(0, 300);
  window->FormPaint();

  EXPECT_EQ(window->Caption(), "RoadWinName");
  EXPECT_EQ(window->startGroup.Caption(), "start_pile");
  EXPECT_EQ(window->startAzimuthLabel.Caption(), "AzimuthAngle");
  EXPECT_EQ(window->clearButton.Caption(), "clear_data");
  EXPECT_EQ(window->stationTab.Caption(), "pile_data");
  EXPECT_EQ(window->intersectionGrid.ColCount(), 17);
  EXPECT_EQ(window->intersectionGrid.ColWidths(0), 60);
  EXPECT_EQ(window->intersectionGrid.Cells(6, 0), "ClothoidLength2");
  EXPECT_EQ(window->elementGrid.ColCount(), 9);
  EXPECT_EQ(window->elementGrid.Cells(1, 0), "strgrid_StartRadius");
  EXPECT_THAT(Row(window->gradeBreakGrid, 0), ElementsAre("Mileage", "Height", "Slope_i1", "Slope_i2", "Radius"));
  EXPECT_EQ(window->stationGrid.ColCount(), 10);
  EXPECT_EQ(window->stationGrid.Cells(9, 0), "RightPilestrgrid_Z");
  EXPECT_EQ(window->stationGrid.ColWidths(9), 100);

  // Painting keeps the input kind and data: four intersection rows are the header plus three
  // points.
  EXPECT_EQ(window->design.InputMode(), rimIntersections);
  EXPECT_EQ(window->design.Intersections().size(), 3u);
  EXPECT_EQ(window->intersectionGrid.RowCount(), 4);
  // A grid with no records still shows one blank row below the header.
  EXPECT_EQ(window->stationGrid.RowCount(), 2);  // header and one empty row
}

TEST_F(RoadWindow, AppendShowsEachRecordInItsRowAndSetsTheFlags) {
  EnterRoute();
  // Row 2 is JD1: the seven entered values, an empty turn direction and 0 in every computed column
  // before any calculation.
  EXPECT_THAT(Row(window->intersectionGrid, 2),
              ElementsAre("JD1", "1400", "1300", "0", "300", "100", "60", "", "0", "0", "0", "0", "0", "0", "0",
                          "0", "0"));
  AppendOn(2, {"100", "50.5", "500", "10", "-5"});
  EXPECT_TRUE(window->design.GradeBreaksChanged());
  AppendOn(3, {"125.5"});
  // An empty answer leaves the dialog, so the station table keeps its single record.
  AppendOn(3, {});  // the dialog left: nothing added
  EXPECT_THAT(Row(window->stationGrid, 1), ElementsAre("125.5", "0", "0", "0", "0", "0", "0", "0", "0", "0"));
  EXPECT_EQ(window->design.Stations().size(), 1u);
  EXPECT_EQ(window->design.InputMode(), rimIntersections);
  // Appending in the kind already entered asks no question.
  EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(RoadWindow, SwitchingTheInputKindNeedsTheClearQuestion) {
  EnterRoute();
  // Cancelled question: both lists untouched, no dialog shown.
  entries.push_back({"0", "0", "0", "50", "0", "", ""});
  OnTab(1);
  window->AppendButtonClick();
  EXPECT_EQ(window->design.Intersections().size(), 3u);
  EXPECT_TRUE(window->design.Elements().empty());
  EXPECT_EQ(entries.size(), 1u);
  entries.clear();

  // Confirmed question, cancelled dialog: Append has already switched.
  dialogs.askAnswers = {AnswerConfirm};
  // The empty answer leaves the dialog, yet the intersections are already cleared and the kind
  // switched to elements.
  AppendOn(1, {});
  EXPECT_TRUE(window->design.Intersections().empty());
  EXPECT_EQ(window->intersectionGrid.RowCount(), 2);
  EXPECT_EQ(window->intersectionGrid.Cells(0, 1), "");
  EXPECT_EQ(window->design.InputMode(), rimElements);
  // Every question shown is listed, the unconfirmed one as well as the confirmed one.
  EXPECT_THAT(Asked(), ElementsAre("if_clear_intersection_desc", "if_clear_intersection_desc"));

  // Insert switches only once a record was added, so it asks again.
  dialogs.askAnswers = {AnswerConfirm};
  OnTab(0);
  // No answer is queued, so the dialog is left; the kind stays elements because Insert switches
  // only once a record is added.
  window->InsertButtonClick();
  EXPECT_EQ(window->design.InputMode(), rimElements);
  dialogs.askAnswers = {AnswerConfirm};
  // With a point queued, the confirmed Insert switches to intersections, holding just that one
  // point.
  entries.push_back({"JD0", "1", "2", "3", "0", "0", "0"});
  window->InsertButtonClick();
  EXPECT_EQ(window->design.InputMode(), rimIntersections);
  EXPECT_EQ(window->design.Intersections().size(), 1u);
  EXPECT_THAT(Asked(), ElementsAre("if_clear_intersection_desc", "if_clear_intersection_desc",
                                   "if_clear_mainpile_desc", "if_clear_mainpile_desc"));
}

TEST_F(RoadWindow, InsertPutsTheRecordBeforeTheSelectedRow) {
  OnTab(3);
  entries.push_back({"7"});
  // Insert into an empty table puts the record first, as Append would.
  window->InsertButtonClick();  // into an empty table
  for (const char* mileage : {"10", "20", "30", "40"}) AppendOn(3, {mileage});
  // Row 3 holds 20 (header, 7, 10, 20), so 25 goes before it: 7, 10, 25, 20, 30, 40.
  window->stationGrid.SetRow(3);
  entries.push_back({"25"});
  window->InsertButtonClick();
  std::vector<double> mileages;
  for (const Station& station : window->design.Stations()) mileages.push_back(station.Mileage);
  EXPECT_THAT(mileages, ElementsAre(7, 10, 25, 20, 30, 40));
  EXPECT_EQ(window->stationGrid.Cells(0, 3), "25");
  EXPECT_EQ(window->stationGrid.Cells(0, 4), "20");
  // Six records plus the header.
  EXPECT_EQ(window->stationGrid.RowCount(), 7);
}

TEST_F(RoadWindow, DeleteAsksForASelectedRecordAndRemovesItsRow) {
  OnTab(2);
  window->gradeBreakGrid.SetRow(1);
  // The blank row of an empty table selects no record, so no question is asked.
  window->DeleteButtonClick();  // the empty row of an empty table
  EXPECT_THAT(Asked(), IsEmpty());

  AppendOn(2, {"0", "10", "0", "0", "5"});
  AppendOn(2, {"200", "11", "0", "5", "0"});
  EnterElementChain();
  window->CalculateButtonClick();  // hands the grade breaks over
  ASSERT_FALSE(window->design.GradeBreaksChanged());
  OnTab(2);
  window->gradeBreakGrid.SetRow(1);
  // No confirmation is queued, so nothing is removed and the flag stays clear.
  window->DeleteButtonClick();  // cancelled
  EXPECT_EQ(window->design.GradeBreaks().size(), 2u);
  EXPECT_FALSE(window->design.GradeBreaksChanged());

  dialogs.askAnswers = {AnswerConfirm, AnswerConfirm};
  window->DeleteButtonClick();
  ASSERT_EQ(window->design.GradeBreaks().size(), 1u);
  // The first break is gone, so the one at 200 moves up into row 1.
  EXPECT_EQ(window->design.GradeBreaks()[0].Mileage, 200);
  EXPECT_EQ(window->gradeBreakGrid.Cells(0, 1), "200");
  EXPECT_TRUE(window->design.GradeBreaksChanged());
  window->gradeBreakGrid.SetRow(1);
  window->DeleteButtonClick();
  EXPECT_TRUE(window->design.GradeBreaks().empty());
  // Deleting the last record leaves the header alone, whereas Clear leaves a blank row as well.
  EXPECT_EQ(window->gradeBreakGrid.RowCount(), 1);  // the header row alone
  EXPECT_THAT(Asked(), ElementsAre("if_delete_data_desc", "if_delete_data_desc", "if_delete_data_desc"));
}

TEST_F(RoadWindow, ClearEmptiesEveryTableAndTheStartBlock) {
  EnterElementChain();
  AppendOn(2, {"0", "10", "0", "0", "5"});
  AppendOn(3, {"10"});
  window->startMileageEdit.SetText("5");
  window->offsetEdit.SetText("2");
  // No confirmation is queued, so all five elements stay.
  window->ClearButtonClick();  // cancelled
  EXPECT_EQ(window->design.Elements().size(), 5u);

  dialogs.askAnswers = {AnswerConfirm};
  window->ClearButtonClick();
  EXPECT_TRUE(window->design.Elements().empty());
  EXPECT_TRUE(window->design.GradeBreaks().empty());
  EXPECT_TRUE(window->design.Stations().empty());
  EXPECT_EQ(window->elementGrid.RowCount(), 2);
  EXPECT_EQ(window->elementGrid.Cells(0, 1), "");
  // Clear also resets the input kind, the grade-break flag and the start block edits.
  EXPECT_EQ(window->design.InputMode(), rimNone);
  EXPECT_FALSE(window->design.GradeBreaksChanged());
  EXPECT_EQ(window->startMileageEdit.Text(), "");
  EXPECT_EQ(window->offsetEdit.Text(), "");
  EXPECT_THAT(Asked(), ElementsAre("if_clear_allroad_desc", "if_clear_allroad_desc"));

  window->CalculateButtonClick();
  // With every table empty, the calculation reports empty data.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("data_empty"));
}

TEST_F(RoadWindow, ExitHandsBackToTheMainWindowAndKeepsTheTables) {
  std::vector<std::string> calls;
  // Each callback records its name, so the order of the calls on Exit can be checked.
  window->SetMainWindow({[&] { calls.push_back("help"); }, [&] { calls.push_back("enable"); },
                     [&] { calls.push_back("show"); }});
  AppendOn(3, {"10"});
  window->Show();
  window->ExitButtonClick();
  EXPECT_FALSE(window->Visible());
  EXPECT_THAT(calls, ElementsAre("help", "enable", "show"));
  // Leaving hides the window but keeps its data.
  EXPECT_EQ(window->design.Stations().size(), 1u);
  // The callbacks capture the local vector by reference, so they are removed before it goes out of
  // scope.
  window->SetMainWindow({});
}

// The keyboard reaches every control: Tab runs from the start block through
// the buttons into the table and out of it again, Shift+Tab back.
TEST_F(RoadWindow, TabLeavesTheTableForTheStartBlockAndShiftTabForTheButtons) {
  AppendOn(3, {"10"});
  AppendOn(3, {"20"});
  OnTab(3);
  test::ShowActive(window->Widget());
  auto& table = static_cast<QAbstractItemView&>(*window->stationGrid.Widget());
  // Clicking a cell gives the table the focus that the Tab presses start from.
  test::ClickCell(table, 1, 0);
  ASSERT_EQ(QApplication::focusWidget(), &table);
  const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    test::PressKey(window->Widget(), key, modifiers);
    return QApplication::focusWidget();
  };
  int presses = 0;
  // Bounded at 100 presses, so a table that never gives up focus fails the test instead of hanging
  // it.
  while (QApplication::focusWidget() == &table && presses < 100) {
    press(Qt::Key_Tab);
    ++presses;
  }
  EXPECT_EQ(presses, 10) << "Tab walked the ten columns of the last row, then left";
  EXPECT_EQ(QApplication::focusWidget(), window->startMileageEdit.Widget());

  test::ClickCell(table, 1, 4);
  // Ctrl+Tab is expected to leave the table at once for the start mileage edit.
  EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), window->startMileageEdit.Widget());
  test::ClickCell(table, 0, 0);
  QWidget* before = press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(before, &table);
  // Shift+Tab from the first cell leaves the table; up to five more presses may be needed to reach
  // Exit.
  for (int i = 0; i < 5 && before != window->exitButton.Widget(); ++i) before = press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(before, window->exitButton.Widget()) << "Exit is reached going back from the table";
  window->Hide();
}

// Look at the window: road_window.png beside the test.
TEST_F(RoadWindow, GrabsTheWindowWithARoute) {
  // A calculated route with one station, shown on the element tab, so the picture has filled
  // grids.
  EnterRoute();
  AppendOn(3, {"100"});
  window->startMileageEdit.SetText("0");
  window->CalculateButtonClick();
  OnTab(1);
  window->Show();
  window->FormPaint();
  QImage shot = window->Widget()->grab().toImage();
  EXPECT_EQ(shot.width(), 1024);
  // Saved beside the test binaries for a person to look at.
  EXPECT_TRUE(shot.save(VELMORA_TEST_BINARY_DIR "/road_window.png"));
  window->Hide();
}

}  // namespace
}  // namespace velmora
