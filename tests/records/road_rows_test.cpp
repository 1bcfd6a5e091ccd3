/*
 * Checks the road table readers. ReadRoadRows splits each line after the header into fields and
 * checks only how many fields each table allows. On refusal it still leaves in its output the rows
 * read before the bad line. The Load*Rows wrappers move the rows into WorkingData only when the
 * whole table is accepted, and they change no set when it is refused.
 */
#include "records/road_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/working_data.h"

namespace velmora {
namespace {

TEST(RoadRows, ReadCheckOnlyTheFieldCountPerLine) {
  struct Case {
    const char* name;
    RoadTable table;
    Lines lines;
    bool accepted;
    std::vector<RoadRow> rows;
  };
  // Intersection rows hold a name and six values; JD2, with five values, stops reading after JD1
  // was kept.
  const Lines phi = {"JD", "JD1,1,2,3,4,5,6", "JD2,1,2,3,4,5"};
  const Case cases[] = {
      {"phi stops at 6 fields", RoadTable::Intersections, phi, false, {{"JD1", "1", "2", "3", "4", "5", "6"}}},
      {"sec first row from lines 3 and 1",
       RoadTable::Elements,
       {"H0", "A,B", "H2", "C,D,E", "1,2,3,4,5,6,7", "1,2,3,4,5"},
       true,
       {{"C", "D", "E", "A", "B"}, {"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5"}}},
      {"sec of three lines", RoadTable::Elements, {"H0", "A,B", "H2"}, false, {}},
      {"sec of one line", RoadTable::Elements, {"H0"}, false, {}},
      {"sec with a 6-field row", RoadTable::Elements, {"H0", "A", "H2", "C", "1,2,3,4,5,6"}, false, {{"C", "A"}}},
      {"pvi blanks around fields", RoadTable::GradeBreaks, {"PVI", "K1+000 , 100.5,0,0,0"}, true,
       {{"K1+000", "100.5", "0", "0", "0"}}},
      {"pvi blank splits a field", RoadTable::GradeBreaks, {"PVI", "K1 000,100.5,0,0,0"}, false, {}},
      {"stations", RoadTable::Stations, {"STATIONS", "0", "20", "40"}, true, {{"0"}, {"20"}, {"40"}}},
      {"station with two fields", RoadTable::Stations, {"STATIONS", "0", "20,left"}, false, {{"0"}}},
      {"empty line stops", RoadTable::Stations, {"STATIONS", "0", "", "40"}, false, {{"0"}}},
      {"header only", RoadTable::Intersections, {"JD"}, false, {}},
      {"no line", RoadTable::GradeBreaks, {}, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<RoadRow> rows;
    // The rows are compared even when the table is refused, which pins down the partial output.
    EXPECT_EQ(ReadRoadRows(c.lines, c.table, rows), c.accepted) << c.name;
    EXPECT_EQ(rows, c.rows) << c.name;
  }
}

// Holds one entry in every set; the road rows hold a single OLD row that a refused load must keep.
WorkingData FilledData() {
  WorkingData data;
  data.Records.push_back(ZeroedRecord());
  data.JobName = "J";
  data.Coords.push_back(CoordinatePoint{});
  data.Codes.push_back(FeatureCode{"C"});
  data.Coords3.push_back(PointWithOffsets{});
  data.RoadRows = {{"OLD"}};
  return data;
}

TEST(RoadRows, AcceptedTableReplacesTheRowsAndEmptiesTheOtherSets) {
  WorkingData data = FilledData();
  // An accepted table replaces the road rows and empties the records, the job name, the known
  // points and the codes; the coord3 points stay.
  ASSERT_TRUE(LoadPhiRows(data, Lines{"JD", "JD1,1,2,3,4,5,6", "JD2,1,2,3,4,5,6"}));
  EXPECT_EQ(data.RoadRows.size(), 2u);
  EXPECT_TRUE(data.Records.empty());
  EXPECT_EQ(data.JobName, "");
  EXPECT_TRUE(data.Coords.empty());
  EXPECT_TRUE(data.Codes.empty());
  EXPECT_EQ(data.Coords3.size(), 1u);
}

TEST(RoadRows, RefusedTableChangesNoSet) {
  using Loader = bool (*)(WorkingData&, TextLines);
  // One refused table per loader: a short last row, a two-line elements table, a grade-break
  // header alone and a station list broken by an empty line.
  const std::pair<Loader, Lines> refused[] = {
      {LoadPhiRows, {"JD", "JD1,1,2,3,4,5,6", "JD2,1,2,3,4,5"}},
      {LoadSecRows, {"H0", "A,B"}},
      {LoadPviRows, {"PVI"}},
      {LoadStationList, {"A", "B", "", "C"}},
  };
  for (const auto& [load, lines] : refused) {
    WorkingData data = FilledData();
    // The first line of the text names the case in the failure message.
    EXPECT_FALSE(load(data, lines)) << lines[0];
    EXPECT_EQ(data.RoadRows, std::vector<RoadRow>{{"OLD"}}) << lines[0];
    EXPECT_EQ(data.Records.size(), 1u);
    EXPECT_EQ(data.Coords.size(), 1u);
    EXPECT_EQ(data.Codes.size(), 1u);
  }
}

}  // namespace
}  // namespace velmora
