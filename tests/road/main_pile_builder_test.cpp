/*
 * Exercises BuildMainPiles, which completes the program-wide MainPileList in place: it inserts
 * elements where the type order calls for them, marks the clothoids of each complete curve group
 * through GroupRole, chains start mileages and fills in the start points and azimuths not entered,
 * reporting a message in its error argument. Entered lists come from FromTypes or from AsEntered,
 * which reduces a chain made by ConvertIntersectionsToPlanes to what a user types, and Stations
 * evaluates lists through DesignAxisCalculate so that paths can be compared. CalcMainPileGroup
 * computes a single straight–clothoid–arc–clothoid–straight span and shows a notice when the span
 * does not fit.
 */
#include "road/MainPileBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "road/Designaxiscalculate.h"
#include "road/Intersectionpointcalculate.h"
#include "tests/support/gbk.h"
#include "toolkit/core/scripted_dialogs.h"

namespace velmora {
namespace {

// Start and end radius are both R, so an arc keeps one radius; lines and clothoids get 0.
PlaneInfo Element(std::int32_t type, double length, double R = 0.0, const char* side = "") {
  PlaneInfo element;
  element.ElementType = type;
  element.Length = length;
  element.StartRadius = R;
  element.EndRadius = R;
  element.TurnDirection = side;
  return element;
}

// Lines of 50 m, clothoids of 20 m, arcs of 30 m turning right on radius 100;
// only the first element has a start point.
std::vector<PlaneInfo> FromTypes(const std::string& types) {
  std::vector<PlaneInfo> list;
  for (char type : types) {
    if (type == 'L') list.push_back(Element(etLine, 50));
    if (type == 'S') list.push_back(Element(etClothoid, 20));
    if (type == 'A') list.push_back(Element(etArc, 30, 100, "R"));
  }
  list[0].StartMileage = 500;
  list[0].North = 1000;
  list[0].East = 2000;
  list[0].Azimuth = 0.3;
  return list;
}

std::string Types(const std::vector<PlaneInfo>& list) {
  std::string types;
  // Indexing "LAS" by the type code relies on etLine, etArc and etClothoid being 0, 1 and 2, the
  // order FromTypes' letters round-trip through.
  for (const PlaneInfo& element : list) types += "LAS"[element.ElementType];
  return types;
}

std::string Roles(const std::vector<PlaneInfo>& list) {
  std::string roles;
  // Each role becomes its digit, so LSASL with its clothoids marked 1 and 2 reads 01020.
  for (const PlaneInfo& element : list) roles += static_cast<char>('0' + element.GroupRole);
  return roles;
}

TEST(MainPileBuilder, ScanCompletesOrRefusesTheChain) {
  struct Case {
    const char* entered;
    bool built;
    const char* after;
    const char* roles;  // "" when the scan fails
    std::string error;
  };
  const std::string badStart = test::Gbk("不能以缓和曲线或圆开始");
  // A lone arc between lines gains a clothoid on each side (LALSASL becomes LSASLSASL), two
  // clothoids in a row gain a line between them, a leading clothoid gains a line but still reports
  // badStart, and a leading arc is refused. A refused list keeps the insertions made before the
  // error, and its message names a position in that grown list, as LALSALL shows.
  const std::vector<Case> cases = {
      {"LSASL", true, "LSASL", "01020", ""},
      {"LALSASL", true, "LSASLSASL", "010201020", ""},
      {"LSASSASL", true, "LSASLSASL", "010201020", ""},
      {"LSASLSA", true, "LSASLSA", "0102000", ""},
      {"LSALLL", false, "LSALLL", "", "Data Type is wrong at 3"},
      {"LASLLL", false, "LASLLL", "", "Data Type is wrong at 2"},
      {"LLSASL", false, "LLSASL", "", "Data Type is wrong at 2"},
      {"LALSALL", false, "LSASLSALL", "", "Data Type is wrong at 7"},
      {"SASL", false, "SASL", "", test::Gbk("线元数量不能少于5个")},
      {"SASLL", true, "LSASLL", "010200", badStart},
      {"SASAL", true, "LSASLSASL", "010201020", badStart},
      {"ASASL", false, "ASASL", "", badStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    MainPileList = FromTypes(c.entered);
    std::string error;
    // The error text is compared exactly; a built list can still carry a message.
    EXPECT_EQ(BuildMainPiles(error), c.built);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(Types(MainPileList), c.after);
    if (!c.built) continue;
    EXPECT_EQ(Roles(MainPileList), c.roles);
    EXPECT_EQ(MainPileList[0].StartMileage, 500);
    // Every later start mileage is its predecessor's start plus length, counting from the entered
    // 500.
    for (std::size_t k = 1; k < MainPileList.size(); ++k) {
      const PlaneInfo& before = MainPileList[k - 1];
      EXPECT_DOUBLE_EQ(MainPileList[k].StartMileage, before.StartMileage + before.Length) << k;
    }
  }
}

IntersectionPointInfo Point(double N, double E, double R = 0.0, double Ls1 = 0.0,
                            double Ls2 = 0.0) {
  IntersectionPointInfo point;
  point.North = N;
  point.East = E;
  point.Radius = R;
  point.EntryClothoidLength = Ls1;
  point.ExitClothoidLength = Ls2;
  return point;
}

// The elements of a chain as a user types them: types, lengths, radii (times
// `radiusSign`) and turn texts, the start point and azimuth of the first element
// only.
std::vector<PlaneInfo> AsEntered(const std::vector<PlaneInfo>& chain, double radiusSign,
                                 bool omitZeroClothoids) {
  std::vector<PlaneInfo> list;
  for (const PlaneInfo& element : chain) {
    // Dropping zero-length clothoids makes BuildMainPiles insert them again, which the
    // plain-circles case relies on for equal sizes.
    if (omitZeroClothoids && element.ElementType == etClothoid && element.Length == 0) continue;
    // Only arcs keep a radius, its sign forced to radiusSign; lines and clothoids go in with 0.
    const double R = radiusSign * std::fabs(element.StartRadius);
    list.push_back(Element(element.ElementType, element.Length, element.ElementType == etArc ? R : 0,
                           element.TurnDirection.c_str()));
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
std::vector<Station> Stations(const std::vector<PlaneInfo>& chain,
                              const std::vector<double>& mileages) {
  DesignAxisCalculate axis;
  axis.SetPlaneInfo(chain.front().StartMileage, chain);
  std::vector<Station> stations;
  for (double m : mileages) {
    Station s;
    // side collects all six side outputs, which are not compared.
    double z = 0, side = 0;
    EXPECT_TRUE(axis.Calculate(m, 0.0, s.N, s.E, z, side, side, side, side, side, side)) << m;
    stations.push_back(s);
  }
  return stations;
}

// The converted chain is the reference path: entered again by type, length, radius and turn text,
// the list rebuilt by BuildMainPiles must keep the same size, group roles and arc radii and give
// the same stations to 1e-6.
TEST(MainPileBuilder, GivesTheStationsOfTheIntersectionPointPath) {
  struct Case {
    const char* name;
    std::vector<IntersectionPointInfo> points;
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
    SCOPED_TRACE(c.name);
    std::vector<IntersectionPointInfo> points = c.points;
    std::vector<PlaneInfo> chain;
    std::string error;
    ASSERT_TRUE(ConvertIntersectionsToPlanes(1000, points, chain, error));
    MainPileList = AsEntered(chain, c.radiusSign, c.omitZeroClothoids);
    ASSERT_TRUE(BuildMainPiles(error));
    ASSERT_EQ(MainPileList.size(), chain.size());
    EXPECT_EQ(Roles(MainPileList).substr(0, 5), "01020");
    // Arcs sit at 2, 6 and so on; the rebuilt radius must match the reference's signed radius
    // whatever sign was entered.
    for (std::size_t k = 2; k < chain.size(); k += 4) {
      EXPECT_EQ(MainPileList[k].StartRadius, chain[k].StartRadius) << k;
    }

    // Stations at the end mileage, at every element start and every 7.3 m from 1000.
    std::vector<double> stations = {chain.back().StartMileage};
    for (const PlaneInfo& element : chain) stations.push_back(element.StartMileage);
    for (double m = 1000; m < chain.back().StartMileage; m += 7.3) stations.push_back(m);
    const std::vector<Station> byPoints = Stations(chain, stations);
    const std::vector<Station> byElements = Stations(MainPileList, stations);
    for (std::size_t k = 0; k < stations.size(); ++k) {
      EXPECT_NEAR(byElements[k].N, byPoints[k].N, 1e-6) << stations[k];
      EXPECT_NEAR(byElements[k].E, byPoints[k].E, 1e-6) << stations[k];
    }
  }
}

TEST(MainPileBuilder, GivenClosingPointStaysAndOnlyMissingPointsAreComputed) {
  std::vector<IntersectionPointInfo> points = {Point(1000, 1000),
                                               Point(1400, 1300, 300, 100, 60), Point(1450, 1800)};
  std::vector<PlaneInfo> chain;
  std::string error;
  ASSERT_TRUE(ConvertIntersectionsToPlanes(1000, points, chain, error));
  chain.resize(5);  // the closing line is the last element
  std::vector<PlaneInfo> list = AsEntered(chain, 1, false);
  list[4].North = chain[4].North + 0.5;  // HZ given, slightly off
  list[4].East = chain[4].East;
  list[2].North = 7;  // HY given
  list[2].East = 8;
  MainPileList = list;
  ASSERT_TRUE(BuildMainPiles(error));
  // Given points stay as entered even when they disagree with the geometry; only the others, the
  // closing azimuth and the mileages are derived.
  EXPECT_EQ(MainPileList[4].North, chain[4].North + 0.5);
  EXPECT_EQ(MainPileList[2].North, 7);
  EXPECT_EQ(MainPileList[2].East, 8);
  // ZH is walked forward from the start point, so it matches the reference untouched by the 0.5 m
  // shift at HZ.
  EXPECT_NEAR(MainPileList[1].North, chain[1].North, 1e-6);
  EXPECT_NEAR(MainPileList[1].East, chain[1].East, 1e-6);
  // The exit clothoid is walked back from the given HZ.
  EXPECT_NEAR(MainPileList[3].North, chain[3].North + 0.5, 1e-6);
  EXPECT_NEAR(MainPileList[3].East, chain[3].East, 1e-6);
  EXPECT_NEAR(MainPileList[4].Azimuth, chain[4].Azimuth, 1e-12);
  EXPECT_NEAR(MainPileList[4].StartMileage, chain[4].StartMileage, 1e-9);
}

TEST(MainPileBuilder, ExitAzimuthOfAGivenClosingLineFollowedByMore) {
  struct Case {
    const char* name;
    double closingLength;
    double expectedAzimuth;
  };
  // Turn 0.3 + (20/2 + 30 + 20/2)/100 = 0.8; the chord from the closing line to
  // the next given point runs due east.
  const std::vector<Case> cases = {
      {"zero-length closing line turns by the curve", 0, 0.8},
      {"closing line takes the chord to the next point", 50, 3.14159265358979 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainPileList = FromTypes("LSASLSASLL");
    MainPileList[4].Length = c.closingLength;
    // The first group's closing line is given at (1100, 2100) and the next element at (1100,
    // 2150), 50 m due east.
    MainPileList[4].North = 1100;
    MainPileList[4].East = 2100;
    MainPileList[5].North = 1100;
    MainPileList[5].East = 2150;
    std::string error;
    ASSERT_TRUE(BuildMainPiles(error));
    EXPECT_NEAR(MainPileList[4].Azimuth, c.expectedAzimuth, 1e-12);
  }
}

// The trailing LSA has no closing line, so its roles stay 0, and the first build's values for
// element 5 serve as reference.
TEST(MainPileBuilder, ElementAfterTheLastGroupLeavesAlongItsStraight) {
  MainPileList = FromTypes("LSASLSA");
  std::string error;
  ASSERT_TRUE(BuildMainPiles(error));
  const std::vector<PlaneInfo> computed = MainPileList;

  // The same chain with the trailing clothoid's start point entered, as the
  // element dialog gives it: azimuth 0.
  MainPileList = FromTypes("LSASLSA");
  MainPileList[5].North = computed[5].North;
  MainPileList[5].East = computed[5].East;
  ASSERT_TRUE(BuildMainPiles(error));
  EXPECT_EQ(MainPileList[5].North, computed[5].North);
  // The given point stays, and the azimuth entered as 0 becomes the preceding line's, so the
  // clothoid leaves straight on.
  EXPECT_NEAR(MainPileList[5].Azimuth, MainPileList[4].Azimuth, 1e-12);
  EXPECT_NEAR(MainPileList[5].Azimuth, computed[5].Azimuth, 1e-12);
}

// CalcMainPileGroup(first, last) computes the group spanning those indices; only 0–4 spans the
// five records of LSASL, so 0–3 and 1–5 each show the notice once and leave the list unchanged,
// while 0–4 adds no notice and sets element 4's point.
TEST(MainPileBuilder, GroupOfAnotherSpanShowsItsMessage) {
  ScriptedDialogs dialogs;
  MainPileList = FromTypes("LSASL");
  const std::vector<PlaneInfo> before = MainPileList;
  EXPECT_FALSE(CalcMainPileGroup(0, 3));
  EXPECT_FALSE(CalcMainPileGroup(1, 5));
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>(2, test::Gbk("不是直-缓-圆-缓-直!")));
  EXPECT_EQ(MainPileList[4].North, before[4].North);
  EXPECT_TRUE(CalcMainPileGroup(0, 4));
  EXPECT_EQ(dialogs.Notices().size(), 2u);
  EXPECT_NE(MainPileList[4].North, before[4].North);
}

}  // namespace
}  // namespace velmora
