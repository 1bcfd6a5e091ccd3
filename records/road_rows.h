#pragma once
// Road tables in the instrument's row layouts, as the main window opens them to
// show and send; their lines as toolkit/core/road_table_lines.h cuts them.
// Rows are kept as their field texts (DelimitedSplit at ","), never
// interpreted; only the number of fields per line is checked.
//
//   table                 rows                                         fields
//   intersection points   every row line                               7
//   elements (".SEC")     first row: the first element's shape line,    7 or 5
//                         then its start line; then every row line
//   grade breaks          every row line                               5
//   station list          every row line                               1
// (the count is not checked for the first ".SEC" row) Only the full edition
// opens them.

#include <string>
#include <vector>

#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/road_table_lines.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

using RoadRow = std::vector<std::string>;

// Appends the rows of `table` to `rows` up to the first line whose field
// count does not fit (an empty line holds no field). True when every line fit
// and at least one row was read; a ".SEC" file of fewer than four lines is
// refused before any row.
bool ReadRoadRows(TextLines lines, RoadTable table, std::vector<RoadRow>& rows);

// Each replaces RoadRows when ReadRoadRows accepts the file, and then empties
// the records, known points and codes; when it refuses, every data set stays
// as it was.
bool LoadPhiRows(WorkingData& data, TextLines lines);
bool LoadSecRows(WorkingData& data, TextLines lines);
bool LoadPviRows(WorkingData& data, TextLines lines);
bool LoadStationList(WorkingData& data, TextLines lines);

}  // namespace velmora
