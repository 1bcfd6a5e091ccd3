/*
 * Classifies the lines of a finished receive and loads them into WorkingData. The code-list
 * readers are tried first. Job text then loads as records, and those records become Coords when
 * every line is a point line. LoadCutShortLines loads once more without the last record when the
 * first load finds job text with no valid data.
 */
#include "transfer/transfer_classify.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/code_texts.h"
#include "records/job_text.h"
#include "records/job_text_lines.h"
#include "records/record_model.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

bool IsPointLine(std::string_view line) {
  const std::string key = Trim(line.substr(0, kLineKeyColumns));
  return key == "SC" || key == "NEZ" || key == "ENZ";
}

ReceivedData LoadPoints(WorkingData& data, const Lines& lines) {
  TryLoadRecordText(data, lines);
  // Points are read as records and converted, and the records are then cleared, so only Coords
  // holds the result.
  data.ClearCoords();
  data.RecordsToCoords();
  data.ClearRecords();
  data.DataMode = dmCoords;
  return data.Coords.empty() ? ReceivedData::NoValidData : ReceivedData::Points;
}

ReceivedData LoadRecords(WorkingData& data, const Lines& lines) {
  TryLoadRecordText(data, lines);
  data.DataMode = dmRecords;
  return data.Records.empty() ? ReceivedData::NoValidData : ReceivedData::Records;
}

// The lines without those of the last record: its entry's lines and the
// blank lines after them. Empty when there is no record to drop.
Lines WithoutLastRecord(const Lines& lines) {
  RecordEntries entries;
  // With fewer than two records, nothing would remain once the last is dropped, so no reload is
  // tried.
  if (!GroupRecordLines(lines, entries) || entries.size() < 2) return {};
  std::size_t recordLines = entries[entries.size() - 1].size();
  std::size_t kept = lines.size();
  // Walks back from the end counting only non-blank lines, so trailing blanks go with the record:
  // a last record of 2 lines followed by 1 blank line drops 3 lines.
  while (kept > 0 && recordLines > 0) {
    if (!Trim(lines[--kept]).empty()) --recordLines;
  }
  return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
}

}  // namespace

ReceivedData LoadCutShortLines(WorkingData& data, const Lines& lines) {
  const ReceivedData received = LoadReceivedLines(data, lines);
  if (received != ReceivedData::NoValidData) return received;
  const Lines whole = WithoutLastRecord(lines);
  return whole.empty() ? received : LoadReceivedLines(data, whole);
}

ReceivedData LoadReceivedLines(WorkingData& data, const Lines& lines) {
  if (LoadPlainCodeList(data, lines) || LoadColonCodeList(data, lines)) {
    data.DataMode = dmCodes;
    return ReceivedData::Codes;
  }
  if (!IsRecordText(lines)) return ReceivedData::Ignored;
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return IsPointLine(line); }))
    return LoadPoints(data, lines);
  return LoadRecords(data, lines);
}

}  // namespace velmora
