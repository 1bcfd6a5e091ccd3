/*
 * Checks CircleElement, built from a start point, an end point and a signed radius, where positive
 * turns right and negative turns left. PointAt(azimuth, length, offset) gives the centre-line
 * point, its azimuth and the side points. ArcLength measures the shorter arc between the two
 * points.
 */
#include "road/circle_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "road/plane_geometry.h"

namespace velmora {
namespace {

constexpr double kTol = 5e-4;  // the expected values are rounded to millimetres

TEST(CircleElement, EighthOfARightTurningCircle) {
  const CircleElement arc({}, {}, 100);
  // Heading north, 25π on radius 100 turns π/4, giving N = 100·sin(π/4) ≈ 70.711 and E = 100·(1 −
  // cos(π/4)) ≈ 29.289. The left point lies outside the curve on radius 102 (N ≈ 72.125, E ≈
  // 27.875), and the right point inside on radius 98.
  const ElementPoint p = arc.PointAt(0, 25 * kPi, 2);
  EXPECT_NEAR(p.centre.north, 70.711, kTol);
  EXPECT_NEAR(p.centre.east, 29.289, kTol);
  EXPECT_NEAR(p.azimuth, kPi / 4, 1e-12);
  EXPECT_NEAR(p.left.north, 72.125, kTol);
  EXPECT_NEAR(p.left.east, 27.875, kTol);
  EXPECT_NEAR(p.right.north, 69.296, kTol);
  EXPECT_NEAR(p.right.east, 30.704, kTol);

  // A negative offset is taken as its magnitude: left stays left.
  const ElementPoint negative = arc.PointAt(0, 25 * kPi, -2);
  EXPECT_NEAR(negative.left.north, 72.125, kTol);
  EXPECT_NEAR(negative.right.east, 30.704, kTol);
}

TEST(CircleElement, LeftTurnMirrorsAndAzimuthIsNotFolded) {
  const CircleElement arc({}, {}, -100);
  const ElementPoint p = arc.PointAt(0, 25 * kPi, 0);
  EXPECT_NEAR(p.centre.north, 70.711, kTol);
  EXPECT_NEAR(p.centre.east, -29.289, kTol);
  EXPECT_NEAR(p.azimuth, -kPi / 4, 1e-12);
}

TEST(CircleElement, StaysOnItsCircleAndKeepsTheSideDistance) {
  // Centre of a right turn heading 1.0 rad from (N 500, E 300) with radius 80.
  const double R = 80;
  const PlanePoint centre{500 + R * std::cos(1.0 + kPi / 2), 300 + R * std::sin(1.0 + kPi / 2)};
  const CircleElement arc({500, 300}, {}, R);
  for (double l : {0.0, 10.0, 125.0, 400.0}) {
    SCOPED_TRACE(l);
    // On a right turn the left side lies outside the curve, so it is R + 3 from the centre and the
    // right side is R − 3.
    const ElementPoint p = arc.PointAt(1.0, l, 3);
    EXPECT_NEAR(CalcDistance(p.centre, centre), R, 1e-9);
    EXPECT_NEAR(CalcDistance(p.left, centre), R + 3, 1e-9);
    EXPECT_NEAR(CalcDistance(p.right, centre), R - 3, 1e-9);
  }
}

TEST(CircleElement, ArcLengthIsTheShorterArcForEitherSign) {
  // The chord from (0, 0) to (100, 100) is 141.42 long, which spans a quarter of the circle of
  // radius 100, so the arc is 50π for either sign. A chord of 300 exceeds the diameter 200 and
  // gives NaN.
  EXPECT_NEAR(CircleElement({}, {100, 100}, 100).ArcLength(), 50 * kPi, 1e-9);
  EXPECT_NEAR(CircleElement({}, {100, 100}, -100).ArcLength(), 50 * kPi, 1e-9);
  EXPECT_TRUE(std::isnan(CircleElement({}, {0, 300}, 100).ArcLength()));
}

TEST(CircleElement, ZeroRadiusGivesNoFinitePoint) {
  const ElementPoint p = CircleElement({}, {}, 0).PointAt(0, 5, 0);
  EXPECT_FALSE(std::isfinite(p.centre.north) && std::isfinite(p.centre.east));
}

}  // namespace
}  // namespace velmora
