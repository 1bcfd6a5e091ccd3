#include "records/open_binary_data.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "records/binary_reader_core.h"
#include "records/binary_readers.h"
#include "records/formats/instrument_job_file.h"
#include "records/formats/instrument_points_file.h"
#include "records/job_text.h"
#include "records/open_error_texts.h"
#include "records/open_paths.h"
#include "records/units.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/delimited_split.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr std::size_t kConvertedFields = 3;
constexpr std::size_t kExtensionWidth = 4;
constexpr std::size_t kJobHeaderLines = 2;

constexpr const FileFormat* kInstrumentFormats[] = {&kInstrumentJobFile, &kInstrumentPointsFile};

// The lines of a measurement file, under the job header, become records as
// they come.
class JobRecordsSink final : public LineSink {
 public:
  explicit JobRecordsSink(std::string jobName) : jobName_(std::move(jobName)) { TakeHeader(); }
  void Expect(std::size_t lines) override { load_.Reserve(kJobHeaderLines + lines); }
  void Take(std::string_view line) override {
    load_.Take(line);
    ++taken_;
  }
  void Restart() override {
    load_.Restart();
    TakeHeader();
    taken_ = 0;
  }
  // The record lines taken since the last restart, the header not counted.
  std::size_t Taken() const { return taken_; }
  // "OK" after replacing the records, or the loader's answer.
  std::string Finish(WorkingData& data) { return RecordTextAnswer(load_.Finish(data)); }

 private:
  void TakeHeader() {
    load_.Take("JOB     " + jobName_);
    load_.Take("INST    TotalStation");
  }

  std::string jobName_;
  RecordTextLoad load_;
  std::size_t taken_ = 0;
};

// The lines of a coordinate reader become known points as they come: "SC"
// lines name the points of the "ENZ" and "NEZ" lines after them.
class ConvertedCoordsSink final : public LineSink {
 public:
  // `skipBlankLines`: a line that StripBlankLines would remove is passed over
  // rather than refused.
  explicit ConvertedCoordsSink(bool skipBlankLines) : skipBlankLines_(skipBlankLines) {}
  void Expect(std::size_t lines) override { points_.reserve(lines); }
  void Take(std::string_view line) override {
    if (skipBlankLines_ && TrimView(line).empty()) return;
    ++taken_;
    if (refused_) return;
    try {
      refused_ = !TakeLine(line);
    } catch (const EConvertError&) {
      refused_ = true;
    }
  }
  void Restart() override {
    name_.clear();
    code_.clear();
    points_.clear();
    sawKey_ = false;
    refused_ = false;
    taken_ = 0;
  }
  // The lines taken since the last restart, blank lines passed over not counted.
  std::size_t Taken() const { return taken_; }
  // True, after replacing Coords and emptying the records and codes, when at
  // least one line was "SC", "ENZ" or "NEZ" and every line converted.
  bool Finish(WorkingData& data) {
    if (refused_ || !sawKey_) return false;
    data.ClearRecordsCoordsAndCodes();
    data.Coords = std::move(points_);
    return true;
  }

 private:
  // False when the line does not have three fields. Throws EConvertError for
  // a coordinate that is not a number.
  bool TakeLine(std::string_view line) {
    const std::string key = Trim(line.substr(0, std::min(kLineKeyColumns, line.size())));
    const std::string_view trimmed = TrimView(line);
    const std::vector<std::string> fields =
        DelimitedSplit(trimmed.substr(std::min(kLineKeyColumns, trimmed.size())), ',');
    if (fields.size() != kConvertedFields) return false;
    if (key == "SC") {
      name_ = fields[0];
      code_ = fields[2];
    } else if (key == "ENZ" || key == "NEZ") {
      const double first = ParseLength(fields[0], duMetre);
      const double second = ParseLength(fields[1], duMetre);
      const double z = ParseLength(fields[2], duMetre);
      const bool eastFirst = key == "ENZ";
      points_.push_back(MakeCoord(name_, code_, eastFirst ? second : first, eastFirst ? first : second, z));
    } else {
      return true;
    }
    sawKey_ = true;
    return true;
  }

  bool skipBlankLines_;
  std::string name_;
  std::string code_;
  std::vector<CoordinatePoint> points_;
  bool sawKey_ = false;
  bool refused_ = false;
  std::size_t taken_ = 0;
};

// A file read to its end without a single whole record holds nothing to
// open; it must not replace what is held with an empty set.
int WithRecords(int result, std::size_t linesRead) { return result == rrOk && linesRead == 0 ? rrEmpty : result; }

}  // namespace

FormatResult OpenBinaryData(WorkingData& data, const std::string& path) {
  const std::string extension = FileNameExtension(path).substr(0, kExtensionWidth);
  for (const FileFormat* format : kInstrumentFormats)
    if (HasExtension(*format, extension)) return format->readFile(data, path);
  return FormatResult::Refused(TextKey::wrong_format);
}

FormatResult LoadBinaryJob(WorkingData& data, const std::string& path) {
  JobRecordsSink records(JobNameFromPath(path));
  const int read = ReadMeasurementFile(path, records);
  const int result = WithRecords(read, records.Taken());
  if (result != rrOk) return FormatResult::Refused(ReaderErrorKey(result));
  if (std::string answer = records.Finish(data); answer != "OK") return {false, TextKey::wrong_format, std::move(answer)};
  data.DataMode = dmRecords;
  return {};
}

FormatResult LoadBinaryCoords(WorkingData& data, const std::string& path) {
  ConvertedCoordsSink points(true);
  const int read = ReadCoordinateFile(path, points);
  const int result = WithRecords(read, points.Taken());
  if (result != rrOk) return FormatResult::Refused(ReaderErrorKey(result));
  if (!points.Finish(data)) return FormatResult::Refused(TextKey::wrong_format);
  data.DataMode = dmCoords;
  return {};
}

bool LoadConvertedCoords(WorkingData& data, const Lines& lines) {
  ConvertedCoordsSink points(false);
  for (const std::string& line : lines) points.Take(line);
  return points.Finish(data);
}

void StripBlankLines(Lines& lines) {
  std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
}

}  // namespace velmora
