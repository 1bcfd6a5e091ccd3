// Element tables as design reports print them, loaded with the Load button
// and calculated: chains that start with a curve, short straights between
// curves, a highway given by its straights' points, a mistyped end point, a
// table without its end row and curves with a clothoid on one side only. The
// stations are read from the grid the user sees and compared with an exact
// reference of the design. More printed points never give a worse road than
// fewer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/road_windows/printed_chains.h"
#include "tests/road_windows/road_printed_fixture.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

using RoadPrintedChains = test::PrintedRoadTest;
using test::MessageLanguage;
using test::Replaced;

// The table as printed with its last line, the end row, left out.
std::string WithoutEndRow(const std::string& table) {
  const std::size_t last = table.rfind("L,0,0,0,L");
  EXPECT_NE(last, std::string::npos);
  return table.substr(0, last);
}

TEST_F(RoadPrintedChains, ATableAsPrintedIsTakenWithinTwoMillimetresOfTheDesign) {
  struct Case {
    const char* name;
    std::string table;
    std::vector<test::ReferenceStation> stations;
    double offset;
  };
  const Case cases[] = {
      {"starting with a clothoid, every point", test::PrintedRoadFromRow(2, test::kFirstSpiralStart),
       StationsFrom(test::kPrintedRoadStations, 12842.316), test::kPrintedRoadOffset},
      {"starting with an arc, every point", test::PrintedRoadFromRow(3, test::kFirstArcStart),
       StationsFrom(test::kPrintedRoadStations, 12992.316), test::kPrintedRoadOffset},
      {"a straight of 8.218 m between curves", test::kShortStraightsRefusedTable,
       StationsFrom(test::kShortStraightsRefusedStations), test::kShortStraightsOffset},
      {"a straight of 8.58 m between curves", test::kShortStraightsOffTable,
       StationsFrom(test::kShortStraightsOffStations), test::kShortStraightsOffset},
      {"a highway by its straights' points", test::kHighwayStraightPointsTable,
       StationsFrom(test::kHighwayStations), test::kHighwayOffset},
      {"one-sided curves, every point", test::kOneSidedCurvesTable, StationsFrom(test::kOneSidedCurvesStations),
       test::kOneSidedCurvesOffset},
      {"one-sided curves, the first point", test::kOneSidedCurvesFirstPointTable,
       StationsFrom(test::kOneSidedCurvesStations), test::kOneSidedCurvesOffset},
      // A report leaves out the row of length 0 at the end.
      {"no end row, the first point", WithoutEndRow(test::kPrintedRoadFirstPoint),
       StationsFrom(test::kPrintedRoadStations), test::kPrintedRoadOffset},
      {"no end row, every point", WithoutEndRow(test::kPrintedRoadEveryPoint),
       StationsFrom(test::kPrintedRoadStations), test::kPrintedRoadOffset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StakeChain(c.table, c.stations, c.offset);
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    EXPECT_THAT(Asked(), IsEmpty());
    ExpectStations(c.stations, 0.002);
    // The chain ends where its last element does: the end row is there.
    const std::vector<std::string> end = ElementRows().back();
    EXPECT_EQ(end[7], c.stations.back().mileage);
    EXPECT_EQ(end[3], "0");
  }
}

TEST_F(RoadPrintedChains, AfterConfirmTheChainStartingWithAClothoidIsStakedFromItsEarlierPoints) {
  const MessageLanguage english(*table, 1);
  // The second curve's arc typed 5 cm north of its printed start.
  const std::vector<test::ReferenceStation> stations = StationsFrom(test::kPrintedRoadStations, 12842.316);
  dialogs.askAnswers = {AnswerConfirm};
  const std::string table = test::PrintedRoadFromRow(2, test::kFirstSpiralStart);
  StakeChain(Replaced(table, "4523187.181,515515.971", "4523187.231,515515.971"), stations, test::kPrintedRoadOffset);
  // Row 7 of the chain the grid shows, behind the line of length 0 put in
  // front of the clothoid.
  EXPECT_THAT(dialogs.Notices(), ElementsAre(MatchesRegex("The start point of element 7 is 0\\.050 m from .*")));
  EXPECT_THAT(Asked(), ElementsAre(Sprintf(UiText(TextKey::compute_start_points).c_str(), 7)));
  ExpectStations(stations, 0.002);
}

TEST_F(RoadPrintedChains, AMistypedEndPointIsRefusedByItsOwnRow) {
  const MessageLanguage english(*table, 1);
  struct Case {
    const char* name;
    std::string table;
    std::vector<test::ReferenceStation> stations;
    int row;  // the end row
  };
  // Each end point 30 mm to the side of its last straight.
  const Case cases[] = {
      {"after 100 m", Replaced(test::kShortStraightsOffTable, "2989174.479,412404.419", "2989174.491,412404.391"),
       StationsFrom(test::kShortStraightsOffStations), 10},
      {"after 912.706 m", Replaced(test::kPrintedRoadEveryPoint, "4526391.980,519397.179", "4526391.962,519397.203"),
       StationsFrom(test::kPrintedRoadStations), 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerCancel};
    StakeChain(c.table, c.stations, 2);
    EXPECT_THAT(dialogs.Notices(),
                ElementsAre(MatchesRegex(Sprintf("The start point of element %d is 0\\.03[01] m from .*", c.row))));
    EXPECT_THAT(Asked(), ElementsAre(Sprintf(UiText(TextKey::compute_start_points).c_str(), c.row)));
    EXPECT_EQ(window->tabs.ActivePageIndex(), kElements);
    EXPECT_EQ(HighlightedRow(window->elementGrid), c.row);
    EXPECT_TRUE(RowOnScreen(window->elementGrid, c.row));
    EXPECT_EQ(window->stationGrid.Cells(1, 1), "0") << "nothing staked";
  }
}

}  // namespace
}  // namespace velmora
