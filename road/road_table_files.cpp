#include "road/road_table_files.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/core/convert.h"
#include "toolkit/core/delimited_split.h"
#include "toolkit/core/format.h"
#include "toolkit/core/road_table_lines.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// One line of a file: the cells joined by "," and CR LF.
void AppendRow(std::string& text, const Cells& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += ',';
    text += cells[i];
  }
  text += "\r\n";
}

// The header row and one row per record, after what `text` holds.
template <class Record>
std::string TableText(std::string text, const Cells& headers, const std::vector<Record>& records,
                      Cells (*cellsOf)(const Record&)) {
  AppendRow(text, headers);
  for (const Record& record : records) AppendRow(text, cellsOf(record));
  return text;
}

// The fields of the .PHI, .SEC and .PVI layouts: columns as written.
constexpr std::size_t kIntersectionColumns = 17;
constexpr std::size_t kSecStartColumns = 4;
constexpr std::size_t kElementColumns = 9;
constexpr std::size_t kGradeBreakColumns = 5;

// The first `count` fields of a row of `columns` columns, and whether what was
// taken from them fits the layout. A field that is not a number, a row with
// more fields than the columns (as a name holding a comma gives, which would
// shift every value after it) and a negative length or radius refuse the row,
// and with it the file.
class Row {
 public:
  Row(std::string_view line, std::size_t count, std::size_t columns)
      : fields_(SplitRoadLine(line, count)), fits_(CountRoadFields(line) <= columns) {}

  bool Empty() const { return fields_.count == 0; }
  bool Fits() const { return fits_; }

  // "" when the line gave fewer fields.
  std::string_view Text(std::size_t index) const {
    return index < fields_.count ? fields_.views[index] : std::string_view();
  }
  // A missing field reads as 0; a present one must be a number.
  double Number(std::size_t index) { return index < fields_.count ? Convert(fields_.views[index]) : 0.0; }
  // Both a missing and an empty field read as 0.
  double NumberOrZero(std::size_t index) { return Text(index).empty() ? 0.0 : Convert(Text(index)); }
  double NotNegative(double value) {
    if (value < 0.0) fits_ = false;
    return value;
  }

 private:
  double Convert(std::string_view field) {
    double value = 0.0;
    if (!TryStrToFloat(field, value)) fits_ = false;
    return value;
  }

  RoadFields fields_;
  bool fits_;
};

// Hands every row line of `cut` that is not blank to `readRow`, trimmed,
// as long as it takes them.
template <class ReadRow>
Expected<void, TableRefusal> ReadRows(const RoadTableLines& cut, ReadRow readRow) {
  std::size_t number = cut.firstRowLine;
  for (TextLines::iterator line = cut.rows; line != cut.end; ++line, ++number) {
    const std::string_view trimmed = TrimView(*line);
    if (!trimmed.empty() && !readRow(trimmed)) return Unexpected{TableRefusal{number}};
  }
  return {};
}

// The records that `readRow` makes of the rows of a file of `table`.
template <class Record, class ReadRow>
Expected<std::vector<Record>, TableRefusal> ReadRecords(TextLines lines, RoadTable table, ReadRow readRow) {
  std::vector<Record> records;
  const Expected<void, TableRefusal> read = ReadRows(CutRoadTable(lines, table), [&](std::string_view line) {
    std::optional<Record> record = readRow(line);
    if (!record) return false;
    // Room for a record a line once the file reads as a table, so a file
    // refused at its first row is walked once.
    if (records.empty()) records.reserve(lines.Count());
    records.push_back(std::move(*record));
    return true;
  });
  if (!read) return Unexpected{read.error()};
  return records;
}

// A file row holds a start point unless its E and N both lie strictly between
// -1 and 1, as the grid shows an element without one (0, 0).
bool StartPointGiven(const Element& element) {
  return std::fabs(element.East) >= 1.0 || std::fabs(element.North) >= 1.0;
}

// Type, start radius, end radius, length and turn side from the first five
// fields; a negative length refuses the row.
void ReadElementShape(Row& row, Element& element) {
  element.ElementType = ElementTypeOfLetter(row.Text(0));
  element.StartRadius = row.Number(1);
  element.EndRadius = row.Number(2);
  element.Length = row.NotNegative(row.Number(3));
  element.TurnDirection = row.Text(4);
}

// The first element of a .SEC file from its start and shape lines ("" when
// the file lacks them), lines 2 and 4.
Expected<Element, TableRefusal> ReadFirstElement(std::string_view startLine, std::string_view shapeLine) {
  Row start(startLine, 4, kSecStartColumns);
  Element first;
  first.North = start.Number(0);
  first.East = start.Number(1);
  first.StartMileage = start.Number(2);
  first.Azimuth = start.Number(3);
  first.StartPointEntered = StartPointGiven(first);
  if (!start.Fits()) return Unexpected{TableRefusal{2}};
  Row shape(shapeLine, 5, kElementColumns);
  ReadElementShape(shape, first);
  if (!shape.Fits()) return Unexpected{TableRefusal{4}};
  return first;
}

}  // namespace

Cells IntersectionCells(const IntersectionPoint& p) {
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

Cells ElementCells(const Element& e) {
  return {ElementLetter(e.ElementType), FloatToStr(e.StartRadius), FloatToStr(e.EndRadius),
          FloatToStr(e.Length),         e.TurnDirection,           FloatToStr(e.North),
          FloatToStr(e.East),           FloatToStr(e.StartMileage), FloatToStr(e.Azimuth)};
}

Cells GradeBreakCells(const GradeBreak& s) {
  return {FloatToStr(s.Mileage), FloatToStr(s.Elevation), FloatToStr(s.Grade1), FloatToStr(s.Grade2),
          FloatToStr(s.Radius)};
}

Cells StationCells(const Station& p) {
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

std::string IntersectionFileText(const Cells& headers, const std::vector<IntersectionPoint>& points) {
  return TableText({}, headers, points, &IntersectionCells);
}

std::string ElementFileText(const Cells& headers, const std::vector<Element>& elements) {
  const Element& first = elements.front();
  std::string start(kElementTableHeader);
  start += "\r\n";
  start += Sprintf("%.15lf,%.15lf,%.15lf,%.15lf", first.North, first.East, first.StartMileage, first.Azimuth);
  start += "\r\n";
  return TableText(std::move(start), headers, elements, &ElementCells);
}

std::string GradeBreakFileText(const Cells& headers, const std::vector<GradeBreak>& gradeBreaks) {
  return TableText({}, headers, gradeBreaks, &GradeBreakCells);
}

std::string StationFileText(const Cells& headers, const std::vector<Station>& stations) {
  return TableText({}, headers, stations, &StationCells);
}

std::size_t CountRoadFields(std::string_view line) {
  // Trimming takes bytes 0x00-0x20 only, so the commas are those of the line.
  const std::string_view trimmed = TrimView(line);
  if (trimmed.empty() || trimmed.front() == ',') return 0;
  std::size_t fields = 1;
  for (std::size_t comma = trimmed.find(','); comma != std::string_view::npos; comma = trimmed.find(',', comma + 1)) {
    ++fields;
  }
  return fields == 1 ? 0 : fields;
}

RoadFields SplitRoadLine(std::string_view line, std::size_t count) {
  RoadFields fields;
  std::string_view rest = TrimView(line);
  std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos || comma == 0) return fields;
  count = std::min(count, RoadFields::kCapacity);
  while (fields.count < count) {
    comma = rest.find(',');
    if (comma == std::string_view::npos) {
      fields.views[fields.count++] = rest;
      break;
    }
    fields.views[fields.count++] = TrimView(std::string_view(rest.data(), comma));
    rest.remove_prefix(comma + 1);
    rest = TrimView(rest);
  }
  return fields;
}

Expected<std::vector<IntersectionPoint>, TableRefusal> ReadIntersectionLines(TextLines lines) {
  return ReadRecords<IntersectionPoint>(lines, RoadTable::Intersections,
                                        [](std::string_view line) -> std::optional<IntersectionPoint> {
    Row row(line, 7, kIntersectionColumns);
    IntersectionPoint point;
    point.Name = row.Text(0);
    point.North = row.NumberOrZero(1);
    point.East = row.NumberOrZero(2);
    point.Mileage = row.NumberOrZero(3);
    point.Radius = row.NotNegative(row.NumberOrZero(4));
    point.EntryClothoidLength = row.NotNegative(row.NumberOrZero(5));
    point.ExitClothoidLength = row.NotNegative(row.NumberOrZero(6));
    if (!row.Fits()) return std::nullopt;
    return point;
  });
}

Expected<ElementLines, TableRefusal> ReadElementLines(TextLines lines) {
  const RoadTableLines cut = CutRoadTable(lines, RoadTable::Elements);
  Expected<Element, TableRefusal> first = ReadFirstElement(cut.firstElementStart, cut.firstElementShape);
  if (!first) return Unexpected{first.error()};
  ElementLines read;
  read.elements.push_back(std::move(*first));
  const Expected<void, TableRefusal> rows = ReadRows(cut, [&](std::string_view text) {
    Row row(text, 7, kElementColumns);
    if (row.Empty()) {
      ++read.skippedLines;
      return true;
    }
    Element element;
    ReadElementShape(row, element);
    element.North = row.Number(5);
    element.East = row.Number(6);
    element.StartPointEntered = StartPointGiven(element);
    if (!row.Fits()) return false;
    read.elements.push_back(std::move(element));
    return true;
  });
  if (!rows) return Unexpected{TableRefusal{rows.error().line, read.skippedLines}};
  return read;
}

Expected<std::vector<GradeBreak>, TableRefusal> ReadGradeBreakLines(TextLines lines) {
  return ReadRecords<GradeBreak>(lines, RoadTable::GradeBreaks, [](std::string_view line) -> std::optional<GradeBreak> {
    Row row(line, 5, kGradeBreakColumns);
    GradeBreak gradeBreak;
    gradeBreak.Mileage = row.Number(0);
    gradeBreak.Elevation = row.Number(1);
    gradeBreak.Grade1 = row.Number(2);
    gradeBreak.Grade2 = row.Number(3);
    gradeBreak.Radius = row.Number(4);
    gradeBreak.HasCurve = HasCurveFor(gradeBreak.Radius);
    if (!row.Fits()) return std::nullopt;
    return gradeBreak;
  });
}

Expected<std::vector<Station>, TableRefusal> ReadStationLines(TextLines lines) {
  return ReadRecords<Station>(lines, RoadTable::Stations, [](std::string_view line) -> std::optional<Station> {
    Station station;
    if (!TryStrToFloat(FirstDelimitedField(line, ','), station.Mileage)) return std::nullopt;
    return station;
  });
}

}  // namespace velmora
