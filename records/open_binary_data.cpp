#include "records/open_binary_data.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "records/binary_readers.h"
#include "records/job_text.h"
#include "records/open_error_texts.h"
#include "records/open_paths.h"
#include "records/units.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/delimited_split.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

constexpr std::size_t kConvertedFields = 3;
constexpr std::size_t kExtensionWidth = 4;

constexpr std::array<std::string_view, 4> kMeasurementExtensions = {".mea", ".job", ".dat", ".jbf"};
constexpr std::array<std::string_view, 4> kCoordinateExtensions = {".coo", ".pts", ".cor", ".ptf"};

bool IsOneOf(std::string_view extension, const std::array<std::string_view, 4>& extensions) {
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// Reads one converted line into the pending name and code or a new point;
// false when it does not have three fields. Throws EConvertError for a
// coordinate that is not a number.
bool ReadConvertedLine(const std::string& line, std::string& name, std::string& code,
                       std::vector<coord_item>& points, bool& sawKey) {
  const std::string key = Trim(std::string_view(line).substr(0, kLineKeyColumns));
  const std::string trimmed = Trim(line);
  const std::vector<std::string> fields =
      DelimitedSplit(std::string_view(trimmed).substr(std::min(kLineKeyColumns, trimmed.size())), ',');
  if (fields.size() != kConvertedFields) return false;
  if (key == "SC") {
    name = fields[0];
    code = fields[2];
  } else if (key == "ENZ" || key == "NEZ") {
    const double first = ParseLength(fields[0], duMetre);
    const double second = ParseLength(fields[1], duMetre);
    const double z = ParseLength(fields[2], duMetre);
    const bool eastFirst = key == "ENZ";
    points.push_back(MakeCoord(name, code, eastFirst ? second : first, eastFirst ? first : second, z));
  } else {
    return true;
  }
  sawKey = true;
  return true;
}

bool ReadConvertedLines(const Lines& lines, std::vector<coord_item>& points) {
  std::string name;
  std::string code;
  bool sawKey = false;
  for (const std::string& line : lines)
    if (!ReadConvertedLine(line, name, code, points, sawKey)) return false;
  return sawKey;
}

constexpr std::size_t kJobHeaderLines = 2;

void AppendJobHeader(const std::string& path, Lines& lines) {
  lines.push_back("JOB     " + JobNameFromPath(path));
  lines.push_back("INST    TotalStation");
}

// A file read to its end without a single whole record holds nothing to
// open; it must not replace what is held with an empty set.
int WithRecords(int result, std::size_t linesRead) { return result == rrOk && linesRead == 0 ? rrEmpty : result; }

}  // namespace

void OpenBinaryData(WorkingData& data, const std::string& path) {
  const std::string extension = LowerCase(FileNameExtension(path).substr(0, kExtensionWidth));
  if (IsOneOf(extension, kMeasurementExtensions)) {
    LoadBinaryJob(data, path);
  } else if (IsOneOf(extension, kCoordinateExtensions)) {
    LoadBinaryCoords(data, path);
  } else {
    ShowNotice("wrong_format");
  }
}

void LoadBinaryJob(WorkingData& data, const std::string& path) {
  data.Memo1.clear();
  AppendJobHeader(path, data.Memo1);
  const int read = ReadMeasurementFile(path, data.Memo1);
  const int result = WithRecords(read, data.Memo1.size() - kJobHeaderLines);
  if (result != rrOk) {
    Dialogs().ShowText(ReaderErrorText(result));
  } else if (const std::string answer = LoadRecordText(data, data.Memo1); answer != "OK") {
    Dialogs().MessageBox(answer, "Error", MessageButtons::Ok);
    ShowNotice("wrong_format");
  } else {
    data.DataMode = dmRecords;
  }
  data.Memo1.clear();
}

void LoadBinaryCoords(WorkingData& data, const std::string& path) {
  data.Memo1.clear();
  int result = ReadCoordinateFile(path, data.Memo1);
  StripBlankLines(data.Memo1);
  result = WithRecords(result, data.Memo1.size());
  if (result != rrOk) {
    Dialogs().ShowText(ReaderErrorText(result));
  } else if (LoadConvertedCoords(data, data.Memo1)) {
    data.DataMode = dmCoords;
  } else {
    ShowNotice("wrong_format");
  }
  data.Memo1.clear();
}

bool LoadConvertedCoords(WorkingData& data, const Lines& lines) {
  std::vector<coord_item> points;
  try {
    if (!ReadConvertedLines(lines, points)) return false;
  } catch (const EConvertError&) {
    return false;
  }
  data.ClearRecordsCoordsAndCodes();
  data.Coords = std::move(points);
  return true;
}

void StripBlankLines(Lines& lines) {
  std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
}

}  // namespace velmora
