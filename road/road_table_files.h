#pragma once
// The road window's four tables as text: the cells each grid shows for a
// record, the comma files built from them (.PHI intersection points, .SEC
// elements, .PVI grade breaks, .csv stations) and their readers. A file is the
// table as the grid shows it: a header row in the user's language (passed in,
// so no text table is needed here), then one row per record with every
// column; the .SEC file starts with two lines that hold the first element's
// start point. Numbers in rows are in general form (at most 15 significant
// digits), so a reloaded value may differ from the stored one beyond that.
//
// The readers skip the header lines (toolkit/core/road_table_lines.h) and
// read the leading columns that hold entered values; computed columns are left
// for the next calculation. They refuse the file, naming the line, at the
// first field that is not a number, at a row of the .PHI, .SEC or .PVI layout
// with more fields than the layout's columns (17, 9, 5; 4 on the second line
// of a .SEC file), and at a negative radius or clothoid length (.PHI) or
// element length (.SEC).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "road/intersection_points.h"
#include "road/road_records.h"
#include "toolkit/core/expected.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

using Cells = std::vector<std::string>;

// One grid row per record: 17, 9, 5 and 10 cells.
Cells IntersectionCells(const IntersectionPoint& point);
Cells ElementCells(const Element& element);
Cells GradeBreakCells(const GradeBreak& gradeBreak);
Cells StationCells(const Station& station);

// "L" line, "A" arc, "S" clothoid; "" for any other type.
std::string ElementLetter(std::int32_t type);
// "L" line, "A" arc, any other text clothoid.
std::int32_t ElementTypeOfLetter(std::string_view letter);

// A vertical curve exists unless its radius is exactly 0 or -1.
std::int32_t HasCurveFor(double radius);

// Whole files as written: every line, the last included, ends in CR LF. The
// .SEC text needs at least one element (its first one gives the start lines).
std::string IntersectionFileText(const Cells& headers, const std::vector<IntersectionPoint>& points);
std::string ElementFileText(const Cells& headers, const std::vector<Element>& elements);
std::string GradeBreakFileText(const Cells& headers, const std::vector<GradeBreak>& gradeBreaks);
std::string StationFileText(const Cells& headers, const std::vector<Station>& stations);

// The fields SplitRoadLine takes from one line, as views into that line: at
// most seven, the most that any reader takes.
struct RoadFields {
  static constexpr std::size_t kCapacity = 7;
  std::array<std::string_view, kCapacity> views{};
  std::size_t count = 0;

  const std::string_view* begin() const { return views.data(); }
  const std::string_view* end() const { return views.data() + count; }
};

// Splits a line of the .PHI, .SEC and .PVI layouts into at most `count`
// (at most RoadFields::kCapacity) trimmed fields. A line whose first comma is
// its first character, or which has none, gives no field. The text after the
// last comma taken is the next field; fields beyond `count` are dropped.
RoadFields SplitRoadLine(std::string_view line, std::size_t count);

// The number of fields that SplitRoadLine finds in `line` when it is not
// limited: 0 for a line that gives none.
std::size_t CountRoadFields(std::string_view line);

// The readers walk the lines of a file's text (or of a line list) as they
// find them; nothing is copied but the texts a record keeps.

// Why a reader refused a file: the line (from 1) it could not take, and the
// element lines without a field that it passed over before that line.
struct TableRefusal {
  std::size_t line = 0;
  int skippedLines = 0;
};

// .PHI: name, N, E, mileage, radius and both clothoid lengths of every row;
// an empty or missing numeric field reads as 0.
Expected<std::vector<IntersectionPoint>, TableRefusal> ReadIntersectionLines(TextLines lines);

// The elements of a .SEC file, and how many of its lines gave no field and
// were passed over.
struct ElementLines {
  std::vector<Element> elements;
  int skippedLines = 0;
};

// .SEC: the first element from its start line (N, E, start mileage, azimuth)
// and its shape line (type, radii, length, turn side), taken even when those
// lines are missing; further elements from the rows (type, radii, length, turn
// side, N, E), start mileage and azimuth 0. A missing field reads as 0, an
// empty one that is present is not a number. An element's start point counts
// as entered unless its E and N both lie strictly between -1 and 1. Rows that
// give no field are passed over.
Expected<ElementLines, TableRefusal> ReadElementLines(TextLines lines);

// .PVI: mileage, elevation, both grades and radius of every row; a missing
// field reads as 0.
Expected<std::vector<GradeBreak>, TableRefusal> ReadGradeBreakLines(TextLines lines);

// Station list: the first delimited field of every row is the mileage (the
// rest of the line is not split); the computed values are 0.
Expected<std::vector<Station>, TableRefusal> ReadStationLines(TextLines lines);

}  // namespace velmora
