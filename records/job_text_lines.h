#pragma once
// Lines of a job text: every line is an 8-column key (left-justified, padded
// with blanks) followed from column 9 by its fields, separated by "," with no
// blanks around them; fields are neither quoted nor escaped.
//
// A record is kept as the list of its lines, never joined into one text, so
// any byte of a note or name (a "|" included) survives a round trip.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/expected.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// The key and the fields of one record's lines, as views into the lines. No
// record has more than 12; more are counted but not kept.
class RecordTokens {
 public:
  static constexpr std::size_t kKept = 12;

  void push_back(std::string_view token) {
    if (count_ < kKept) items_[count_] = token;
    ++count_;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Only the first kKept tokens can be read.
  std::string_view operator[](std::size_t i) const { return items_[i]; }
  void clear() { count_ = 0; }

 private:
  std::array<std::string_view, kKept> items_{};
  std::size_t count_ = 0;
};

// Appends the pieces of `text` between `delimiter`s, each trimmed on both
// sides, and returns how many: k delimiters give k + 1 pieces, so an empty
// text gives one empty piece.
std::size_t SplitAtDelimiter(std::string_view text, char delimiter, RecordTokens& pieces);
std::size_t SplitCommaFields(std::string_view text, RecordTokens& pieces);

// Why the record line splitters and parsers refused a record.
enum RecordParseResult : int {
  rpWrongKey = -1,
  rpWrongTokenCount = -2,
  rpShortLine = -3,  // a line is shorter than 9 bytes
  rpNotRecord = -4,  // the first key opens no record
  rpBadNumber = -5,
};
using RecordParsed = Expected<void, RecordParseResult>;

// Appends the line's key (LineKey) and its comma fields; rpShortLine with
// nothing appended for a line shorter than 9 bytes.
RecordParsed SplitRecordLine(std::string_view line, RecordTokens& tokens);
// SplitRecordLine on each line in order, stopping at the first failure.
RecordParsed SplitRecordFields(std::span<const std::string_view> lines, RecordTokens& tokens);

// Removes the bytes Trim removes from both ends of every line.
void TrimLines(std::span<std::string> lines);

// One job-text line: `key` padded to 8 columns, then `fields` joined by ",".
std::string RecordLine(std::string_view key, std::initializer_list<std::string_view> fields);
void AppendRecordLine(std::string& text, std::string_view key, std::initializer_list<std::string_view> fields);

// Why the lines of a text do not group into records.
enum RecordTextResult : int {
  rgNoLines = -1,
  rgUnknownKey = -2,    // a key that is not in JobTextKeys
  rgNoRecordOpen = -3,  // a continuation line stands where no record is open
};

// The entries of a job text: one per header line, per one-line record and per
// record. Entry lines view the grouped text's lines, which must outlive them.
class RecordEntries {
 public:
  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  std::span<const std::string_view> operator[](std::size_t entry) const;

  void StartEntry() { starts_.push_back(lines_.size()); }
  void AddLine(std::string_view line) { lines_.push_back(line); }
  void Clear();

 private:
  std::vector<std::string_view> lines_;
  std::vector<std::size_t> starts_;
};

// Groups lines into entries as they come. Lines blank after trimming are
// skipped; the others are taken as they stand. Which continuation keys follow
// which record key is left to the record parsers.
class RecordGrouper {
 public:
  enum LineRole { lrSkipped, lrStartsEntry, lrContinues };
  // The line's role, or rgUnknownKey / rgNoRecordOpen.
  Expected<LineRole, RecordTextResult> Take(std::string_view line);

 private:
  bool recordOpen_ = false;
};

// Groups the lines of a job text into entries (RecordGrouper); rgNoLines for
// no line at all.
Expected<void, RecordTextResult> GroupRecordLines(TextLines lines, RecordEntries& entries);

// Header values: the rest of the line from column 9 as it stands; rpShortLine
// for a line shorter than 9 bytes, rpWrongKey when its key is not "JOB"
// (JobLineValue) or "INST" (InstLineValue).
Expected<std::string, RecordParseResult> JobLineValue(std::string_view line);
Expected<std::string, RecordParseResult> InstLineValue(std::string_view line);

}  // namespace velmora
