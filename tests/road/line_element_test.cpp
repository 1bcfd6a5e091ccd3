#include "road/line_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "road/plane_geometry.h"

namespace velmora {
namespace {

constexpr double kTol = 5e-4;  // the expected values are rounded to millimetres

TEST(LineElement, PointAndSidePointsAlongTheStraight) {
  const LineElement line(100, 200, 110, 210);  // E before N
  double azimuth = 0, N = 0, E = 0, leftN = 0, leftE = 0, rightN = 0, rightE = 0;
  line.PointAt(5, 3, azimuth, N, E, leftN, leftE, rightN, rightE);
  EXPECT_NEAR(azimuth, kPi / 4, 1e-12);
  EXPECT_NEAR(N, 203.536, kTol);
  EXPECT_NEAR(E, 103.536, kTol);
  EXPECT_NEAR(leftN, 205.657, kTol);
  EXPECT_NEAR(leftE, 101.414, kTol);
  EXPECT_NEAR(rightN, 201.414, kTol);
  EXPECT_NEAR(rightE, 105.657, kTol);

  // Past the end point the straight simply goes on.
  line.PointAt(20 * std::sqrt(2.0), 0, azimuth, N, E, leftN, leftE, rightN, rightE);
  EXPECT_NEAR(N, 220, 1e-9);
  EXPECT_NEAR(E, 120, 1e-9);
}

TEST(LineElement, NegativeOffsetKeepsLeftOnTheLeftAndZeroWritesNoSides) {
  const LineElement line(100, 200, 110, 210);
  double azimuth = 0, N = 0, E = 0, leftN = 0, leftE = 0, rightN = 0, rightE = 0;
  line.PointAt(5, -3, azimuth, N, E, leftN, leftE, rightN, rightE);
  EXPECT_NEAR(leftN, 205.657, kTol);
  EXPECT_NEAR(rightE, 105.657, kTol);

  leftN = leftE = rightN = rightE = 7;
  line.PointAt(5, 0, azimuth, N, E, leftN, leftE, rightN, rightE);
  EXPECT_EQ(leftN, 7);
  EXPECT_EQ(leftE, 7);
  EXPECT_EQ(rightN, 7);
  EXPECT_EQ(rightE, 7);
}

TEST(LineElement, CoincidentPointsRunNorth) {
  const LineElement line(5, 5, 5, 5);
  double azimuth = 1, N = 0, E = 0, leftN = 0, leftE = 0, rightN = 0, rightE = 0;
  line.PointAt(2, 0, azimuth, N, E, leftN, leftE, rightN, rightE);
  EXPECT_EQ(azimuth, 0.0);
  EXPECT_NEAR(N, 7, 1e-12);
  EXPECT_NEAR(E, 5, 1e-12);
}

}  // namespace
}  // namespace velmora
