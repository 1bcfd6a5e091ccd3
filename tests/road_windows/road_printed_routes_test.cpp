// A route of intersection points and a vertical profile as design reports
// print them, loaded with the Load button and calculated: the printed end of
// a route rebuilt from rounded points, and vertical curves that touch in the
// design. The stations are read from the grid the user sees and compared with
// an exact reference of the design.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/road_windows/printed_profiles.h"
#include "tests/road_windows/printed_routes.h"
#include "tests/road_windows/road_printed_fixture.h"
#include "toolkit/core/convert.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RoadPrintedRoutes = test::PrintedRoadTest;

TEST_F(RoadPrintedRoutes, StationsJustPastTheRebuiltEndsOfARouteLieOnItsEndStraights) {
  const std::vector<test::ReferenceStation> stations = StationsFrom(test::kRouteStations);
  Load(kIntersections, "route.PHI", test::kRouteTable);
  // A centimetre past the end, from the printed end: beyond what the rounded
  // points explain.
  std::vector<std::string> mileages = Mileages(stations);
  mileages.push_back("2189.11");
  LoadStations(mileages);
  TypeOffset(test::kRouteOffset);
  dialogs.shown.clear();
  Calculate();
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Data_OutLimit"));
  ASSERT_EQ(window->stationGrid.RowCount(), static_cast<int>(mileages.size()) + 1);
  EXPECT_EQ(window->stationGrid.Cells(1, static_cast<int>(mileages.size())), "");
  ExpectStationRows(stations, 0.002);
  // The rebuilt route ends short of its printed end.
  EXPECT_LT(StrToFloat(ElementRows().back()[7]), 2189.1);
}

TEST_F(RoadPrintedRoutes, VerticalCurvesThatTouchInTheDesignAreTakenAsPrinted) {
  struct Case {
    const char* name;
    const char* table;
    std::vector<test::ReferenceElevation> elevations;
  };
  const Case cases[] = {
      {"neighbouring curves", test::kTouchingCurvesTable,
       {std::begin(test::kTouchingCurvesElevations), std::end(test::kTouchingCurvesElevations)}},
      {"a curve from the first grade break", test::kCurveFromTheFirstBreakTable,
       {std::begin(test::kCurveFromTheFirstBreakElevations), std::end(test::kCurveFromTheFirstBreakElevations)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerConfirm};
    Click(window->clearButton);
    Load(kElements, "road.SEC", test::kPrintedRoadFirstPoint);
    Load(kSlopes, "profile.PVI", c.table);
    std::vector<std::string> mileages;
    for (const test::ReferenceElevation& e : c.elevations) mileages.push_back(e.mileage);
    LoadStations(mileages);
    dialogs.shown.clear();
    Calculate();
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    ASSERT_EQ(window->stationGrid.RowCount(), static_cast<int>(c.elevations.size()) + 1);
    for (std::size_t i = 0; i < c.elevations.size(); ++i) {
      SCOPED_TRACE(c.elevations[i].mileage);
      EXPECT_NEAR(Cell(3, static_cast<int>(i) + 1), c.elevations[i].Z, 0.002);
    }
  }
}

}  // namespace
}  // namespace velmora
