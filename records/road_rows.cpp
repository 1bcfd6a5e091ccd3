#include "records/road_rows.h"

#include "toolkit/core/delimited_split.h"

namespace velmora {
namespace {

constexpr std::size_t kSecLeadLines = 4;

bool FieldCountFits(RoadTable table, std::size_t count) {
  switch (table) {
    case RoadTable::Intersections: return count == 7;
    case RoadTable::Elements: return count == 7 || count == 5;
    case RoadTable::GradeBreaks: return count == 5;
    case RoadTable::Stations: return count == 1;
  }
  return false;
}

RoadRow SplitRow(std::string_view line) { return DelimitedSplit(line, ','); }

bool LoadRoadTable(WorkingData& data, TextLines lines, RoadTable table) {
  std::vector<RoadRow> rows;
  if (!ReadRoadRows(lines, table, rows)) return false;
  data.RoadRows = std::move(rows);
  data.ClearRecordsCoordsAndCodes();
  return true;
}

}  // namespace

bool ReadRoadRows(TextLines lines, RoadTable table, std::vector<RoadRow>& rows) {
  const std::size_t start = rows.size();
  const std::size_t first = table == RoadTable::Elements ? kSecLeadLines : 1;
  std::string_view secondLine;
  std::size_t index = 0;
  for (std::string_view line : lines) {
    const std::size_t at = index++;
    if (at == 1) secondLine = line;
    // The first element row: the fields of line 3, then those of line 1.
    if (table == RoadTable::Elements && at == kSecLeadLines - 1) {
      rows.push_back(SplitRow(line));
      RoadRow tail = SplitRow(secondLine);
      rows.back().insert(rows.back().end(), std::make_move_iterator(tail.begin()),
                         std::make_move_iterator(tail.end()));
    }
    if (at < first) continue;
    RoadRow row = SplitRow(line);
    if (!FieldCountFits(table, row.size())) return false;
    rows.push_back(std::move(row));
  }
  if (index < first && table == RoadTable::Elements) return false;
  return rows.size() > start;
}

bool LoadPhiRows(WorkingData& data, TextLines lines) {
  return LoadRoadTable(data, lines, RoadTable::Intersections);
}

bool LoadSecRows(WorkingData& data, TextLines lines) { return LoadRoadTable(data, lines, RoadTable::Elements); }

bool LoadPviRows(WorkingData& data, TextLines lines) { return LoadRoadTable(data, lines, RoadTable::GradeBreaks); }

bool LoadStationList(WorkingData& data, TextLines lines) {
  return LoadRoadTable(data, lines, RoadTable::Stations);
}

}  // namespace velmora
