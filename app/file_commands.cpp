#include "app/file_commands.h"

#include <filesystem>
#include <system_error>

#include "toolkit/core/safe_save.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// Runs the save dialog with `filter`; true, with the chosen name and filter
// index left in `saveDialog`, when the user chose a file.
bool RunSaveDialog(FileDialogOptions& saveDialog, std::string_view filter) {
  saveDialog.filter = filter;
  saveDialog.defaultExt = "txt";
  const FileDialogResult chosen = Dialogs().SaveFile(saveDialog);
  if (!chosen.accepted) return false;
  saveDialog.fileName = chosen.fileName;
  saveDialog.filterIndex = chosen.filterIndex;
  return true;
}

// Asks `if_overwrite` when `path` exists; true when it may be written.
bool MayWrite(const std::string& path) {
  std::error_code error;
  return !std::filesystem::exists(path, error) || Ask(TextKey::if_overwrite_desc) == AnswerConfirm;
}

void SaveWith(WorkingData& data, FileDialogOptions& saveDialog, const SaveTypes& types,
              const FormatSettings& settings) {
  if (!RunSaveDialog(saveDialog, UiText(types.filterKey))) return;
  saveDialog.fileName = SavedFileName(types, saveDialog.filterIndex, saveDialog.fileName);
  if (!MayWrite(saveDialog.fileName)) return;
  std::string text;
  const FormatResult written =
      WriteSaveEntry(data, text, types, saveDialog.filterIndex, saveDialog.fileName, settings);
  ShowFormatResult(written);
  if (written.done) StoreSavedText(saveDialog.fileName, text);
}

}  // namespace

void ShowFormatResult(const FormatResult& result) {
  if (!result.detail.empty()) Dialogs().MessageBox(result.detail, "Error", MessageButtons::Ok);
  if (result.notice) ShowNotice(*result.notice);
}

void SaveJob(WorkingData& data, FileDialogOptions& saveDialog, const FormatSettings& settings) {
  SaveWith(data, saveDialog, kJobSaveTypes, settings);
}

void SaveCoords(WorkingData& data, FileDialogOptions& saveDialog, const FormatSettings& settings) {
  if (data.Coords.empty()) return ShowNotice(TextKey::no_data_to_save);
  SaveWith(data, saveDialog, kCoordSaveTypes, settings);
}

void SaveCodes(WorkingData& data, FileDialogOptions& saveDialog, const FormatSettings& settings) {
  if (data.Codes.empty()) return ShowNotice(TextKey::no_data_to_save);
  SaveWith(data, saveDialog, kCodeSaveTypes, settings);
}

bool ChooseSaveFile(FileDialogOptions& saveDialog, std::string_view filter) {
  return RunSaveDialog(saveDialog, filter) && MayWrite(saveDialog.fileName);
}

bool StoreSavedText(const std::string& path, std::string_view text) {
  std::string error;
  if (SaveFileBytes(path, text, error)) return true;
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
