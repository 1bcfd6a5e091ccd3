// The start block is what the user sees and types: every calculation starts
// the road at its mileage, on the element path and on the intersection path,
// whatever an earlier calculation or the loaded table held.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/road_windows/reference_road.h"
#include "tests/road_windows/road_printed_fixture.h"
#include "toolkit/core/convert.h"

namespace velmora {
namespace {

using ::testing::IsEmpty;

using RoadStartBlock = test::PrintedRoadTest;
using test::Replaced;

TEST_F(RoadStartBlock, EveryCalculationOfAChainStartsAtTheStartBlocksMileage) {
  struct Case {
    const char* name;
    const char* typedBefore;  // into the start block before the table is loaded; "" for nothing
    const char* tableStart;   // the first mileage of the table
    const char* typedFirst;   // and calculated with; "" for no first calculation
  };
  const Case cases[] = {
      {"corrected after a calculation", "", "0", "11900"},
      {"typed before a table that starts later", "12000", "12100", ""},
  };
  const std::vector<test::ReferenceStation> stations = StationsFrom(test::kPrintedRoadStations);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerConfirm};
    Click(window->clearButton);
    if (*c.typedBefore != '\0') Retype(window->startMileageEdit, c.typedBefore);
    Load(kElements, "road.SEC",
         Replaced(test::kPrintedRoadFirstPoint, "512904.587,12000,", std::string("512904.587,") + c.tableStart + ","));
    LoadStations(Mileages(stations));
    TypeOffset(test::kPrintedRoadOffset);
    if (*c.typedFirst != '\0') {
      Retype(window->startMileageEdit, c.typedFirst);
      Calculate();
      Retype(window->startMileageEdit, "12000");
    }
    dialogs.shown.clear();
    Calculate();
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    ExpectStations(stations, 0.002);
    EXPECT_EQ(window->elementGrid.Cells(7, 1), "12000");
    EXPECT_EQ(ElementRows().back()[7], "20107.82");
  }
}

TEST_F(RoadStartBlock, EveryCalculationOfARouteStartsAtTheStartBlocksMileage) {
  const test::ReferenceRoad road;
  Load(kIntersections, "route.PHI",
       "JD_CODE,N,E,Mileage,Radius,Ls1,Ls2\r\nJD0,1000,1000,1000,0,0,0\r\nJD1,1400,1300,0,300,80,80\r\n"
       "JD2,1450,1800,0,400,0,0\r\nJD3,1900,2300,0,0,0,0\r\n");
  const std::vector<double> mileages = {1000, 1200, road.ZH + 30, road.HY + 100, road.ZY + 120, 2180};
  std::vector<std::string> typed;
  for (double m : mileages) typed.push_back(FloatToStr(m));
  LoadStations(typed);
  Retype(window->startMileageEdit, "900");
  Calculate();
  Retype(window->startMileageEdit, "1000");
  dialogs.shown.clear();
  Calculate();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  for (std::size_t i = 0; i < mileages.size(); ++i) {
    SCOPED_TRACE(mileages[i]);
    const test::RoadPoint p = road.At(mileages[i]);
    EXPECT_NEAR(Cell(1, static_cast<int>(i) + 1), p.N, 1e-6);
    EXPECT_NEAR(Cell(2, static_cast<int>(i) + 1), p.E, 1e-6);
  }
  EXPECT_EQ(window->elementGrid.Cells(7, 1), "1000");
}

}  // namespace
}  // namespace velmora
