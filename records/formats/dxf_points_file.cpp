/*
 * Registers the DXF points format. A text reaches it by a ".DXF" name, by IsDrawingText, or by
 * content; LoadDxfPoints reads it into known points, and WriteDxfPoints writes them without ever
 * refusing.
 */
#include "records/formats/dxf_points_file.h"

#include "records/dxf_points.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".DXF"};

FormatDone Write(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteDxfPoints(data, text, settings);
  return {};
}

}  // namespace

constinit const FileFormat kDxfPointsFile{
    .extensions = kExtensions,
    .extensionDecides = true,
    .claimsText = IsDrawingText,
    .readByContent = true,
    .mode = dmCoords,
    .readText = LoadDxfPoints,
    .write = Write,
};

// Both lines are trimmed first, so " 0" and "SECTION " pass; a text of the single line "0" fails
// because the second line is missing.
bool IsDrawingText(TextLines lines) {
  auto line = lines.begin();
  if (line == lines.end() || TrimView(*line) != "0") return false;
  return ++line != lines.end() && TrimView(*line) == "SECTION";
}

}  // namespace velmora
