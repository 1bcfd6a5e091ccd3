// The road window's grids and table editing, driven through its buttons and
// the entry dialogs.

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RoadWindow = test::RoadWindowTest;

TEST_F(RoadWindow, PaintGivesCaptionsHeadersAndWidthsAndChangesNoData) {
  EnterRoute();
  window->SGIntersection.SetColWidths(0, 300);
  window->FormPaint();

  EXPECT_EQ(window->Caption(), "RoadWinName");
  EXPECT_EQ(window->GroupBox1.Caption(), "start_pile");
  EXPECT_EQ(window->Label3.Caption(), "AzimuthAngle");
  EXPECT_EQ(window->BtnClear.Caption(), "clear_data");
  EXPECT_EQ(window->TabSheet4.Caption(), "pile_data");
  EXPECT_EQ(window->SGIntersection.ColCount(), 17);
  EXPECT_EQ(window->SGIntersection.ColWidths(0), 60);
  EXPECT_EQ(window->SGIntersection.Cells(6, 0), "ClothoidLength2");
  EXPECT_EQ(window->SGMainPile.ColCount(), 9);
  EXPECT_EQ(window->SGMainPile.Cells(1, 0), "strgrid_StartRadius");
  EXPECT_THAT(Row(window->SGSlope, 0), ElementsAre("Mileage", "Height", "Slope_i1", "Slope_i2", "Radius"));
  EXPECT_EQ(window->SGPile.ColCount(), 10);
  EXPECT_EQ(window->SGPile.Cells(9, 0), "RightPilestrgrid_Z");
  EXPECT_EQ(window->SGPile.ColWidths(9), 100);

  EXPECT_EQ(window->InputMode, rimIntersections);
  EXPECT_EQ(window->Intersections.size(), 3u);
  EXPECT_EQ(window->SGIntersection.RowCount(), 4);
  EXPECT_EQ(window->SGPile.RowCount(), 2);  // header and one empty row
}

TEST_F(RoadWindow, AppendShowsEachRecordInItsRowAndSetsTheFlags) {
  EnterRoute();
  EXPECT_THAT(Row(window->SGIntersection, 2),
              ElementsAre("JD1", "1400", "1300", "0", "300", "100", "60", "", "0", "0", "0", "0", "0", "0", "0",
                          "0", "0"));
  AppendOn(2, {"100", "50.5", "500", "10", "-5"});
  EXPECT_TRUE(window->LongSlopesChanged);
  AppendOn(3, {"125.5"});
  AppendOn(3, {});  // the dialog left: nothing added
  EXPECT_THAT(Row(window->SGPile, 1), ElementsAre("125.5", "0", "0", "0", "0", "0", "0", "0", "0", "0"));
  EXPECT_EQ(window->Piles.size(), 1u);
  EXPECT_EQ(window->InputMode, rimIntersections);
  EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(RoadWindow, SwitchingTheInputKindNeedsTheClearQuestion) {
  EnterRoute();
  // Cancelled question: both lists untouched, no dialog shown.
  entries.push_back({"0", "0", "0", "50", "0", "", ""});
  OnTab(1);
  window->BtnAppendClick();
  EXPECT_EQ(window->Intersections.size(), 3u);
  EXPECT_TRUE(MainPileList.empty());
  EXPECT_EQ(entries.size(), 1u);
  entries.clear();

  // Confirmed question, cancelled dialog: Append has already switched.
  dialogs.askAnswers = {AnswerConfirm};
  AppendOn(1, {});
  EXPECT_TRUE(window->Intersections.empty());
  EXPECT_EQ(window->SGIntersection.RowCount(), 2);
  EXPECT_EQ(window->SGIntersection.Cells(0, 1), "");
  EXPECT_EQ(window->InputMode, rimElements);
  EXPECT_THAT(Asked(), ElementsAre("if_clear_intersection_desc", "if_clear_intersection_desc"));

  // Insert switches only once a record was added, so it asks again.
  dialogs.askAnswers = {AnswerConfirm};
  OnTab(0);
  window->BtnInsertClick();
  EXPECT_EQ(window->InputMode, rimElements);
  dialogs.askAnswers = {AnswerConfirm};
  entries.push_back({"JD0", "1", "2", "3", "0", "0", "0"});
  window->BtnInsertClick();
  EXPECT_EQ(window->InputMode, rimIntersections);
  EXPECT_EQ(window->Intersections.size(), 1u);
  EXPECT_THAT(Asked(), ElementsAre("if_clear_intersection_desc", "if_clear_intersection_desc",
                                   "if_clear_mainpile_desc", "if_clear_mainpile_desc"));
}

TEST_F(RoadWindow, InsertPutsTheRecordBeforeTheSelectedRow) {
  OnTab(3);
  entries.push_back({"7"});
  window->BtnInsertClick();  // into an empty table
  for (const char* mileage : {"10", "20", "30", "40"}) AppendOn(3, {mileage});
  window->SGPile.SetRow(3);
  entries.push_back({"25"});
  window->BtnInsertClick();
  std::vector<double> mileages;
  for (const Pile& pile : window->Piles) mileages.push_back(pile.Mileage);
  EXPECT_THAT(mileages, ElementsAre(7, 10, 25, 20, 30, 40));
  EXPECT_EQ(window->SGPile.Cells(0, 3), "25");
  EXPECT_EQ(window->SGPile.Cells(0, 4), "20");
  EXPECT_EQ(window->SGPile.RowCount(), 7);
}

TEST_F(RoadWindow, DeleteAsksForASelectedRecordAndRemovesItsRow) {
  OnTab(2);
  window->SGSlope.SetRow(1);
  window->BtnDeleteClick();  // the empty row of an empty table
  EXPECT_THAT(Asked(), IsEmpty());

  AppendOn(2, {"0", "10", "0", "0", "5"});
  AppendOn(2, {"200", "11", "0", "5", "0"});
  window->LongSlopesChanged = false;
  window->SGSlope.SetRow(1);
  window->BtnDeleteClick();  // cancelled
  EXPECT_EQ(window->LongSlopes.size(), 2u);
  EXPECT_FALSE(window->LongSlopesChanged);

  dialogs.askAnswers = {AnswerConfirm, AnswerConfirm};
  window->BtnDeleteClick();
  ASSERT_EQ(window->LongSlopes.size(), 1u);
  EXPECT_EQ(window->LongSlopes[0].Mileage, 200);
  EXPECT_EQ(window->SGSlope.Cells(0, 1), "200");
  EXPECT_TRUE(window->LongSlopesChanged);
  window->SGSlope.SetRow(1);
  window->BtnDeleteClick();
  EXPECT_TRUE(window->LongSlopes.empty());
  EXPECT_EQ(window->SGSlope.RowCount(), 1);  // the header row alone
  EXPECT_THAT(Asked(), ElementsAre("if_delete_data_desc", "if_delete_data_desc", "if_delete_data_desc"));
}

TEST_F(RoadWindow, ClearEmptiesEveryTableAndTheStartBlock) {
  EnterElementChain();
  AppendOn(2, {"0", "10", "0", "0", "5"});
  AppendOn(3, {"10"});
  window->Edit1.SetText("5");
  window->Edit5.SetText("2");
  window->BtnClearClick();  // cancelled
  EXPECT_EQ(MainPileList.size(), 5u);

  dialogs.askAnswers = {AnswerConfirm};
  window->BtnClearClick();
  EXPECT_TRUE(MainPileList.empty());
  EXPECT_TRUE(window->LongSlopes.empty());
  EXPECT_TRUE(window->Piles.empty());
  EXPECT_EQ(window->SGMainPile.RowCount(), 2);
  EXPECT_EQ(window->SGMainPile.Cells(0, 1), "");
  EXPECT_EQ(window->InputMode, rimNone);
  EXPECT_FALSE(window->LongSlopesChanged);
  EXPECT_EQ(window->Edit1.Text(), "");
  EXPECT_EQ(window->Edit5.Text(), "");
  EXPECT_THAT(Asked(), ElementsAre("if_clear_allroad_desc", "if_clear_allroad_desc"));

  window->BtnCalculateClick();
  EXPECT_THAT(dialogs.Notices(), ElementsAre("data_empty"));
}

TEST_F(RoadWindow, ExitHandsBackToTheMainWindowAndKeepsTheTables) {
  std::vector<std::string> calls;
  SetRoadMainWindow({[&] { calls.push_back("help"); }, [&] { calls.push_back("enable"); },
                     [&] { calls.push_back("show"); }});
  AppendOn(3, {"10"});
  window->Show();
  window->BtnExitClick();
  EXPECT_FALSE(window->Visible());
  EXPECT_THAT(calls, ElementsAre("help", "enable", "show"));
  EXPECT_EQ(window->Piles.size(), 1u);
  SetRoadMainWindow({});
}

// Look at the window: road_window.png beside the test.
TEST_F(RoadWindow, GrabsTheWindowWithARoute) {
  EnterRoute();
  AppendOn(3, {"100"});
  window->Edit1.SetText("0");
  window->BtnCalculateClick();
  OnTab(1);
  window->Show();
  window->FormPaint();
  QImage shot = window->Widget()->grab().toImage();
  EXPECT_EQ(shot.width(), 1024);
  EXPECT_TRUE(shot.save(VELMORA_TEST_BINARY_DIR "/road_window.png"));
  window->Hide();
}

}  // namespace
}  // namespace velmora
