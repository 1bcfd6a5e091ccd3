#pragma once
// The one walk that loads a job text: it groups the lines, parses each entry
// once its lines are complete and pairs split records as they come, so the
// text is read once and never held. A line is valid only while it is taken.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/job_text_lines.h"
#include "records/record_model.h"
#include "toolkit/core/expected.h"

namespace velmora {

// FixupRecords' rule for one pair of adjacent records: true when `record`
// took the values of `next`, which is then dropped.
bool PairRecords(SurveyRecord& record, const SurveyRecord& next);

// True when a text whose first line this is looks like job text.
bool LooksLikeJobText(std::string_view firstLine);

// Why a text was not loaded as job text. kUnreadable: the text could not be
// read to its end.
enum class JobTextAnswer { kTooShort, kNoGrouping, kBadRecord, kNotJobText, kUnreadable };

// The names its header lines give a job text.
struct JobTextHeader {
  std::string jobName;
  std::string instName;
};

class JobTextLoader {
 public:
  // `records` receives the records; it is only worth keeping once loaded.
  // `firstLineDecides`: a first line that does not look like job text ends the
  // walk with kNotJobText.
  JobTextLoader(std::vector<SurveyRecord>& records, bool firstLineDecides);

  // Takes the next line; false when the rest of the text cannot change the
  // answer.
  bool Take(std::string_view line);

  // The answer once every line was taken: the header's names (job "NONAME"
  // and instrument "UNKNOW" for a text without header), or why the text is
  // no job text.
  Expected<JobTextHeader, JobTextAnswer> Finish();

 private:
  // The lines of one entry, copied.
  class Entry {
   public:
    bool empty() const { return ends_.empty(); }
    void Add(std::string_view line);
    std::string_view FirstLine() const;
    std::span<const std::string_view> Lines();
    void Clear();
    void Swap(Entry& other);

   private:
    std::string text_;
    std::vector<std::size_t> ends_;
    std::vector<std::string_view> lines_;
  };

  void EndEntry();
  void DecideHeader();
  void Parse(Entry& entry);

  std::vector<SurveyRecord>& records_;
  bool firstLineDecides_;
  bool notJobText_ = false;
  std::size_t lines_ = 0;
  bool grouped_ = true;  // every line so far grouped
  RecordGrouper grouper_;
  Entry current_;
  // Entries 0 and 1 wait until entry 2 starts or the text ends: only then is
  // it known whether they are the header.
  Entry first_[2];
  std::size_t entries_ = 0;  // entries ended
  bool headerDecided_ = false;
  bool hasHeader_ = false;
  bool parsed_ = true;  // every record so far parsed
  bool previousMayPair_ = false;
};

}  // namespace velmora
