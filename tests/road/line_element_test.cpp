/*
 * Exercises LineElement, a straight through two points whose PointAt takes a distance from the
 * first point and a side offset and gives the azimuth, centre and both side points.
 */
#include "road/line_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "road/plane_geometry.h"

namespace velmora {
namespace {

constexpr double kTol = 5e-4;  // the expected values are rounded to millimetres

TEST(LineElement, PointAndSidePointsAlongTheStraight) {
  // At azimuth π/4, 5 m along adds 5/√2 ≈ 3.536 to both coordinates, and offset 3 moves 2.121
  // across, the left side towards north-west.
  const LineElement line({200, 100}, {210, 110});
  const ElementPoint p = line.PointAt(5, 3);
  EXPECT_NEAR(p.azimuth, kPi / 4, 1e-12);
  EXPECT_NEAR(p.centre.north, 203.536, kTol);
  EXPECT_NEAR(p.centre.east, 103.536, kTol);
  EXPECT_NEAR(p.left.north, 205.657, kTol);
  EXPECT_NEAR(p.left.east, 101.414, kTol);
  EXPECT_NEAR(p.right.north, 201.414, kTol);
  EXPECT_NEAR(p.right.east, 105.657, kTol);

  // Past the end point the straight simply goes on.
  const ElementPoint past = line.PointAt(20 * std::sqrt(2.0), 0);
  EXPECT_NEAR(past.centre.north, 220, 1e-9);
  EXPECT_NEAR(past.centre.east, 120, 1e-9);
}

TEST(LineElement, NegativeOffsetKeepsLeftOnTheLeftAndZeroGivesNoSides) {
  const LineElement line({200, 100}, {210, 110});
  // The offset's sign does not change the sides: −3 gives the same points as 3.
  const ElementPoint p = line.PointAt(5, -3);
  EXPECT_NEAR(p.left.north, 205.657, kTol);
  EXPECT_NEAR(p.right.east, 105.657, kTol);

  const ElementPoint centreOnly = line.PointAt(5, 0);
  for (PlanePoint side : {centreOnly.left, centreOnly.right}) {
    EXPECT_EQ(side.north, 0);
    EXPECT_EQ(side.east, 0);
  }
}

TEST(LineElement, CoincidentPointsRunNorth) {
  // With no direction between the points, the azimuth is 0, north.
  const ElementPoint p = LineElement({5, 5}, {5, 5}).PointAt(2, 0);
  EXPECT_EQ(p.azimuth, 0.0);
  EXPECT_NEAR(p.centre.north, 7, 1e-12);
  EXPECT_NEAR(p.centre.east, 5, 1e-12);
}

}  // namespace
}  // namespace velmora
