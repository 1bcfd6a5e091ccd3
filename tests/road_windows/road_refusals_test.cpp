// Road data that the calculation refuses with a message of its own, entered
// through the road window's dialogs or loaded with its Load button, and
// calculated with its button.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/road_windows/road_printed_fixture.h"
#include "tests/road_windows/road_window_fixture.h"
#include "tests/support/gbk.h"

namespace velmora {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

using RoadRefusals = test::RoadWindowTest;
using RoadRefusedChains = test::PrintedRoadTest;
using test::Replaced;

TEST_F(RoadRefusals, OverlappingVerticalCurvesAreNamedAndNoElevationIsShown) {
  EnterRoute();
  // Mileage, elevation, radius, grade before, grade after: the curve at 100
  // has a tangent of 150 m and runs into the one at 200.
  AppendOn(2, {"0", "100", "0", "0", "20"});
  AppendOn(2, {"100", "102", "10000", "20", "-10"});
  AppendOn(2, {"200", "101", "3000", "-10", "15"});
  AppendOn(2, {"300", "102.5", "0", "15", "0"});
  AppendOn(3, {"200"});
  AppendOn(3, {"200.0001"});
  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), Contains(test::Gbk("里程100与200处的竖曲线重叠!")));
  EXPECT_EQ(window->design.Stations()[0].Elevation, 0);
  EXPECT_EQ(window->design.Stations()[1].Elevation, 0);
}

// A long chain of curves, each a clothoid of 50, an arc of 80 and a
// clothoid of 50 on radius 500 after a straight of 100, with a second arc
// after the arc of curve `doubled` (from 1).
std::string CurvesWithAnArcTwice(int curves, int doubled) {
  std::string table = "X0 ,Y0 ,S0 ,Azi0 \r\n1000,2000,0,0.5\r\nheader\r\nL,0,0,100,L\r\n";
  for (int curve = 1; curve <= curves; ++curve) {
    table += "S,0,500,50,R\r\nA,500,500,80,R\r\n";
    if (curve == doubled) table += "A,500,500,80,R\r\n";
    table += "S,500,0,50,R\r\nL,0,0,100,L\r\n";
  }
  return table + "L,0,0,0,L\r\n";
}

TEST_F(RoadRefusedChains, AChainThatMakesNoGroupsIsToldByTheRowAtFaultWhichTheGridSelects) {
  const test::MessageLanguage english(*table, 1);
  struct Case {
    const char* name;
    std::string table;
    int rows;  // as the grid shows the table
    int row;   // the row at fault, 0 for none
    std::string notice;
  };
  const std::string road = test::kPrintedRoadFirstPoint;  // 18 rows
  const Case cases[] = {
      {"too few elements",
       "X0 ,Y0 ,S0 ,Azi0 \r\n1000,2000,0,0.5\r\nheader\r\nL,0,0,100,L\r\nS,0,500,50,R\r\nA,500,500,80,R\r\n"
       "S,500,0,50,R\r\n",
       4, 0, "An element chain needs at least 5 elements!"},
      {"two straights in a row", Replaced(road, "L,0,0,1315.904,L\r\n", "L,0,0,1315.904,L\r\nL,0,0,50,L\r\n"), 19,
       6, "Element 6 is a straight directly after a straight!"},
      {"an arc after an arc", Replaced(road, "S,1200,0,150,R\r\nL,0,0,1315.904,L\r\nS,0,850,120,L\r\n", ""), 15, 4,
       "Element 4 is an arc directly after an arc: a clothoid or a straight must lie between them!"},
      {"a clothoid without an arc", Replaced(road, "A,850,850,356.221,L\r\n", ""), 17, 6,
       "Element 6 is a clothoid with no arc before or after it!"},
      {"one clothoid between two arcs, its radii telling nothing",
       Replaced(road, "S,1200,0,150,R\r\nL,0,0,1315.904,L\r\nS,0,850,120,L\r\n", "S,0,0,150,R\r\n"), 16, 4,
       "Element 4 is the only clothoid between two arcs, and its radii do not tell which arc it belongs to: a "
       "clothoid is missing!"},
      {"an arc after an arc far down the table", CurvesWithAnArcTwice(12, 11), 51, 44,
       "Element 44 is an arc directly after an arc: a clothoid or a straight must lie between them!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerConfirm};
    Click(window->clearButton);
    Load(kElements, "road.SEC", c.table);
    LoadStations({"1000"});
    dialogs.shown.clear();
    Calculate();
    EXPECT_THAT(dialogs.Notices(), ElementsAre(c.notice));
    EXPECT_EQ(window->tabs.ActivePageIndex(), kElements);
    EXPECT_EQ(window->elementGrid.RowCount(), c.rows + 1) << "the table as it was entered";
    EXPECT_EQ(HighlightedRow(window->elementGrid), c.row);
    if (c.row > 0) {
      EXPECT_TRUE(RowOnScreen(window->elementGrid, c.row));
    }
    EXPECT_EQ(window->stationGrid.Cells(1, 1), "0") << "nothing staked";
  }
}

TEST_F(RoadRefusedChains, AChainTypedInTheDialogIsToldByTheRowAtFault) {
  const test::MessageLanguage english(*table, 1);
  AppendElement({0, "0", "0", "100", 0, "1000", "2000"});
  AppendElement({0, "0", "0", "50", 0, "", ""});
  AppendElement({2, "0", "0", "40", 1, "", ""});
  AppendElement({1, "300", "300", "60", 1, "", ""});
  AppendElement({2, "0", "0", "40", 1, "", ""});
  AppendElement({0, "0", "0", "80", 0, "", ""});
  ClickTab(kStations);
  Calculate();
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Element 2 is a straight directly after a straight!"));
  EXPECT_EQ(window->tabs.ActivePageIndex(), kElements);
  EXPECT_EQ(HighlightedRow(window->elementGrid), 2);
}

}  // namespace
}  // namespace velmora
