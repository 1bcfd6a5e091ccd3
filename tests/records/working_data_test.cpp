/*
 * Checks WorkingData's clearing, its grid-modified flag and RecordsToCoords. RecordsToCoords
 * appends a point for each record that carries coordinates and leaves the records in place. The
 * local record builders fix their coordinates. Points() flattens Coords into comparable values and
 * reads names with CodeText, so an empty name shows as empty rather than NONAME.
 */
#include "records/working_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/records/save_sample_job.h"

namespace velmora {
namespace {

// A plain copy of a point for comparison; the defaulted == compares every field.
struct Point {
  std::string name;
  std::string code;
  double n, e, z;
  bool operator==(const Point&) const = default;
};

std::vector<Point> Points(const WorkingData& data) {
  std::vector<Point> points;
  for (const CoordinatePoint& c : data.Coords) points.push_back({CodeText(c.name), CodeText(c.code), c.n, c.e, c.z});
  return points;
}

using test::Sta;

// The coordinates are set even without the flag, so the test shows that the flag alone decides
// whether a point is made.
SurveyRecord Bs(const char* name, bool withCoords) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtBs;
  StoreFieldText(r.bs.name, name);
  r.bs.hasCoords = withCoords ? 1 : 0;
  r.bs.n = 7;
  r.bs.e = 8;
  r.bs.z = 9;
  return r;
}

SurveyRecord Sc(const char* name, const char* code) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtSc;
  StoreFieldText(r.sc.name, name);
  StoreFieldText(r.sc.code, code);
  r.sc.n = 1;
  r.sc.e = 2;
  r.sc.z = 3;
  return r;
}

SurveyRecord Note(const char* text) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtNote;
  StoreFieldText(r.note.text, text);
  return r;
}

// Only the type is set, for records that must give no point.
SurveyRecord Other(RecordType type) {
  SurveyRecord r = ZeroedRecord();
  r.type = type;
  return r;
}

TEST(WorkingDataTest, StartsEmptyAndClears) {
  WorkingData data;
  EXPECT_EQ(data.DataMode, dmRecords);
  EXPECT_FALSE(data.IsGridModified());

  data.Records.push_back(Note("n"));
  data.Coords.resize(1);
  data.Codes.resize(1);
  data.JobName = "J";
  data.InstName = "I";
  // ClearRecords empties the records and both names but leaves the known points.
  data.ClearRecords();
  EXPECT_TRUE(data.Records.empty());
  EXPECT_EQ(data.JobName, "");
  EXPECT_EQ(data.InstName, "");
  EXPECT_EQ(data.Coords.size(), 1u);
  data.ClearCoords();
  data.ClearCodes();
  EXPECT_TRUE(data.Coords.empty());
  EXPECT_TRUE(data.Codes.empty());

  data.SetGridModified();
  EXPECT_TRUE(data.IsGridModified());
  data.ClearGridModified();
  EXPECT_FALSE(data.IsGridModified());
}

TEST(RecordsToCoordsTest, PointsOfRecordsWithCoordinates) {
  WorkingData data;
  data.Coords.resize(1);
  StoreFieldText(data.Coords[0].name, "KEPT");
  // Sta takes east before north, so ST becomes n 2000, e 1000.
  data.Records = {Sta("ST", "SC", 0, 1000, 2000, 50), Bs("B0", false), Bs("B1", true), Other(rtSa),
                  Other(rtSd), Other(rtBkb), Sc("P1", "C")};
  data.RecordsToCoords();
  // The KEPT point stays first and the new points follow record order. B0, without coordinates,
  // and the SA, SD and BKB records give no point.
  const std::vector<Point> expected = {
      {"KEPT", "", 0, 0, 0},
      {"ST", "SC", 2000, 1000, 50},
      {"B1", "", 7, 8, 9},
      {"P1", "C", 1, 2, 3},
  };
  EXPECT_EQ(Points(data), expected);
  EXPECT_EQ(data.Records.size(), 7u);
}

TEST(RecordsToCoordsTest, ANoteNamesTheCodeOfTheNextShotOfItsPoint) {
  WorkingData data;
  // A name:x:code note gives its code to a later shot of that name that has no code of its own.
  // Quoted items may hold blanks and colons. The last P1 shot, after a two-item note, must get no
  // code.
  data.Records = {Note("P1:x:TREE"), Sc("P1", ""), Sc("P2", ""), Sc("P1", "OWN"),
                  Note("\"P 3\":x:\"a:b\""), Sc("P 3", ""),
                  Note("P1:TREE"), Sc("P1", "")};
  data.RecordsToCoords();
  const std::vector<Point> points = Points(data);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0].code, "TREE");
  EXPECT_EQ(points[1].code, "") << "another name";
  EXPECT_EQ(points[2].code, "OWN") << "a code of its own wins";
  EXPECT_EQ(points[3].code, "a:b") << "quoted items";
  EXPECT_EQ(points[4].code, "") << "fewer than three items clear the pending pair";
}

}  // namespace
}  // namespace velmora
