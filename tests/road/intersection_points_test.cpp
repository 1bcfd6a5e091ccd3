/*
 * Exercises ConvertIntersectionsToPlanes, which takes a start mileage and a route of intersection
 * points and returns either an Element chain or a RoadRefusal. On success it writes each curve
 * point's turn side, deflection, tangent and external lengths, main-point mileages and own mileage
 * back into the points; on refusal every point keeps an empty turn side. A route of n points gives
 * 4n − 6 records: per curve a straight, entry clothoid, arc and exit clothoid, then the closing
 * straight and a zero-length end record. Chains are checked by evaluating them with both Alignment
 * and HorizontalAlignment.
 */
#include "road/intersection_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "road/alignment.h"
#include "road/horizontal_alignment.h"
#include "road/plane_geometry.h"
#include "tests/road/refusal_of.h"

namespace velmora {
namespace {

IntersectionPoint Point(const char* name, double N, double E, double R = 0.0,
                            double Ls1 = 0.0, double Ls2 = 0.0) {
  IntersectionPoint point;
  point.Name = name;
  point.North = N;
  point.East = E;
  point.Radius = R;
  point.EntryClothoidLength = Ls1;
  point.ExitClothoidLength = Ls2;
  return point;
}

// JD1 carries the only curve; the legs run 500 m from JD0 and about 502.49 m on to JD2.
std::vector<IntersectionPoint> Route(double R, double Ls1, double Ls2) {
  return {Point("JD0", 1000, 1000), Point("JD1", 1400, 1300, R, Ls1, Ls2),
          Point("JD2", 1450, 1800)};
}

// Every element boundary is passed without a step or a kink.
void ExpectContinuous(const std::vector<Element>& chain) {
  // Two checks per boundary: Alignment must land on record k's point at its start mileage, and at
  // inner boundaries HorizontalAlignment must give the same azimuth a micrometre either side, so a
  // kink shows as a nonzero turn angle.
  Alignment axis;
  ASSERT_TRUE(axis.SetElements(chain));
  HorizontalAlignment horizontal;
  horizontal.SetElements(chain);
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const double m = chain[k].StartMileage;
    const std::optional<StationPoint> station = axis.Calculate(m, 0.0);
    ASSERT_TRUE(station) << k;
    EXPECT_NEAR(station->centre.north, chain[k].North, 1e-6) << "element " << k;
    EXPECT_NEAR(station->centre.east, chain[k].East, 1e-6) << "element " << k;
    // The last record has no element after it, so m + 1e-6 would lie past the end and be refused.
    if (k + 1 == chain.size()) break;
    const std::optional<AlignmentPoint> before = horizontal.PointAt(m - 1e-6, 0.0);
    const std::optional<AlignmentPoint> after = horizontal.PointAt(m + 1e-6, 0.0);
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(CalcTurnAngle(after->azimuth, before->azimuth), 0.0, 1e-6)
        << "kink at element " << k;
  }
}

TEST(IntersectionPoints, ReferenceRouteGivesItsCurveAndMainPoints) {
  std::vector<IntersectionPoint> points = Route(300, 100, 60);
  // A mileage already on the first point is kept, while JD1's becomes 1000 + 500, the start plus
  // the first leg.
  points[0].Mileage = 77;
  const Expected<std::vector<Element>, RoadRefusal> converted = ConvertIntersectionsToPlanes(1000, points);
  ASSERT_TRUE(converted);
  const std::vector<Element>& chain = *converted;

  const IntersectionPoint& jd = points[1];
  EXPECT_EQ(jd.TurnDirection, "R");
  EXPECT_NEAR(jd.DeflectionAngle, 0.82762656551045021, 1e-12);
  // ZH = 1500 − T1 = 1318.890754; HY adds the 100 m entry clothoid, and HZ adds the 60 m exit
  // clothoid to YH.
  EXPECT_NEAR(jd.TangentLength1, 181.109246, 1e-5);
  EXPECT_NEAR(jd.TangentLength2, 163.166789, 1e-5);
  EXPECT_NEAR(jd.ExternalLength, 28.6886, 1e-4);
  EXPECT_NEAR(jd.ZH, 1318.890754, 1e-5);
  EXPECT_NEAR(jd.HY, 1418.890754, 1e-5);
  EXPECT_NEAR(jd.YH, 1587.178724, 1e-5);
  EXPECT_NEAR(jd.HZ, 1647.178724, 1e-5);
  EXPECT_NEAR(jd.CurveLength, jd.HZ - jd.ZH, 1e-9);
  EXPECT_NEAR(jd.Mileage, 1500, 1e-9);
  EXPECT_EQ(points[0].Mileage, 77);
  EXPECT_EQ(points[0].TurnDirection, "");
  EXPECT_EQ(points[2].TurnDirection, "");

  // Records 1 to 4 start at ZH, HY, YH and HZ; the turn text sits only on the curve's clothoids
  // and arc, and a right turn keeps the radius positive.
  ASSERT_EQ(chain.size(), 6u);
  const std::int32_t types[] = {etLine, etClothoid, etArc, etClothoid, etLine, etLine};
  const double mainPoints[][2] = {{1255.112603, 1191.334452},
                                  {1331.563941, 1255.603634},
                                  {1408.282793, 1402.913332},
                                  {1416.235702, 1462.357024}};
  for (std::size_t k = 0; k < chain.size(); ++k) {
    EXPECT_EQ(chain[k].ElementType, types[k]) << k;
    EXPECT_EQ(chain[k].GroupRole, 0) << k;
    if (k >= 1 && k <= 4) {
      EXPECT_NEAR(chain[k].North, mainPoints[k - 1][0], 1e-5) << k;
      EXPECT_NEAR(chain[k].East, mainPoints[k - 1][1], 1e-5) << k;
      EXPECT_EQ(chain[k].TurnDirection, k < 4 ? "R" : "") << k;
    }
  }
  EXPECT_EQ(chain[0].StartMileage, 1000);
  // The first straight runs from 1000 to ZH, and the arc from HY to YH, 1587.178724 − 1418.890754.
  EXPECT_NEAR(chain[0].Length, 318.890754, 1e-5);
  EXPECT_NEAR(chain[2].Length, 168.287970, 1e-5);
  EXPECT_EQ(chain[2].StartRadius, 300);
  EXPECT_EQ(chain[1].EndRadius, 300);
  EXPECT_EQ(chain[3].StartRadius, 300);
  // The end record sits at JD2: HZ plus the second leg less T2, 1647.178724 + 502.493781 −
  // 163.166789.
  EXPECT_NEAR(chain[5].StartMileage, 1986.505715, 1e-5);
  EXPECT_EQ(chain[5].Length, 0);
  EXPECT_EQ(chain[5].North, 1450);
  ExpectContinuous(chain);
}

// The distance from the intersection point to the chain's centre line, sampled
// every millimetre from ZH to HZ.
double SampledNearestDistance(const std::vector<Element>& chain,
                              const IntersectionPoint& jd) {
  Alignment axis;
  EXPECT_TRUE(axis.SetElements(chain));
  double nearest = INFINITY;
  for (double m = jd.ZH; m <= jd.HZ; m += 0.001) {
    const std::optional<StationPoint> station = axis.Calculate(m, 0.0);
    EXPECT_TRUE(station);
    if (station) nearest = std::min(nearest, CalcDistance(station->centre, jd.Point()));
  }
  return nearest;
}

// With unequal clothoids, or only one of them, ExternalLength must equal the nearest sampled
// distance from the intersection point to 1e-6.
TEST(IntersectionPoints, ExternalDistanceIsTheNearestDistanceToTheCurve) {
  struct Case {
    const char* name;
    std::vector<IntersectionPoint> points;
  };
  const std::vector<Case> cases = {
      {"unequal clothoids", Route(300, 100, 60)},
      {"exit clothoid only", Route(300, 0, 60)},
      {"unequal clothoids, left turn",
       {Point("A", 1000, 1000), Point("B", 1400, 1300, 300, 100, 60), Point("C", 1850, 1080)}},
      {"equal clothoids", Route(300, 80, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<IntersectionPoint> points = c.points;
    const Expected<std::vector<Element>, RoadRefusal> converted = ConvertIntersectionsToPlanes(0, points);
    ASSERT_EQ(test::RefusalOf(converted).Kind, RefusalKind::kNone);
    const std::vector<Element>& chain = *converted;
    EXPECT_NEAR(points[1].ExternalLength, SampledNearestDistance(chain, points[1]), 1e-6);
  }
  // Equal clothoids keep the value of the symmetric curve's formula.
  std::vector<IntersectionPoint> points = Route(300, 80, 80);
  // EXPECT_EQ demands the very same double as the symmetric formula, not a near match.
  ASSERT_TRUE(ConvertIntersectionsToPlanes(0, points));
  EXPECT_EQ(points[1].ExternalLength,
            CalcTangentAndExternal(300, 80, points[1].DeflectionAngle).external);
}

// The side letter also fixes the arc radius's sign, negative for a left turn. The near-straight
// rows turn by tiny angles, such as C lying 1e-6 off a 1000 m leg, about 1e-9 rad, and must still
// yield a full chain.
TEST(IntersectionPoints, ChainsAreContinuousOnEveryKindOfCurve) {
  struct Case {
    const char* name;
    std::vector<IntersectionPoint> points;
    const char* side;
  };
  const std::vector<Case> cases = {
      {"unequal clothoids", Route(300, 100, 60), "R"},
      {"left turn",
       {Point("A", 1000, 1000), Point("B", 1400, 1300, 300, 100, 60), Point("C", 1850, 1080)},
       "L"},
      {"no clothoids", Route(300, 0, 0), "R"},
      {"entry clothoid only", Route(300, 100, 0), "R"},
      {"exit clothoid only", Route(300, 0, 60), "R"},
      {"tight curve", Route(60, 40, 30), "R"},
      {"nearly in line", {Point("A", 0, 0), Point("B", 100, 0, 300), Point("C", 200, 1e-4)}, "R"},
      {"plain circle turning by 1e-9 rad",
       {Point("A", 0, 0), Point("B", 1000, 0, 300), Point("C", 2000, 1e-6)},
       "R"},
      {"two curves turning both ways",
       {Point("A", 0, 0), Point("B", 500, 0, 200, 40, 40), Point("C", 500, 600, 150, 30, 50),
        Point("D", 1200, 700)},
       "R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<IntersectionPoint> points = c.points;
    const Expected<std::vector<Element>, RoadRefusal> converted = ConvertIntersectionsToPlanes(0, points);
    ASSERT_EQ(test::RefusalOf(converted).Kind, RefusalKind::kNone);
    const std::vector<Element>& chain = *converted;
    // 4n − 6 gives 6 records for three points and 10 for four, even where a clothoid length is 0.
    ASSERT_EQ(chain.size(), 4 * points.size() - 6);
    EXPECT_EQ(points[1].TurnDirection, c.side);
    const double sign = std::string(c.side) == "L" ? -1.0 : 1.0;
    EXPECT_EQ(chain[2].StartRadius, sign * std::fabs(points[1].Radius));
    EXPECT_EQ(chain[2].TurnDirection, c.side);
    ExpectContinuous(chain);
  }
}

// Each refusal names the points involved, and after any refusal no point may carry a turn side.
TEST(IntersectionPoints, RefusesRoutesThatCannotBeBuiltAndLeavesThePoints) {
  struct Case {
    const char* name;
    std::vector<IntersectionPoint> points;
    RoadRefusal refusal;
  };
  // Route(100, 100, 100) has clothoids turning 100/200 = 0.5 rad each, 1.0 in all, more than its
  // deflection of about 0.83. The short first leg keeps the 4:3 direction, so T1 stays 181.11
  // against a leg of 125; the short last leg keeps the JD1–JD2 direction at a length of about 100,
  // under T2 = 163.17.
  const std::vector<Case> cases = {
      {"two points", {Point("A", 0, 0), Point("B", 100, 0)}, {.Kind = RefusalKind::kTooFewPoints}},
      {"first pair coincides",
       {Point("A", 0, 0), Point("B", 0, 0, 100), Point("C", 100, 100)},
       {.Kind = RefusalKind::kPointsTooClose}},
      {"last pair coincides",
       {Point("A", 0, 0), Point("B", 500, 0, 100), Point("C", 500, 500), Point("D", 500, 500)},
       {.Kind = RefusalKind::kPointsTooClose}},
      {"points in line",
       {Point("A", 0, 0), Point("B", 100, 0, 100), Point("C", 200, 0)},
       {.Kind = RefusalKind::kLegsInLine, .FirstName = "A", .SecondName = "B", .ThirdName = "C"}},
      {"clothoids turn more than the deflection",
       Route(100, 100, 100),
       {.Kind = RefusalKind::kDeflectionTooSmall, .FirstName = "JD1"}},
      {"radius 0 with clothoids",
       Route(0, 100, 60),
       {.Kind = RefusalKind::kDeflectionTooSmall, .FirstName = "JD1"}},
      {"route turns back",
       {Point("A", 0, 0), Point("B", 100, 0, 10), Point("C", 50, 0)},
       {.Kind = RefusalKind::kDeflectionHalfTurn, .FirstName = "B"}},
      {"tangents overlap between two curves",
       {Point("A", 0, 0), Point("B", 500, 0, 100), Point("C", 500, 100, 100),
        Point("D", 1000, 100)},
       {.Kind = RefusalKind::kTangentsOverlap, .FirstName = "B", .SecondName = "C"}},
      {"first leg shorter than T1",
       {Point("JD0", 1300, 1225), Point("JD1", 1400, 1300, 300, 100, 60),
        Point("JD2", 1450, 1800)},
       {.Kind = RefusalKind::kTangentsOverlap, .FirstName = "JD0", .SecondName = "JD1"}},
      {"last leg shorter than T2",
       {Point("JD0", 1000, 1000), Point("JD1", 1400, 1300, 300, 100, 60),
        Point("JD2", 1409.950371902, 1399.503719021)},
       {.Kind = RefusalKind::kTangentsOverlap, .FirstName = "JD1", .SecondName = "JD2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<IntersectionPoint> points = c.points;
    const RoadRefusal refusal = test::RefusalOf(ConvertIntersectionsToPlanes(0, points));
    EXPECT_EQ(refusal.Kind, c.refusal.Kind);
    EXPECT_EQ(refusal.FirstName, c.refusal.FirstName);
    EXPECT_EQ(refusal.SecondName, c.refusal.SecondName);
    EXPECT_EQ(refusal.ThirdName, c.refusal.ThirdName);
    for (const IntersectionPoint& point : points) EXPECT_EQ(point.TurnDirection, "");
  }
}

// The B–C leg is exactly T2 of B plus T1 of C; such a leg is not refused, and B's HZ then meets
// C's ZH on it.
TEST(IntersectionPoints, TangentsJustMeetingOnALegAreAccepted) {
  // Right then left by 90 degrees, radius 100 without clothoids: T = 100 on
  // each side of a leg of 200.
  std::vector<IntersectionPoint> points = {Point("A", 0, 0), Point("B", 500, 0, 100),
                                               Point("C", 500, 200, 100), Point("D", 1000, 200)};
  const Expected<std::vector<Element>, RoadRefusal> converted = ConvertIntersectionsToPlanes(0, points);
  ASSERT_EQ(test::RefusalOf(converted).Kind, RefusalKind::kNone);
  const std::vector<Element>& chain = *converted;
  EXPECT_NEAR(points[1].TangentLength2, 100, 1e-9);
  EXPECT_NEAR(points[2].TangentLength1, 100, 1e-9);
  EXPECT_NEAR(points[2].ZH, points[1].HZ, 1e-9);
  ExpectContinuous(chain);
}

}  // namespace
}  // namespace velmora
