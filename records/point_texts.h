#pragma once
// Known points as comma-separated text, the layouts office software exchanges
// with the instrument. Each line is one point; fields are split by
// DelimitedSplit at "," (a blank also ends a field, double quotes keep one
// whole) and the field count must be exact on every line. Lengths are in the
// settings' distance unit with 4 decimals when written. The two plane
// coordinates c1, c2 stand north then east for the settings' point text order
// coNez and east then north for any other order.
//
//   CassCoordText  name, code, c1, c2, height                                 (5)
//   Gts7CoordText  name, c1, c2, height, code                                 (5)
//   Coord3Text     name, c1, c2, height, extraDh, extraDo, extraDv, code   (8)

#include <string>

#include "records/formats/format_settings.h"
#include "records/record_model.h"
#include "records/units.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

enum CoordTextLayout : int { CassCoordText = 0, Gts7CoordText = 2 };

// The readers answer true after replacing their data set, or false with every
// data set unchanged: a wrong field count (an empty line included) or a
// length that does not read as a number refuses the whole file.

// Replace Coords; the records and codes are emptied.
bool LoadCassCoords(WorkingData& data, TextLines lines, const FormatSettings& settings);
bool LoadGts7Coords(WorkingData& data, TextLines lines, const FormatSettings& settings);
// Replaces Coords3; the records and codes are emptied, Coords stays. Only
// the full edition opens coord3 texts.
bool LoadCoord3Text(WorkingData& data, TextLines lines, const FormatSettings& settings);

// One line of `layout` (any layout but Gts7CoordText is written as
// CassCoordText); an empty name is written "NONAME", and a name or code that
// DelimitedSplit would not read back whole (a blank, a comma or a double
// quote in it) is written in double quotes (DelimitedFieldText).
std::string FormatCoordLine(const CoordinatePoint& point, int layout, const FormatSettings& settings);

// Appends one line per point of data.Coords, in order, each followed by CR LF.
void WriteCoordText(const WorkingData& data, std::string& text, int layout, const FormatSettings& settings);

}  // namespace velmora
