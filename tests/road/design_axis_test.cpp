/*
 * Checks an Alignment whose Calculate(mileage, offset, ...) returns a bool and writes, through
 * references, the centre, left and right north, east and elevation, plus elevationFound. Station
 * pre-fills every output with −1, so each test sees which values were written. A refused station
 * writes none of them, and a station past the profile keeps the caller's elevations. At offset 0,
 * side elevations are written as 0 but side points are left alone. Clear empties the Planes,
 * Slopes and Superelevations lists, after which stations and both Init calls fail.
 */
#include "road/design_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "road/plane_geometry.h"
#include "tests/road/profile_fixture.h"

namespace velmora {
namespace {

using test::Break;
using test::FourBreaks;

// Sets only the start mileage, type, start point and start radius; every other field keeps its
// default.
Element MakeElement(double mileage, std::int32_t type, double N, double E, double radius = 0) {
  Element element;
  element.StartMileage = mileage;
  element.ElementType = type;
  element.North = N;
  element.East = E;
  element.StartRadius = radius;
  return element;
}

// A straight from mileage 0 heading north, then an eighth of a right-turning
// circle of radius 100.
std::vector<Element> LineThenArc(double radius = 100) {
  return {MakeElement(0, etLine, 0, 0), MakeElement(100, etArc, 100, 0, radius),
          MakeElement(100 + 25 * kPi, etLine, 170.71067811865476, 29.289321881345245)};
}

// What the road window puts in before each station: zeros, here marked.
struct Station {
  bool ok = false;
  // None of the values these tests expect is −1, so an output that still holds −1 was not written.
  double N = -1, E = -1, Z = -1, leftN = -1, leftE = -1, leftZ = -1, rightN = -1, rightE = -1,
         rightZ = -1;
  bool elevationFound = false;
};

Station Calc(Alignment& axis, double m, double w) {
  Station s;
  // Calculate fills the fields through its reference parameters, and s.ok holds its result.
  s.ok = axis.Calculate(m, w, s.N, s.E, s.Z, s.leftN, s.leftE, s.leftZ, s.rightN, s.rightE,
                        s.rightZ, s.elevationFound);
  return s;
}

void ExpectUntouched(const Station& s) {
  for (double value : {s.N, s.E, s.Z, s.leftN, s.leftE, s.leftZ, s.rightN, s.rightE, s.rightZ}) {
    EXPECT_EQ(value, -1);
  }
}

TEST(Alignment, StationsWithAndWithoutGradeBreaks) {
  Alignment axis;
  EXPECT_TRUE(axis.SetElements(0, LineThenArc()));
  // A successful SetElements(0, ...) leaves CalcMode at 1.
  EXPECT_EQ(axis.CalcMode, 1);

  for (double w : {2.0, -2.0}) {
    SCOPED_TRACE(w);
    const Station s = Calc(axis, 50, w);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.N, 50, 1e-12);
    EXPECT_NEAR(s.E, 0, 1e-12);
    EXPECT_NEAR(s.leftN, 50, 1e-12);
    EXPECT_NEAR(s.leftE, -2, 1e-12);
    EXPECT_NEAR(s.rightN, 50, 1e-12);
    EXPECT_NEAR(s.rightE, 2, 1e-12);
    EXPECT_EQ(s.Z, 0);
    EXPECT_EQ(s.leftZ, 0);
    EXPECT_EQ(s.rightZ, 0);
    EXPECT_TRUE(s.elevationFound);
  }

  EXPECT_TRUE(axis.SetGradeBreaks(FourBreaks()));
  for (auto [m, Z] : {std::pair{50.0, 101.0}, std::pair{170.0, 101.309375}}) {
    SCOPED_TRACE(m);
    const Station s = Calc(axis, m, 2);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.Z, Z, 1e-9);
    EXPECT_TRUE(s.elevationFound);
    EXPECT_EQ(s.leftZ, s.Z);
    EXPECT_EQ(s.rightZ, s.Z);
  }

  const Station centreOnly = Calc(axis, 50, 0);
  ASSERT_TRUE(centreOnly.ok);
  EXPECT_NEAR(centreOnly.Z, 101, 1e-9);
  // At offset 0 the side elevations are written as 0, while the side plan points keep the caller's
  // −1.
  EXPECT_EQ(centreOnly.leftZ, 0);
  EXPECT_EQ(centreOnly.rightZ, 0);
  EXPECT_EQ(centreOnly.leftN, -1);
  EXPECT_EQ(centreOnly.leftE, -1);
  EXPECT_EQ(centreOnly.rightN, -1);
  EXPECT_EQ(centreOnly.rightE, -1);
}

TEST(Alignment, StationBeyondTheProfileKeepsTheCallersElevations) {
  Alignment axis;
  axis.SetElements(0, LineThenArc());
  axis.SetGradeBreaks({Break(0, false, 100, 0, 0, 20), Break(60, false, 101.2, 0, 20, 0)});
  const Station s = Calc(axis, 100, 2);
  ASSERT_TRUE(s.ok);
  EXPECT_NEAR(s.N, 100, 1e-12);
  EXPECT_FALSE(s.elevationFound);
  // Past the profile the call still succeeds and writes N, but every elevation keeps the caller's
  // −1. With offset 0 the side elevation is still written as 0 while Z is kept.
  EXPECT_EQ(s.Z, -1);
  EXPECT_EQ(s.leftZ, -1);
  EXPECT_EQ(s.rightZ, -1);
  const Station centreOnly = Calc(axis, 100, 0);
  EXPECT_EQ(centreOnly.Z, -1);
  EXPECT_EQ(centreOnly.leftZ, 0);
}

TEST(Alignment, RefusesWithoutWritingAnything) {
  Alignment axis;
  const Station nothingHandedOver = Calc(axis, 0, 2);
  EXPECT_FALSE(nothingHandedOver.ok);
  ExpectUntouched(nothingHandedOver);

  axis.SetElements(0, LineThenArc());
  axis.SetGradeBreaks(FourBreaks());
  for (double m : {-0.001, 100 + 25 * kPi + 0.001, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(m);
    const Station s = Calc(axis, m, 2);
    EXPECT_FALSE(s.ok);
    ExpectUntouched(s);
  }

  // A profile that yields a non-finite elevation fails the station.
  axis.SetGradeBreaks({Break(0, false, 100, 0, 0, 20), Break(200, false, NAN, 0, 20, 0)});
  const Station notFinite = Calc(axis, 50, 2);
  EXPECT_FALSE(notFinite.ok);
  ExpectUntouched(notFinite);
}

TEST(Alignment, AFailedCheckStillEvaluatesWhatItCan) {
  Alignment axis;
  // Radius 0 fails SetElements yet keeps the chain. Station 50 on the straight is placed, and 120
  // on the zero-radius arc is refused without writing anything.
  EXPECT_FALSE(axis.SetElements(0, LineThenArc(0)));
  EXPECT_TRUE(Calc(axis, 50, 2).ok);
  const Station onFlatArc = Calc(axis, 120, 2);
  EXPECT_FALSE(onFlatArc.ok);
  ExpectUntouched(onFlatArc);
}

TEST(Alignment, ClearAndEmptyListsRefuseStations) {
  Alignment axis;
  axis.SetElements(0, LineThenArc());
  axis.SetGradeBreaks(FourBreaks());
  // One default superelevation is added so that Clear is seen to empty that list too.
  axis.Superelevations.push_back({});
  axis.Clear();
  EXPECT_TRUE(axis.Planes.empty());
  EXPECT_TRUE(axis.Slopes.empty());
  EXPECT_TRUE(axis.Superelevations.empty());
  EXPECT_FALSE(Calc(axis, 50, 2).ok);
  // After Clear both Init calls fail.
  EXPECT_FALSE(axis.InitElements(0));
  EXPECT_FALSE(axis.InitGradeBreaks());

  // The chain again, but no grade breaks: every elevation is 0.
  EXPECT_TRUE(axis.SetElements(0, LineThenArc()));
  const Station s = Calc(axis, 50, 2);
  ASSERT_TRUE(s.ok);
  EXPECT_EQ(s.Z, 0);

  EXPECT_FALSE(axis.SetGradeBreaks({}));
  EXPECT_FALSE(axis.SetElements(0, {}));
  EXPECT_FALSE(Calc(axis, 50, 2).ok);
}

}  // namespace
}  // namespace velmora
