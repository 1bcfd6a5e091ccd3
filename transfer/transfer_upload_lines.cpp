/*
 * Turns stored data into the lines sent to the instrument, and each line into its wire bytes.
 * UploadText picks the wire form by data mode, and every form ends in CR LF.
 */
#include "transfer/transfer_upload_lines.h"

#include "toolkit/core/format.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The instrument takes this byte as "no code"; an empty field would shift the
// fields behind it.
constexpr const char* kNoCode = "\x08";

std::string WithLineEnd(std::string text) {
  text += kLineEnd;
  return text;
}

}  // namespace

void BuildCoordUploadLines(const std::vector<CoordinatePoint>& coords, Lines& lines) {
  lines.reserve(lines.size() + coords.size());
  for (const CoordinatePoint& point : coords) {
    const std::string code = CodeText(point.code);
    // Seven space-separated fields: name, code, a 0, N, E, Z and a 0.
    lines.push_back(Sprintf("%s %s 0 %f %f %f 0", PointNameText(point.name).c_str(),
                            code.empty() ? kNoCode : code.c_str(), point.n, point.e, point.z));
  }
}

std::string RoadRowUploadLine(const std::vector<std::string>& cells) {
  std::string line;
  // Every cell, the last one too, is followed by a comma: cells "a" and "b" give "a,b,".
  for (const std::string& cell : cells) {
    line += cell;
    line += ',';
  }
  return line;
}

std::string CoordUploadText(std::string_view line) { return WithLineEnd(std::string(line)); }

std::string TrimmedUploadText(std::string_view line) { return WithLineEnd(Trim(line)); }

std::string RoadRowUploadText(std::string_view line, int passes) {
  std::string text = Trim(line);
  // Replaces the first `passes` commas with spaces, left to right, and a comma at the start stops
  // it: "a,b,c," with 2 passes becomes "a b c,".
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) break;
    text[comma] = ' ';
  }
  return WithLineEnd(std::move(text));
}

std::string UploadText(int dataMode, std::string_view line) {
  switch (dataMode) {
    case dmCoords:
      return CoordUploadText(line);
    case dmCodes:
    case dmStations:
      return TrimmedUploadText(line);
    case dmPhiRows:
      return RoadRowUploadText(line, kPhiCommaPasses);
    case dmSecRows:
      return RoadRowUploadText(line, kSecCommaPasses);
    case dmPviRows:
      return RoadRowUploadText(line, kPviCommaPasses);
    default:
      // Other modes give an empty text, with no line end.
      return {};
  }
}

}  // namespace velmora
