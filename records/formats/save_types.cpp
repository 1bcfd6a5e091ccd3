#include "records/formats/save_types.h"

#include <utility>
#include <vector>

#include "records/code_texts.h"
#include "records/comma_job.h"
#include "records/dxf_points.h"
#include "records/gts7_job.h"
#include "records/job_text.h"
#include "records/point_texts.h"

namespace velmora {
namespace {

FormatResult WriteComma(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteCommaJob(data, text, settings);
  return {};
}

FormatResult WriteCass(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteCoordText(data, text, CassCoordText, settings);
  return {};
}

FormatResult WriteGts7Points(const WorkingData& data, std::string& text, const std::string&,
                             const FormatSettings& settings) {
  WriteCoordText(data, text, Gts7CoordText, settings);
  return {};
}

FormatResult WriteDxf(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteDxfPoints(data, text, settings);
  return {};
}

template <int Selection, bool ReduceToHorizontal>
FormatResult WriteGts7(const WorkingData& data, std::string& text, const std::string& fileName,
                       const FormatSettings& settings) {
  return ExportGts7Job(data, text, fileName, Selection, ReduceToHorizontal, settings);
}

FormatResult WriteJob(const WorkingData& data, std::string& text, const std::string&, const FormatSettings&) {
  WriteJobText(data, text);
  return {};
}

FormatResult WriteCodes(const WorkingData& data, std::string& text, const std::string&, const FormatSettings&) {
  WriteCodeList(data, text);
  return {};
}

constexpr SaveEntry kJobEntries[] = {
    {WriteComma, false},
    {WriteComma, false},
    {WriteCass, true},
    {WriteDxf, true},
    {WriteGts7<gsObservations, true>, false},
    {WriteGts7<gsObservations, false>, false},
    {WriteGts7<gsAllData, false>, false},
    {WriteGts7Points, true},
    {WriteJob, false},
};

constexpr SaveEntry kCoordEntries[] = {
    {WriteCass, false}, {WriteDxf, false}, {WriteCass, false}, {WriteCass, false}, {WriteGts7Points, false},
};

constexpr SaveEntry kCodeEntries[] = {{WriteCodes, false}};

const SaveEntry* EntryAt(const SaveTypes& types, int filterIndex) {
  if (types.entries.size() == 1) return &types.entries.front();
  if (filterIndex < 1 || static_cast<std::size_t>(filterIndex) > types.entries.size()) return nullptr;
  return &types.entries[static_cast<std::size_t>(filterIndex) - 1];
}

// The known points the records carry exist only while `entry` writes; the
// points held before (none while records are held) are put back.
FormatResult WritePointsOfRecords(WorkingData& data, std::string& text, const SaveEntry& entry,
                                  const std::string& fileName, const FormatSettings& settings) {
  std::vector<coord_item> held;
  held.swap(data.Coords);
  data.RecordsToCoords();
  FormatResult result = entry.write(data, text, fileName, settings);
  data.Coords = std::move(held);
  return result;
}

}  // namespace

constinit const SaveTypes kJobSaveTypes{"SAVE_JOB_FILTER", kJobEntries};
constinit const SaveTypes kCoordSaveTypes{"SAVE_COORD_FILTER", kCoordEntries};
constinit const SaveTypes kCodeSaveTypes{"SAVE_CODE_FILTER", kCodeEntries};

FormatResult WriteSaveEntry(WorkingData& data, std::string& text, const SaveTypes& types, int filterIndex,
                            const std::string& fileName, const FormatSettings& settings) {
  const SaveEntry* entry = EntryAt(types, filterIndex);
  if (!entry) return FormatResult::Refused({});
  if (entry->pointsOfRecords) return WritePointsOfRecords(data, text, *entry, fileName, settings);
  return entry->write(data, text, fileName, settings);
}

}  // namespace velmora
