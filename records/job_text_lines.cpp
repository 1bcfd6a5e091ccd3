/*
 * Splits job-text lines into a key and trimmed comma fields, builds lines from a key and its
 * fields, and groups a text's lines into entries. RecordGrouper decides each line's role from its
 * key kind. GroupRecordLines stores the lines as views in RecordEntries, with one entry per record
 * start or one-line record. Header values are taken from column 9 unchanged.
 */
#include "records/job_text_lines.h"

#include "records/record_model.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

bool IsBlankLine(std::string_view line) { return TrimView(line).empty(); }

Expected<std::string, RecordParseResult> HeaderLineValue(std::string_view line, std::string_view key) {
  // A line of exactly 8 bytes has a key but no value, and still counts as too short.
  if (line.size() <= kLineKeyColumns) return Unexpected{rpShortLine};
  if (LineKey(line) != key) return Unexpected{rpWrongKey};
  return std::string(line.substr(kLineKeyColumns));
}

// A field of `text` from `start` to `end`, trimmed.
std::string_view TrimmedField(std::string_view text, std::size_t start, std::size_t end) {
  return TrimView(text.substr(start, end - start));
}

}  // namespace

std::size_t SplitAtDelimiter(std::string_view text, char delimiter, RecordTokens& pieces) {
  // Fields are a few bytes long: a plain scan beats a library search each.
  std::size_t count = 1;
  std::size_t start = 0;
  // Example: " a, b,," gives "a", "b", "" and "" and answers 4. Pieces past RecordTokens::kKept
  // are counted only.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != delimiter) continue;
    pieces.push_back(TrimmedField(text, start, i));
    start = i + 1;
    ++count;
  }
  // The last piece runs to the end of the text, so a trailing delimiter gives an empty final
  // piece.
  pieces.push_back(TrimmedField(text, start, text.size()));
  return count;
}

std::size_t SplitCommaFields(std::string_view text, RecordTokens& pieces) {
  return SplitAtDelimiter(text, ',', pieces);
}

RecordParsed SplitRecordLine(std::string_view line, RecordTokens& tokens) {
  if (line.size() <= kLineKeyColumns) return Unexpected{rpShortLine};
  tokens.push_back(LineKey(line));
  SplitCommaFields(line.substr(kLineKeyColumns), tokens);
  return {};
}

RecordParsed SplitRecordFields(std::span<const std::string_view> lines, RecordTokens& tokens) {
  for (std::string_view line : lines) {
    // When a line fails, the tokens of the lines before it stay appended.
    if (RecordParsed split = SplitRecordLine(line, tokens); !split) return split;
  }
  return {};
}

void TrimLines(std::span<std::string> lines) {
  for (std::string& line : lines)
    if (TrimView(line).size() != line.size()) line = Trim(line);
}

std::string RecordLine(std::string_view key, std::initializer_list<std::string_view> fields) {
  std::string line;
  AppendRecordLine(line, key, fields);
  return line;
}

void AppendRecordLine(std::string& text, std::string_view key, std::initializer_list<std::string_view> fields) {
  text.append(key);
  // A key longer than 8 columns is neither padded nor cut.
  if (key.size() < kLineKeyColumns) text.append(kLineKeyColumns - key.size(), ' ');
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) text += ',';
    text += field;
    first = false;
  }
}

std::span<const std::string_view> RecordEntries::operator[](std::size_t entry) const {
  const std::size_t begin = starts_[entry];
  // An entry runs to the next entry's start, and the last one runs to the end of the lines;
  // `entry` must be below size().
  const std::size_t end = entry + 1 < starts_.size() ? starts_[entry + 1] : lines_.size();
  return std::span<const std::string_view>(lines_.data() + begin, end - begin);
}

void RecordEntries::Clear() {
  lines_.clear();
  starts_.clear();
}

Expected<RecordGrouper::LineRole, RecordTextResult> RecordGrouper::Take(std::string_view line) {
  if (IsBlankLine(line)) return lrSkipped;
  const JobTextKeyKind kind = KindOfJobTextKey(LineKey(line));
  // A one-line record closes any open record, so a continuation line after it is refused.
  if (kind == jkOneLine || kind == jkRecordStart) {
    recordOpen_ = kind == jkRecordStart;
    return lrStartsEntry;
  }
  if (kind == jkNone) return Unexpected{rgUnknownKey};
  if (!recordOpen_) return Unexpected{rgNoRecordOpen};
  return lrContinues;
}

Expected<void, RecordTextResult> GroupRecordLines(TextLines lines, RecordEntries& entries) {
  entries.Clear();
  if (lines.empty()) return Unexpected{rgNoLines};
  RecordGrouper grouper;
  for (std::string_view line : lines) {
    const Expected<RecordGrouper::LineRole, RecordTextResult> role = grouper.Take(line);
    if (!role) return Unexpected{role.error()};
    if (*role == RecordGrouper::lrSkipped) continue;
    // No record is open at first, so the first kept line always starts an entry and every stored
    // line belongs to one. On failure, the entries keep the lines grouped so far.
    if (*role == RecordGrouper::lrStartsEntry) entries.StartEntry();
    entries.AddLine(line);
  }
  return {};
}

Expected<std::string, RecordParseResult> JobLineValue(std::string_view line) { return HeaderLineValue(line, "JOB"); }

Expected<std::string, RecordParseResult> InstLineValue(std::string_view line) {
  return HeaderLineValue(line, "INST");
}

}  // namespace velmora
