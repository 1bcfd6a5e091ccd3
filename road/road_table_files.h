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
// The readers skip the header lines and read the leading columns that hold
// entered values; computed columns are left for the next calculation. They
// append to the list they are given and stop, answering false and keeping what
// was read before, at the first field that is not a number, at a row of the
// .PHI, .SEC or .PVI layout with more fields than the layout's columns (17, 9,
// 5; 4 on the second line of a .SEC file), and at a negative radius or
// clothoid length (.PHI) or element length (.SEC).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "road/intersection_points.h"
#include "road/road_records.h"
#include "toolkit/core/line_file.h"

namespace velmora {

using Cells = std::vector<std::string>;

// One grid row per record: 17, 9, 5 and 10 cells.
Cells IntersectionCells(const IntersectionPointInfo& point);
Cells MainPileCells(const PlaneInfo& element);
Cells SlopeCells(const LongSlopesInfo& slope);
Cells PileCells(const Pile& pile);

// "L" line, "A" arc, "S" clothoid; "" for any other type.
std::string ElementLetter(std::int32_t type);
// "L" line, "A" arc, any other text clothoid.
std::int32_t ElementTypeOfLetter(std::string_view letter);

// A vertical curve exists unless its radius is exactly 0 or -1.
std::int32_t HasCurveFor(double radius);

// The first line of a .SEC file, blanks included.
inline constexpr const char* kSecStartHeader = "X0 ,Y0 ,S0 ,Azi0 ";

// Whole files, every line without its line end. The .SEC lines need at least
// one element (its first one gives the start lines).
Lines IntersectionFileLines(const Cells& headers, const std::vector<IntersectionPointInfo>& points);
Lines MainPileFileLines(const Cells& headers, const std::vector<PlaneInfo>& elements);
Lines SlopeFileLines(const Cells& headers, const std::vector<LongSlopesInfo>& slopes);
Lines PileFileLines(const Cells& headers, const std::vector<Pile>& piles);

// Splits a line of the .PHI, .SEC and .PVI layouts into at most `count`
// trimmed fields. A line whose first comma is its first character, or which
// has none, gives no field. The text after the last comma taken is the next
// field; fields beyond `count` are dropped.
std::vector<std::string> SplitRoadLine(std::string_view line, std::size_t count);

// The number of fields that SplitRoadLine finds in `line` when it is not
// limited: 0 for a line that gives none.
std::size_t CountRoadFields(std::string_view line);

// .PHI: name, N, E, mileage, radius and both clothoid lengths of lines 2 ...;
// an empty or missing numeric field reads as 0.
bool ReadIntersectionLines(const Lines& lines, std::vector<IntersectionPointInfo>& points);

// .SEC: the first element from lines 2 (N, E, start mileage, azimuth) and 4
// (type, radii, length, turn side), appended even when those lines are
// missing; further elements from lines 5 ... (type, radii, length, turn side,
// N, E), start mileage and azimuth 0. A missing field reads as 0, an empty one
// that is present is not a number. An element's start point counts as entered
// unless its E and N both lie strictly between -1 and 1. Lines 5 ... that give no field are skipped
// and counted in `skippedLines`.
bool ReadMainPileLines(const Lines& lines, std::vector<PlaneInfo>& elements, int& skippedLines);

// .PVI: mileage, elevation, both grades and radius of lines 2 ...; a missing
// field reads as 0.
bool ReadSlopeLines(const Lines& lines, std::vector<LongSlopesInfo>& slopes);

// Station list: the first delimited field of lines 2 ... is the mileage (the
// rest of the line is not split); the computed values are 0.
bool ReadPileLines(const Lines& lines, std::vector<Pile>& piles);

}  // namespace velmora
