#ifndef VELMORA_TRANSFER_EDITION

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

RoadRow SplitRow(const std::string& line) { return DelimitedSplit(line, ','); }

// The first element row: the fields of line 3, then those of line 1.
RoadRow SecStartRow(const Lines& lines) {
  RoadRow row = SplitRow(lines[3]);
  RoadRow tail = SplitRow(lines[1]);
  row.insert(row.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  return row;
}

bool LoadRoadTable(WorkingData& data, const Lines& lines, RoadTable table) {
  std::vector<RoadRow> rows;
  if (!ReadRoadRows(lines, table, rows)) return false;
  data.RoadRows = std::move(rows);
  data.ClearRecordsCoordsAndCodes();
  return true;
}

}  // namespace

bool ReadRoadRows(const Lines& lines, RoadTable table, std::vector<RoadRow>& rows) {
  const std::size_t start = rows.size();
  std::size_t first = 1;
  if (table == RoadTable::Elements) {
    if (lines.size() < kSecLeadLines) return false;
    rows.push_back(SecStartRow(lines));
    first = kSecLeadLines;
  }
  rows.reserve(rows.size() + (lines.size() > first ? lines.size() - first : 0));
  for (std::size_t i = first; i < lines.size(); ++i) {
    RoadRow row = SplitRow(lines[i]);
    if (!FieldCountFits(table, row.size())) return false;
    rows.push_back(std::move(row));
  }
  return rows.size() > start;
}

bool LoadPhiRows(WorkingData& data, const Lines& lines) {
  return LoadRoadTable(data, lines, RoadTable::Intersections);
}

bool LoadSecRows(WorkingData& data, const Lines& lines) { return LoadRoadTable(data, lines, RoadTable::Elements); }

bool LoadPviRows(WorkingData& data, const Lines& lines) { return LoadRoadTable(data, lines, RoadTable::GradeBreaks); }

bool LoadStationList(WorkingData& data, const Lines& lines) {
  return LoadRoadTable(data, lines, RoadTable::Stations);
}

}  // namespace velmora

#endif  // VELMORA_TRANSFER_EDITION
