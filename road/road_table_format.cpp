/*
 * Maps each road table to a constant descriptor holding its file extension, dialog filter, reader
 * and writer. Each reader parses a file's lines into a RoadTableRows where only that table's list
 * is filled. Each writer takes the design's list through a member-function pointer and returns
 * file text, or nothing when the list is empty. RoadTableFormatOf hands out the descriptor for a
 * table.
 */
#include "road/road_table_format.h"

#include <utility>

namespace velmora {
namespace {

// The reader of a table whose records go into `list` of the rows.
template <class Records, Expected<Records, TableRefusal> (*Read)(TextLines), Records RoadTableRows::*list>
Expected<RoadTableRows, TableRefusal> ReadInto(TextLines lines) {
  // The whole file is parsed before any rows exist, so a refusal passes on with its line number
  // and nothing is half filled.
  Expected<Records, TableRefusal> read = Read(lines);
  if (!read) return Unexpected{read.error()};
  RoadTableRows rows;
  // The member pointer picks which of the four lists gets the records; the others stay empty, as
  // RoadTableRows requires.
  rows.*list = std::move(*read);
  return rows;
}

// Elements need their own reader because ElementLines also carries the count of skipped lines,
// which ReadInto would not move across.
Expected<RoadTableRows, TableRefusal> ReadElements(TextLines lines) {
  Expected<ElementLines, TableRefusal> read = ReadElementLines(lines);
  if (!read) return Unexpected{read.error()};
  RoadTableRows rows;
  rows.elements = std::move(read->elements);
  rows.skippedLines = read->skippedLines;
  return rows;
}

// The writer of a table that the design lists by `list` and `FileText` writes.
template <class Record, const std::vector<Record>& (RoadDesign::*list)() const,
          std::string (*FileText)(const Cells&, const std::vector<Record>&)>
std::optional<std::string> Write(const RoadDesign& design, const Cells& headers) {
  const std::vector<Record>& records = (design.*list)();
  // An empty table gives no text and so is not saved; this also keeps ElementFileText from reading
  // front() of an empty list.
  if (records.empty()) return std::nullopt;
  return FileText(headers, records);
}

constexpr RoadTableFormat kIntersectionFormat{
    .table = RoadTable::Intersections,
    .extension = ".PHI",
    .filter = TextKey::OPEN_PHI_FILTER,
    .read = ReadInto<std::vector<IntersectionPoint>, ReadIntersectionLines, &RoadTableRows::intersections>,
    .write = Write<IntersectionPoint, &RoadDesign::Intersections, IntersectionFileText>,
};

constexpr RoadTableFormat kElementFormat{
    .table = RoadTable::Elements,
    .extension = ".SEC",
    .filter = TextKey::OPEN_SEC_FILTER,
    .read = ReadElements,
    .write = Write<Element, &RoadDesign::Elements, ElementFileText>,
};

constexpr RoadTableFormat kGradeBreakFormat{
    .table = RoadTable::GradeBreaks,
    .extension = ".PVI",
    .filter = TextKey::OPEN_PVI_FILTER,
    .read = ReadInto<std::vector<GradeBreak>, ReadGradeBreakLines, &RoadTableRows::gradeBreaks>,
    .write = Write<GradeBreak, &RoadDesign::GradeBreaks, GradeBreakFileText>,
};

// A station list is read whatever its name: a plain list of mileages under
// one header line reads as well.
constexpr RoadTableFormat kStationFormat{
    .table = RoadTable::Stations,
    .extension = ".csv",
    .readsAnyName = true,
    .filter = TextKey::OPEN_PILE_FILTER,
    .read = ReadInto<std::vector<Station>, ReadStationLines, &RoadTableRows::stations>,
    .write = Write<Station, &RoadDesign::Stations, StationFileText>,
};

}  // namespace

const RoadTableFormat& RoadTableFormatOf(RoadTable table) {
  switch (table) {
    case RoadTable::Elements:
      return kElementFormat;
    case RoadTable::GradeBreaks:
      return kGradeBreakFormat;
    case RoadTable::Stations:
      return kStationFormat;
    case RoadTable::Intersections:
      break;
  }
  // Intersections, and any value not listed above, get the .PHI descriptor.
  return kIntersectionFormat;
}

}  // namespace velmora
