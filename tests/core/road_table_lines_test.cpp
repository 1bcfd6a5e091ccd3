/*
 * Checks how CutRoadTable separates a table's lead lines from its rows. Most tables lose one
 * header line. An element table first gives a start line and a shape line for its first element,
 * with the header between them.
 */
#include "toolkit/core/road_table_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string> Rows(const RoadTableLines& cut) {
  std::vector<std::string> rows;
  // Copies each line from cut.rows up to cut.end, so the result holds only the rows.
  for (TextLines::iterator line = cut.rows; line != cut.end; ++line) rows.emplace_back(*line);
  return rows;
}

TEST(RoadTableLines, HeadersAreCutOffAndAnElementTableGivesItsFirstElementsLines) {
  struct Case {
    const char* name;
    RoadTable table;
    Lines lines;
    bool leadComplete;
    std::vector<std::string> rows;
    std::string start, shape;  // of the first element
  };
  const Case cases[] = {
      {"one header line", RoadTable::GradeBreaks, {"H", "1", "2"}, true, {"1", "2"}, "", ""},
      {"a header alone", RoadTable::Stations, {"H"}, true, {}, "", ""},
      {"no line", RoadTable::Intersections, {}, false, {}, "", ""},
      {"elements", RoadTable::Elements, {"X0", "N,E", "H", "L,0", "A,1", ""}, true, {"A,1", ""}, "N,E", "L,0"},
      {"elements without a shape line", RoadTable::Elements, {"X0", "N,E", "H"}, false, {}, "N,E", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLines lines(c.lines);
    const RoadTableLines cut = CutRoadTable(lines, c.table);
    // leadComplete is false only where the lines end before the rows can start: with no line at
    // all, or in an element table that lacks its shape line.
    EXPECT_EQ(cut.leadComplete, c.leadComplete);
    EXPECT_EQ(Rows(cut), c.rows);
    EXPECT_EQ(cut.firstElementStart, c.start);
    EXPECT_EQ(cut.firstElementShape, c.shape);
    EXPECT_EQ(cut.firstRowLine, c.table == RoadTable::Elements ? 5u : 2u);
  }
}

}  // namespace
}  // namespace velmora
