/*
 * Save commands for the job, the known points and the codes. Each command names a writer. SaveWith
 * shows the save dialog through ChooseSaveFile, lets the writer fill a text according to the
 * chosen filter index, then stores it with StoreSavedText, which shows any failure in a dialog.
 * Nothing is written when the dialog is cancelled, when overwriting is declined, or when the
 * writer answers false.
 */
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
#include "toolkit/core/safe_save.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

// Answers whether `text` is to be stored.
using SaveWriter = bool (*)(WorkingData& data, std::string& text, int filterIndex, const std::string& fileName);

// The filter text is looked up by key, and the writer gets the index and file name the dialog
// returned.
void SaveWith(WorkingData& data, FileDialogOptions& saveDialog, std::string_view filterKey, SaveWriter writer) {
  if (!ChooseSaveFile(saveDialog, UiText(filterKey))) return;
  std::string text;
  if (writer(data, text, saveDialog.filterIndex, saveDialog.fileName)) StoreSavedText(saveDialog.fileName, text);
}

void WriteCassText(const WorkingData& data, std::string& text) { WriteCoordText(data, text, CassCoordText); }
void WriteGts7Text(const WorkingData& data, std::string& text) { WriteCoordText(data, text, Gts7CoordText); }
void WriteDxfText(const WorkingData& data, std::string& text) { WriteDxfPoints(data, text); }

// The known points the records carry exist only while `writer` runs; the
// points held before (none while records are held) are put back.
void WriteRecordsAsPoints(WorkingData& data, std::string& text, void (*writer)(const WorkingData&, std::string&)) {
  // The swap empties data.Coords before RecordsToCoords runs. Restoring afterwards discards the
  // points made from records.
  std::vector<coord_item> held;
  held.swap(data.Coords);
  data.RecordsToCoords();
  writer(data, text);
  data.Coords = std::move(held);
}

bool FillCoordSave(WorkingData& data, std::string& text, int filterIndex, const std::string&) {
  // The filter index is the 1-based position in the chosen filter list. Indexes 1, 3 and 4 all
  // write Cass text, and any unlisted index stores nothing.
  switch (filterIndex) {
    case 1:
    case 3:
    case 4: WriteCassText(data, text); return true;
    case 2: WriteDxfText(data, text); return true;
    case 5: WriteGts7Text(data, text); return true;
    default: return false;
  }
}

bool FillCodeSave(WorkingData& data, std::string& text, int, const std::string&) {
  WriteCodeList(data, text);
  return true;
}

}  // namespace

void SaveJob(WorkingData& data, FileDialogOptions& saveDialog) {
  SaveWith(data, saveDialog, "SAVE_JOB_FILTER", FillJobSave);
}

void SaveCoords(WorkingData& data, FileDialogOptions& saveDialog) {
  // With no points, a notice is shown and no dialog opens.
  if (data.Coords.empty()) return ShowNotice("no_data_to_save");
  SaveWith(data, saveDialog, "SAVE_COORD_FILTER", FillCoordSave);
}

void SaveCodes(WorkingData& data, FileDialogOptions& saveDialog) {
  if (data.Codes.empty()) return ShowNotice("no_data_to_save");
  SaveWith(data, saveDialog, "SAVE_CODE_FILTER", FillCodeSave);
}

bool FillJobSave(WorkingData& data, std::string& text, int filterIndex, const std::string& fileName) {
  switch (filterIndex) {
    case 1:
    case 2: WriteCommaJob(data, text); return true;
    case 3: WriteRecordsAsPoints(data, text, WriteCassText); return true;
    case 4: WriteRecordsAsPoints(data, text, WriteDxfText); return true;
    // The GTS-7 export may answer false, in which case nothing is stored.
    case 5: return ExportGts7Job(data, text, fileName, gsObservations, true);
    case 6: return ExportGts7Job(data, text, fileName, gsObservations, false);
    case 7: return ExportGts7Job(data, text, fileName, gsAllData, false);
    case 8: WriteRecordsAsPoints(data, text, WriteGts7Text); return true;
    case 9: WriteJobText(data, text); return true;
    default: return false;
  }
}

bool ChooseSaveFile(FileDialogOptions& saveDialog, std::string_view filter) {
  saveDialog.filter = filter;
  // The dialog's default extension is set to "txt".
  saveDialog.defaultExt = "txt";
  const FileDialogResult chosen = Dialogs().SaveFile(saveDialog);
  if (!chosen.accepted) return false;
  saveDialog.fileName = chosen.fileName;
  saveDialog.filterIndex = chosen.filterIndex;
  // The error_code form of exists does not throw; a failed check answers false, so no overwrite
  // question is asked.
  std::error_code error;
  return !std::filesystem::exists(chosen.fileName, error) || AskQuestion("if_overwrite") == AnswerConfirm;
}

bool StoreSavedText(const std::string& path, std::string_view text) {
  std::string error;
  if (SaveFileBytes(path, text, error)) return true;
  // The error text from SaveFileBytes is shown to the user, and false is returned.
  Dialogs().ShowText(error);
  return false;
}

bool StoreSavedLines(const std::string& path, const Lines& lines) {
  std::string error;
  if (SaveLines(path, lines, error)) return true;
  Dialogs().ShowText(error);
  return false;
}

}  // namespace velmora
