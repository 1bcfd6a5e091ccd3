#pragma once
// Job text in and out of the working data: a header of two lines ("JOB" and
// the job name, "INST" and the instrument name) followed by the records, with
// angles in whole seconds and lengths in metres.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/job_text_loader.h"
#include "records/record_model.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// Whether `lines` looks like job text rather than a comma-separated format;
// TryLoadRecordText decides.
bool IsRecordText(TextLines lines);

// Replaces the records, JobName and InstName (points and codes are emptied;
// points with extra values, road rows and the data mode are left alone), or
// answers why the text is no job text (kTooShort, kNoGrouping, kBadRecord)
// with `data` untouched. A text without its two header lines loads as job
// "NONAME", instrument "UNKNOW".
Expected<void, JobTextAnswer> LoadRecordText(WorkingData& data, TextLines lines);

// LoadRecordText on lines handed over one at a time, as a reader makes them,
// so that they are never held together: Take each line in order, then Finish.
class RecordTextLoad {
 public:
  // `firstLineDecides`: a first line that does not look like job text ends
  // the load with kNotJobText.
  explicit RecordTextLoad(bool firstLineDecides = false);
  RecordTextLoad(const RecordTextLoad&) = delete;
  RecordTextLoad& operator=(const RecordTextLoad&) = delete;
  // Room for `records` records. A job text holds at most one record per line;
  // room that no record reaches is never touched, so it costs address space
  // only, and no record is ever moved.
  void Reserve(std::size_t records) { records_.reserve(records); }
  // False when the rest of the text cannot change the answer.
  bool Take(std::string_view line) { return loader_->Take(line); }
  // Forgets every line taken.
  void Restart();
  // Replaces the records, JobName and InstName as LoadRecordText does; a
  // text that is no job text leaves `data` untouched.
  Expected<void, JobTextAnswer> Finish(WorkingData& data);

 private:
  bool firstLineDecides_;
  std::vector<SurveyRecord> records_;
  std::optional<JobTextLoader> loader_;
};

// True when `lines` is not empty and LoadRecordText loads them.
bool TryLoadRecordText(WorkingData& data, TextLines lines);

// IsRecordText and TryLoadRecordText on the lines of the file at `path`, as
// the open command tries job text: true when the file was loaded, false when
// it was refused, and the file's fault when it could not be read, both with
// `data` untouched. The file is read twice over in pieces rather than held
// whole, so that a large job's text never stands beside its records. A file
// in UTF-8 (TextFileEncoding) is read as such, its text turned into code
// page 936 data piece by piece.
Expected<bool, FileFault> TryLoadRecordFile(WorkingData& data, const std::string& path);

// Joins adjacent records that a writer split: an SC without observation
// followed by an SD of the same name takes its observation, and a BS without
// coordinates followed by an SC of the same name with the code "BSS" takes its
// coordinates; the second record is dropped. A name of "NONAME" never pairs.
void FixupRecords(std::vector<SurveyRecord>& records);

// Appends the job text of data.Records under its header lines, each line
// followed by CR LF; the record lines are trimmed.
void WriteJobText(const WorkingData& data, std::string& text);

}  // namespace velmora
