/*
 * Reads road tables as rows of field texts. ReadRoadRows takes the lines CutRoadTable picks out,
 * joins the first element's two lead lines into one row for ".SEC", and checks the field count of
 * every further line. The Load functions store the rows into data only when reading succeeds.
 */
#include "records/road_rows.h"

#include "toolkit/core/delimited_split.h"

namespace velmora {
namespace {

bool FieldCountFits(RoadTable table, std::size_t count) {
  switch (table) {
    case RoadTable::Intersections: return count == 7;
    case RoadTable::Elements: return count == 7 || count == 5;
    case RoadTable::GradeBreaks: return count == 5;
    case RoadTable::Stations: return count == 1;
  }
  // Reached only for a value outside the four listed tables.
  return false;
}

RoadRow SplitRow(std::string_view line) { return DelimitedSplit(line, ','); }

bool LoadRoadTable(WorkingData& data, TextLines lines, RoadTable table) {
  std::vector<RoadRow> rows;
  if (!ReadRoadRows(lines, table, rows)) return false;
  // RoadRows is replaced, and the other data sets emptied, only after the rows were accepted.
  data.RoadRows = std::move(rows);
  data.ClearRecordsCoordsAndCodes();
  return true;
}

}  // namespace

bool ReadRoadRows(TextLines lines, RoadTable table, std::vector<RoadRow>& rows) {
  const std::size_t start = rows.size();
  const RoadTableLines cut = CutRoadTable(lines, table);
  if (table == RoadTable::Elements) {
    if (!cut.leadComplete) return false;
    rows.push_back(SplitRow(cut.firstElementShape));
    // The start line's fields are appended to the shape line's row to make one row, whose field
    // count is never checked.
    RoadRow tail = SplitRow(cut.firstElementStart);
    rows.back().insert(rows.back().end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  }
  for (TextLines::iterator line = cut.rows; line != cut.end; ++line) {
    RoadRow row = SplitRow(*line);
    if (!FieldCountFits(table, row.size())) return false;
    rows.push_back(std::move(row));
  }
  // Only rows added by this call count. For elements, the joined lead row alone is enough.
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
