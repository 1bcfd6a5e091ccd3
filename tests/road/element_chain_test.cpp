#include "road/element_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "road/alignment.h"
#include "road/circle_element.h"
#include "road/intersection_points.h"
#include "road/plane_geometry.h"
#include "road/printed_precision.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/road/refusal_of.h"
#include "tests/support/road_elements.h"

namespace velmora {
namespace {

using test::MakeElement;

// Lines of 50 m, clothoids of 20 m, arcs of 30 m turning right on radius 100;
// only the first element has a start point. 'Z' is a line of length 0, the
// end row. A clothoid 'X' runs from the arc's radius to 0 and one 'E' from 0
// to it, as a report prints them; 'S' gives no radius.
std::vector<Element> FromTypes(const std::string& types) {
  std::vector<Element> list;
  for (char type : types) {
    if (type == 'L') list.push_back(MakeElement(etLine, 50));
    if (type == 'Z') list.push_back(MakeElement(etLine, 0));
    if (type == 'S') list.push_back(MakeElement(etClothoid, 20));
    if (type == 'X' || type == 'E') {
      list.push_back(MakeElement(etClothoid, 20));
      (type == 'X' ? list.back().StartRadius : list.back().EndRadius) = 100;
    }
    if (type == 'A') list.push_back(MakeElement(etArc, 30, 100, "R"));
  }
  list[0].StartMileage = 500;
  list[0].North = 1000;
  list[0].East = 2000;
  list[0].Azimuth = 0.3;
  return list;
}

std::string Types(const std::vector<Element>& list) {
  std::string types;
  for (const Element& element : list) types += "LAS"[element.ElementType];
  return types;
}

std::string Roles(const std::vector<Element>& list) {
  std::string roles;
  for (const Element& element : list) roles += static_cast<char>('0' + element.GroupRole);
  return roles;
}

TEST(ElementChainBuilder, ScanCompletesOrRefusesTheChainByTheRowAtFault) {
  struct Case {
    const char* entered;
    const char* after;  // "" when refused, the list then unchanged
    const char* roles;
    RefusalKind refusal;  // kNone when taken
    int row;              // the row named, from 1
  };
  const RefusalKind none = RefusalKind::kNone;
  const std::vector<Case> cases = {
      // A last row with a length gets the end row after it.
      {"LSASL", "LSASLL", "010200", none, 0},
      {"LSASLZ", "LSASLL", "010200", none, 0},
      {"LALSASL", "LSASLSASLL", "0102010200", none, 0},
      {"LALSALZ", "LSASLSASLL", "0102010200", none, 0},
      {"LSASSASL", "LSASLSASLL", "0102010200", none, 0},
      // A curve at the end is closed where it ends.
      {"LSASLSA", "LSASLSASL", "010201020", none, 0},
      // Curves with a clothoid on one side only.
      {"LSALSASL", "LSASLSASLL", "0102010200", none, 0},
      {"LASLSASL", "LSASLSASLL", "0102010200", none, 0},
      // A chain may start with a clothoid into an arc, or with an arc.
      {"SASLZ", "LSASLL", "010200", none, 0},
      {"ASLSASL", "LSASLSASLL", "0102010200", none, 0},
      // The one clothoid between two arcs, placed by its radii.
      {"LSAXASL", "LSASLSASLL", "0102010200", none, 0},
      {"LSAEASL", "LSASLSASLL", "0102010200", none, 0},
      {"SASAL", "", "", RefusalKind::kClothoidBetweenArcs, 3},
      {"LSASASL", "", "", RefusalKind::kClothoidBetweenArcs, 4},
      {"SASL", "", "", RefusalKind::kTooFewElements, 0},
      {"LLSASL", "", "", RefusalKind::kTwoStraights, 2},
      {"LSASLL", "", "", RefusalKind::kTwoStraights, 6},
      {"LSALLL", "", "", RefusalKind::kTwoStraights, 5},
      {"LSAASL", "", "", RefusalKind::kArcAfterArc, 4},
      {"AASLL", "", "", RefusalKind::kArcAfterArc, 2},
      {"LSLSASL", "", "", RefusalKind::kClothoidWithoutArc, 2},
      {"SLSASL", "", "", RefusalKind::kClothoidWithoutArc, 1},
      {"LSASSL", "", "", RefusalKind::kClothoidWithoutArc, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    std::vector<Element> elements = FromTypes(c.entered);
    const std::vector<Element> entered = elements;
    const bool taken = c.refusal == none;
    const RoadRefusal refusal = test::RefusalOf(CompleteElementChain(elements));
    EXPECT_EQ(refusal.Kind == none, taken);
    EXPECT_EQ(refusal.Kind, c.refusal);
    EXPECT_EQ(refusal.Element, c.row);
    if (!taken) {
      EXPECT_EQ(Types(elements), Types(entered)) << "a refused chain stays as entered";
      continue;
    }
    EXPECT_EQ(Types(elements), c.after);
    EXPECT_EQ(Roles(elements), c.roles);
    EXPECT_EQ(elements.back().Length, 0);
    // The completed chain, calculated again after an edit elsewhere, is taken
    // as it stands.
    std::vector<Element> again = elements;
    EXPECT_TRUE(CompleteElementChain(again));
    EXPECT_EQ(Types(again), c.after);
    EXPECT_EQ(elements[0].StartMileage, 500);
    for (std::size_t k = 1; k < elements.size(); ++k) {
      const Element& before = elements[k - 1];
      EXPECT_DOUBLE_EQ(elements[k].StartMileage, before.StartMileage + before.Length) << k;
    }
  }
}

IntersectionPoint Point(double N, double E, double R = 0.0, double Ls1 = 0.0,
                            double Ls2 = 0.0) {
  IntersectionPoint point;
  point.North = N;
  point.East = E;
  point.Radius = R;
  point.EntryClothoidLength = Ls1;
  point.ExitClothoidLength = Ls2;
  return point;
}

// The elements of a chain as a user types them: types, lengths, radii (times
// `radiusSign`) and turn texts, the start point and azimuth of the first element,
// and with `everyPoint` every start point.
std::vector<Element> AsEntered(const std::vector<Element>& chain, double radiusSign,
                                 bool omitZeroClothoids, bool everyPoint) {
  std::vector<Element> list;
  for (const Element& element : chain) {
    if (omitZeroClothoids && element.ElementType == etClothoid && element.Length == 0) continue;
    const double R = radiusSign * std::fabs(element.StartRadius);
    list.push_back(MakeElement(element.ElementType, element.Length, element.ElementType == etArc ? R : 0,
                           element.TurnDirection.c_str()));
    if (!everyPoint) continue;
    list.back().North = element.North;
    list.back().East = element.East;
    list.back().StartPointEntered = true;
  }
  list[0].StartMileage = chain[0].StartMileage;
  list[0].North = chain[0].North;
  list[0].East = chain[0].East;
  list[0].Azimuth = chain[0].Azimuth;
  return list;
}

struct Station {
  double N = 0;
  double E = 0;
};

// Centre-line points of `chain` at `mileages`. The alignment keeps one working
// list for the program, so one chain is evaluated at a time.
std::vector<Station> Stations(const std::vector<Element>& chain,
                              const std::vector<double>& mileages) {
  Alignment axis;
  EXPECT_TRUE(axis.SetElements(chain));
  std::vector<Station> stations;
  for (double m : mileages) {
    const std::optional<StationPoint> point = axis.Calculate(m, 0.0);
    EXPECT_TRUE(point) << m;
    stations.push_back(point ? Station{point->centre.north, point->centre.east} : Station{});
  }
  return stations;
}

TEST(ElementChainBuilder, GivesTheStationsOfTheIntersectionPointPath) {
  std::vector<Element> elements;
  struct Case {
    const char* name;
    std::vector<IntersectionPoint> points;
    double radiusSign;  // the turn text decides the side, not this sign
    bool omitZeroClothoids;
  };
  const std::vector<Case> cases = {
      {"unequal clothoids",
       {Point(1000, 1000), Point(1400, 1300, 300, 100, 60), Point(1450, 1800)}, -1, false},
      {"left turn",
       {Point(1000, 1000), Point(1400, 1300, 300, 100, 60), Point(1850, 1080)}, 1, false},
      {"entry clothoid only",
       {Point(1000, 1000), Point(1400, 1300, 300, 100, 0), Point(1450, 1800)}, 1, false},
      {"exit clothoid only",
       {Point(1000, 1000), Point(1400, 1300, 300, 0, 60), Point(1450, 1800)}, 1, false},
      {"two curves both ways",
       {Point(0, 0), Point(500, 0, 200, 40, 40), Point(500, 600, 150, 30, 50), Point(1200, 700)},
       1, false},
      {"plain circles, clothoids inserted",
       {Point(0, 0), Point(500, 0, 200), Point(500, 600, 150), Point(1200, 700)}, 1, true},
  };
  for (const Case& c : cases) {
    for (bool everyPoint : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (everyPoint ? ", every point" : ", the first point"));
      std::vector<IntersectionPoint> points = c.points;
      std::vector<Element> chain;
      const Expected<std::vector<Element>, RoadRefusal> converted = ConvertIntersectionsToPlanes(1000, points);
      ASSERT_TRUE(converted);
      chain = *converted;
      elements = AsEntered(chain, c.radiusSign, c.omitZeroClothoids, everyPoint);
      ASSERT_EQ(test::RefusalOf(CompleteElementChain(elements)).Kind, RefusalKind::kNone);
      ASSERT_EQ(elements.size(), chain.size());
      EXPECT_EQ(Roles(elements).substr(0, 5), "01020");
      for (std::size_t k = 2; k < chain.size(); k += 4) {
        EXPECT_EQ(elements[k].StartRadius, chain[k].StartRadius) << k;
      }

      std::vector<double> stations = {chain.back().StartMileage};
      for (const Element& element : chain) stations.push_back(element.StartMileage);
      for (double m = 1000; m < chain.back().StartMileage; m += 7.3) stations.push_back(m);
      const std::vector<Station> byPoints = Stations(chain, stations);
      const std::vector<Station> byElements = Stations(elements, stations);
      for (std::size_t k = 0; k < stations.size(); ++k) {
        EXPECT_NEAR(byElements[k].N, byPoints[k].N, 1e-6) << stations[k];
        EXPECT_NEAR(byElements[k].E, byPoints[k].E, 1e-6) << stations[k];
      }
    }
  }
}

// Line 100 from N 1000, E 2000 heading 0.3, then clothoid `Ls`, an arc of
// radius `R` and length `Lc` turning right, clothoid `Ls`, line 80 and the end
// line, as the element dialog gives them: the start point of the first only.
std::vector<Element> RightCurve(double R, double Ls, double Lc, double lineLength = 100) {
  std::vector<Element> list = {MakeElement(etLine, lineLength), MakeElement(etClothoid, Ls),
                                 MakeElement(etArc, Lc, R, "R"), MakeElement(etClothoid, Ls),
                                 MakeElement(etLine, 80),        MakeElement(etLine, 0)};
  list[0].North = 1000;
  list[0].East = 2000;
  list[0].Azimuth = 0.3;
  list[0].StartPointEntered = true;
  return list;
}

TEST(ElementChainBuilder, EditedChainGivesTheStationsOfTheSameChainEnteredAfresh) {
  std::vector<Element> elements;
  const std::vector<double> mileages = {120, 150, 190, 210, 230, 260, 320};
  elements = RightCurve(300, 40, 60);
  ASSERT_TRUE(CompleteElementChain(elements));
  // The arc row deleted and an arc of radius 150 inserted in its place.
  elements.erase(elements.begin() + 2);
  elements.insert(elements.begin() + 2, MakeElement(etArc, 60, 150, "R"));
  ASSERT_EQ(test::RefusalOf(CompleteElementChain(elements)).Kind, RefusalKind::kNone);
  const std::vector<Station> edited = Stations(elements, mileages);

  elements = RightCurve(150, 40, 60);
  ASSERT_TRUE(CompleteElementChain(elements));
  const std::vector<Station> fresh = Stations(elements, mileages);
  for (std::size_t k = 0; k < mileages.size(); ++k) {
    EXPECT_NEAR(edited[k].N, fresh[k].N, 1e-9) << mileages[k];
    EXPECT_NEAR(edited[k].E, fresh[k].E, 1e-9) << mileages[k];
  }
}

// Reference points from adaptive quadrature of cos and sin of the heading
// along the whole chain at 40 significant digits, independent of the clothoid
// and arc elements under test.
TEST(ElementChainBuilder, StationsMatchTheQuadratureReference) {
  std::vector<Element> elements;
  struct Reference {
    double m, N, E;
  };
  struct Case {
    const char* name;
    std::vector<Element> entered;
    std::vector<Reference> stations;
  };
  const std::vector<Case> cases = {
      {"road curve",
       RightCurve(300, 40, 60),
       {{120, 1114.60701303238, 2035.5684070162688},
        {150, 1142.7413283780407, 2045.9564611316667},
        {190, 1178.4377909648359, 2063.9396085935891},
        {210, 1195.3162996109668, 2074.66253744338},
        {230, 1211.6477932835988, 2086.2057025875421},
        {260, 1235.8377754201132, 2103.9495442085198},
        {320, 1284.2013278432022, 2139.459638506045}}},
      {"exactly half a turn",
       RightCurve(60, 40, 60 * kPi - 40, 50),
       {{30, 1028.6600946737682, 2008.8656061998402},
        {70, 1066.6961934684949, 2021.2127906253524},
        {120, 1103.094500029482, 2053.6234993736916},
        {200, 1086.2351102831945, 2125.8872555008212},
        {258.49555921538759, 1030.9078499101856, 2136.9067760650594},
        {278.49555921538759, 1011.6502879517008, 2131.5309543467671},
        {328.49555921538759, 963.88346349542046, 2116.7549440137002}}},
      {"clothoids turning by 40 rad",
       RightCurve(10, 800, 100, 50),
       {{450, 1085.4410088095447, 2127.3968149885979},
        {850, 1105.320102978546, 2122.432372376503},
        {900, 1109.8541262934296, 2111.3549089715782},
        {1300, 1113.4392706946113, 2125.4426280202871},
        {1750, 1102.3784790717878, 2225.9255483617059},
        {1800, 1067.7657213675657, 2262.0081896745147}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    elements = c.entered;
    ASSERT_TRUE(CompleteElementChain(elements));
    std::vector<double> mileages;
    for (const Reference& r : c.stations) mileages.push_back(r.m);
    const std::vector<Station> stations = Stations(elements, mileages);
    for (std::size_t k = 0; k < mileages.size(); ++k) {
      EXPECT_NEAR(stations[k].N, c.stations[k].N, 1e-6) << mileages[k];
      EXPECT_NEAR(stations[k].E, c.stations[k].E, 1e-6) << mileages[k];
    }
  }
}

TEST(ElementChainBuilder, EnteredStartPointOffTheCurveIsRefusedByItsOwnRow) {
  std::vector<Element> elements = RightCurve(300, 40, 60);
  ASSERT_TRUE(CompleteElementChain(elements));
  const std::vector<Element> computed = elements;
  struct Case {
    const char* name;
    std::size_t row;  // from 0
    double offNorth;
    int element;  // the refused row, from 1; 0 when the chain is taken
    double tolerance;  // 0.01 and half a second over the distance laid forward
  };
  // From the first point: the arc starts 140 m on, the closing line 240 m.
  const double toArc = 0.01 + kPrintedAzimuth * 140;
  const double toClose = 0.01 + kPrintedAzimuth * 240;
  const std::vector<Case> cases = {
      {"closing point on the curve", 4, 0.0, 0, 0},
      {"closing point five millimetres off", 4, 0.005, 0, 0},
      {"closing point half a metre off", 4, 0.5, 5, toClose},
      {"arc start two centimetres off", 2, 0.02, 3, toArc},
      {"arc start within what the azimuth explains over 140 m", 2, 0.0102, 0, 0},
      {"arc start beyond it", 2, 0.0105, 3, toArc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    elements = RightCurve(300, 40, 60);
    elements[c.row].North = computed[c.row].North + c.offNorth;
    elements[c.row].East = computed[c.row].East;
    elements[c.row].StartPointEntered = true;
    const RoadRefusal refusal = test::RefusalOf(CompleteElementChain(elements));
    EXPECT_EQ(elements[c.row].North, computed[c.row].North + c.offNorth);
    EXPECT_EQ(refusal.Kind, c.element == 0 ? RefusalKind::kNone : RefusalKind::kStartPointOff);
    EXPECT_EQ(refusal.Element, c.element);
    if (c.element == 0) continue;
    EXPECT_NEAR(refusal.Gap, c.offNorth, 1e-9);
    EXPECT_NEAR(refusal.Tolerance, c.tolerance, 1e-12);
  }
}

TEST(ElementChainBuilder, ACurveWithoutItsClosingLineEndsWhereItsArcEnds) {
  std::vector<Element> elements = FromTypes("LSASLSA");
  ASSERT_TRUE(CompleteElementChain(elements));
  const std::vector<Element> computed = elements;
  ASSERT_EQ(Types(computed), "LSASLSASL");

  // The same chain with the trailing clothoid's start point entered, as the
  // element dialog gives it: azimuth 0.
  elements = FromTypes("LSASLSA");
  elements[5].North = computed[5].North;
  elements[5].East = computed[5].East;
  elements[5].StartPointEntered = true;
  ASSERT_EQ(test::RefusalOf(CompleteElementChain(elements)).Kind, RefusalKind::kNone);
  EXPECT_EQ(elements[5].North, computed[5].North);
  EXPECT_NEAR(elements[5].Azimuth, computed[5].Azimuth, 1e-12);
  // The arc ends where the chain ends: its exit clothoid and end row have
  // length 0 and start where the arc ends.
  const ElementPoint arcEnd = CircleElement(elements[6].StartPoint(), {}, elements[6].StartRadius)
                                  .PointAt(elements[6].Azimuth, elements[6].Length, 0);
  for (std::size_t k : {7, 8}) {
    EXPECT_NEAR(elements[k].North, arcEnd.centre.north, 1e-9);
    EXPECT_NEAR(elements[k].East, arcEnd.centre.east, 1e-9);
  }
  EXPECT_EQ(elements[8].StartMileage, elements[6].StartMileage + 30);
}

}  // namespace
}  // namespace velmora
