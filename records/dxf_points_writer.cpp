#include "records/dxf_points.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "records/units.h"

namespace velmora {
namespace {

// Room enough for the header and for a point with names and coordinates of
// the usual length.
constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kBytesPerPoint = 320;

// A point as the drawing holds it: the values of groups 10, 20 and 30, the
// plane coordinates in the order the placement gives.
struct DrawingPoint {
  double c1;
  double c2;
  double z;
};

DrawingPoint Place(const CoordinatePoint& point, bool eastFirst) {
  return eastFirst ? DrawingPoint{point.e, point.n, point.z} : DrawingPoint{point.n, point.e, point.z};
}

// Every line ends with CR LF.
void AppendAll(std::string& text, std::initializer_list<std::string_view> items) {
  for (std::string_view item : items) text.append(item).append("\r\n");
}

void AppendExtents(const WorkingData& data, const DxfPlacement& place, std::string& lines) {
  DrawingPoint low{0.0, 0.0, 0.0};
  DrawingPoint high{0.0, 0.0, 0.0};
  if (!data.Coords.empty()) low = high = Place(data.Coords.front(), place.eastFirst);
  for (const CoordinatePoint& point : data.Coords) {
    const DrawingPoint p = Place(point, place.eastFirst);
    low = {std::min(low.c1, p.c1), std::min(low.c2, p.c2), std::min(low.z, p.z)};
    high = {std::max(high.c1, p.c1), std::max(high.c2, p.c2), std::max(high.z, p.z)};
  }
  auto length = [&](double metres) { return FormatLength(metres, place.unit); };
  AppendAll(lines, {"0", "SECTION", "2", "HEADER"});
  AppendAll(lines, {"9", "$EXTMIN", "10", length(low.c1), "20", length(low.c2), "30", length(low.z)});
  AppendAll(lines, {"9", "$EXTMAX", "10", length(high.c1), "20", length(high.c2), "30", length(high.z)});
  AppendAll(lines, {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
}

// A point's four entities are most of the file, so their fixed lines are
// appended in runs rather than one by one.
void AppendText(const DrawingPoint& p, const DxfTextOffset& offset, std::string_view layer, std::string_view value,
                int unit, std::string& text) {
  text.append("0\r\nTEXT\r\n8\r\n").append(layer).append("\r\n10\r\n");
  text.append(FormatLength(p.c1 + offset.d1, unit)).append("\r\n20\r\n");
  text.append(FormatLength(p.c2 + offset.d2, unit)).append("\r\n40\r\n0.8\r\n1\r\n");
  text.append(value).append("\r\n");
}

void AppendPoint(const CoordinatePoint& point, const DxfPlacement& place, std::string& text) {
  const DrawingPoint p = Place(point, place.eastFirst);
  const std::string_view code = FieldText(point.code);
  // Written as one blank, so that every point keeps its code text entity.
  const bool blankCode = code.find_first_not_of(' ') == std::string_view::npos;
  AppendText(p, place.name, "PNTNO", PointNameText(point.name), place.unit, text);
  AppendText(p, place.height, "PNTELEV", FormatLength(point.z, place.unit), place.unit, text);
  AppendText(p, place.code, "PNTDESC", blankCode ? std::string_view(" ") : code, place.unit, text);
  text.append("0\r\nPOINT\r\n8\r\n0\r\n62\r\n1\r\n10\r\n").append(FormatLength(p.c1, place.unit));
  text.append("\r\n20\r\n").append(FormatLength(p.c2, place.unit));
  text.append("\r\n30\r\n").append(FormatLength(p.z, place.unit)).append("\r\n");
}

}  // namespace

void WriteDxfPoints(const WorkingData& data, std::string& text, const FormatSettings& settings) {
  const DxfPlacement& place = settings.dxf;
  text.reserve(text.size() + kHeaderBytes + data.Coords.size() * kBytesPerPoint);
  AppendExtents(data, place, text);
  for (const CoordinatePoint& point : data.Coords) AppendPoint(point, place, text);
  AppendAll(text, {"0", "ENDSEC", "0", "EOF"});
}

void WriteDxfPoints(const WorkingData& data, Lines& lines, const FormatSettings& settings) {
  std::string text;
  WriteDxfPoints(data, text, settings);
  for (std::string& line : SplitLines(text)) lines.push_back(std::move(line));
}

}  // namespace velmora
