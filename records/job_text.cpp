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
JobTextAnswer LoadJobText(WorkingData& data, std::size_t lineCount, const Walk& walk, bool firstLineDecides) {
  RecordTextLoad load(firstLineDecides);
  load.Reserve(lineCount);
  if (!walk([&](std::string_view line) { return load.Take(line); })) return JobTextAnswer::kUnreadable;
  return load.Finish(data);
}

bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

}  // namespace

RecordTextLoad::RecordTextLoad(bool firstLineDecides) : firstLineDecides_(firstLineDecides) {
  loader_.emplace(records_, firstLineDecides_);
}

void RecordTextLoad::Restart() {
  records_.clear();
  loader_.emplace(records_, firstLineDecides_);
}

JobTextAnswer RecordTextLoad::Finish(WorkingData& data) {
  std::string jobName;
  std::string instName;
  const JobTextAnswer answer = loader_->Finish(jobName, instName);
  if (answer != JobTextAnswer::kOk) return answer;
  data.ClearRecordsCoordsAndCodes();
  data.JobName = std::move(jobName);
  data.InstName = std::move(instName);
  data.Records = std::move(records_);
  return answer;
}

std::string RecordTextAnswer(JobTextAnswer answer) {
  switch (answer) {
    case JobTextAnswer::kOk: return "OK";
    case JobTextAnswer::kTooShort: return "ERROR: 2 lines expected at least";
    case JobTextAnswer::kNoGrouping: return "ERROR: preprocess lines failed";
    default: return "ERROR: load record item failed";
  }
}

bool IsRecordText(TextLines lines) { return !lines.empty() && LooksLikeJobText(*lines.begin()); }

std::string LoadRecordText(WorkingData& data, TextLines lines) {
  const auto walk = [lines](const auto& take) {
    for (std::string_view line : lines)
      if (!take(line)) break;
    return true;
  };
  return RecordTextAnswer(LoadJobText(data, lines.Count(), walk, false));
}

bool TryLoadRecordText(WorkingData& data, TextLines lines) {
  return !lines.empty() && LoadRecordText(data, lines) == "OK";
}

JobTextFileResult TryLoadRecordFile(WorkingData& data, const std::string& path, std::string& error) {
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
  if (!ReadFileInLinePieces(path, count, error)) return jfUnreadable;
  const TextEncoding encoding = rule.Encoding();
  std::string whole;
  if (IsUtf16(encoding)) {
    if (!ReadFileBytes(path, whole, error)) return jfUnreadable;
    whole = TextToCodePage936(whole, encoding);
    lineCount = TextLines::OfText(whole).Count();
  }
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
    return ReadFileInLinePieces(path, takePiece, error);
  };
  switch (LoadJobText(data, lineCount, walk, true)) {
    case JobTextAnswer::kOk: return jfAccepted;
    case JobTextAnswer::kUnreadable: return jfUnreadable;
    default: return jfRefused;
  }
}

void FixupRecords(std::vector<SurveyRecord>& records) {
  const std::size_t count = records.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++kept) {
    const bool paired = i + 1 < count && PairRecords(records[i], records[i + 1]);
    if (kept != i) records[kept] = records[i];
    i += paired ? 2 : 1;
  }
  records.resize(kept);
}

void WriteJobText(const WorkingData& data, std::string& text) {
  constexpr std::size_t kBytesPerRecord = 80;
  text.reserve(text.size() + 64 + data.Records.size() * kBytesPerRecord);
  AppendRecordLine(text, "JOB", {data.JobName});
  text.append("\r\n");
  AppendRecordLine(text, "INST", {data.InstName});
  text.append("\r\n");
  for (const SurveyRecord& record : data.Records) AppendRecordText(record, FmtAngleSec, FmtLenMetre, text);
}

}  // namespace velmora
