// The road window's calculation: both input kinds against the geometry layer
// directly, the start block, reuse of a checked chain, hand-over of the grade
// breaks and what the user sees on each failure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "road/alignment.h"
#include "road/element_chain.h"
#include "road/intersection_points.h"
#include "tests/road_windows/road_window_fixture.h"
#include "toolkit/core/convert.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RoadCalculation = test::RoadWindowTest;

// The station as the geometry layer computes it for `axis`.
Station AsTheGeometryComputes(const Alignment& axis, double mileage, double offset) {
  // Mileage is set before the call, so a station the geometry refuses still carries its mileage
  // into the trace of ExpectStation; every other field then keeps whatever a default Station
  // holds.
  Station p;
  p.Mileage = mileage;
  const std::optional<StationPoint> point = axis.Calculate(mileage, offset);
  // A nullopt from Calculate fails the test and names the mileage, but the function still returns,
  // so the caller's comparisons run and report each field too.
  EXPECT_TRUE(point) << mileage;
  if (!point) return p;
  p.North = point->centre.north;
  p.East = point->centre.east;
  p.Elevation = point->elevation;
  p.LeftNorth = point->left.north;
  p.LeftEast = point->left.east;
  p.LeftElevation = point->leftElevation;
  p.RightNorth = point->right.north;
  p.RightEast = point->right.east;
  p.RightElevation = point->rightElevation;
  return p;
}

// Compares the centre and both side points field by field to within 1e-9, with the mileage as
// trace so a failing field names its station; Mileage itself and HasPosition are not compared.
void ExpectStation(const Station& actual, const Station& expected) {
  SCOPED_TRACE(actual.Mileage);
  EXPECT_NEAR(actual.North, expected.North, 1e-9);
  EXPECT_NEAR(actual.East, expected.East, 1e-9);
  EXPECT_NEAR(actual.Elevation, expected.Elevation, 1e-9);
  EXPECT_NEAR(actual.LeftNorth, expected.LeftNorth, 1e-9);
  EXPECT_NEAR(actual.LeftEast, expected.LeftEast, 1e-9);
  EXPECT_NEAR(actual.LeftElevation, expected.LeftElevation, 1e-9);
  EXPECT_NEAR(actual.RightNorth, expected.RightNorth, 1e-9);
  EXPECT_NEAR(actual.RightEast, expected.RightEast, 1e-9);
  EXPECT_NEAR(actual.RightElevation, expected.RightElevation, 1e-9);
}

// The element path end to end: a five-element chain, two grade breaks, five stations and a start
// block whose north must lose to the north the first element already has.
TEST_F(RoadCalculation, ElementsComputeEveryStationAsTheGeometryDoes) {
  EnterElementChain();
  // Grade break answers follow the dialog's inputs: mileage, elevation, radius, grade before,
  // grade after; so 0 m at 10 rising 10 per mille, and 200 m at 12 after 10 per mille (200 × 0.010
  // = 2 m rise).
  AppendOn(2, {"0", "10", "0", "0", "10"});
  AppendOn(2, {"200", "12", "0", "10", "0"});
  for (const char* mileage : {"0", "10", "60", "85", "120"}) AppendOn(3, {mileage});
  // The first element already has north 1000, so this 9999 must be ignored, while the azimuth 0.3
  // has no element value to lose to and is taken.
  window->startNorthEdit.SetText("9999");  // the first element has its own N
  window->startAzimuthEdit.SetText("0.3");
  window->offsetEdit.SetText("2.5");
  // Copied before calculating, so the reference alignment below starts from the elements as
  // entered and applies the start azimuth itself.
  const std::vector<Element> entered = window->design.Elements();

  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  EXPECT_TRUE(window->design.ElementsChecked());
  EXPECT_TRUE(window->design.AlignmentReady());
  // The grade breaks count as handed over once the calculation used them, so the changed flag is
  // expected cleared.
  EXPECT_FALSE(window->design.GradeBreaksChanged());
  EXPECT_EQ(window->design.Elements().front().North, 1000);
  EXPECT_EQ(window->design.Elements().front().Azimuth, 0.3);
  const std::vector<Station> computed = window->design.Stations();
  // Cells take (column, row) with row 0 the header: row 5 is the fifth station and column 0 its
  // mileage.
  EXPECT_EQ(window->stationGrid.Cells(0, 5), "120");
  EXPECT_EQ(window->stationGrid.Cells(1, 2), FloatToStr(computed[1].North));

  // On the first straight: 10 m along azimuth 0.3, grade 10 per mille.
  EXPECT_NEAR(computed[1].North, 1000 + 10 * std::cos(0.3), 1e-9);
  EXPECT_NEAR(computed[1].East, 2000 + 10 * std::sin(0.3), 1e-9);
  // Start elevation 10 plus 10 m at 10 per mille: 10 + 10 × 0.010 = 10.1.
  EXPECT_NEAR(computed[1].Elevation, 10.1, 1e-9);

  // An independent alignment built from the same inputs: entered elements with the start azimuth,
  // completed, then the design's grade breaks; every computed station must match it at offset 2.5.
  std::vector<Element> reference = entered;
  reference.front().Azimuth = 0.3;
  ASSERT_TRUE(CompleteElementChain(reference));
  Alignment axis;
  ASSERT_TRUE(axis.SetElements(reference));
  ASSERT_TRUE(axis.SetGradeBreaks(window->design.GradeBreaks()));
  for (const Station& station : computed) ExpectStation(station, AsTheGeometryComputes(axis, station.Mileage, 2.5));
}

TEST_F(RoadCalculation, IntersectionPointsComputeTheirChainAndStations) {
  EnterRoute();
  for (const char* mileage : {"0", "100", "500"}) AppendOn(3, {mileage});
  window->offsetEdit.SetText("   ");  // offset 0
  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  // Three intersection points are expected to become a chain of six elements.
  ASSERT_EQ(window->design.Elements().size(), 6u);
  // JD1 is expected to turn right, both in the design and in column 7 of its grid row.
  EXPECT_EQ(window->design.Intersections()[1].TurnDirection, "R");
  EXPECT_EQ(window->intersectionGrid.Cells(7, 2), "R");
  EXPECT_EQ(window->elementGrid.Cells(0, 3), "A");
  // Mileage 100 lies on the first straight from JD0 (1000, 1000) toward JD1 (1400, 1300),
  // direction (400, 300) / 500 = (0.8, 0.6), so 100 m gives (1080, 1060).
  EXPECT_NEAR(window->design.Stations()[1].North, 1080, 1e-9);
  EXPECT_NEAR(window->design.Stations()[1].East, 1060, 1e-9);
  EXPECT_EQ(window->design.Stations()[1].LeftNorth, 0);  // no side points at offset 0

  std::vector<IntersectionPoint> points = window->design.Intersections();
  // The reference chain is built from the window's own points, starting at mileage 0, to compare
  // every station against the geometry layer.
  const Expected<std::vector<Element>, RoadRefusal> chain = ConvertIntersectionsToPlanes(0, points);
  ASSERT_TRUE(chain);
  Alignment axis;
  ASSERT_TRUE(axis.SetElements(*chain));
  for (const Station& station : window->design.Stations()) ExpectStation(station, AsTheGeometryComputes(axis, station.Mileage, 0));

  // A second calculation reuses the chain and gives the same stations.
  const std::vector<Station> first = window->design.Stations();
  // The chain stays marked checked, so the next click is expected to reuse it and reproduce every
  // station to within 1e-9.
  EXPECT_TRUE(window->design.ElementsChecked());
  window->CalculateButtonClick();
  ASSERT_EQ(window->design.Stations().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) ExpectStation(window->design.Stations()[i], first[i]);
}

TEST_F(RoadCalculation, StationsOutsideTheRoadLoseTheirValuesAndAreReportedOnce) {
  EnterElementChain();  // 170 m: its last straight ends the road
  // -1 lies before the start, 0 and 170 on the two ends, 170.001 and 400 beyond the end.
  for (const char* mileage : {"-1", "0", "170", "170.001", "400"}) AppendOn(3, {mileage});
  std::vector<Station> stations = window->design.Stations();
  // A planted north of 77 shows whether a station outside the road has its old values cleared
  // rather than kept.
  stations[0].North = 77;
  window->design.SetStations(stations);
  window->CalculateButtonClick();
  // Three stations lie outside, yet only one notice is expected.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Data_OutLimit"));
  EXPECT_EQ(window->design.Stations()[0].North, 0);
  EXPECT_FALSE(window->design.Stations()[0].HasPosition);
  EXPECT_EQ(window->design.Stations()[1].North, 1000);
  EXPECT_NE(window->design.Stations()[2].North, 0);  // the last mileage of the road
  EXPECT_FALSE(window->design.Stations()[3].HasPosition);
  // A station without a position shows an empty cell rather than 0.
  EXPECT_EQ(window->stationGrid.Cells(1, 1), "");
  EXPECT_EQ(window->stationGrid.Cells(1, 2), "1000");
}

TEST_F(RoadCalculation, GradeBreaksAreHandedOverOnlyWhenTheyChanged) {
  EnterElementChain();
  AppendOn(2, {"0", "10", "0", "0", "10"});
  AppendOn(2, {"100", "11", "0", "10", "0"});
  AppendOn(3, {"10"});
  window->CalculateButtonClick();
  // Both breaks reached the alignment; at mileage 10 the elevation is 10 + 10 × 0.010 = 10.1.
  EXPECT_EQ(window->design.LoadedAlignment().GradeBreaks().size(), 2u);
  EXPECT_NEAR(window->design.Stations()[0].Elevation, 10.1, 1e-9);

  // Not handed over again: the alignment keeps the very list it was given.
  const GradeBreak* handedOver = window->design.LoadedAlignment().GradeBreaks().data();
  window->CalculateButtonClick();
  EXPECT_EQ(window->design.LoadedAlignment().GradeBreaks().data(), handedOver);

  // A third break at 150 sets the changed flag, so the next click hands all three over.
  AppendOn(2, {"150", "11", "0", "0", "0"});
  window->CalculateButtonClick();
  EXPECT_EQ(window->design.LoadedAlignment().GradeBreaks().size(), 3u);

  // Deleting every grade break takes the profile away: elevations become 0.
  dialogs.askAnswers = {AnswerConfirm, AnswerConfirm, AnswerConfirm};
  OnTab(2);
  for (int i = 0; i < 3; ++i) {
    window->gradeBreakGrid.SetRow(1);
    window->DeleteButtonClick();
  }
  ASSERT_TRUE(window->design.GradeBreaks().empty());
  window->CalculateButtonClick();
  EXPECT_TRUE(window->design.LoadedAlignment().GradeBreaks().empty());
  EXPECT_EQ(window->design.Stations()[0].Elevation, 0);
}

TEST_F(RoadCalculation, TheStartBlockCompletesOnlyAMissingStart) {
  EnterElementChain();
  std::vector<Element> elements = window->design.Elements();
  // Zero north and east on the first element mark the start as missing, so the start block is
  // consulted.
  elements.front().North = 0;
  elements.front().East = 0;
  window->design.SetElements(elements);
  AppendOn(3, {"0"});
  // Only east and azimuth are entered; the empty north edit leaves north at 0.
  window->startEastEdit.SetText("300");
  window->startAzimuthEdit.SetText("1.5");
  window->CalculateButtonClick();
  EXPECT_EQ(window->design.Elements().front().North, 0);  // startNorthEdit empty
  EXPECT_EQ(window->design.Elements().front().East, 300);
  EXPECT_EQ(window->design.Elements().front().Azimuth, 1.5);
  // The station at mileage 0 sits at the start, so its east is the 300 from the start block.
  EXPECT_NEAR(window->design.Stations()[0].East, 300, 1e-9);

  // A start value that is not a number stops the calculation.
  elements = window->design.Elements();
  elements.front().North = 0;
  window->design.SetElements(elements);
  std::vector<Station> stations = window->design.Stations();
  // A marker of -1 shows whether the refused calculation touched the stations at all.
  stations[0].East = -1;
  window->design.SetStations(stations);
  window->startNorthEdit.SetText("12a");
  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), ElementsAre("wrong_format"));
  EXPECT_EQ(window->design.Stations()[0].East, -1);

  // An unreadable start mileage is not turned into a notice: the conversion error is expected to
  // leave the click.
  window->startMileageEdit.SetText("x");
  EXPECT_THROW(window->CalculateButtonClick(), EConvertError);
}

TEST_F(RoadCalculation, RoutesThatCannotBeBuiltAreReported) {
  // Each case replaces the first two points of a three-point route whose third point is always
  // JD2.
  struct Case {
    const char* name;
    std::vector<std::string> start;  // the entries of JD0
    std::vector<std::string> curve;  // the entries of JD1
    const char* notice;
  };
  const std::vector<std::string> start = {"JD0", "1000", "1000", "0", "0", "0", "0"};
  const Case cases[] = {
      {"entry clothoid longer than half the circle", start, {"JD1", "1400", "1300", "0", "300", "943", "60"},
       "wrong_format"},
      {"the first point is checked too", {"JD0", "1000", "1000", "0", "0", "0", "0.2"},
       {"JD1", "1400", "1300", "0", "300", "100", "60"}, "wrong_format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A ScriptedDialogs local to each case, whose notices are the ones checked, so each case sees
    // only its own notice.
    ScriptedDialogs seen;
    // Emptied so each case builds its route from three fresh points.
    window->design.SetIntersections({});
    AppendOn(0, c.start);
    AppendOn(0, c.curve);
    AppendOn(0, {"JD2", "1450", "1800", "0", "0", "0", "0"});
    window->CalculateButtonClick();
    EXPECT_THAT(seen.Notices(), ElementsAre(c.notice));
    // A refused route is expected to leave no element chain behind.
    EXPECT_TRUE(window->design.Elements().empty());
  }

  // Two points: the intersection-point method's own message.
  ScriptedDialogs seen;
  // Keeps only the first two points of the last case; the notice is expected once and not empty,
  // its text not fixed here.
  window->design.SetIntersections({window->design.Intersections()[0], window->design.Intersections()[1]});
  window->CalculateButtonClick();
  ASSERT_EQ(seen.Notices().size(), 1u);
  EXPECT_NE(seen.Notices()[0], "");
  EXPECT_FALSE(window->design.AlignmentReady());
}

TEST_F(RoadCalculation, ARefusedProfileStopsTheElementPathAsItStopsTheIntersectionPath) {
  EnterElementChain();
  // Both grade breaks are needed for a profile: with a single one the calculation must stop before
  // any station.
  AppendOn(2, {"0", "10", "0", "0", "10"});  // one grade break is no profile
  AppendOn(3, {"10"});
  std::vector<Station> stations = window->design.Stations();
  // A marker of -1 shows that the stations stay untouched when the profile is refused.
  stations[0].North = -1;
  window->design.SetStations(stations);
  window->CalculateButtonClick();
  // The refusal is expected as a single notice, compared byte for byte.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("\xCA\xE4\xC8\xEB\xB5\xC4\xD7\xDD\xC6\xC2\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3"));
  EXPECT_FALSE(window->design.AlignmentReady());
  // The refused grade breaks were not taken, so they still count as changed.
  EXPECT_TRUE(window->design.GradeBreaksChanged());
  EXPECT_EQ(window->design.Stations()[0].North, -1);
}

}  // namespace
}  // namespace velmora
