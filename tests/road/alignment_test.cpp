/*
 * Checks the Alignment. SetElements takes a chain of plane elements, SetGradeBreaks takes an
 * optional vertical profile, and Calculate(mileage, offset) returns a StationPoint with centre,
 * left and right plan points and their elevations, or nothing when the station cannot be placed.
 * Calculate needs a chain first. Without grade breaks every elevation is 0 and still counts as
 * found. The tests pin down offsets of either sign, stations past the profile, mileages outside
 * the chain or NaN, a chain that fails its check, and the state after Clear or after empty lists.
 */
#include "road/alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "road/plane_geometry.h"
#include "tests/road/profile_fixture.h"
#include "tests/support/road_elements.h"

namespace velmora {
namespace {

using test::MakeElement;

using test::Break;
using test::FourBreaks;

// A straight from mileage 0 heading north, then an eighth of a right-turning
// circle of radius 100.
std::vector<Element> LineThenArc(double radius = 100) {
  // An eighth of the circle turns π/4, so on radius 100 the arc is 25π ≈ 78.54 m long. It ends at
  // N 100 + 100·sin(π/4) ≈ 170.711, E 100·(1 − cos(π/4)) ≈ 29.289, where the closing line starts.
  // Those end values stay the same whatever radius is passed.
  return {MakeElement(etLine, 0, 0), MakeElement(etArc, 0, radius, "", {100, {100, 0}}),
          MakeElement(etLine, 0, 0, "", {100 + 25 * kPi, {170.71067811865476, 29.289321881345245}})};
}

TEST(Alignment, StationsWithAndWithoutGradeBreaks) {
  Alignment axis;
  EXPECT_TRUE(axis.SetElements(LineThenArc()));

  // Heading north, left lies west. Both +2 and −2 put the left point at E −2 and the right point
  // at E +2, so only the magnitude of the offset counts.
  for (double w : {2.0, -2.0}) {
    SCOPED_TRACE(w);
    const std::optional<StationPoint> s = axis.Calculate(50, w);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->centre.north, 50, 1e-12);
    EXPECT_NEAR(s->centre.east, 0, 1e-12);
    EXPECT_NEAR(s->left.north, 50, 1e-12);
    EXPECT_NEAR(s->left.east, -2, 1e-12);
    EXPECT_NEAR(s->right.north, 50, 1e-12);
    EXPECT_NEAR(s->right.east, 2, 1e-12);
    EXPECT_EQ(s->elevation, 0);
    EXPECT_EQ(s->leftElevation, 0);
    EXPECT_EQ(s->rightElevation, 0);
    EXPECT_TRUE(s->elevationFound);
  }

  EXPECT_TRUE(axis.SetGradeBreaks(FourBreaks()));
  // Station 170 lies on the arc, which runs from 100 to about 178.54. Both side elevations equal
  // the centre elevation exactly.
  for (auto [m, Z] : {std::pair{50.0, 101.0}, std::pair{170.0, 101.309375}}) {
    SCOPED_TRACE(m);
    const std::optional<StationPoint> s = axis.Calculate(m, 2);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->elevation, Z, 1e-9);
    EXPECT_TRUE(s->elevationFound);
    EXPECT_EQ(s->leftElevation, s->elevation);
    EXPECT_EQ(s->rightElevation, s->elevation);
  }

  // At offset 0 the grid shows 0 for every side value.
  const std::optional<StationPoint> centreOnly = axis.Calculate(50, 0);
  ASSERT_TRUE(centreOnly);
  EXPECT_NEAR(centreOnly->elevation, 101, 1e-9);
  for (double side : {centreOnly->leftElevation, centreOnly->rightElevation,
                      centreOnly->left.north, centreOnly->left.east, centreOnly->right.north,
                      centreOnly->right.east}) {
    EXPECT_EQ(side, 0);
  }
}

TEST(Alignment, StationBeyondTheProfileHasItsPointsButNoElevation) {
  Alignment axis;
  ASSERT_TRUE(axis.SetElements(LineThenArc()));
  // The profile ends at mileage 60, so station 100 still gets its plan points, and side points
  // only for a non-zero offset. But elevationFound is false and every elevation is 0.
  ASSERT_TRUE(axis.SetGradeBreaks({Break(0, false, 100, 0, 0, 20), Break(60, false, 101.2, 0, 20, 0)}));
  for (double w : {2.0, 0.0}) {
    SCOPED_TRACE(w);
    const std::optional<StationPoint> s = axis.Calculate(100, w);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->centre.north, 100, 1e-12);
    EXPECT_EQ(s->left.east, w == 0 ? 0 : -2);
    EXPECT_FALSE(s->elevationFound);
    EXPECT_EQ(s->elevation, 0);
    EXPECT_EQ(s->leftElevation, 0);
    EXPECT_EQ(s->rightElevation, 0);
  }
}

TEST(Alignment, RefusesWhatItCannotPlace) {
  Alignment axis;
  EXPECT_FALSE(axis.Calculate(0, 2));

  ASSERT_TRUE(axis.SetElements(LineThenArc()));
  ASSERT_TRUE(axis.SetGradeBreaks(FourBreaks()));
  // A mileage just before 0, one just past the chain end at 100 + 25π, and NaN are each refused.
  for (double m : {-0.001, 100 + 25 * kPi + 0.001, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(axis.Calculate(m, 2));
  }

  // A profile that yields a non-finite elevation fails the station.
  ASSERT_TRUE(axis.SetGradeBreaks({Break(0, false, 100, 0, 0, 20), Break(200, false, NAN, 0, 20, 0)}));
  EXPECT_FALSE(axis.Calculate(50, 2));
}

TEST(Alignment, AFailedCheckStillEvaluatesWhatItCan) {
  Alignment axis;
  // Radius 0 makes SetElements report kChainNotEvaluable, yet the chain is kept. Station 50 on the
  // first straight is still placed, while 120 on the zero-radius arc is refused.
  const Expected<void, RoadRefusal> refused = axis.SetElements(LineThenArc(0));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Kind, RefusalKind::kChainNotEvaluable);
  EXPECT_TRUE(axis.Calculate(50, 2));
  EXPECT_FALSE(axis.Calculate(120, 2));
}

TEST(Alignment, ClearAndEmptyListsRefuseStations) {
  Alignment axis;
  ASSERT_TRUE(axis.SetElements(LineThenArc()));
  ASSERT_TRUE(axis.SetGradeBreaks(FourBreaks()));
  axis.Clear();
  EXPECT_TRUE(axis.Elements().empty());
  EXPECT_TRUE(axis.GradeBreaks().empty());
  EXPECT_FALSE(axis.Calculate(50, 2));
  EXPECT_FALSE(axis.InitElements());
  EXPECT_FALSE(axis.InitGradeBreaks());

  // The chain again, but no grade breaks: every elevation is 0.
  EXPECT_TRUE(axis.SetElements(LineThenArc()));
  const std::optional<StationPoint> s = axis.Calculate(50, 2);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->elevation, 0);

  // Both empty lists are refused. After the empty element list, a station on the earlier chain is
  // refused too.
  EXPECT_FALSE(axis.SetGradeBreaks({}));
  EXPECT_FALSE(axis.SetElements({}));
  EXPECT_FALSE(axis.Calculate(50, 2));
}

}  // namespace
}  // namespace velmora
