#include "road/road_table_files.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/convert.h"
#include "toolkit/core/delimited_split.h"
#include "toolkit/core/format.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

std::string Join(const Cells& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += cells[i];
  }
  return line;
}

template <class Record>
Lines TableLines(const Cells& headers, const std::vector<Record>& records, Cells (*cellsOf)(const Record&)) {
  Lines lines;
  lines.reserve(records.size() + 1);
  lines.push_back(Join(headers));
  for (const Record& record : records) lines.push_back(Join(cellsOf(record)));
  return lines;
}

// Field `index` of `fields`, or "" when the line gave fewer.
const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t index) {
  static const std::string missing;
  return index < fields.size() ? fields[index] : missing;
}

// A missing field reads as 0; a present one must be a number.
double NumberAt(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? StrToFloat(fields[index]) : 0.0;
}

// Both a missing and an empty field read as 0.
double NumberOrZeroAt(const std::vector<std::string>& fields, std::size_t index) {
  const std::string& field = FieldAt(fields, index);
  return field.empty() ? 0.0 : StrToFloat(field);
}

// A row that the file's layout cannot hold: more fields than the layout has,
// or a negative length or radius. The file is refused as for a field that is
// not a number.
struct RefusedRow {};

// The fields of the .PHI, .SEC and .PVI layouts: columns as written.
constexpr std::size_t kIntersectionColumns = 17;
constexpr std::size_t kSecStartColumns = 4;
constexpr std::size_t kMainPileColumns = 9;
constexpr std::size_t kSlopeColumns = 5;

// The first `count` fields of a row of `columns` columns. A row with more
// fields, as a name holding a comma gives, would shift every value after it.
std::vector<std::string> SplitRow(std::string_view line, std::size_t count, std::size_t columns) {
  if (CountRoadFields(line) > columns) throw RefusedRow{};
  return SplitRoadLine(line, count);
}

double NotNegative(double value) {
  if (value < 0.0) throw RefusedRow{};
  return value;
}

bool IsBlank(const std::string& line) { return Trim(line).empty(); }

const std::string& LineAt(const Lines& lines, std::size_t index) { return FieldAt(lines, index); }

// Hands every non-blank line from line `first` on to `readRow`; false when a
// field is not a number.
template <class ReadRow>
bool ReadTableRows(const Lines& lines, std::size_t first, ReadRow readRow) {
  try {
    for (std::size_t i = first; i < lines.size(); ++i) {
      if (!IsBlank(lines[i])) readRow(lines[i]);
    }
  } catch (const EConvertError&) {
    return false;
  } catch (const RefusedRow&) {
    return false;
  }
  return true;
}

// A file row holds a start point unless its E and N both lie strictly between
// -1 and 1, as the grid shows an element without one (0, 0).
bool StartPointGiven(const PlaneInfo& element) {
  return std::fabs(element.East) >= 1.0 || std::fabs(element.North) >= 1.0;
}

// Type, start radius, end radius, length and turn side from the first five
// fields; a negative length refuses the file.
void ReadElementShape(const std::vector<std::string>& fields, PlaneInfo& element) {
  element.ElementType = ElementTypeOfLetter(FieldAt(fields, 0));
  element.StartRadius = NumberAt(fields, 1);
  element.EndRadius = NumberAt(fields, 2);
  element.Length = NotNegative(NumberAt(fields, 3));
  element.TurnDirection = FieldAt(fields, 4);
}

}  // namespace

Cells IntersectionCells(const IntersectionPointInfo& p) {
  return {p.Name,
          FloatToStr(p.North),
          FloatToStr(p.East),
          FloatToStr(p.Mileage),
          FloatToStr(p.Radius),
          FloatToStr(p.EntryClothoidLength),
          FloatToStr(p.ExitClothoidLength),
          p.TurnDirection,
          FloatToStr(p.DeflectionAngle),
          FloatToStr(p.TangentLength1),
          FloatToStr(p.TangentLength2),
          FloatToStr(p.CurveLength),
          FloatToStr(p.ExternalLength),
          FloatToStr(p.ZH),
          FloatToStr(p.HY),
          FloatToStr(p.YH),
          FloatToStr(p.HZ)};
}

Cells MainPileCells(const PlaneInfo& e) {
  return {ElementLetter(e.ElementType), FloatToStr(e.StartRadius), FloatToStr(e.EndRadius),
          FloatToStr(e.Length),         e.TurnDirection,           FloatToStr(e.North),
          FloatToStr(e.East),           FloatToStr(e.StartMileage), FloatToStr(e.Azimuth)};
}

Cells SlopeCells(const LongSlopesInfo& s) {
  return {FloatToStr(s.Mileage), FloatToStr(s.Elevation), FloatToStr(s.Grade1), FloatToStr(s.Grade2),
          FloatToStr(s.Radius)};
}

Cells PileCells(const Pile& p) {
  const auto position = [&p](double value) { return p.HasPosition ? FloatToStr(value) : std::string(); };
  const auto elevation = [&p](double value) { return p.HasElevation ? FloatToStr(value) : std::string(); };
  return {FloatToStr(p.Mileage),      position(p.North),         position(p.East),
          elevation(p.Elevation),     position(p.LeftNorth),     position(p.LeftEast),
          elevation(p.LeftElevation), position(p.RightNorth),    position(p.RightEast),
          elevation(p.RightElevation)};
}

std::string ElementLetter(std::int32_t type) {
  switch (type) {
    case etLine:
      return "L";
    case etArc:
      return "A";
    case etClothoid:
      return "S";
    default:
      return "";
  }
}

std::int32_t ElementTypeOfLetter(std::string_view letter) {
  if (letter == "L") return etLine;
  if (letter == "A") return etArc;
  return etClothoid;
}

std::int32_t HasCurveFor(double radius) { return radius == 0.0 || radius == -1.0 ? 0 : 1; }

Lines IntersectionFileLines(const Cells& headers, const std::vector<IntersectionPointInfo>& points) {
  return TableLines(headers, points, &IntersectionCells);
}

Lines MainPileFileLines(const Cells& headers, const std::vector<PlaneInfo>& elements) {
  Lines lines = TableLines(headers, elements, &MainPileCells);
  const PlaneInfo& first = elements.front();
  lines.insert(lines.begin(),
               {kSecStartHeader, Sprintf("%.15lf,%.15lf,%.15lf,%.15lf", first.North, first.East,
                                         first.StartMileage, first.Azimuth)});
  return lines;
}

Lines SlopeFileLines(const Cells& headers, const std::vector<LongSlopesInfo>& slopes) {
  return TableLines(headers, slopes, &SlopeCells);
}

Lines PileFileLines(const Cells& headers, const std::vector<Pile>& piles) {
  return TableLines(headers, piles, &PileCells);
}

std::size_t CountRoadFields(std::string_view line) {
  // Trimming takes bytes 0x00-0x20 only, so the commas are those of the line.
  const auto first = std::find_if(line.begin(), line.end(),
                                  [](char c) { return static_cast<unsigned char>(c) > 0x20; });
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos || line.begin() + comma == first) return 0;
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

std::vector<std::string> SplitRoadLine(std::string_view line, std::size_t count) {
  std::vector<std::string> fields;
  std::string rest = Trim(line);
  std::size_t comma = rest.find(',');
  if (comma == std::string::npos || comma == 0) return fields;
  while (fields.size() < count) {
    comma = rest.find(',');
    if (comma == std::string::npos) {
      fields.push_back(rest);
      break;
    }
    fields.push_back(Trim(std::string_view(rest).substr(0, comma)));
    rest = Trim(std::string_view(rest).substr(comma + 1));
  }
  return fields;
}

bool ReadIntersectionLines(const Lines& lines, std::vector<IntersectionPointInfo>& points) {
  return ReadTableRows(lines, 1, [&](const std::string& line) {
    const std::vector<std::string> fields = SplitRow(line, 7, kIntersectionColumns);
    IntersectionPointInfo point;
    point.Name = FieldAt(fields, 0);
    point.North = NumberOrZeroAt(fields, 1);
    point.East = NumberOrZeroAt(fields, 2);
    point.Mileage = NumberOrZeroAt(fields, 3);
    point.Radius = NotNegative(NumberOrZeroAt(fields, 4));
    point.EntryClothoidLength = NotNegative(NumberOrZeroAt(fields, 5));
    point.ExitClothoidLength = NotNegative(NumberOrZeroAt(fields, 6));
    points.push_back(std::move(point));
  });
}

bool ReadMainPileLines(const Lines& lines, std::vector<PlaneInfo>& elements, int& skippedLines) {
  try {
    const std::vector<std::string> start = SplitRow(LineAt(lines, 1), 4, kSecStartColumns);
    PlaneInfo first;
    first.North = NumberAt(start, 0);
    first.East = NumberAt(start, 1);
    first.StartMileage = NumberAt(start, 2);
    first.Azimuth = NumberAt(start, 3);
    first.StartPointEntered = StartPointGiven(first);
    ReadElementShape(SplitRow(LineAt(lines, 3), 5, kMainPileColumns), first);
    elements.push_back(std::move(first));
  } catch (const EConvertError&) {
    return false;
  } catch (const RefusedRow&) {
    return false;
  }
  return ReadTableRows(lines, 4, [&](const std::string& line) {
    const std::vector<std::string> fields = SplitRow(line, 7, kMainPileColumns);
    if (fields.empty()) {
      ++skippedLines;
      return;
    }
    PlaneInfo element;
    ReadElementShape(fields, element);
    element.North = NumberAt(fields, 5);
    element.East = NumberAt(fields, 6);
    element.StartPointEntered = StartPointGiven(element);
    elements.push_back(std::move(element));
  });
}

bool ReadSlopeLines(const Lines& lines, std::vector<LongSlopesInfo>& slopes) {
  return ReadTableRows(lines, 1, [&](const std::string& line) {
    const std::vector<std::string> fields = SplitRow(line, 5, kSlopeColumns);
    LongSlopesInfo slope;
    slope.Mileage = NumberAt(fields, 0);
    slope.Elevation = NumberAt(fields, 1);
    slope.Grade1 = NumberAt(fields, 2);
    slope.Grade2 = NumberAt(fields, 3);
    slope.Radius = NumberAt(fields, 4);
    slope.HasCurve = HasCurveFor(slope.Radius);
    slopes.push_back(slope);
  });
}

bool ReadPileLines(const Lines& lines, std::vector<Pile>& piles) {
  return ReadTableRows(lines, 1, [&](const std::string& line) {
    Pile pile;
    pile.Mileage = StrToFloat(FirstDelimitedField(Trim(line), ','));
    piles.push_back(pile);
  });
}

}  // namespace velmora
