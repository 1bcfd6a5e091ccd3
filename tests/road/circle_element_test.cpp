#include "road/circle_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "road/plane_geometry.h"

namespace velmora {
namespace {

constexpr double kTol = 5e-4;  // the expected values are rounded to millimetres

struct ArcPoint {
  double azimuth = 0, N = 0, E = 0, leftN = 0, leftE = 0, rightN = 0, rightE = 0;
};

ArcPoint At(const CircleElement& arc, double startAzimuth, double l, double w) {
  ArcPoint p;
  arc.PointAt(startAzimuth, l, w, p.azimuth, p.N, p.E, p.leftN, p.leftE, p.rightN, p.rightE);
  return p;
}

TEST(CircleElement, EighthOfARightTurningCircle) {
  const CircleElement arc(0, 0, 0, 0, 100);
  const ArcPoint p = At(arc, 0, 25 * kPi, 2);
  EXPECT_NEAR(p.N, 70.711, kTol);
  EXPECT_NEAR(p.E, 29.289, kTol);
  EXPECT_NEAR(p.azimuth, kPi / 4, 1e-12);
  EXPECT_NEAR(p.leftN, 72.125, kTol);
  EXPECT_NEAR(p.leftE, 27.875, kTol);
  EXPECT_NEAR(p.rightN, 69.296, kTol);
  EXPECT_NEAR(p.rightE, 30.704, kTol);

  // A negative offset is taken as its magnitude: left stays left.
  const ArcPoint negative = At(arc, 0, 25 * kPi, -2);
  EXPECT_NEAR(negative.leftN, 72.125, kTol);
  EXPECT_NEAR(negative.rightE, 30.704, kTol);
}

TEST(CircleElement, LeftTurnMirrorsAndAzimuthIsNotFolded) {
  const CircleElement arc(0, 0, 0, 0, -100);
  const ArcPoint p = At(arc, 0, 25 * kPi, 0);
  EXPECT_NEAR(p.N, 70.711, kTol);
  EXPECT_NEAR(p.E, -29.289, kTol);
  EXPECT_NEAR(p.azimuth, -kPi / 4, 1e-12);
}

TEST(CircleElement, StaysOnItsCircleAndKeepsTheSideDistance) {
  // Centre of a right turn heading 1.0 rad from (N 500, E 300) with radius 80.
  const double R = 80;
  const double centreN = 500 + R * std::cos(1.0 + kPi / 2);
  const double centreE = 300 + R * std::sin(1.0 + kPi / 2);
  const CircleElement arc(300, 500, 0, 0, R);
  for (double l : {0.0, 10.0, 125.0, 400.0}) {
    SCOPED_TRACE(l);
    const ArcPoint p = At(arc, 1.0, l, 3);
    EXPECT_NEAR(CalcDistance(p.N, p.E, centreN, centreE), R, 1e-9);
    EXPECT_NEAR(CalcDistance(p.leftN, p.leftE, centreN, centreE), R + 3, 1e-9);
    EXPECT_NEAR(CalcDistance(p.rightN, p.rightE, centreN, centreE), R - 3, 1e-9);
  }
}

TEST(CircleElement, ArcLengthIsTheShorterArcForEitherSign) {
  EXPECT_NEAR(CircleElement(0, 0, 100, 100, 100).ArcLength(), 50 * kPi, 1e-9);
  EXPECT_NEAR(CircleElement(0, 0, 100, 100, -100).ArcLength(), 50 * kPi, 1e-9);
  EXPECT_TRUE(std::isnan(CircleElement(0, 0, 300, 0, 100).ArcLength()));
}

TEST(CircleElement, ZeroRadiusGivesNoFinitePoint) {
  const ArcPoint p = At(CircleElement(0, 0, 0, 0, 0), 0, 5, 0);
  EXPECT_FALSE(std::isfinite(p.N) && std::isfinite(p.E));
}

}  // namespace
}  // namespace velmora
