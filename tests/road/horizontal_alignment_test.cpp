/*
 * Exercises HorizontalAlignment, which loads Element records through SetElements and evaluates
 * them at a mileage and side offset with PointAt, or with a bounded reach past either end through
 * PointNear, together with the shape check in CheckPlaneElements and Check. Each record holds its
 * element's start mileage, start point and azimuth, so an element runs from its record to the
 * next, and the last record only marks the end. Coordinates are north and east, azimuths turn from
 * north towards east, and an empty optional means the point was refused.
 */
#include "road/horizontal_alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "road/plane_geometry.h"
#include "tests/support/road_elements.h"

namespace velmora {
namespace {

using test::MakeElement;

// A straight from mileage 0 heading north, then an eighth of a right-turning
// circle of radius 100.
std::vector<Element> LineThenArc() {
  // An eighth of a circle of radius 100 is 2π·100/8 = 25π ≈ 78.54 m long, so the arc ends near
  // mileage 178.54 at (170.71, 29.29), 45° round a centre at (100, 100).
  const double arcEnd = 100 + 25 * kPi;
  return {MakeElement(etLine, 0, 0), MakeElement(etArc, 0, 100, "", {100, {100, 0}}),
          MakeElement(etLine, 0, 0, "", {arcEnd, {100 + 100 * std::sin(kPi / 4), 100 - 100 * std::cos(kPi / 4)}})};
}

// A boundary mileage belongs to the element that ends there: 100 reports etLine, and the arc's end
// still reports etArc. Halfway along the arc, at 12.5π, it has turned π/8; just outside either
// end, and NaN, are refused.
TEST(HorizontalAlignmentPointAt, FindsTheElementAndGivesBoundariesToTheEarlierOne) {
  HorizontalAlignment alignment;
  alignment.SetElements(LineThenArc());
  const double arcEnd = 100 + 25 * kPi;
  struct Case {
    double m, w;
    bool ok;
    std::int32_t type;
    double N, E, azimuth;
  } cases[] = {
      {0, 0, true, etLine, 0, 0, 0},
      {50, 2, true, etLine, 50, 0, 0},
      {99.999, 0, true, etLine, 99.999, 0, 0},
      {100, 0, true, etLine, 100, 0, 0},
      {100 + 12.5 * kPi, 0, true, etArc, 100 + 100 * std::sin(kPi / 8),
       100 - 100 * std::cos(kPi / 8), kPi / 8},
      {arcEnd, 0, true, etArc, 170.7106781186548, 29.28932188134524, kPi / 4},
      {-0.001, 0, false, 0, 0, 0, 0},
      {arcEnd + 0.001, 0, false, 0, 0, 0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const std::optional<AlignmentPoint> p = alignment.PointAt(c.m, c.w);
    ASSERT_EQ(p.has_value(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(p->elementType, c.type);
    EXPECT_NEAR(p->centre.north, c.N, 1e-9);
    EXPECT_NEAR(p->centre.east, c.E, 1e-9);
    EXPECT_NEAR(p->azimuth, c.azimuth, 1e-12);
  }
  // Heading north, offset 2 puts the left side west at east −2 and the right side at +2; offset 0
  // leaves both side points at zero rather than at the centre.
  const std::optional<AlignmentPoint> p = alignment.PointAt(50, 2);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->left.north, 50, 1e-12);
  EXPECT_NEAR(p->left.east, -2, 1e-12);
  EXPECT_NEAR(p->right.north, 50, 1e-12);
  EXPECT_NEAR(p->right.east, 2, 1e-12);
  const std::optional<AlignmentPoint> noSides = alignment.PointAt(50, 0);
  ASSERT_TRUE(noSides);
  EXPECT_EQ(noSides->left.north, 0);
  EXPECT_EQ(noSides->right.east, 0);
}

// One alignment serves every case because SetElements replaces the whole list. The refused shapes
// are fewer than two records, an arc of radius 0, a clothoid with no arc of nonzero radius on the
// side it leads into or out of, an unknown type code and a non-finite coordinate.
TEST(HorizontalAlignmentPointAt, RefusesWhatCannotBeEvaluated) {
  HorizontalAlignment alignment;
  const Element end = MakeElement(etLine, 0, 0, "", {200, {200, 0}});
  struct Case {
    const char* name;
    std::vector<Element> elements;
    double m;
  } cases[] = {
      {"empty list", {}, 0},
      {"one record", {MakeElement(etLine, 0, 0)}, 0},
      {"arc of radius 0", {MakeElement(etArc, 0, 0), end}, 50},
      {"entry clothoid before an arc of radius 0",
       {MakeElement(etClothoid, 100, 0), MakeElement(etArc, 0, 0, "", {100, {100, 0}}), end}, 50},
      {"exit clothoid as first record", {MakeElement(etClothoid, 100, 0), end}, 50},
      {"exit clothoid after radius 0",
       {MakeElement(etLine, 0, 0), MakeElement(etClothoid, 100, 0, "", {100, {100, 0}}), end}, 150},
      {"unknown type", {MakeElement(7, 0, 0), end}, 50},
      {"not finite", {MakeElement(etLine, 0, 0), MakeElement(etLine, 0, 0, "", {100, {NAN, 0}})}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alignment.SetElements(c.elements);
    EXPECT_FALSE(alignment.PointAt(c.m, 2));
  }
}

// Mileage 100 ends the line from (0, 0) to (100, 0), the repeated record at 100 adds a zero-length
// line that is passed over, and 150 lies halfway along the line to (100, 100).
TEST(HorizontalAlignmentPointAt, ZeroLengthElementsAndDecreasingMileages) {
  HorizontalAlignment alignment;
  // A zero-length element is evaluated only as the first one, at its start.
  alignment.SetElements({MakeElement(etArc, 0, 50), MakeElement(etLine, 0, 0),
                   MakeElement(etLine, 0, 0, "", {100, {100, 0}}), MakeElement(etLine, 0, 0, "", {100, {100, 0}}),
                   MakeElement(etLine, 0, 0, "", {200, {100, 100}})});
  EXPECT_EQ(alignment.PointAt(0, 0)->elementType, etArc);
  EXPECT_NEAR(alignment.PointAt(100, 0)->centre.north, 100, 1e-12);
  EXPECT_NEAR(alignment.PointAt(100, 0)->azimuth, 0, 1e-12);
  EXPECT_NEAR(alignment.PointAt(150, 0)->centre.east, 50, 1e-12);

  // Mileages that decrease are searched in order: the first fitting pair wins.
  alignment.SetElements({MakeElement(etLine, 0, 0), MakeElement(etLine, 0, 0, "", {100, {100, 0}}),
                   MakeElement(etLine, 0, 0, "", {50, {100, 0}}), MakeElement(etLine, 0, 0, "", {200, {100, 150}})});
  EXPECT_NEAR(alignment.PointAt(75, 0)->centre.north, 75, 1e-12);
  // Mileage 150 misses 0–100 and the falling pair 100–50, then fits 50–200: 100 of 150 m from
  // (100, 0) to (100, 150) gives east 100.
  const std::optional<AlignmentPoint> late = alignment.PointAt(150, 0);
  ASSERT_TRUE(late);
  EXPECT_NEAR(late->centre.east, 100, 1e-12);
}

// The zero-length straight's two points coincide, so its direction comes from its record's azimuth
// π/2, east; mileage 0 belongs to it as the first element, placing the left side north at (2, 0)
// and the right side at (−2, 0).
TEST(HorizontalAlignmentPointAt, AStraightOfLengthZeroRunsAlongItsAzimuth) {
  // As the chain builder puts it before a chain that starts with a curve.
  HorizontalAlignment alignment;
  alignment.SetElements({MakeElement(etLine, 0, 0, "", {0, {0, 0}, kPi / 2}), MakeElement(etClothoid, 50, 0, "", {0, {0, 0}, kPi / 2}),
                         MakeElement(etArc, 0, 300, "", {50, {0, 50}, kPi / 2})});
  const std::optional<AlignmentPoint> start = alignment.PointAt(0, 2);
  ASSERT_TRUE(start);
  EXPECT_NEAR(start->azimuth, kPi / 2, 1e-15);
  EXPECT_NEAR(start->left.north, 2, 1e-12);
  EXPECT_NEAR(start->left.east, 0, 1e-12);
  EXPECT_NEAR(start->right.north, -2, 1e-12);
}

TEST(HorizontalAlignmentPointNear, ReachesPastAnEndAlongItsStraightOnly) {
  HorizontalAlignment alignment;
  // North from (0, 0), then east from (100, 0) to (100, 100).
  alignment.SetElements({MakeElement(etLine, 0, 0), MakeElement(etLine, 0, 0, "", {100, {100, 0}}),
                         MakeElement(etLine, 0, 0, "", {200, {100, 100}})});
  HorizontalAlignment endingOnAnArc;
  endingOnAnArc.SetElements(LineThenArc());
  const double arcEnd = 100 + 25 * kPi;
  struct Case {
    const char* name;
    const HorizontalAlignment& alignment;
    double m;
    bool ok;
    double N, E;
  } cases[] = {
      {"before the start", alignment, -0.005, true, -0.005, 0},
      {"past the end", alignment, 200.005, true, 100, 100.005},
      {"beyond the reach", alignment, 200.011, false, 0, 0},
      {"past an arc at the end: its end", endingOnAnArc, arcEnd + 0.005, true, 170.7106781186548, 29.28932188134524},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<AlignmentPoint> p = c.alignment.PointNear(c.m, 0, 0.01);
    ASSERT_EQ(p.has_value(), c.ok);
    if (!c.ok) continue;
    EXPECT_NEAR(p->centre.north, c.N, 1e-9);
    EXPECT_NEAR(p->centre.east, c.E, 1e-9);
  }
}

// An arc may follow a line or open the list, and a line may follow a lone clothoid after an arc; a
// list needs at least two records, no arc of radius 0 even as end record, no clothoid first and no
// two clothoids in a row. Check refuses the same clothoid-first shape below.
TEST(CheckPlaneElements, RefusesTheShapesTheEvaluationCannotTake) {
  HorizontalAlignment alignment;
  const Element line = MakeElement(etLine, 0, 0);
  const Element arc = MakeElement(etArc, 0, 100);
  const Element flatArc = MakeElement(etArc, 0, 0);
  const Element clothoid = MakeElement(etClothoid, 0, 0);
  struct Case {
    const char* name;
    std::vector<Element> elements;
    bool ok;
  } cases[] = {
      {"line, clothoid, arc, clothoid, line", {line, clothoid, arc, clothoid, line, line}, true},
      {"arc straight after a line", {line, arc, line}, true},
      {"line after a lone clothoid", {arc, clothoid, line, line}, true},
      {"first record an arc", {arc, line}, true},
      {"empty", {}, false},
      {"one record", {line}, false},
      {"arc of radius 0", {line, flatArc, line}, false},
      {"end record an arc of radius 0", {line, flatArc}, false},
      {"first record a clothoid", {clothoid, arc, line}, false},
      {"two clothoids in a row", {line, clothoid, clothoid, line}, false},
      {"clothoid as end record after a clothoid", {line, arc, clothoid, clothoid}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckPlaneElements(c.elements), c.ok);
  }
  alignment.SetElements({clothoid, arc, line});
  EXPECT_FALSE(alignment.Check());
}

// A straight - clothoid - arc - clothoid - straight chain laid out around one
// intersection point from the exact end point (X, Y) of a clothoid with R 300,
// L 100 (reference by quadrature): the circle shift and the tangent length are
// closed forms, so every main point is known without evaluating an element.
TEST(HorizontalAlignmentPointAt, CurveChainIsContinuousAtEveryBoundary) {
  HorizontalAlignment alignment;
  // X and Y place the clothoid's end forward and sideways from ZH; beta = 100/600 = 1/6 rad is its
  // turn, from which p and q follow.
  const double R = 300, Ls = 100, X = 99.7225792178275, Y = 5.5445423656288;
  const double beta = Ls / (2 * R);
  const double p = Y - R * (1 - std::cos(beta));
  const double q = X - R * std::sin(beta);
  // side flips every sideways offset and the arc radius's sign, so the left turn carries radius
  // −300.
  for (double side : {1.0, -1.0}) {
    SCOPED_TRACE(side > 0 ? "right turn" : "left turn");
    const double deflection = 0.6;
    const double az1 = 0.4;
    const double az2 = az1 + side * deflection;
    const double T = (R + p) * std::tan(deflection / 2) + q;
    const double jdN = 1000, jdE = 2000;
    // Moves from (N, E) by forward along the azimuth and by right across it; at azimuth 0 forward
    // is north and right is east.
    const auto along = [](double N, double E, double azimuth, double forward, double right,
                          double& outN, double& outE) {
      outN = N + forward * std::cos(azimuth) - right * std::sin(azimuth);
      outE = E + forward * std::sin(azimuth) + right * std::cos(azimuth);
    };
    double zhN, zhE, hzN, hzE, hyN, hyE, yhN, yhE, aN, aE, bN, bE;
    // ZH lies T back along the incoming leg and HZ T ahead along the outgoing one; HY and YH are
    // the clothoid end offsets from ZH and, mirrored, from HZ; A and B extend the straights by 150
    // and 120.
    along(jdN, jdE, az1, -T, 0, zhN, zhE);
    along(jdN, jdE, az2, T, 0, hzN, hzE);
    along(zhN, zhE, az1, X, side * Y, hyN, hyE);
    along(hzN, hzE, az2, -X, side * Y, yhN, yhE);
    along(zhN, zhE, az1, -150, 0, aN, aE);
    along(hzN, hzE, az2, 120, 0, bN, bE);
    // R·(deflection − 2β) = 300 × (0.6 − 1/3) = 80, so the records fall at mileages 0, 150, 250,
    // 330, 430 and 550.
    const double Lc = R * (deflection - 2 * beta);
    const std::vector<Element> chain = {
        MakeElement(etLine, 0, 0, "", {0, {aN, aE}, az1}),
        MakeElement(etClothoid, Ls, 0, "", {150, {zhN, zhE}, az1}),
        MakeElement(etArc, Lc, side * R, "", {150 + Ls, {hyN, hyE}, az1 + side * beta}),
        MakeElement(etClothoid, Ls, 0, "", {150 + Ls + Lc, {yhN, yhE}, az2 - side * beta}),
        MakeElement(etLine, 0, 0, "", {150 + 2 * Ls + Lc, {hzN, hzE}, az2}),
        MakeElement(etLine, 0, 0, "", {270 + 2 * Ls + Lc, {bN, bE}, az2}),
    };
    alignment.SetElements(chain);
    ASSERT_TRUE(alignment.Check());
    // Each record i is evaluated at its own start mileage, which belongs to element i − 1, so the
    // end of every element is compared with the exact main point and azimuth of the next record.
    for (std::size_t i = 1; i < chain.size(); ++i) {
      SCOPED_TRACE(i);
      const std::optional<AlignmentPoint> end = alignment.PointAt(chain[i].StartMileage, 0);
      ASSERT_TRUE(end);
      EXPECT_EQ(end->elementType, chain[i - 1].ElementType);
      EXPECT_NEAR(end->centre.north, chain[i].North, 1e-9);
      EXPECT_NEAR(end->centre.east, chain[i].East, 1e-9);
      EXPECT_NEAR(CalcTurnAngle(end->azimuth, chain[i].Azimuth), 0, 1e-12);
    }
  }
}

}  // namespace
}  // namespace velmora
