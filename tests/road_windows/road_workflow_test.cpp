// A designer's session in the road window, worked through its buttons and
// entry dialogs: a road entered by intersection points with a profile and
// stations, checked against the road worked out independently; the four
// tables saved, cleared and loaded again; the same road entered element by
// element; and the stations and curves that cannot be computed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/road_windows/reference_road.h"
#include "tests/road_windows/road_window_fixture.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using test::RoadPoint;
using test::ReferenceRoad;

// Distance from the centre line to each side point; the same value goes into the offset box and
// into ReferenceRoad::Side, so the computed and expected side points are taken at the same
// distance.
constexpr double kOffset = 3.5;
// Absolute tolerance for every coordinate and elevation compared against the reference road.
constexpr double kTolerance = 1e-6;

// Adds to the road window fixture the rows, the start block and the checks shared by the tests;
// road is the road worked out independently, and files is a temporary folder for saved tables.
class RoadWorkflow : public test::RoadWindowTest {
 protected:
  void EnterIntersections() {
    // Tab 0 is the intersection table: name, two coordinates, mileage (given only on JD0), radius,
    // entry and exit clothoid lengths. JD1 is a 300 m circle with 80 m clothoids on each side, JD2
    // a 400 m circle without clothoids.
    AppendOn(0, {"JD0", "1000", "1000", "1000", "0", "0", "0"});
    AppendOn(0, {"JD1", "1400", "1300", "0", "300", "80", "80"});
    AppendOn(0, {"JD2", "1450", "1800", "0", "400", "0", "0"});
    AppendOn(0, {"JD3", "1900", "2300", "0", "0", "0", "0"});
  }

  // Mileage, elevation, radius of the vertical curve, grade before, grade after.
  void EnterProfile() {
    // Read as parts per thousand, the grades agree with the elevations: 600 m from 900 to 1500 at
    // 20 rises 12 m, from 50 to 62; 700 m at -15 falls 10.5 m to 51.5; 600 m at 10 rises 6 m to
    // 57.5.
    AppendOn(2, {"900", "50", "0", "0", "20"});
    AppendOn(2, {"1500", "62", "5000", "20", "-15"});
    AppendOn(2, {"2200", "51.5", "4000", "-15", "10"});
    AppendOn(2, {"2800", "57.5", "0", "10", "0"});
  }

  // The start and end of the road, each main point, a station inside every
  // element and stations on both vertical curves.
  void EnterStations() {
    // Eighteen mileages, the count ExpectStationsOfTheRoad asserts; the last lies 1e-6 before the
    // end so that it still falls on the road.
    for (double m : {road.kStart, 1200.0, road.ZH, road.ZH + 30, 1450.0, road.HY, road.HY + 100, road.YH,
                     road.YH + 50, road.HZ, road.HZ + 100, road.ZY, road.ZY + 120, road.YZ, 2180.0, 2200.0,
                     road.YZ + 300, road.End - 1e-6})
      AppendOn(3, {FloatToStr(m)});
  }

  // The azimuth is left empty when the road comes from intersection points; the element-by-element
  // test passes the reference's first azimuth.
  void StartBlock(const std::string& mileage, const std::string& azimuth) {
    window->startMileageEdit.SetText(mileage);
    window->startAzimuthEdit.SetText(azimuth);
    window->offsetEdit.SetText(FloatToStr(kOffset));
  }

  // Each station is checked at its own mileage against the reference centre point and the points
  // kOffset to its left and right.
  void ExpectStationsOfTheRoad() {
    ASSERT_EQ(window->design.Stations().size(), 18u);
    for (const Station& station : window->design.Stations()) {
      SCOPED_TRACE(station.Mileage);
      const RoadPoint centre = road.At(station.Mileage);
      const RoadPoint left = ReferenceRoad::Side(centre, kOffset, true);
      const RoadPoint right = ReferenceRoad::Side(centre, kOffset, false);
      EXPECT_NEAR(station.North, centre.N, kTolerance);
      EXPECT_NEAR(station.East, centre.E, kTolerance);
      EXPECT_NEAR(station.LeftNorth, left.N, kTolerance);
      EXPECT_NEAR(station.LeftEast, left.E, kTolerance);
      EXPECT_NEAR(station.RightNorth, right.N, kTolerance);
      EXPECT_NEAR(station.RightEast, right.E, kTolerance);
      // All three elevations are expected to be the profile's, so the side points lie level with
      // the centre line.
      const double Z = ReferenceRoad::Elevation(station.Mileage);
      EXPECT_NEAR(station.Elevation, Z, kTolerance);
      EXPECT_NEAR(station.LeftElevation, Z, kTolerance);
      EXPECT_NEAR(station.RightElevation, Z, kTolerance);
    }
  }

  // Compares with an earlier result in order: the mileage exactly, and the nine coordinate and
  // elevation fields within kTolerance through a list of member pointers.
  void ExpectSameStations(const std::vector<Station>& expected) {
    ASSERT_EQ(window->design.Stations().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Station& a = window->design.Stations()[i];
      const Station& b = expected[i];
      SCOPED_TRACE(b.Mileage);
      EXPECT_EQ(a.Mileage, b.Mileage);
      for (auto field : {&Station::North, &Station::East, &Station::Elevation, &Station::LeftNorth, &Station::LeftEast,
                         &Station::LeftElevation, &Station::RightNorth, &Station::RightEast, &Station::RightElevation})
        EXPECT_NEAR(a.*field, b.*field, kTolerance);
    }
  }

  void Save(int tab, const std::string& name) {
    OnTab(tab);
    // The file answer is queued before the click, so the file dialog the button opens is answered
    // with the named file in the temporary folder.
    dialogs.fileAnswers.push_back({true, files.File(name), 1});
    window->SaveButtonClick();
  }

  void Load(int tab, const std::string& name) {
    OnTab(tab);
    dialogs.fileAnswers.push_back({true, files.File(name), 1});
    window->LoadButtonClick();
  }

  // Matches within 1e-9 of the mileage; on a miss it records a failure and returns the first
  // station so that the test can go on.
  const Station& StationAt(double mileage) const {
    for (const Station& station : window->design.Stations())
      if (std::abs(station.Mileage - mileage) < 1e-9) return station;
    ADD_FAILURE() << "no station at " << mileage;
    return window->design.Stations().front();
  }

  ReferenceRoad road;
  test::TempDir files;
};

TEST_F(RoadWorkflow, IntersectionPointsGiveTheStationsOfTheRoad) {
  EnterIntersections();
  EnterProfile();
  EnterStations();
  StartBlock("1000", "");
  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  ExpectStationsOfTheRoad();

  const IntersectionPoint& jd1 = window->design.Intersections()[1];
  const IntersectionPoint& jd2 = window->design.Intersections()[2];
  // JD1 turns right and JD2 turns left; the checks on the curve centres below rely on these sides.
  EXPECT_EQ(jd1.TurnDirection, "R");
  EXPECT_EQ(jd2.TurnDirection, "L");
  EXPECT_NEAR(jd1.ZH, road.ZH, kTolerance);
  EXPECT_NEAR(jd1.HZ, road.HZ, kTolerance);
  // JD2 has no clothoids, so its curve begins and ends where its circle does: its ZH and HZ are
  // the reference's ZY and YZ.
  EXPECT_NEAR(jd2.ZH, road.ZY, kTolerance);
  EXPECT_NEAR(jd2.HZ, road.YZ, kTolerance);
  EXPECT_NEAR(window->design.Elements().back().StartMileage, road.End, kTolerance);
  // The second index is the station index plus one, and the cell must hold exactly the FloatToStr
  // text of the computed north.
  EXPECT_EQ(window->stationGrid.Cells(1, 2), FloatToStr(window->design.Stations()[1].North));

  // On the right-turning circle the right side point lies inside the curve,
  // on the left-turning one the left side point does.
  const Station& onRightTurn = StationAt(road.HY + 100);
  // The centre of each circle is taken from the point where the circle begins; a positive radius
  // puts it to the right, and the negative one for JD2 puts it to the left.
  const RoadPoint centre1 = ReferenceRoad::Centre(road.At(road.HY), ReferenceRoad::R1);
  EXPECT_NEAR(std::hypot(onRightTurn.RightNorth - centre1.N, onRightTurn.RightEast - centre1.E),
              ReferenceRoad::R1 - kOffset, kTolerance);
  EXPECT_NEAR(std::hypot(onRightTurn.LeftNorth - centre1.N, onRightTurn.LeftEast - centre1.E),
              ReferenceRoad::R1 + kOffset, kTolerance);
  const Station& onLeftTurn = StationAt(road.ZY + 120);
  const RoadPoint centre2 = ReferenceRoad::Centre(road.At(road.ZY), -ReferenceRoad::R2);
  EXPECT_NEAR(std::hypot(onLeftTurn.LeftNorth - centre2.N, onLeftTurn.LeftEast - centre2.E),
              ReferenceRoad::R2 - kOffset, kTolerance);
  EXPECT_NEAR(std::hypot(onLeftTurn.RightNorth - centre2.N, onLeftTurn.RightEast - centre2.E),
              ReferenceRoad::R2 + kOffset, kTolerance);
}

TEST_F(RoadWorkflow, SavedTablesLoadedAfterClearGiveTheSameStations) {
  EnterIntersections();
  EnterProfile();
  EnterStations();
  StartBlock("1000", "");
  window->CalculateButtonClick();
  // Copied before saving; both reloads below must reproduce these stations.
  const std::vector<Station> computed = window->design.Stations();
  Save(0, "road.PHI");
  Save(1, "road.SEC");
  Save(2, "road.PVI");
  Save(3, "road.csv");
  // One notice for each save; the station table's notice is "savebtn", the path and "Success" run
  // together.
  ASSERT_EQ(dialogs.Notices().size(), 4u);
  EXPECT_EQ(dialogs.Notices()[3], "savebtn" + files.File("road.csv") + "Success");

  // Clearing asks first, and the queued confirm lets it go ahead.
  dialogs.askAnswers = {AnswerConfirm};
  window->ClearButtonClick();
  EXPECT_TRUE(window->design.Intersections().empty());
  EXPECT_TRUE(window->design.Elements().empty());
  EXPECT_TRUE(window->design.GradeBreaks().empty());
  EXPECT_TRUE(window->design.Stations().empty());
  EXPECT_EQ(window->startMileageEdit.Text(), "");
  EXPECT_EQ(window->offsetEdit.Text(), "");
  EXPECT_EQ(window->design.InputMode(), rimNone);

  // By intersection points: the start block comes back from the first point;
  // the offset is typed again.
  Load(0, "road.PHI");
  Load(2, "road.PVI");
  Load(3, "road.csv");
  // The start mileage comes back from the first point with six decimals, while the offset box
  // stays empty, hence the SetText below.
  EXPECT_EQ(window->startMileageEdit.Text(), "1000.000000");
  window->offsetEdit.SetText(FloatToStr(kOffset));
  window->CalculateButtonClick();
  // Still only the four save notices, so the recalculation reported nothing.
  EXPECT_EQ(dialogs.Notices().size(), 4u) << "nothing more shown";
  ExpectSameStations(computed);

  // By the element chain that the first calculation built.
  std::vector<Station> uncomputed;
  // Each station keeps only its mileage, so the coordinates compared next can come only from the
  // new calculation over the loaded element chain.
  for (const Station& station : window->design.Stations()) uncomputed.push_back(Station{station.Mileage});
  window->design.SetStations(uncomputed);
  // Loading the element table is confirmed with the queued answer, and it switches the design to
  // element input.
  dialogs.askAnswers = {AnswerConfirm};
  Load(1, "road.SEC");
  EXPECT_EQ(window->design.InputMode(), rimElements);
  window->CalculateButtonClick();
  EXPECT_EQ(dialogs.Notices().size(), 4u);
  ExpectSameStations(computed);
}

TEST_F(RoadWorkflow, TheRoadEnteredElementByElementGivesTheSameStations) {
  // Type, start radius, end radius, length, side (0 left, 1 right), N, E; the
  // circular curve at JD2 is entered without its clothoids.
  AppendOn(1, {"0", "0", "0", FloatToStr(road.ZH - road.kStart), "0", "1000", "1000"});
  AppendOn(1, {"2", "0", "0", "80", "1", "", ""});
  AppendOn(1, {"1", "300", "300", FloatToStr(road.YH - road.HY), "1", "", ""});
  AppendOn(1, {"2", "0", "0", "80", "1", "", ""});
  AppendOn(1, {"0", "0", "0", FloatToStr(road.ZY - road.HZ), "0", "", ""});
  AppendOn(1, {"1", "400", "400", FloatToStr(road.YZ - road.ZY), "0", "", ""});
  AppendOn(1, {"0", "0", "0", FloatToStr(road.End - road.YZ), "0", "", ""});
  AppendOn(1, {"0", "0", "0", "0", "0", "", ""});
  EnterProfile();
  EnterStations();
  // Without intersection points nothing gives the first direction, so the reference's first
  // azimuth is typed.
  StartBlock("1000", FloatToStr(road.az[0]));
  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  EXPECT_EQ(window->design.Elements().size(), 10u) << "the two clothoids of JD2 are added";
  EXPECT_EQ(window->design.Elements().front().StartMileage, road.kStart);
  ExpectStationsOfTheRoad();
}

TEST_F(RoadWorkflow, ANewStartMileageMovesTheStationsOfACalculatedRoute) {
  EnterIntersections();
  // A single station at 1200 is enough to show the mileage shift.
  AppendOn(3, {"1200"});
  StartBlock("1000", "");
  window->CalculateButtonClick();
  EXPECT_NEAR(window->design.Stations()[0].North, road.At(1200).N, kTolerance);

  // The geometry stays the same and the start drops by 100, so the station at 1200 now lies 100 m
  // from the start, where the reference road is at 1100.
  window->startMileageEdit.SetText("1100");
  window->CalculateButtonClick();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  EXPECT_NEAR(window->design.Elements().front().StartMileage, 1100, kTolerance);
  EXPECT_NEAR(window->design.Stations()[0].North, road.At(1100).N, kTolerance);
  EXPECT_NEAR(window->design.Stations()[0].East, road.At(1100).E, kTolerance);
}

TEST_F(RoadWorkflow, StationsBeyondTheRoadOrItsProfile) {
  EnterIntersections();
  EnterProfile();
  // Two centimetres beyond either end of the route: more than a rebuilt end
  // can miss the printed one by.
  for (double m : {road.kStart - 0.02, road.kStart, 1200.0, road.End - 1e-6, road.End + 0.02}) {
    AppendOn(3, {FloatToStr(m)});
  }
  StartBlock("1000", "");
  window->CalculateButtonClick();
  // One Data_OutLimit notice covers both stations off the route.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Data_OutLimit"));
  // A station off the route is left at zero rather than at a computed point.
  EXPECT_EQ(window->design.Stations()[0].North, 0);
  EXPECT_EQ(window->design.Stations()[4].North, 0);
  EXPECT_NEAR(window->design.Stations()[3].East, road.At(road.End).E, kTolerance);
  // The notice does not stop the grids being filled: row 4 shows station 3's north.
  EXPECT_EQ(window->stationGrid.Cells(1, 4), FloatToStr(window->design.Stations()[3].North)) << "the grids are refilled";

  // A profile from 1100 to 2000 leaves the stations outside it without
  // elevation, not at what the earlier profile gave them, and says how many.
  dialogs.askAnswers = {AnswerConfirm, AnswerConfirm, AnswerConfirm, AnswerConfirm};
  OnTab(2);
  for (int i = 0; i < 4; ++i) {
    // Row 1 is always the first data row, so four deletes empty the profile.
    window->gradeBreakGrid.SetRow(1);
    window->DeleteButtonClick();
  }
  // 60 at 1100, rising at 10 per thousand, reaches 69 at 2000 (9 m over 900 m); the station at
  // 1200 gets 60 + 1 = 61. The stations at the road's start and end lie outside it, which gives
  // the count 2.
  AppendOn(2, {"1100", "60", "0", "0", "10"});
  AppendOn(2, {"2000", "69", "0", "10", "0"});
  // A fresh recorder, so only this calculation's notices are compared.
  ScriptedDialogs seen;
  window->CalculateButtonClick();
  EXPECT_THAT(seen.Notices(), ElementsAre("Data_OutLimit", Sprintf(UiText(TextKey::no_elevation).c_str(), 2)));
  EXPECT_FALSE(window->design.Stations()[1].HasElevation);
  // Row 2 is station 1, at the start of the road.
  EXPECT_EQ(window->stationGrid.Cells(3, 2), "");
  EXPECT_EQ(window->stationGrid.Cells(6, 2), "");
  EXPECT_NE(window->stationGrid.Cells(5, 2), "") << "its plan position is shown";
  EXPECT_NEAR(window->design.Stations()[2].Elevation, 61, kTolerance);
  EXPECT_FALSE(window->design.Stations()[3].HasElevation);
}

TEST_F(RoadWorkflow, ACurveWhoseClothoidsDoNotFitComputesNothing) {
  EnterIntersections();
  EnterStations();
  StartBlock("1000", "");
  window->CalculateButtonClick();
  const std::vector<Station> computed = window->design.Stations();
  // Kept to show that a refused calculation leaves the grid as it was.
  const std::string shownNorth = window->stationGrid.Cells(1, 2);

  // JD1 replaced by a curve whose clothoids turn more than its deflection,
  // though each is shorter than half its circle.
  dialogs.askAnswers = {AnswerConfirm};
  OnTab(0);
  // Row 2 holds JD1, after JD0 in row 1; the replacement goes in at the same row from the queued
  // entry.
  window->intersectionGrid.SetRow(2);
  window->DeleteButtonClick();
  window->intersectionGrid.SetRow(2);
  // Each 250 m clothoid on the 300 m circle turns 250/600 rad, about 47.7° for the two together,
  // while the legs (400, 300) and (50, 500) meet at only about 47.4°.
  entries.push_back({"JD1", "1400", "1300", "0", "300", "250", "250"});
  window->InsertButtonClick();
  ASSERT_EQ(window->design.Intersections()[1].EntryClothoidLength, 250);

  // Run twice, so that a second try after a refused one fails the same way and still leaves the
  // stations alone.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ScriptedDialogs seen;
    window->CalculateButtonClick();
    ASSERT_EQ(seen.Notices().size(), 1u);
    EXPECT_THAT(seen.Notices()[0], HasSubstr("JD1"));
    // The refused curve leaves no usable alignment, yet the stations keep their earlier values.
    EXPECT_FALSE(window->design.AlignmentReady());
    ExpectSameStations(computed);
    EXPECT_EQ(window->stationGrid.Cells(1, 2), shownNorth);
  }

  // A clothoid longer than half its circle is refused before any conversion.
  std::vector<IntersectionPoint> points = window->design.Intersections();
  // Half of a 300 m circle is 300π ≈ 942.48 m, so 943 is just over it.
  points[1].ExitClothoidLength = 943;
  window->design.SetIntersections(points);
  ScriptedDialogs seen;
  window->CalculateButtonClick();
  EXPECT_THAT(seen.Notices(), ElementsAre("wrong_format"));
  ExpectSameStations(computed);
}

}  // namespace
}  // namespace velmora
