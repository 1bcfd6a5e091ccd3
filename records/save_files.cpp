#include "records/save_files.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "records/code_texts.h"
#include "records/comma_job.h"
#include "records/dxf_points.h"
#include "records/gts7_job.h"
#include "records/job_text.h"
#include "records/point_texts.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

// Answers whether `lines` are to be stored.
using SaveWriter = bool (*)(WorkingData& data, Lines& lines, int filterIndex, const std::string& fileName);
using PointsWriter = void (*)(const WorkingData& data, Lines& lines);

void SaveWith(WorkingData& data, FileDialogOptions& saveDialog, std::string_view filterKey, SaveWriter writer) {
  if (!ChooseSaveFile(saveDialog, UiText(filterKey))) return;
  data.Memo1.clear();
  if (writer(data, data.Memo1, saveDialog.filterIndex, saveDialog.fileName))
    StoreSavedLines(saveDialog.fileName, data.Memo1);
}

void WriteCassPoints(const WorkingData& data, Lines& lines) { WriteCoordText(data, lines, CassCoordText); }
void WriteGts7Points(const WorkingData& data, Lines& lines) { WriteCoordText(data, lines, Gts7CoordText); }

// The known points the records carry exist only while `writer` runs; the
// points held before (none while records are held) are put back.
void WriteRecordsAsPoints(WorkingData& data, Lines& lines, PointsWriter writer) {
  std::vector<coord_item> held;
  held.swap(data.Coords);
  data.RecordsToCoords();
  writer(data, lines);
  data.Coords = std::move(held);
}

bool FillCoordSave(WorkingData& data, Lines& lines, int filterIndex, const std::string&) {
  switch (filterIndex) {
    case 1:
    case 3:
    case 4: WriteCassPoints(data, lines); return true;
    case 2: WriteDxfPoints(data, lines); return true;
    case 5: WriteGts7Points(data, lines); return true;
    default: return false;
  }
}

bool FillCodeSave(WorkingData& data, Lines& lines, int, const std::string&) {
  WriteCodeList(data, lines);
  return true;
}

}  // namespace

void SaveJob(WorkingData& data, FileDialogOptions& saveDialog) {
  SaveWith(data, saveDialog, "SAVE_JOB_FILTER", FillJobSave);
}

void SaveCoords(WorkingData& data, FileDialogOptions& saveDialog) {
  if (data.Coords.empty()) return ShowNotice("no_data_to_save");
  SaveWith(data, saveDialog, "SAVE_COORD_FILTER", FillCoordSave);
}

void SaveCodes(WorkingData& data, FileDialogOptions& saveDialog) {
  if (data.Codes.empty()) return ShowNotice("no_data_to_save");
  SaveWith(data, saveDialog, "SAVE_CODE_FILTER", FillCodeSave);
}

bool FillJobSave(WorkingData& data, Lines& lines, int filterIndex, const std::string& fileName) {
  switch (filterIndex) {
    case 1:
    case 2: WriteCommaJob(data, lines); return true;
    case 3: WriteRecordsAsPoints(data, lines, WriteCassPoints); return true;
    case 4: WriteRecordsAsPoints(data, lines, WriteDxfPoints); return true;
    case 5: return ExportGts7Job(data, lines, fileName, gsObservations, true);
    case 6: return ExportGts7Job(data, lines, fileName, gsObservations, false);
    case 7: return ExportGts7Job(data, lines, fileName, gsAllData, false);
    case 8: WriteRecordsAsPoints(data, lines, WriteGts7Points); return true;
    case 9: WriteJobText(data, lines); return true;
    default: return false;
  }
}

bool ChooseSaveFile(FileDialogOptions& saveDialog, std::string_view filter) {
  saveDialog.filter = filter;
  saveDialog.defaultExt = "txt";
  const FileDialogResult chosen = Dialogs().SaveFile(saveDialog);
  if (!chosen.accepted) return false;
  saveDialog.fileName = chosen.fileName;
  saveDialog.filterIndex = chosen.filterIndex;
  std::error_code error;
  return !std::filesystem::exists(chosen.fileName, error) || AskQuestion("if_overwrite") == AnswerConfirm;
}

bool StoreSavedLines(const std::string& path, const Lines& lines) {
  std::string error;
  if (SaveLines(path, lines, error)) return true;
  Dialogs().ShowText(error);
  return false;
}

}  // namespace velmora
