/*
 * Runs every save command and the two save steps that callers can use on their own. SaveJob,
 * SaveCoords and SaveCodes each hand one set of save types to SaveWith. SaveWith runs the save
 * dialog, fixes the chosen name for the chosen filter, asks before overwriting, has the chosen
 * writer build the whole text in one string, and only then stores it. The caller's
 * FileDialogOptions is updated in place. All three store entry points report failure through
 * Stored.
 */
#include "app/file_commands.h"

#include <filesystem>
#include <system_error>

#include "toolkit/core/file_failure.h"
#include "toolkit/core/safe_save.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// Runs the save dialog with `filter`; true, with the chosen name and filter
// index left in `saveDialog`, when the user chose a file.
bool RunSaveDialog(FileDialogOptions& saveDialog, std::string_view filter) {
  // Filter and default extension are set on every run, so an earlier caller's filter never carries
  // over into this dialog.
  saveDialog.filter = filter;
  saveDialog.defaultExt = "txt";
  const FileDialogResult chosen = Dialogs().SaveFile(saveDialog);
  // On cancel, fileName and filterIndex keep their values from the previous accepted run.
  if (!chosen.accepted) return false;
  saveDialog.fileName = chosen.fileName;
  saveDialog.filterIndex = chosen.filterIndex;
  return true;
}

// Asks `if_overwrite` when `path` exists; true when it may be written.
bool MayWrite(const std::string& path) {
  // The error_code overload does not throw and answers false when the check itself fails, so such
  // a path is written without the question.
  std::error_code error;
  return !std::filesystem::exists(path, error) || Ask(TextKey::if_overwrite_desc) == AnswerConfirm;
}

void SaveWith(WorkingData& data, FileDialogOptions& saveDialog, const SaveTypes& types,
              const FormatSettings& settings) {
  if (!RunSaveDialog(saveDialog, UiText(types.filterKey))) return;
  // The name is adjusted before MayWrite, so the overwrite question concerns the file that will
  // really be written.
  saveDialog.fileName = SavedFileName(types, saveDialog.filterIndex, saveDialog.fileName);
  if (!MayWrite(saveDialog.fileName)) return;
  std::string text;
  // The text is built fully before any store, so a writer's refusal returns with the file on disk
  // untouched.
  const FormatDone written = WriteSaveEntry(data, text, types, saveDialog.filterIndex, saveDialog.fileName, settings);
  if (!written) return ShowFormatFault(written.error());
  StoreSavedText(saveDialog.fileName, text);
}

// Shows why a store failed; true when it did not.
bool Stored(const FileDone& saved) {
  // The failure reason is shown here, so callers only need the bool.
  if (!saved) Dialogs().ShowText(SaveFailureText(saved.error()));
  return saved.has_value();
}

}  // namespace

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
  return Stored(SaveFileBytes(path, text));
}

bool StoreSavedLines(const std::string& path, const Lines& lines) { return Stored(SaveLines(path, lines)); }

}  // namespace velmora
