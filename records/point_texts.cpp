/*
 * Reads and writes known points as comma-separated lines. One reader template serves all three
 * layouts, steered by a PointFields table that gives each layout's field count and the position of
 * each field. ReadPointFile wraps the line loop, so an empty list or a length that will not parse
 * refuses the whole file. The points are gathered in a local vector, and only after every line has
 * been read do LoadCoords or LoadCoord3Text clear the other data sets and move the points in. The
 * writer formats each point with the settings' unit and coordinate order.
 */
#include "records/point_texts.h"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#include "records/units.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/delimited_split.h"

namespace velmora {
namespace {

// Field positions of one point layout.
struct PointFields {
  std::size_t count;
  std::size_t name;
  std::size_t code;
  std::size_t c1;
  std::size_t c2;
  std::size_t height;
  // For Coord3Text the three extra lengths sit at firstExtra, firstExtra + 1 and firstExtra + 2;
  // the other layouts leave it 0 unused.
  std::size_t firstExtra;  // Coord3Text only: extraDh, extraDo, extraDv follow
};

constexpr PointFields kCassFields{5, 0, 1, 2, 3, 4, 0};
// The code is the last of five fields: name 0, c1 1, c2 2, height 3, code 4.
constexpr PointFields kGts7Fields{5, 0, 4, 1, 2, 3, 0};
// Eight fields, with the extras at 4, 5 and 6 and the code last, at 7.
constexpr PointFields kCoord3Fields{8, 0, 7, 1, 2, 3, 4};

// Reads every line into `points`; false at the first line that does not fit.
// Throws EConvertError for a length that is not a number.
template <class Point>
bool ReadPointLines(TextLines lines, const PointFields& layout, const FormatSettings& settings,
                    std::vector<Point>& points) {
  const int unit = settings.distUnit;
  const bool eastFirst = IsEastFirst(settings.pointTextOrder);
  // One vector is reused for the split of every line.
  std::vector<std::string> fields;
  for (std::string_view line : lines) {
    DelimitedSplit(line, ',', fields);
    // An empty line yields no field and fails here too. Points already pushed stay only in the
    // caller's local vector, which is then discarded.
    if (fields.size() != layout.count) return false;
    Point point{};
    StoreFieldText(point.name, fields[layout.name]);
    StoreFieldText(point.code, fields[layout.code]);
    const double c1 = ParseLength(fields[layout.c1], unit);
    const double c2 = ParseLength(fields[layout.c2], unit);
    // With east first, the Cass line "P,C,500,100,10" gives c1 = 500 as e and c2 = 100 as n;
    // otherwise n = 500 and e = 100.
    point.n = eastFirst ? c2 : c1;
    point.e = eastFirst ? c1 : c2;
    point.z = ParseLength(fields[layout.height], unit);
    // The extra reads are compiled only for PointWithOffsets, since CoordinatePoint has no such
    // members.
    if constexpr (std::is_same_v<Point, PointWithOffsets>) {
      point.extraDh = ParseLength(fields[layout.firstExtra], unit);
      point.extraDo = ParseLength(fields[layout.firstExtra + 1], unit);
      point.extraDv = ParseLength(fields[layout.firstExtra + 2], unit);
    }
    points.push_back(point);
  }
  return true;
}

template <class Point>
bool ReadPointFile(TextLines lines, const PointFields& layout, const FormatSettings& settings,
                   std::vector<Point>& points) {
  // Without this check an empty list would read as true with no points, and the load would then
  // clear the data sets.
  if (lines.empty()) return false;
  try {
    return ReadPointLines(lines, layout, settings, points);
  } catch (const EConvertError&) {
    return false;
  }
}

bool LoadCoords(WorkingData& data, TextLines lines, const PointFields& layout, const FormatSettings& settings) {
  std::vector<CoordinatePoint> points;
  if (!ReadPointFile(lines, layout, settings, points)) return false;
  // The other data sets are cleared only after the whole file has been read.
  data.ClearRecordsCoordsAndCodes();
  data.Coords = std::move(points);
  return true;
}

}  // namespace

bool LoadCassCoords(WorkingData& data, TextLines lines, const FormatSettings& settings) {
  return LoadCoords(data, lines, kCassFields, settings);
}

bool LoadGts7Coords(WorkingData& data, TextLines lines, const FormatSettings& settings) {
  return LoadCoords(data, lines, kGts7Fields, settings);
}

bool LoadCoord3Text(WorkingData& data, TextLines lines, const FormatSettings& settings) {
  std::vector<PointWithOffsets> points;
  if (!ReadPointFile(lines, kCoord3Fields, settings, points)) return false;
  // Unlike LoadCoords, this leaves data.Coords untouched.
  data.ClearRecords();
  data.ClearCodes();
  data.Coords3 = std::move(points);
  return true;
}

std::string FormatCoordLine(const CoordinatePoint& point, int layout, const FormatSettings& settings) {
  const int unit = settings.distUnit;
  const bool eastFirst = IsEastFirst(settings.pointTextOrder);
  const std::string c1 = FormatLength(eastFirst ? point.e : point.n, unit);
  const std::string c2 = FormatLength(eastFirst ? point.n : point.e, unit);
  const std::string height = FormatLength(point.z, unit);
  const std::string name = DelimitedFieldText(PointNameText(point.name), ',');
  const std::string code = DelimitedFieldText(CodeText(point.code), ',');
  // Only Gts7CoordText puts the code last; any other layout value gets the Cass order, with the
  // code second.
  if (layout == Gts7CoordText) return name + ',' + c1 + ',' + c2 + ',' + height + ',' + code;
  return name + ',' + code + ',' + c1 + ',' + c2 + ',' + height;
}

void WriteCoordText(const WorkingData& data, std::string& text, int layout, const FormatSettings& settings) {
  // The 64 bytes per point is only a size estimate to limit reallocation; the text is appended to
  // and never replaced.
  constexpr std::size_t kBytesPerPoint = 64;
  text.reserve(text.size() + data.Coords.size() * kBytesPerPoint);
  for (const CoordinatePoint& point : data.Coords) {
    text.append(FormatCoordLine(point, layout, settings));
    text.append("\r\n");
  }
}

}  // namespace velmora
