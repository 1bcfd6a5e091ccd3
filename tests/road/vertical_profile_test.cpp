/*
 * Checks the vertical profile computations against hand-worked values, mostly on the FourBreaks
 * fixture: breaks at mileages 0, 100, 200 and 300 with elevations 100, 102, 101 and 102.5, a crest
 * curve at 100 and a sag curve at 200. CalcVerticalCurve gives a curve's radius, tangent ends and
 * their elevations, and CalcVerticalCurveElevation evaluates one half of a curve.
 * VerticalProfile::ElevationAt, called after SetGradeBreaks, combines grade lines and curves, and
 * returns no value where the breaks or curves leave a mileage undefined. CheckVerticalCurves and
 * CheckGradeBreakOrder decide which break lists are accepted at all.
 */
#include "road/vertical_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/road/profile_fixture.h"

namespace velmora {
namespace {

using test::Break;
using test::FourBreaks;

// A tangent is the radius times the grade change over two: 2000 × 0.03 / 2 = 30 puts the crest's
// ends at 70 and 130 around its break at 100, elevation 102. That gives Hs = 102 − 0.02 × 30 =
// 101.4 and He = 102 − 0.01 × 30 = 101.7.
TEST(CalcVerticalCurve, MainValuesOfCrestAndSag) {
  const auto profile = FourBreaks();
  const VerticalCurve crest = CalcVerticalCurve(profile[1]);
  EXPECT_DOUBLE_EQ(crest.R, 2000);
  EXPECT_NEAR(crest.Ms, 70, 1e-12);
  EXPECT_NEAR(crest.Me, 130, 1e-12);
  EXPECT_NEAR(crest.Hs, 101.4, 1e-12);
  EXPECT_NEAR(crest.He, 101.7, 1e-12);
  // The radius comes back as 3000 from an entered −3000, and grades are entered per mille. The
  // tangent 3000 × 0.025 / 2 = 37.5 gives Ms 162.5 and Me 237.5, with Hs = 101 + 0.01 × 37.5 =
  // 101.375 and He = 101 + 0.015 × 37.5 = 101.5625.
  const VerticalCurve sag = CalcVerticalCurve(Break(200, true, 101, -3000, -10, 15));
  EXPECT_DOUBLE_EQ(sag.R, 3000);
  EXPECT_NEAR(sag.Ms, 162.5, 1e-12);
  EXPECT_NEAR(sag.Me, 237.5, 1e-12);
  EXPECT_NEAR(sag.Hs, 101.375, 1e-12);
  EXPECT_NEAR(sag.He, 101.5625, 1e-12);
}

// One row per line of the decision table, and the ends of the profile.
TEST(VerticalProfileElevationAt, DecisionTable) {
  auto curveOnFirst = FourBreaks();
  // A radius-1000 curve from 0 to 20 per mille on the first break has a tangent of 10, so it would
  // start at −10, before the profile; the cases expect no elevation anywhere on its segment.
  curveOnFirst[0] = Break(0, true, 100, 1000, 0, 20);
  auto curveOnLast = FourBreaks();
  // This curve's tangent of 2000 × 0.015 / 2 = 15 runs to 315, past the last break. Mileage 230
  // still lies on the sag at 200 and gets a value; 250 does not.
  curveOnLast[3] = Break(300, true, 102.5, 2000, 15, 0);
  // The curve at 100 has a tangent of 20 that reaches 120, past the end, so even mileage 20 on the
  // plain segment before it gets no value.
  const std::vector<GradeBreak> plainThenCurveOnLast = {Break(0, false, 100, 0, 0, 20),
                                                            Break(100, true, 102, 2000, 20, 0)};
  const std::vector<GradeBreak> flaggedRadiusZero = {Break(0, false, 100, 0, 0, 20),
                                                         Break(100, true, 102, 0, 20, -10),
                                                         Break(200, false, 101, 0, -10, 0)};
  // A first grade of 20 per mille matches the chord, 2 m over 100 m; the other grades make the
  // expected elevation at 50 drift slightly from 101.
  const auto noCurves = [](double firstGrade2) {
    return std::vector<GradeBreak>{Break(0, false, 100, 0, 5, firstGrade2),
                                       Break(100, false, 102, 0, 20, 0)};
  };
  const std::vector<GradeBreak> sameMileageAndElevation = {
      Break(0, false, 100, 0, 0, 0), Break(0, false, 100, 0, 0, 20),
      Break(100, false, 102, 0, 20, 0)};
  const std::vector<GradeBreak> decreasing = {
      Break(0, false, 100, 0, 0, 20), Break(100, false, 102, 0, 20, 0),
      Break(50, false, 101, 0, 0, 0), Break(200, false, 103, 0, 0, 0)};
  constexpr bool kNone = false;
  // m is the mileage asked for, ok says whether a value must come back, and Z is the expected
  // elevation. For example, 80 lies 10 past the crest start at 70, giving 101.4 + 0.02 × 10 − 10²
  // / 4000 = 101.575.
  struct Case {
    const char* name;
    std::vector<GradeBreak> profile;
    double m;
    bool ok;
    double Z;
  } cases[] = {
      {"before the first break", FourBreaks(), -1, kNone, 0},
      {"after the last break", FourBreaks(), 301, kNone, 0},
      {"not a number", FourBreaks(), std::numeric_limits<double>::quiet_NaN(), kNone, 0},
      {"first break", FourBreaks(), 0, true, 100},
      {"no curve, next curved, before its start", FourBreaks(), 50, true, 101},
      {"no curve, next curved, at its start", FourBreaks(), 70, true, 101.4},
      {"no curve, next curved, on its first half", FourBreaks(), 80, true, 101.575},
      {"break itself, from the segment before", FourBreaks(), 100, true, 101.775},
      {"curved, on its second half", FourBreaks(), 120, true, 101.775},
      {"both curved, between the curves", FourBreaks(), 150, true, 101.5},
      {"both curved, on the next curve", FourBreaks(), 170, true, 101.309375},
      {"sag break itself", FourBreaks(), 200, true, 101.234375},
      {"sag, second half", FourBreaks(), 210, true, 101.2760416666667},
      {"curved, next plain, after the curve", FourBreaks(), 250, true, 101.75},
      {"last break", FourBreaks(), 300, true, 102.5},
      {"curve on the first break", curveOnFirst, 50, kNone, 0},
      {"curve on the first break, its own mileage", curveOnFirst, 0, kNone, 0},
      {"curve on the last break, inside the previous curve", curveOnLast, 230, true,
       101.459375},
      {"curve on the last break, beyond the previous curve", curveOnLast, 250, kNone, 0},
      {"plain, then a curve on the last break", plainThenCurveOnLast, 20, kNone, 0},
      {"flag with radius 0: grade line up to the break", flaggedRadiusZero, 100, true, 102},
      {"flag with radius 0: segment after it", flaggedRadiusZero, 150, kNone, 0},
      {"grade of the chord", noCurves(20), 50, true, 101},
      {"grade off the chord (10)", noCurves(10), 50, true, 100.99985004873332},
      {"grade off the chord (0)", noCurves(0), 50, true, 100.99980005998},
      {"two breaks at one mileage and elevation", sameMileageAndElevation, 0, true, 100},
      {"decreasing mileages, later segment", decreasing, 150, true, 102.33321483061495},
      {"one break", {Break(0, false, 100, 0, 0, 0)}, 0, kNone, 0},
      {"no breaks", {}, 0, kNone, 0},
  };
  // Each case runs on a fresh profile. On a second half the curve is measured back from its end:
  // at 210, which is 27.5 before 237.5, the value is 101.5625 − 0.015 × 27.5 + 27.5² / 6000 =
  // 101.2760416….
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << ", m " << c.m);
    VerticalProfile profile;
    profile.SetGradeBreaks(c.profile);
    const std::optional<double> Z = profile.ElevationAt(c.m);
    // ASSERT returns from the whole test, so a case with the wrong presence of a value ends the
    // run without checking the cases after it.
    ASSERT_EQ(Z.has_value(), c.ok);
    if (c.ok) {
      EXPECT_NEAR(*Z, c.Z, 1e-9);
    }
  }
}

// The mileages are the crest ends 70 and 130, the breaks 100 and 200, and the sag ends 162.5 and
// 237.5. A step of 1e-7 on a grade of at most 0.02 moves the elevation by about 4e-9, well inside
// 1e-8, so a larger difference means a jump.
TEST(VerticalProfileElevationAt, CurvesJoinTheirGradeLinesWithoutAStep) {
  VerticalProfile profile;
  profile.SetGradeBreaks(FourBreaks());
  // Both halves of a curve meet at its break, and each curve meets its grade
  // lines at its ends.
  for (double m : {70.0, 100.0, 130.0, 162.5, 200.0, 237.5}) {
    SCOPED_TRACE(m);
    const std::optional<double> before = profile.ElevationAt(m - 1e-7);
    const std::optional<double> after = profile.ElevationAt(m + 1e-7);
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(*before, *after, 1e-8);
  }
}

// Grades printed to 0.001 % make the tangents of curves that touch in the
// design overlap by up to 0.00001 times the sum of their radii, and a curve
// at an end reach past it by 0.00001 times its radius.
TEST(CheckVerticalCurves, TakesCurvesThatTouchWithinWhatPrintedGradesExplain) {
  struct Case {
    const char* name;
    std::vector<GradeBreak> points;
    bool taken;
  };
  // With radius R1 the crest's tangent is R1 × 0.03 / 2. At 4170 the crest ends at 162.55, 0.05 m
  // past the sag's start at 162.5, inside 0.00001 × (4170 + 3000) ≈ 0.0717. At 4180 it ends at
  // 162.7, 0.2 m past.
  const auto twoCurves = [](double R1) {
    std::vector<GradeBreak> points = FourBreaks();
    points[1].Radius = R1;  // the curve at 200 has a tangent of 37.5 m
    return points;
  };
  // The curve at 100, from 20 to −10 per mille, starts R × 0.015 before it: 6670 starts it 0.05 m
  // before mileage 0, and 6673.4 about 0.1 m before.
  const auto fromTheFirstBreak = [](double R) {
    return std::vector<GradeBreak>{Break(0, false, 100, 0, 0, 20), Break(100, true, 102, R, 20, -10),
                                   Break(400, false, 99, 0, -10, 0)};
  };
  const std::vector<Case> cases = {
      {"overlapping by 0.05 m of 0.0717", twoCurves(4170), true},
      {"overlapping by 0.2 m of 0.0718", twoCurves(4180), false},
      {"0.05 m before the first break, of 0.0670", fromTheFirstBreak(6670), true},
      {"0.1 m before the first break, of 0.0673", fromTheFirstBreak(6673.4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A returned value means the break list was taken.
    EXPECT_EQ(CheckVerticalCurves(c.points).has_value(), c.taken);
  }
}

// The crest ends at 162.55 and the sag starts at 162.5, so the hand-over lies at 162.525. The
// first two mileages must follow the crest measured back from its end, and the last two the sag
// measured from its start.
TEST(VerticalProfileElevationAt, OverlappingCurvesHandOverInTheMiddleOfTheOverlap) {
  std::vector<GradeBreak> points = FourBreaks();
  points[1].Radius = 4170;  // ends at 162.55, where the curve at 200 started 0.05 m before
  VerticalProfile profile;
  profile.SetGradeBreaks(points);
  const VerticalCurve p = CalcVerticalCurve(points[1]);
  const VerticalCurve q = CalcVerticalCurve(points[2]);
  for (double m : {162.52, 162.5249}) {
    EXPECT_NEAR(*profile.ElevationAt(m), CalcVerticalCurveElevation(false, p.He, 0.02, -0.01, p.R, p.Me - m), 1e-12);
  }
  for (double m : {162.5251, 162.54}) {
    EXPECT_NEAR(*profile.ElevationAt(m), CalcVerticalCurveElevation(true, q.Hs, -0.01, 0.015, q.R, m - q.Ms), 1e-12);
  }
}

TEST(CheckGradeBreakOrder, NeedsTwoBreaksInNonDecreasingOrder) {
  EXPECT_TRUE(CheckGradeBreakOrder(FourBreaks()));
  // Equal mileages pass, whatever the other fields of the two breaks hold. A single break, no
  // break or a decreasing pair fail, and VerticalProfile::Check gives the same verdict for the
  // decreasing pair.
  EXPECT_TRUE(CheckGradeBreakOrder({Break(0, true, 1, 0, 0, 0), Break(0, true, 5, -1, 9, 9)}));
  EXPECT_FALSE(CheckGradeBreakOrder({Break(0, false, 100, 0, 0, 0)}));
  EXPECT_FALSE(CheckGradeBreakOrder({}));
  EXPECT_FALSE(CheckGradeBreakOrder({Break(100, false, 0, 0, 0, 0), Break(50, false, 0, 0, 0, 0)}));
  VerticalProfile profile;
  profile.SetGradeBreaks({Break(100, false, 0, 0, 0, 0), Break(50, false, 0, 0, 0, 0)});
  EXPECT_FALSE(profile.Check());
}

// The first argument picks the half: true measures x forward from the start with the grade before,
// and false measures back from the end against the grade after. For the crest with radius −2000:
// 101.4 + 0.02 × 10 − 10² / 4000 = 101.575, so a negative radius bends the line down.
TEST(CalcVerticalCurveElevation, CrestBendsDownSagBendsUp) {
  EXPECT_NEAR(CalcVerticalCurveElevation(true, 101.4, 0.02, -0.01, -2000, 10), 101.575, 1e-12);
  EXPECT_NEAR(CalcVerticalCurveElevation(false, 101.5625, -0.01, 0.015, 3000, 27.5),
              101.5625 - 0.015 * 27.5 + 27.5 * 27.5 / 6000, 1e-12);
}

}  // namespace
}  // namespace velmora
