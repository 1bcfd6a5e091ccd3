/*
 * Loads job text line by line into a record vector it does not own. JobTextLoader groups lines
 * with RecordGrouper and copies each entry into an Entry buffer. It holds the first two entries
 * until it knows whether they are the JOB and INST header, and parses each later entry when the
 * next one starts. PairRecords joins split neighbours during the load; Take every line, then call
 * Finish once.
 */
#include "records/job_text_loader.h"

#include <utility>

#include "records/job_text_records.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// Names read as PointNameText reads them; "NONAME" never pairs.
bool SamePoint(const char (&a)[kFieldSize], const char (&b)[kFieldSize]) {
  const std::string_view nameA = FieldText(a);
  return !nameA.empty() && nameA != "NONAME" && nameA == FieldText(b);
}

bool TakeObservation(SurveyRecord& record, const SurveyRecord& next) {
  // Only the SD's angles and distance are taken; its target height and code go with the dropped
  // record.
  if (record.type != rtSc || record.sc.hasHvd != 0 || next.type != rtSd) return false;
  if (!SamePoint(record.sc.name, next.sd.name)) return false;
  record.sc.h = next.sd.h;
  record.sc.v = next.sd.v;
  record.sc.slopeDistance = next.sd.slopeDistance;
  record.sc.hasHvd = 1;
  return true;
}

bool TakeBacksightCoordinates(SurveyRecord& record, const SurveyRecord& next) {
  if (record.type != rtBs || record.bs.hasCoords != 0 || next.type != rtSc) return false;
  if (!SamePoint(record.bs.name, next.sc.name) || FieldText(next.sc.code) != "BSS") return false;
  record.bs.n = next.sc.n;
  record.bs.e = next.sc.e;
  record.bs.z = next.sc.z;
  record.bs.hasCoords = 1;
  return true;
}

}  // namespace

bool PairRecords(SurveyRecord& record, const SurveyRecord& next) {
  return TakeObservation(record, next) || TakeBacksightCoordinates(record, next);
}

bool LooksLikeJobText(std::string_view firstLine) {
  if (TrimView(firstLine).size() <= kLineKeyColumns) return false;
  const std::string_view key = TrimView(firstLine.substr(0, kLineKeyColumns));
  // Example: "P1,100.0,200.0" has a comma in its first 8 columns and is refused.
  return key == "JOB" || key.find(',') == std::string_view::npos;
}

void JobTextLoader::Entry::Add(std::string_view line) {
  text_.append(line);
  ends_.push_back(text_.size());
}

std::string_view JobTextLoader::Entry::FirstLine() const {
  return std::string_view(text_).substr(0, ends_.empty() ? 0 : ends_[0]);
}

std::span<const std::string_view> JobTextLoader::Entry::Lines() {
  lines_.clear();
  std::size_t start = 0;
  for (std::size_t end : ends_) {
    // Views into text_, rebuilt on every call; they stay valid only until the entry changes.
    lines_.push_back(std::string_view(text_).substr(start, end - start));
    start = end;
  }
  return lines_;
}

void JobTextLoader::Entry::Clear() {
  text_.clear();
  ends_.clear();
}

void JobTextLoader::Entry::Swap(Entry& other) {
  text_.swap(other.text_);
  ends_.swap(other.ends_);
}

JobTextLoader::JobTextLoader(std::vector<SurveyRecord>& records, bool firstLineDecides)
    : records_(records), firstLineDecides_(firstLineDecides) {}

bool JobTextLoader::Take(std::string_view line) {
  if (lines_++ == 0 && firstLineDecides_ && !LooksLikeJobText(line)) {
    notJobText_ = true;
    return false;
  }
  // A text that does not group is refused, but one of a single line is
  // refused for that first.
  if (!grouped_) return lines_ < 2;
  const Expected<RecordGrouper::LineRole, RecordTextResult> role = grouper_.Take(line);
  grouped_ = role.has_value();
  // A failure on the first line asks for one more line, so that Finish can tell a one-line text
  // (kTooShort) from one that does not group (kNoGrouping). lines_ also counts blank lines.
  if (!grouped_) return lines_ < 2;
  if (*role == RecordGrouper::lrSkipped) return true;
  if (*role == RecordGrouper::lrStartsEntry) EndEntry();
  current_.Add(line);
  return true;
}

Expected<JobTextHeader, JobTextAnswer> JobTextLoader::Finish() {
  if (notJobText_) return Unexpected{JobTextAnswer::kNotJobText};
  // Checks run in this order, so a one-line text is kTooShort even if it would not group.
  if (lines_ < 2) return Unexpected{JobTextAnswer::kTooShort};
  if (!grouped_) return Unexpected{JobTextAnswer::kNoGrouping};
  EndEntry();
  if (!headerDecided_) DecideHeader();
  if (!parsed_) return Unexpected{JobTextAnswer::kBadRecord};
  if (!hasHeader_) return JobTextHeader{"NONAME", "UNKNOW"};
  return JobTextHeader{*JobLineValue(first_[0].FirstLine()), *InstLineValue(first_[1].FirstLine())};
}

void JobTextLoader::EndEntry() {
  if (current_.empty()) return;
  const std::size_t index = entries_++;
  if (index < 2) {
    // The swap hands the empty held slot to current_, so no Clear is needed.
    first_[index].Swap(current_);
    return;
  }
  if (!headerDecided_) DecideHeader();
  Parse(current_);
  current_.Clear();
}

void JobTextLoader::DecideHeader() {
  headerDecided_ = true;
  // Without the two header lines, the first two entries are parsed as records, in order and before
  // the third.
  hasHeader_ = !first_[1].empty() && JobLineValue(first_[0].FirstLine()) && InstLineValue(first_[1].FirstLine());
  if (hasHeader_) return;
  for (Entry& entry : first_)
    if (!entry.empty()) Parse(entry);
}

// After a record that does not parse, the rest of the text is only grouped.
void JobTextLoader::Parse(Entry& entry) {
  if (!parsed_) return;
  records_.emplace_back();  // value-initialised: every byte zero
  parsed_ = ParseRecordFixedUnits(entry.Lines(), records_.back()).has_value();
  if (!parsed_) return;
  // A record that took the next one's values pairs with no other.
  const std::size_t count = records_.size();
  // previousMayPair_ is cleared after a join. So SC a, SD a, SD a joins the first two and keeps
  // the third apart, as FixupRecords does.
  if (previousMayPair_ && PairRecords(records_[count - 2], records_[count - 1])) {
    records_.pop_back();
    previousMayPair_ = false;
  } else {
    previousMayPair_ = true;
  }
}

}  // namespace velmora
