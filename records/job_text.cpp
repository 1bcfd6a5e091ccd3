#include "records/job_text.h"

#include "records/job_text_lines.h"
#include "records/job_text_records.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// Names read as PointNameText reads them; "NONAME" never pairs.
bool SamePoint(const char (&a)[kFieldSize], const char (&b)[kFieldSize]) {
  const std::string_view nameA = FieldText(a);
  return !nameA.empty() && nameA != "NONAME" && nameA == FieldText(b);
}

bool TakeObservation(record_item& record, const record_item& next) {
  if (record.type != rtSc || record.sc.has_hvd != 0 || next.type != rtSd) return false;
  if (!SamePoint(record.sc.name, next.sd.name)) return false;
  record.sc.h = next.sd.h;
  record.sc.v = next.sd.v;
  record.sc.slope_dist = next.sd.slope_dist;
  record.sc.has_hvd = 1;
  return true;
}

bool TakeBacksightCoordinates(record_item& record, const record_item& next) {
  if (record.type != rtBs || record.bs.has_coords != 0 || next.type != rtSc) return false;
  if (!SamePoint(record.bs.name, next.sc.name) || FieldText(next.sc.code) != "BSS") return false;
  record.bs.n = next.sc.n;
  record.bs.e = next.sc.e;
  record.bs.z = next.sc.z;
  record.bs.has_coords = 1;
  return true;
}

bool HasTwoLines(TextLines lines) {
  auto line = lines.begin();
  return line != lines.end() && ++line != lines.end();
}

// What the loader needs to know before it parses: how many entries the text
// groups into, and the first line of the first two (the header candidates).
struct JobTextOutline {
  std::size_t entries = 0;
  std::string_view firstLines[2];
};

int OutlineJobText(TextLines lines, JobTextOutline& outline) {
  RecordGrouper grouper;
  for (std::string_view line : lines) {
    RecordGrouper::LineRole role = RecordGrouper::lrSkipped;
    if (const int result = grouper.Take(line, role); result != rgOk) return result;
    if (role != RecordGrouper::lrStartsEntry) continue;
    if (outline.entries < 2) outline.firstLines[outline.entries] = line;
    ++outline.entries;
  }
  return rgOk;
}

// Parses the entries from `firstRecord` on into `records`, each into a fresh
// record; false at the first that does not parse. The text has been outlined,
// so it groups without failure.
bool ParseEntries(TextLines lines, std::size_t firstRecord, std::vector<record_item>& records) {
  std::vector<std::string_view> entry;
  std::size_t index = 0;
  auto parseEntry = [&] {
    if (entry.empty() || index++ < firstRecord) return true;
    records.push_back(ZeroedRecord());
    return ParseRecordFixedUnits(entry, records.back()) == rpOk;
  };
  RecordGrouper grouper;
  for (std::string_view line : lines) {
    RecordGrouper::LineRole role = RecordGrouper::lrSkipped;
    grouper.Take(line, role);
    if (role == RecordGrouper::lrSkipped) continue;
    if (role == RecordGrouper::lrStartsEntry) {
      if (!parseEntry()) return false;
      entry.clear();
    }
    entry.push_back(line);
  }
  return parseEntry();
}

}  // namespace

bool IsRecordText(TextLines lines) {
  const auto first = lines.begin();
  if (first == lines.end() || TrimView(*first).size() <= kLineKeyColumns) return false;
  const std::string_view key = TrimView(first->substr(0, kLineKeyColumns));
  return key == "JOB" || key.find(',') == std::string_view::npos;
}

std::string LoadRecordText(WorkingData& data, TextLines lines) {
  if (!HasTwoLines(lines)) return "ERROR: 2 lines expected at least";
  JobTextOutline outline;
  if (OutlineJobText(lines, outline) != rgOk) return "ERROR: preprocess lines failed";

  std::string jobName;
  std::string instName;
  std::size_t firstRecord = 2;
  if (outline.entries < 2 || JobLineValue(outline.firstLines[0], jobName) != 0 ||
      InstLineValue(outline.firstLines[1], instName) != 0) {
    jobName = "NONAME";
    instName = "UNKNOW";
    firstRecord = 0;
  }

  std::vector<record_item> records;
  records.reserve(outline.entries - firstRecord);
  if (!ParseEntries(lines, firstRecord, records)) return "ERROR: load record item failed";

  data.ClearRecordsCoordsAndCodes();
  data.JobName = std::move(jobName);
  data.InstName = std::move(instName);
  data.Records = std::move(records);
  FixupRecords(data.Records);
  return "OK";
}

bool TryLoadRecordText(WorkingData& data, TextLines lines) {
  return !lines.empty() && LoadRecordText(data, lines) == "OK";
}

void FixupRecords(std::vector<record_item>& records) {
  const std::size_t count = records.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++kept) {
    const bool paired = i + 1 < count && (TakeObservation(records[i], records[i + 1]) ||
                                          TakeBacksightCoordinates(records[i], records[i + 1]));
    if (kept != i) records[kept] = records[i];
    i += paired ? 2 : 1;
  }
  records.resize(kept);
}

void WriteJobText(const WorkingData& data, Lines& lines) {
  lines.reserve(lines.size() + 2 + data.Records.size() * 3);
  lines.push_back(RecordLine("JOB", {data.JobName}));
  lines.push_back(RecordLine("INST", {data.InstName}));
  for (const record_item& record : data.Records) {
    const std::size_t first = lines.size();
    AppendRecordLines(record, FmtAngleSec, FmtLenMetre, lines);
    TrimLines(std::span(lines).subspan(first));
  }
}

}  // namespace velmora
