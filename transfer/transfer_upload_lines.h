#pragma once
// What a send session puts on the wire. A session first prepares one line per
// item of the data set it sends; each request of the instrument then gets the
// wire text of the next prepared line, which always ends with CR LF.
//
//   known points   "name code 0 north east height 0" ("%f", metres, north
//                  first whatever the coordinate order; the byte 0x08 stands
//                  for an empty code)
//   feature codes  the code
//   road rows      the cells from column 1 on, each followed by ",", with the
//                  first commas turned into blanks (7 for intersection points
//                  and elements, 5 for grade breaks)
//   stations       the station cell followed by ","

#include <string>
#include <string_view>
#include <vector>

#include "records/record_model.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"

namespace velmora {

inline constexpr int kPhiCommaPasses = 7;
inline constexpr int kSecCommaPasses = 7;
inline constexpr int kPviCommaPasses = 5;

// Appends one prepared line per point, in order.
void BuildCoordUploadLines(const std::vector<CoordinatePoint>& coords, Lines& lines);
// The prepared line of a road grid row, from the texts of its columns 1 to last.
std::string RoadRowUploadLine(const std::vector<std::string>& cells);

// A prepared point line as it goes out.
std::string CoordUploadText(std::string_view line);
// A code or station line: trimmed.
std::string TrimmedUploadText(std::string_view line);
// A road row: trimmed, then up to `passes` times the first comma becomes a
// blank; a comma at the very start stops the replacing.
std::string RoadRowUploadText(std::string_view line, int passes);

// The wire text of a prepared line of the view of `dataMode` (a DataMode):
// one of the three above. Empty for a view that sends nothing.
std::string UploadText(int dataMode, std::string_view line);

}  // namespace velmora
