// Road data that the calculation refuses with a message of its own, entered
// through the road window's dialogs and calculated with its button.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"
#include "tests/support/gbk.h"

namespace velmora {
namespace {

using ::testing::Contains;

using RoadRefusals = test::RoadWindowTest;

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
  EXPECT_EQ(window->design.Stations[0].Elevation, 0);
  EXPECT_EQ(window->design.Stations[1].Elevation, 0);
}

}  // namespace
}  // namespace velmora
