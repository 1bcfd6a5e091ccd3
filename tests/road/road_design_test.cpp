/*
 * Drives RoadDesign through whole calculations. Elements or intersection points, grade breaks and
 * stations are set, then Calculate is called with a start block. The tests check the station
 * results and the counts of stations left without position or elevation. They also check the
 * refusals that stop a calculation before any station is touched, the handling of a misfit start
 * point, and the flags that edits raise. Helpers build a 170 m five-element chain, a three-point
 * route, and grade breaks without vertical curves.
 */
#include "road/road_design.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "road/element_chain.h"
#include "tests/road/refusal_of.h"
#include "tests/support/road_elements.h"

namespace velmora {
namespace {

using test::MakeElement;
using test::RefusalOf;

// Line 50 from N 1000, E 2000 on azimuth 0.3, clothoid 20, arc 30 on radius
// 100 turning right, clothoid 20, line 50: 170 m from mileage 0.
std::vector<Element> Chain() {
  // Only the first element carries a start point and azimuth; the later elements are given none
  // here.
  std::vector<Element> chain = {MakeElement(etLine, 50, 0, "", {0, {1000, 2000}, 0.3}), MakeElement(etClothoid, 20),
                                MakeElement(etArc, 30, 100, "R"), MakeElement(etClothoid, 20), MakeElement(etLine, 50)};
  // Marks the first start point as the user's own entry.
  chain[0].StartPointEntered = true;
  return chain;
}

// Entry and exit clothoids always get the same length Ls.
IntersectionPoint Point(const char* name, double N, double E, double R = 0, double Ls = 0) {
  IntersectionPoint point;
  point.Name = name;
  point.North = N;
  point.East = E;
  point.Radius = R;
  point.EntryClothoidLength = Ls;
  point.ExitClothoidLength = Ls;
  return point;
}

std::vector<IntersectionPoint> Route() {
  // JD1 is the only point given a curve: radius 300 with 60 m clothoids on each side.
  return {Point("JD0", 1000, 1000), Point("JD1", 1400, 1300, 300, 60), Point("JD2", 1450, 1800)};
}

// Mileage, elevation and the grade after the break, no vertical curve.
GradeBreak Break(double mileage, double elevation, double gradeBefore, double gradeAfter) {
  // Unnamed fields are value-initialised to zero, so HasCurve and Radius are 0 and no vertical
  // curve is formed.
  return {.Mileage = mileage, .Elevation = elevation, .Grade1 = gradeBefore, .Grade2 = gradeAfter};
}

std::vector<Station> StationsAt(std::initializer_list<double> mileages) {
  std::vector<Station> stations;
  // Only the mileage is set and every computed field starts at zero. The refusal tests rely on
  // this to see that nothing was computed.
  for (double m : mileages) stations.push_back(Station{m});
  return stations;
}

RoadDesign ByElements(std::vector<Element> elements) {
  RoadDesign design;
  design.SetElements(std::move(elements));
  // The element table becomes the input, even if intersection points are also set.
  design.SetInputMode(rimElements);
  return design;
}

// The user's start value of a start block edit.
StartValue Typed(std::optional<double> number) { return {true, number}; }

// Both modes give exactly one station without position, the one at -5, which lies before mileage
// 0. With a profile ending at 100, stations 150 and 160 also lose their elevation, so
// withoutElevation is 2. With no profile none are counted and elevation stays 0. At mileage 10,
// the grade of 10 per mille from elevation 10 gives 10.1.
TEST(RoadDesign, BothInputKindsComputeEveryStationAndCountThoseWithoutResults) {
  struct Case {
    const char* name;
    RoadInputMode mode;
    std::vector<GradeBreak> profile;
    StationCounts counts;
  };
  const std::vector<GradeBreak> shortProfile = {Break(0, 10, 0, 10), Break(100, 11, 10, 0)};
  const Case cases[] = {
      {"elements", rimElements, {}, {1, 0}},
      {"elements, a profile to mileage 100", rimElements, shortProfile, {1, 2}},
      {"intersection points", rimIntersections, {}, {1, 0}},
      {"intersection points, a profile to mileage 100", rimIntersections, shortProfile, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadDesign design;
    design.SetElements(Chain());
    design.SetIntersections(Route());
    design.SetInputMode(c.mode);
    design.SetGradeBreaks(c.profile);
    design.SetStations(StationsAt({10, 150, -5, 160}));
    // Offset 2 is the side distance for the left and right points; the same 2 is passed to the
    // loaded alignment below for comparison.
    const Expected<StationCounts, RoadRefusal> computed = design.Calculate({.offset = 2});
    ASSERT_EQ(RefusalOf(computed).Kind, RefusalKind::kNone);
    EXPECT_EQ(computed->withoutPosition, c.counts.withoutPosition);
    EXPECT_EQ(computed->withoutElevation, c.counts.withoutElevation);
    EXPECT_TRUE(design.ElementsChecked());
    EXPECT_TRUE(design.AlignmentReady());
    // After a successful calculation the grade breaks no longer count as changed.
    EXPECT_FALSE(design.GradeBreaksChanged());

    const std::vector<Station>& stations = design.Stations();
    // Station coordinates must equal the loaded alignment's own answer for the same mileage and
    // offset exactly, not just nearly.
    const std::optional<StationPoint> at10 = design.LoadedAlignment().Calculate(10, 2);
    ASSERT_TRUE(at10);
    EXPECT_EQ(stations[0].North, at10->centre.north);
    EXPECT_EQ(stations[0].LeftEast, at10->left.east);
    EXPECT_EQ(stations[0].Elevation, c.profile.empty() ? 0 : 10.1);
    EXPECT_TRUE(stations[0].HasPosition && stations[0].HasElevation);
    EXPECT_FALSE(stations[2].HasPosition) << "before the road";
    EXPECT_EQ(stations[2].North, 0);
    EXPECT_EQ(stations[1].HasElevation, c.profile.empty()) << "beyond the profile";
  }
  // The intersection points carry their computed curve.
  RoadDesign design;
  // In intersection mode the computed curve is written back onto the points: JD1 turns right, and
  // the route becomes six elements.
  design.SetIntersections(Route());
  design.SetInputMode(rimIntersections);
  ASSERT_TRUE(design.Calculate({}));
  EXPECT_EQ(design.Intersections()[1].TurnDirection, "R");
  EXPECT_EQ(design.Elements().size(), 6u);
}

// Every case must fail whole: the alignment is not made ready and station 10 keeps North 0. A 943
// m entry clothoid exceeds half the circle of radius 300 (π·300 ≈ 942.5), so JD1 is named. Two
// points are too few for a route, four elements are too few for a chain, and a single grade break
// leaves nothing to evaluate.
TEST(RoadDesign, RefusesBeforeComputingAnyStation) {
  struct Case {
    const char* name;
    RoadDesign design;
    RoadStart start;
    RoadRefusal refusal;
  };
  std::vector<IntersectionPoint> longClothoid = Route();
  longClothoid[1].EntryClothoidLength = 943;
  std::vector<Element> noStart = Chain();
  // With no north on the first element, the start block's north is read, and here it is no number.
  noStart[0].North = 0;
  RoadDesign clothoidTooLong;
  clothoidTooLong.SetIntersections(longClothoid);
  clothoidTooLong.SetInputMode(rimIntersections);
  RoadDesign twoPoints;
  twoPoints.SetIntersections({Route()[0], Route()[1]});
  twoPoints.SetInputMode(rimIntersections);
  const std::vector<Element> chain = Chain();
  RoadDesign oneGradeBreak = ByElements(chain);
  oneGradeBreak.SetGradeBreaks({Break(0, 10, 0, 10)});
  const Case cases[] = {
      {"no input", RoadDesign{}, {}, {.Kind = RefusalKind::kNoInput}},
      {"no elements", ByElements({}), {}, {.Kind = RefusalKind::kNoInput}},
      {"a clothoid longer than half its circle", clothoidTooLong, {},
       {.Kind = RefusalKind::kClothoidTooLong, .FirstName = "JD1"}},
      {"a route of two points", twoPoints, {}, {.Kind = RefusalKind::kTooFewPoints}},
      {"a start value that is no number", ByElements(noStart), {.north = Typed(std::nullopt)},
       {.Kind = RefusalKind::kStartValueNotANumber}},
      {"a chain of four elements", ByElements({chain.begin(), chain.begin() + 4}), {},
       {.Kind = RefusalKind::kTooFewElements}},
      {"one grade break", oneGradeBreak, {}, {.Kind = RefusalKind::kProfileNotEvaluable}},
  };
  // Taken by value so that each case's design can be given stations and calculated while the table
  // stays const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    c.design.SetStations(StationsAt({10}));
    const RoadRefusal refusal = RefusalOf(c.design.Calculate(c.start));
    EXPECT_EQ(refusal.Kind, c.refusal.Kind);
    EXPECT_EQ(refusal.FirstName, c.refusal.FirstName);
    EXPECT_FALSE(c.design.AlignmentReady());
    EXPECT_EQ(c.design.Stations()[0].North, 0) << "nothing computed";
  }
}

// Only the missing north is taken from the start block. East keeps the element's 2000 even though
// its typed text is no number. The start mileage 500 becomes the first element's and is carried
// down the chain.
TEST(RoadDesign, TakesAStartValueOnlyWhereTheFirstElementHasNone) {
  std::vector<Element> chain = Chain();
  chain[0].North = 0;
  RoadDesign design = ByElements(chain);
  const RoadStart start{.mileage = 500, .north = Typed(3000), .east = Typed(std::nullopt), .azimuth = {}};
  ASSERT_TRUE(design.Calculate(start)) << "E is the first element's own: its text is not read";
  EXPECT_EQ(design.Elements()[0].North, 3000);
  EXPECT_EQ(design.Elements()[0].East, 2000);
  EXPECT_EQ(design.Elements()[0].StartMileage, 500);
  EXPECT_EQ(design.Elements().back().StartMileage, 670);
}

// Element 4 (the exit clothoid) entered 0.05 m off where the chain puts it.
std::vector<Element> ChainWithAMisfit() {
  // The chain is laid out once to find where element 4 (index 3) really starts. A fresh copy is
  // then moved 0.05 m north of that point and marked as entered.
  std::vector<Element> laidOut = Chain();
  EXPECT_TRUE(CompleteElementChain(laidOut));
  std::vector<Element> chain = Chain();
  chain[3].North = laidOut[3].North + 0.05;
  chain[3].East = laidOut[3].East;
  chain[3].StartPointEntered = true;
  return chain;
}

// The refusal numbers elements from 1, so index 3 is element 4, and it carries the 0.05 m gap.
// Keeping the entered points repeats the refusal. Computing start points from element 4 replaces
// the entry with the laid-out point, and then stations get positions.
TEST(RoadDesign, AMisfitStartPointIsComputedOnTheAnswerOrKeptAsEntered) {
  RoadDesign design = ByElements(ChainWithAMisfit());
  design.SetStations(StationsAt({10}));
  const Expected<StationCounts, RoadRefusal> misfit = design.Calculate({});
  ASSERT_FALSE(misfit);
  EXPECT_EQ(misfit.error().Kind, RefusalKind::kStartPointOff);
  EXPECT_EQ(misfit.error().Element, 4);
  EXPECT_NEAR(misfit.error().Gap, 0.05, 1e-9);
  EXPECT_EQ(design.Stations()[0].North, 0) << "nothing computed";
  // Kept to show that KeepEnteredStartPoints leaves the entered north as it was.
  const std::vector<Element> asRefused = design.Elements();

  // Left as entered: the same refusal again.
  design.KeepEnteredStartPoints();
  EXPECT_EQ(design.Elements()[3].North, asRefused[3].North);
  EXPECT_EQ(RefusalOf(design.Calculate({})).Element, 4);

  // Computed from the elements before it.
  design.ComputeStartPointsFrom(4);
  ASSERT_TRUE(design.Calculate({}));
  std::vector<Element> laidOut = Chain();
  ASSERT_TRUE(CompleteElementChain(laidOut));
  EXPECT_EQ(design.Elements()[3].North, laidOut[3].North);
  EXPECT_NE(design.Stations()[0].North, 0);
}

// A station edit raises neither flag. Erasing a grade break marks the profile changed, and
// inserting an element clears the checked mark. Clear goes back to no input mode and empties the
// loaded alignment as well.
TEST(RoadDesign, EditsMakeTheNextCalculationBuildTheChainAndHandTheProfileOverAgain) {
  RoadDesign design = ByElements(Chain());
  design.SetGradeBreaks({Break(0, 10, 0, 10), Break(200, 12, 10, 0)});
  ASSERT_TRUE(design.Calculate({}));
  ASSERT_TRUE(design.ElementsChecked());
  ASSERT_FALSE(design.GradeBreaksChanged());

  design.Insert(0, Station{5});
  EXPECT_TRUE(design.ElementsChecked());
  EXPECT_FALSE(design.GradeBreaksChanged());
  design.Erase(RoadTable::GradeBreaks, 1);
  EXPECT_TRUE(design.GradeBreaksChanged());
  design.Insert(1, Element(design.Elements()[1]));
  EXPECT_FALSE(design.ElementsChecked());

  design.Clear();
  EXPECT_EQ(design.InputMode(), rimNone);
  EXPECT_TRUE(design.Elements().empty());
  EXPECT_TRUE(design.LoadedAlignment().Elements().empty());
  EXPECT_FALSE(design.GradeBreaksChanged());
}

}  // namespace
}  // namespace velmora
