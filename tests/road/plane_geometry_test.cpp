/*
 * Checks the plane geometry helpers on a north-east frame. Azimuths are measured from north toward
 * east and folded into [0, 2π); the tests also cover distances, polar points, turn angles between
 * two azimuths, and offsets and side points relative to a direction of travel. Each test runs a
 * table of cases under SCOPED_TRACE so that a failure names its input.
 */
#include "road/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr double kTol = 1e-12;

// A target 1 east and 0 north lies at π/2, so azimuth turns from north toward east. Coincident
// points give 0. A negative zero or a tiny negative east with north 1 also gives 0, never a value
// just under 2π.
TEST(CalcAzimuth, EveryQuadrantAxisAndCoincidentPoints) {
  struct Case {
    double N, E, azimuth;
  } cases[] = {
      {1, 1, kPi / 4},      {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},
      {0, 1, kPi / 2},      {0, -1, 3 * kPi / 2}, {1, 0, 0.0},           {-1, 0, kPi},
      {0, 0, 0.0},          {1, -0.0, 0.0},       {1, -1e-20, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to N " << c.N << " E " << c.E);
    const double azimuth = CalcAzimuth({0, 0}, {c.N, c.E});
    EXPECT_NEAR(azimuth, c.azimuth, kTol);
    EXPECT_GE(azimuth, 0.0);
    EXPECT_LT(azimuth, kTwoPi);
  }
  // The start point's own coordinates are taken out first: 10 north and 10 east from (200, 100) is
  // again π/4.
  EXPECT_NEAR(CalcAzimuth({200, 100}, {210, 110}), kPi / 4, kTol);
}

TEST(CalcDistanceAndPolarPoint, NorthBeforeEast) {
  // Points are (north, east), so 3 north and 4 east give a distance of 5.
  EXPECT_DOUBLE_EQ(CalcDistance({1, 2}, {4, 6}), 5.0);
  const PlanePoint east = CalcPolarPoint({200, 100}, kPi / 2, 10);
  EXPECT_NEAR(east.north, 200, kTol);
  EXPECT_NEAR(east.east, 110, kTol);
  // A negative distance goes the opposite way: 10 back from due east of (200, 100) lands at E 90.
  EXPECT_NEAR(CalcPolarPoint({200, 100}, kPi / 2, -10).east, 90, kTol);
}

// Whole turns are removed, so -7 becomes 4π - 7 ≈ 5.566 and 13 becomes 13 - 4π ≈ 0.434. Infinities
// come back unchanged and NaN stays NaN, so callers cannot rely on the range for those inputs.
TEST(NormalizeAzimuth, FoldsIntoOneTurnAndReturnsForAnyValue) {
  struct Case {
    double angle, expected;
  } cases[] = {
      {-7, 2 * kTwoPi - 7}, {13, 13 - 2 * kTwoPi}, {kTwoPi, 0.0}, {0.0, 0.0}, {1.25, 1.25},
      {-kTwoPi, 0.0},       {-1e-18, 0.0},       {1e300, std::fmod(1e300, kTwoPi)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const double normal = NormalizeAzimuth(c.angle);
    EXPECT_NEAR(normal, c.expected, 1e-12);
    EXPECT_GE(normal, 0.0);
    EXPECT_LT(normal, kTwoPi);
  }
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(NormalizeAzimuth(inf), inf);
  EXPECT_EQ(NormalizeAzimuth(-inf), -inf);
  EXPECT_TRUE(std::isnan(NormalizeAzimuth(std::numeric_limits<double>::quiet_NaN())));
}

// The result is a minus b taken to the shorter side. From 6.2 to 0.1 the raw difference is -6.1,
// but crossing north gives 0.1 + 2π - 6.2 ≈ 0.183. Swapping the arguments flips the sign.
TEST(CalcTurnAngle, TakesTheShorterSideAcrossNorth) {
  struct Case {
    double a, b, turn;
  } cases[] = {
      {0.1, 6.2, 0.1 + kTwoPi - 6.2}, {6.2, 0.1, -(0.1 + kTwoPi - 6.2)}, {1, 2, -1},
      {0.2, 4.5, 0.2 - 4.5 + kTwoPi}, {4.0, 0.5, 4.0 - 0.5 - kTwoPi},   {-0.1, 0.1, -0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
    EXPECT_NEAR(CalcTurnAngle(c.a, c.b), c.turn, kTol);
  }
}

TEST(ToLocalFrame, AcrossIsPositiveToTheRight) {
  // Heading east from (N 10, E 20): a point south of the axis lies right.
  const LocalOffset offset = ToLocalFrame({7, 24}, kPi / 2, {10, 20});
  // The 3 m south becomes the across value and the 4 m east the along value. This fixes the
  // argument order as point, heading, origin.
  EXPECT_NEAR(offset.across, 3, kTol);
  EXPECT_NEAR(offset.along, 4, kTol);
}

// Only the magnitude of w counts. Heading east with w of 2 or -2 puts left 2 m north and right 2 m
// south of the centre.
TEST(CalcSidePoints, LeftAndRightOfTheDirectionOfTravelAtTheMagnitudeOfW) {
  for (double w : {2.0, -2.0}) {
    SCOPED_TRACE(w);
    const SidePoints sides = CalcSidePoints({10, 20}, kPi / 2, w);  // heading east
    EXPECT_NEAR(sides.left.north, 12, kTol);
    EXPECT_NEAR(sides.left.east, 20, kTol);
    EXPECT_NEAR(sides.right.north, 8, kTol);
    EXPECT_NEAR(sides.right.east, 20, kTol);
  }
  // A zero width gives all-zero points rather than two copies of the centre.
  const SidePoints none = CalcSidePoints({10, 20}, kPi / 2, 0.0);
  for (double value : {none.left.north, none.left.east, none.right.north, none.right.east}) {
    EXPECT_EQ(value, 0);
  }
}

}  // namespace
}  // namespace velmora
