/*
 * Maps each save dialog filter list to its writers. SaveEntryAt turns the dialog's 1-based filter
 * index into an entry. SavedFileName adds the entry's saved extension to the name. WriteSaveEntry
 * calls the entry's writer. For point formats in the job list, WriteSaveEntry first turns the
 * records into known points, and puts the earlier points back after the writer returns.
 */
#include "records/formats/save_types.h"

#include <utility>
#include <vector>

#include "records/formats/cass_points_file.h"
#include "records/formats/comma_job_file.h"
#include "records/formats/dxf_points_file.h"
#include "records/formats/gts7_job_file.h"
#include "records/formats/gts7_points_file.h"
#include "records/formats/job_text_file.h"
#include "records/formats/plain_code_list_file.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// Entries follow the job filter list's order, entry 1 first; the point formats are flagged to
// write the points carried by the records.
constexpr SaveEntry kJobEntries[] = {
    {&kCommaJobFile, false},      {&kCommaJobFile, false},      {&kCassPointsFile, true},
    {&kDxfPointsFile, true},      {&kGts7JobWithHdFile, false}, {&kGts7JobWithSdFile, false},
    {&kGts7JobAllDataFile, false}, {&kGts7PointsFile, true},     {&kJobTextFile, false},
};

// Coordinate entries write data.Coords directly, so none is flagged.
constexpr SaveEntry kCoordEntries[] = {
    {&kCassPointsFile, false}, {&kDxfPointsFile, false},  {&kCassPointsFile, false},
    {&kCassPointsFile, false}, {&kGts7PointsFile, false},
};

constexpr SaveEntry kCodeEntries[] = {{&kPlainCodeListFile, false}};

// The known points the records carry exist only while `format` writes; the
// points held before (none while records are held) are put back.
FormatDone WritePointsOfRecords(WorkingData& data, std::string& text, const FileFormat& format,
                                const std::string& fileName, const FormatSettings& settings) {
  // The swap empties data.Coords before RecordsToCoords fills it, so the writer sees only the
  // points from the records. Those points are discarded when the held ones are moved back.
  std::vector<CoordinatePoint> held;
  held.swap(data.Coords);
  data.RecordsToCoords();
  FormatDone result = format.write(data, text, fileName, settings);
  data.Coords = std::move(held);
  return result;
}

}  // namespace

constinit const SaveTypes kJobSaveTypes{TextKey::SAVE_JOB_FILTER, kJobEntries};
constinit const SaveTypes kCoordSaveTypes{TextKey::SAVE_COORD_FILTER, kCoordEntries};
constinit const SaveTypes kCodeSaveTypes{TextKey::SAVE_CODE_FILTER, kCodeEntries};

const SaveEntry* SaveEntryAt(const SaveTypes& types, int filterIndex) {
  // A one-entry list answers any index, even 0 or a negative one. Otherwise index 3 gives
  // entries[2], and an index past the end gives nullptr.
  if (types.entries.size() == 1) return &types.entries.front();
  if (filterIndex < 1 || static_cast<std::size_t>(filterIndex) > types.entries.size()) return nullptr;
  return &types.entries[static_cast<std::size_t>(filterIndex) - 1];
}

std::string SavedFileName(const SaveTypes& types, int filterIndex, const std::string& fileName) {
  const SaveEntry* entry = SaveEntryAt(types, filterIndex);
  const std::string_view extension = entry ? entry->format->savedExtension : std::string_view{};
  // The name is lower-cased because savedExtension is lower case. An empty extension, or an index
  // without an entry, leaves the name unchanged.
  if (extension.empty() || LowerCase(fileName).ends_with(extension)) return fileName;
  return fileName + std::string(extension);
}

FormatDone WriteSaveEntry(WorkingData& data, std::string& text, const SaveTypes& types, int filterIndex,
                          const std::string& fileName, const FormatSettings& settings) {
  const SaveEntry* entry = SaveEntryAt(types, filterIndex);
  if (!entry) return Refused(FormatFault::Kind::NoWriter);
  // Entries flagged pointsOfRecords write through the swap in WritePointsOfRecords; every other
  // entry writes data as it stands.
  if (entry->pointsOfRecords) return WritePointsOfRecords(data, text, *entry->format, fileName, settings);
  return entry->format->write(data, text, fileName, settings);
}

}  // namespace velmora
