// Roads typed from a design report, as printed: coordinates and lengths to
// the millimetre. The tables are loaded with the Load button, rows clicked,
// dialogs typed into, questions answered, and the stations read from the grid
// the user sees, against an exact reference of the design.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "road/windows/road_refusal_texts.h"
#include "tests/road_windows/printed_roads.h"
#include "tests/road_windows/road_printed_fixture.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

using RoadPrintedDesign = test::PrintedRoadTest;
using test::MessageLanguage;
using test::Replaced;

const std::vector<test::ReferenceStation> kReportStations(std::begin(test::kPrintedRoadStations),
                                                          std::end(test::kPrintedRoadStations));

TEST_F(RoadPrintedDesign, AReportRoundedRoadIsTakenWithinTwoMillimetresOfTheDesign) {
  struct Case {
    const char* name;
    const char* table;
  };
  const Case cases[] = {
      {"every start point as printed", test::kPrintedRoadEveryPoint},
      {"the first start point alone", test::kPrintedRoadFirstPoint},
      {"the start points of the straights", test::kPrintedRoadStraightPoints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerConfirm};
    Click(window->clearButton);
    Load(kElements, "road.SEC", c.table);
    LoadStations(Mileages(kReportStations));
    TypeOffset(test::kPrintedRoadOffset);
    dialogs.shown.clear();
    Calculate();
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    ExpectStations(kReportStations, 0.002);
  }
}

TEST_F(RoadPrintedDesign, APointTwoCentimetresOffIsRefusedByItsElementAndCancelChangesNothing) {
  const MessageLanguage english(*table, 1);
  // The start of the third curve's arc, row 11, typed 0.02 m north of its
  // printed place.
  Load(kElements, "road.SEC",
       Replaced(test::kPrintedRoadEveryPoint, "4524137.314,516509.533", "4524137.334,516509.533"));
  LoadStations(Mileages(kReportStations));
  const auto stationsBefore = StationRows();
  dialogs.shown.clear();
  dialogs.askAnswers = {AnswerCancel};
  Calculate();
  EXPECT_THAT(dialogs.Notices(),
              ElementsAre(MatchesRegex("The start point of element 11 is 0\\.0(19|20|21) m from the end of the "
                                       "element before it, more than 0\\.010 m!")));
  EXPECT_THAT(Asked(), ElementsAre(Sprintf(UiText(TextKey::compute_start_points).c_str(), 11)));
  EXPECT_EQ(dialogs.shown.back().caption, UiText(TextKey::compute_start_points_title));
  EXPECT_EQ(StationRows(), stationsBefore) << "nothing computed";
  const auto elements = ElementRows();
  EXPECT_EQ(elements[10][5], "4524137.334");

  // Nothing changed: the same refusal and question again.
  dialogs.shown.clear();
  dialogs.askAnswers = {AnswerCancel};
  Calculate();
  EXPECT_EQ(dialogs.Notices().size(), 1u);
  EXPECT_THAT(Asked(), ElementsAre(Sprintf(UiText(TextKey::compute_start_points).c_str(), 11)));
  EXPECT_EQ(ElementRows(), elements);
  EXPECT_EQ(StationRows(), stationsBefore);
}

TEST_F(RoadPrintedDesign, AnEditedChainOfSavedPointsIsComputedOnConfirmAsTheSameChainEnteredFresh) {
  // Entered with its first point, calculated and saved: the file now holds
  // every start point, and loading it gives them all as entered.
  Load(kElements, "road.SEC", test::kPrintedRoadFirstPoint);
  LoadStations(Mileages(kReportStations));
  TypeOffset(test::kPrintedRoadOffset);
  Calculate();
  SaveFile(kElements, "saved.SEC");
  LoadFile(kElements, "saved.SEC");

  // The first arc, R 1200, deleted and R 1250 inserted in its place.
  ClickRow(window->elementGrid, 3);
  ASSERT_EQ(window->elementGrid.Cells(1, 3), "1200");
  dialogs.askAnswers = {AnswerConfirm};
  Click(window->deleteButton);
  ClickRow(window->elementGrid, 3);
  EnterElement({1, "1250", "1250", "412.587", 1, "", ""}, window->insertButton);
  const auto stationsBefore = StationRows();

  // The exit clothoid's saved start no longer meets the new arc. Cancel
  // computes nothing and changes nothing: the next calculation is refused
  // and asked alike.
  const MessageLanguage english(*table, 1);
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    dialogs.shown.clear();
    dialogs.askAnswers = {AnswerCancel};
    Calculate();
    EXPECT_THAT(dialogs.Notices(), ElementsAre(HasSubstr("The start point of element 4 is ")));
    EXPECT_THAT(Asked(), ElementsAre(Sprintf(UiText(TextKey::compute_start_points).c_str(), 4)));
    EXPECT_EQ(StationRows(), stationsBefore);
  }

  dialogs.shown.clear();
  dialogs.askAnswers = {AnswerConfirm};
  Calculate();
  EXPECT_EQ(dialogs.Notices().size(), 1u);
  EXPECT_THAT(Asked(), ElementsAre(Sprintf(UiText(TextKey::compute_start_points).c_str(), 4)));
  const std::vector<Station> edited = window->design.Stations();

  dialogs.askAnswers = {AnswerConfirm};
  Click(window->clearButton);
  Load(kElements, "fresh.SEC", Replaced(test::kPrintedRoadFirstPoint, "A,1200,1200", "A,1250,1250"));
  LoadStations(Mileages(kReportStations));
  TypeOffset(test::kPrintedRoadOffset);
  dialogs.shown.clear();
  Calculate();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  ASSERT_EQ(window->design.Stations().size(), edited.size());
  for (std::size_t i = 0; i < edited.size(); ++i) {
    const Station& a = edited[i];
    const Station& b = window->design.Stations()[i];
    SCOPED_TRACE(a.Mileage);
    for (auto [x, y] : {std::pair{a.North, b.North}, {a.East, b.East}, {a.LeftNorth, b.LeftNorth},
                        {a.LeftEast, b.LeftEast}, {a.RightNorth, b.RightNorth}, {a.RightEast, b.RightEast}}) {
      EXPECT_NEAR(x, y, 1e-6);
    }
  }
}

TEST_F(RoadPrintedDesign, CurvesMeetingAtAReversePointTakeItsDirectionFromThePointsOnEitherSide) {
  Load(kElements, "road.SEC", test::kReverseCurveEveryPoint);
  const std::vector<test::ReferenceStation> stations(std::begin(test::kReverseCurveStations),
                                                     std::end(test::kReverseCurveStations));
  LoadStations(Mileages(stations));
  TypeOffset(test::kReverseCurveOffset);
  Calculate();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  // The builder put a line of length 0 at the reverse point, row 5.
  const auto elements = ElementRows();
  ASSERT_EQ(elements.size(), 9u);
  EXPECT_EQ(elements[4][0], "L");
  EXPECT_EQ(elements[4][3], "0");
  EXPECT_NEAR(StrToFloat(elements[4][8]), test::kReverseCurveTangent, 2e-5);
  ExpectStations(stations, 0.002);
}

TEST_F(RoadPrintedDesign, ClothoidsTurningJustBelowAndJustAboveThreeRadiansMatchTheReference) {
  struct Case {
    const char* length;
    std::vector<test::ReferenceCentre> stations;
  };
  const Case cases[] = {
      {"119.99999", {std::begin(test::kTurnJustBelowThreeStations), std::end(test::kTurnJustBelowThreeStations)}},
      {"120.00001", {std::begin(test::kTurnJustAboveThreeStations), std::end(test::kTurnJustAboveThreeStations)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string Ls = c.length;
    Load(kElements, "road.SEC",
         "X0 ,Y0 ,S0 ,Azi0 \r\n1000,2000,0,0.3\r\nheader\r\nL,0,0,50,L\r\nS,0,20," + Ls +
             ",R\r\nA,20,20,10,R\r\nS,20,0," + Ls + ",R\r\nL,0,0,50,L\r\nL,0,0,0,L\r\n");
    std::vector<std::string> mileages;
    for (const test::ReferenceCentre& s : c.stations) mileages.push_back(s.mileage);
    LoadStations(mileages);
    Calculate();
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    ExpectCentres(c.stations, 1e-9);
  }
}

TEST_F(RoadPrintedDesign, AStationTypedAsThePrintedFirstOrLastMileageIsComputedThere) {
  // Line, clothoid, arc of radius 300, clothoid, line: lengths to the
  // millimetre whose binary sum falls just short of the printed end.
  struct Case {
    const char* name;
    const char* start;
    std::vector<const char*> lengths;
    const char* end;      // as the element grid prints it
    const char* station;  // as typed
    bool computed;
    bool atEnd;  // else at the start
  };
  const std::vector<const char*> from1000 = {"188.656", "100", "206.559", "100", "120.868"};
  const Case cases[] = {
      {"end 181.4", "0", {"39.3", "30", "49.8", "30", "32.3"}, "181.4", "181.4", true, true},
      {"end 1280.9", "0", {"229.2", "60", "55.4", "60", "876.3"}, "1280.9", "1280.9", true, true},
      {"end 1716.083", "1000", from1000, "1716.083", "1716.083", true, true},
      {"half a micrometre past the end", "1000", from1000, "1716.083", "1716.0830005", true, true},
      {"half a micrometre before the start", "1000", from1000, "1716.083", "999.9999995", true, false},
      {"two micrometres past the end", "1000", from1000, "1716.083", "1716.083002", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string table = std::string("X0 ,Y0 ,S0 ,Azi0 \r\n5000,8000,") + c.start + ",1.1\r\nheader\r\n";
    const char* rows[] = {"L,0,0,", "S,0,300,", "A,300,300,", "S,300,0,", "L,0,0,"};
    for (int k = 0; k < 5; ++k) table += std::string(rows[k]) + c.lengths[static_cast<std::size_t>(k)] + ",R\r\n";
    table += "L,0,0,0,L\r\n";
    Load(kElements, "road.SEC", table);
    Retype(window->startMileageEdit, c.start);
    LoadStations({c.station});
    dialogs.shown.clear();
    Calculate();
    const std::vector<std::string> last = Row(window->elementGrid, 6);
    EXPECT_EQ(last[7], c.end);
    if (!c.computed) {
      EXPECT_THAT(dialogs.Notices(), ElementsAre("Data_OutLimit"));
      EXPECT_EQ(window->stationGrid.Cells(1, 1), "");
      continue;
    }
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    const std::vector<std::string> point = c.atEnd ? last : Row(window->elementGrid, 1);
    EXPECT_NEAR(Cell(1, 1), StrToFloat(point[5]), 1e-6);
    EXPECT_NEAR(Cell(2, 1), StrToFloat(point[6]), 1e-6);
  }
}

TEST_F(RoadPrintedDesign, ReverseCurvesFromRoundedIntersectionPointsMeetWithinAHundredthOfAMetre) {
  // A right curve (R 600, clothoids 100) at JD1 and a left one (R 500,
  // clothoids 90) at JD2 whose tangents exactly fill the leg between them in
  // the design; JD2 as printed, then moved back along the leg.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    bool taken;
    const char* straight;  // length of the line between the curves
  };
  const Case cases[] = {
      {"as printed, overlap 0.4 mm", "10945.305", "20787.306", true, "0"},
      {"overlap 3.7 mm", "10945.304", "20787.302", true, "0"},
      {"overlap 8.8 mm", "10945.302", "20787.298", true, "0"},
      {"a straight of 2.6 mm", "10945.306", "20787.309", true, "0.00260"},
      {"overlap 11.8 mm", "10945.301", "20787.295", false, ""},
      {"overlap 47 mm", "10945.289", "20787.259", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerConfirm};
    Click(window->clearButton);
    AppendIntersection({"JD0", "10000", "20000", "0", "0", "0", "0"});
    AppendIntersection({"JD1", "10800", "20350", "0", "600", "100", "100"});
    AppendIntersection({"JD2", c.north, c.east, "0", "500", "90", "90"});
    AppendIntersection({"JD3", "11900", "21900", "0", "0", "0", "0"});
    AppendStations({"1000", "1500"});
    dialogs.shown.clear();
    Calculate();
    if (!c.taken) {
      EXPECT_THAT(dialogs.Notices(), ElementsAre(RefusalText({RefusalKind::kTangentsOverlap, 0, 0, "JD1", "JD2", {}, 0, 0.0})));
      continue;
    }
    EXPECT_THAT(dialogs.Notices(), IsEmpty());
    // The line after JD1's exit clothoid, row 5, leads into JD2's curve.
    const std::vector<std::string> between = Row(window->elementGrid, 5);
    EXPECT_EQ(between[0], "L");
    EXPECT_THAT(between[3], ::testing::StartsWith(c.straight));
    EXPECT_NE(window->stationGrid.Cells(1, 2), "");
  }
}

TEST_F(RoadPrintedDesign, AProfileOutOfMileageOrderIsRefusedForItsOrder) {
  AppendElement({0, "0", "0", "500", 0, "1000", "2000"});
  AppendElement({2, "0", "0", "40", 1, "", ""});
  AppendElement({1, "300", "300", "60", 1, "", ""});
  AppendElement({2, "0", "0", "40", 1, "", ""});
  AppendElement({0, "0", "0", "500", 0, "", ""});
  AppendElement({0, "0", "0", "0", 0, "", ""});
  // The curve at 900 (tangent 150) lies within the profile once it is in
  // order; as typed, the last break is at 500.
  AppendSlope({"0", "100", "0", "0", "20"});
  AppendSlope({"900", "118", "10000", "20", "-10"});
  AppendSlope({"1000", "117", "0", "-10", "0"});
  AppendSlope({"500", "110", "0", "20", "20"});
  AppendStations({"100"});
  Calculate();
  EXPECT_THAT(dialogs.Notices(), ElementsAre(UiText(TextKey::slopes_refused)));
}

}  // namespace
}  // namespace velmora
