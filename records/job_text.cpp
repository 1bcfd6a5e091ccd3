/*
 * Moves job text into and out of the working data. RecordTextLoad owns the record vector and a
 * JobTextLoader bound to it. LoadJobText feeds it every line through a walk function, which
 * LoadRecordText builds over lines in memory and TryLoadRecordFile builds over a file read in
 * pieces. Only RecordTextLoad::Finish writes the working data, and only after the loader accepts
 * the text; FixupRecords joins split records and WriteJobText writes them back.
 */
#include "records/job_text.h"

#include "records/job_text_lines.h"
#include "records/job_text_loader.h"
#include "records/job_text_records.h"
#include "toolkit/core/text_encoding.h"

namespace velmora {
namespace {

// `walk(take)` hands every line of the text to `take` in order until it
// answers false, and answers whether the text could be read.
template <class Walk>
Expected<void, JobTextAnswer> LoadJobText(WorkingData& data, std::size_t lineCount, const Walk& walk,
                                          bool firstLineDecides) {
  // The line count bounds the record count, so after this reserve records_ never reallocates
  // during the load.
  RecordTextLoad load(firstLineDecides);
  load.Reserve(lineCount);
  // A walk that fails leaves the loader unfinished and `data` untouched.
  if (!walk([&](std::string_view line) { return load.Take(line); })) return Unexpected{JobTextAnswer::kUnreadable};
  return load.Finish(data);
}

bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

}  // namespace

RecordTextLoad::RecordTextLoad(bool firstLineDecides) : firstLineDecides_(firstLineDecides) {
  // The loader holds a reference to records_, which is why copying is deleted; emplace builds it
  // in place in the optional.
  loader_.emplace(records_, firstLineDecides_);
}

void RecordTextLoad::Restart() {
  records_.clear();
  loader_.emplace(records_, firstLineDecides_);
}

Expected<void, JobTextAnswer> RecordTextLoad::Finish(WorkingData& data) {
  Expected<JobTextHeader, JobTextAnswer> header = loader_->Finish();
  if (!header) return Unexpected{header.error()};
  // Cleared only once the header is known to be good, so a refused text leaves every field as it
  // was.
  data.ClearRecordsCoordsAndCodes();
  data.JobName = std::move(header->jobName);
  data.InstName = std::move(header->instName);
  data.Records = std::move(records_);
  return {};
}

bool IsRecordText(TextLines lines) { return !lines.empty() && LooksLikeJobText(*lines.begin()); }

Expected<void, JobTextAnswer> LoadRecordText(WorkingData& data, TextLines lines) {
  const auto walk = [lines](const auto& take) {
    for (std::string_view line : lines)
      if (!take(line)) break;
    // A walk over lines in memory cannot fail, so only the loader's own answer can refuse the
    // text.
    return true;
  };
  return LoadJobText(data, lines.Count(), walk, false);
}

bool TryLoadRecordText(WorkingData& data, TextLines lines) {
  return !lines.empty() && LoadRecordText(data, lines).has_value();
}

Expected<bool, FileFault> TryLoadRecordFile(WorkingData& data, const std::string& path) {
  // The file is read twice in pieces: to count its lines and learn its
  // encoding, then to load them. Pieces end at line-feed bytes, so no UTF-8
  // character is cut between two of them; UTF-16 code units can be, so a
  // UTF-16 file is read whole instead.
  std::size_t lineCount = 0;
  TextEncodingRule rule;
  const auto count = [&](std::string_view piece) {
    lineCount += TextLines::OfText(piece).Count();
    rule.Take(piece);
    return true;
  };
  if (const FileDone counted = ReadFileInLinePieces(path, count); !counted) return Unexpected{counted.error()};
  const TextEncoding encoding = rule.Encoding();
  std::string whole;
  // A UTF-16 file is converted whole to code page 936 and its lines are counted again, since the
  // first pass counted its raw bytes.
  if (IsUtf16(encoding)) {
    const Expected<std::string, FileFault> bytes = ReadFileBytes(path);
    if (!bytes) return Unexpected{bytes.error()};
    whole = TextToCodePage936(*bytes, encoding);
    lineCount = TextLines::OfText(whole).Count();
  }
  std::optional<FileFault> unreadable;
  const auto walk = [&](const auto& take) {
    const auto takeLines = [&](std::string_view piece) {
      for (std::string_view line : TextLines::OfText(piece))
        if (!take(line)) return false;
      return true;
    };
    if (IsUtf16(encoding)) {
      takeLines(whole);
      return true;
    }
    const auto takePiece = [&](std::string_view piece) {
      if (encoding == TextEncoding::CodePage936) return takeLines(piece);
      return takeLines(TextToCodePage936(piece, encoding));
    };
    const FileDone read = ReadFileInLinePieces(path, takePiece);
    if (!read) unreadable = read.error();
    return read.has_value();
  };
  const Expected<void, JobTextAnswer> loaded = LoadJobText(data, lineCount, walk, true);
  // A read fault wins over the loader's answer, so a partly read file is reported neither as
  // loaded nor as refused.
  if (unreadable) return Unexpected{*unreadable};
  return loaded.has_value();
}

void FixupRecords(std::vector<SurveyRecord>& records) {
  const std::size_t count = records.size();
  std::size_t kept = 0;
  // Compacts in place, with kept trailing i and a pair using two slots. Example: SC a without
  // observation, then SD a, then STA b; these pair at 0 and STA b is copied to slot 1, leaving two
  // records. A merged record is not tried against the record after it.
  for (std::size_t i = 0; i < count; ++kept) {
    const bool paired = i + 1 < count && PairRecords(records[i], records[i + 1]);
    if (kept != i) records[kept] = records[i];
    i += paired ? 2 : 1;
  }
  records.resize(kept);
}

void WriteJobText(const WorkingData& data, std::string& text) {
  constexpr std::size_t kBytesPerRecord = 80;
  // 64 bytes for the header plus an estimate of 80 per record; this is only a reservation, and
  // going past it does no harm.
  text.reserve(text.size() + 64 + data.Records.size() * kBytesPerRecord);
  // Header lines are not trimmed, unlike the record lines that AppendRecordText writes.
  AppendRecordLine(text, "JOB", {data.JobName});
  text.append("\r\n");
  AppendRecordLine(text, "INST", {data.InstName});
  text.append("\r\n");
  for (const SurveyRecord& record : data.Records) AppendRecordText(record, FmtAngleSec, FmtLenMetre, text);
}

}  // namespace velmora
