#pragma once
// Known points as a DXF drawing (ASCII form), a sequence of line pairs: a
// group-code line and a value line. Each point is a POINT entity on layer "0"
// with colour 1, and its name, height and code are TEXT entities of height 0.8
// on the layers "PNTNO", "PNTELEV" and "PNTDESC" beside it.
//
// Groups 10 and 20 carry the plane coordinates in the coordinate order (10
// north and 20 east for coNez, 10 east and 20 north otherwise), group 30 the
// height. A drawing is written in the unit and order of the settings' DXF
// placement, and read in their distance unit and coordinate order.

#include <string>

#include "records/formats/format_settings.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// Appends the drawing of data.Coords: a header with the extents ($EXTMIN,
// $EXTMAX, each coordinate taken separately; 0 for a set without points) and
// an entity section with four entities per point.
// The lines end with CR LF in `text`.
void WriteDxfPoints(const WorkingData& data, std::string& text, const FormatSettings& settings);
void WriteDxfPoints(const WorkingData& data, Lines& lines, const FormatSettings& settings);

// Reads the POINT entities of a drawing into known points. Each point is named
// by the nearest "PNTNO" text before it and coded by the nearest "PNTDESC"
// text before it; every other entity, section and layer is passed over. A
// character written in a text as "\U+" and four hexadecimal digits, as CAD
// programs write what their code page cannot hold, is read as that character
// in code page 936, or "_" when code page 936 has none.
// Answers true after replacing Coords (the records and codes are emptied; a
// drawing without points leaves none), or false with every data set
// unchanged: when none of the first five lines is "0" or "999" before another
// non-blank line, when a group code or coordinate is not a number, or when the
// file ends inside a pair or before its entity section ends. Blank lines where
// a group code is expected are skipped; one line left where a pair would
// start outside the entity section ends the drawing.
// Only the full edition opens drawings.
bool LoadDxfPoints(WorkingData& data, TextLines lines, const FormatSettings& settings);

}  // namespace velmora
