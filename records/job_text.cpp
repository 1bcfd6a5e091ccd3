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

}  // namespace

bool IsRecordText(const Lines& lines) {
  if (lines.empty() || Trim(lines[0]).size() <= kLineKeyColumns) return false;
  const std::string key = Trim(std::string_view(lines[0]).substr(0, kLineKeyColumns));
  return key == "JOB" || key.find(',') == std::string::npos;
}

std::string LoadRecordText(WorkingData& data, const Lines& lines) {
  if (lines.size() < 2) return "ERROR: 2 lines expected at least";
  RecordEntries entries;
  if (GroupRecordLines(lines, entries) != rgOk) return "ERROR: preprocess lines failed";

  std::string jobName;
  std::string instName;
  std::size_t firstRecord = 2;
  if (entries.size() < 2 || JobLineValue(entries[0][0], jobName) != 0 ||
      InstLineValue(entries[1][0], instName) != 0) {
    jobName = "NONAME";
    instName = "UNKNOW";
    firstRecord = 0;
  }

  std::vector<record_item> records;
  records.reserve(entries.size() - firstRecord);
  for (std::size_t i = firstRecord; i < entries.size(); ++i) {
    record_item record = ZeroedRecord();
    if (ParseRecordFixedUnits(entries[i], record) != rpOk) return "ERROR: load record item failed";
    records.push_back(record);
  }

  data.ClearRecordsCoordsAndCodes();
  data.JobName = std::move(jobName);
  data.InstName = std::move(instName);
  data.Records = std::move(records);
  FixupRecords(data.Records);
  return "OK";
}

bool TryLoadRecordText(WorkingData& data, const Lines& lines) {
  return !lines.empty() && LoadRecordText(data, lines) == "OK";
}

void FixupRecords(std::vector<record_item>& records) {
  const std::size_t count = records.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++kept) {
    record_item record = records[i];
    const bool paired = i + 1 < count && (TakeObservation(record, records[i + 1]) ||
                                          TakeBacksightCoordinates(record, records[i + 1]));
    records[kept] = record;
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
