#include "records/open_binary_data.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "records/binary_reader_core.h"
#include "records/binary_readers.h"
#include "records/formats/instrument_job_file.h"
#include "records/formats/instrument_points_file.h"
#include "records/job_text.h"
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
  // Replaces the records, or answers why the lines are no job text.
  Expected<void, JobTextAnswer> Finish(WorkingData& data) { return load_.Finish(data); }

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
// The reader's failure as the open command tells it.
FormatDone WithRecords(const ReaderDone& read, std::size_t linesRead) {
  if (!read) return Unexpected{FormatFault{FormatFault::Kind::ReaderFailed, read.error()}};
  if (linesRead == 0) return Unexpected{FormatFault{FormatFault::Kind::ReaderFailed, rrEmpty}};
  return {};
}

}  // namespace

FormatDone OpenBinaryData(WorkingData& data, const std::string& path) {
  const std::string extension = FileNameExtension(path).substr(0, kExtensionWidth);
  for (const FileFormat* format : kInstrumentFormats)
    if (HasExtension(*format, extension)) return format->readFile(data, path);
  return Refused(FormatFault::Kind::WrongFormat);
}

FormatDone LoadBinaryJob(WorkingData& data, const std::string& path) {
  JobRecordsSink records(JobNameFromPath(path));
  const ReaderDone read = ReadMeasurementFile(path, records);
  if (FormatDone withRecords = WithRecords(read, records.Taken()); !withRecords) return withRecords;
  if (const Expected<void, JobTextAnswer> loaded = records.Finish(data); !loaded)
    return Unexpected{FormatFault{.kind = FormatFault::Kind::JobTextRefused, .jobText = loaded.error()}};
  data.DataMode = dmRecords;
  return {};
}

FormatDone LoadBinaryCoords(WorkingData& data, const std::string& path) {
  ConvertedCoordsSink points(true);
  const ReaderDone read = ReadCoordinateFile(path, points);
  if (FormatDone withRecords = WithRecords(read, points.Taken()); !withRecords) return withRecords;
  if (!points.Finish(data)) return Refused(FormatFault::Kind::WrongFormat);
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
