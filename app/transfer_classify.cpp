/*
 * Sorts lines received over a transfer into codes, known points or records, loads them into the
 * working data and sets its data mode to match. Code lists are tried first, plain form before
 * colon form. Other text must pass IsRecordText. It becomes known points only when every line's
 * key is a point key, and records otherwise.
 */
#include "app/transfer_classify.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "records/code_texts.h"
#include "records/job_text.h"
#include "records/record_model.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

bool IsPointLine(std::string_view line) {
  // The key is the line's first kLineKeyColumns characters, trimmed, so a padded "SC " still
  // matches "SC".
  const std::string key = Trim(line.substr(0, kLineKeyColumns));
  return key == "SC" || key == "NEZ" || key == "ENZ";
}

ReceivedData LoadPoints(WorkingData& data, const Lines& lines) {
  TryLoadRecordText(data, lines);
  // Points are parsed as records and then converted, so the records are emptied afterwards and
  // only Coords holds the result.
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

}  // namespace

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
