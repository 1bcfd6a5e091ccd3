// The Open, Save, Points and Codes commands.

#include "app/file_commands.h"
#include "app/main_window.h"
#include "records/open_file_kind.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

void MainWindow::OpenButtonClick() {
  // The filter is reset on every press from the current UI text, so a language change is picked
  // up.
  openDialog.Filter = UiText(TextKey::OPEN_FILTER);
  if (!openDialog.Execute()) return;
  const std::string path = openDialog.FileName;
  // Sniffing decides the reader; a sniff fault stops before any read and leaves the data and view
  // as they were.
  const Expected<FileKind, SniffFault> kind = SniffFileKind(path);
  if (!kind) return Dialogs().ShowText(SniffFaultText(kind.error()));
  const FormatDone opened = *kind == fkBinary ? OpenBinaryData(path) : OpenTextData(path);
  if (!opened) {
    // The file changed between the sniff and the read.
    if (opened.error().kind == FormatFault::Kind::Unreadable)
      return Dialogs().ShowText(SniffFaultText(SniffFault::ReadError));
    // Any other fault is shown, but control still falls through to rebuild the view from whatever
    // Data now holds.
    ShowFormatFault(opened.error());
  }
  // Runs after a success and after a non-Unreadable format fault alike, and it ends the start-up
  // help in both cases.
  SetUpDataView();
  FillDataView();
  EndHelpOnStart();
}

void MainWindow::SaveButtonClick() {
  // This clears the proposed name before the dialog opens.
  if (edition_.saveForgetsLastName) saveOptions.fileName.clear();
  switch (Data.DataMode) {
    case dmRecords:
      // Nothing to save only when both the text view and the parsed records are empty.
      if (textView.Lines().Count() == 0 && Data.Records.empty()) {
        ShowNotice(TextKey::no_data_to_save);
      } else if (Data.Records.empty()) {
        // Text shown without parsed records is saved line by line under a fixed txt filter,
        // bypassing the format writers.
        if (ChooseSaveFile(saveOptions, "*.txt|*.txt"))
          StoreSavedLines(saveOptions.fileName, textView.Lines().ToVector());
      } else {
        SaveJob();
      }
      break;
    case dmCoords:
      SaveCoords();
      break;
    case dmCodes:
      SaveCodes();
      break;
    default:
      break;
  }
}

void MainWindow::PointsButtonClick() {
  switch (Data.DataMode) {
    case dmRecords:
      if (Data.Records.empty()) break;
      // Any answer other than confirm leaves the records untouched.
      if (Ask(TextKey::if_job_to_coord_desc) != AnswerConfirm) return;
      ClearCoords();
      RecordsToCoords();
      // The records held no points; the mode stays at records with the records kept.
      if (Data.Coords.empty()) {
        ShowNotice(TextKey::job_have_no_coord);
        return;
      }
      // The converted points are shown for a look first; a second press edits.
      Data.DataMode = dmCoords;
      ClearRecords();
      SetUpDataView();
      FillDataView();
      return;
    case dmCoords:
      // A press while already showing points only turns editing on.
      SetEditing(true);
      return;
    case dmCodes:
      // The question is asked only when codes exist; cancel keeps both mode and codes.
      if (!Data.Codes.empty() && Ask(TextKey::if_change_record_mode_desc) == AnswerCancel) return;
      ClearCodes();
      break;
    case dmCoords3:
      // The Coords3 data is asked about but not cleared on the switch.
      if (!Data.Coords3.empty() && Ask(TextKey::if_change_record_mode_desc) == AnswerCancel) return;
      break;
    default:
      // Any other mode ignores the button.
      return;
  }
  // The dmCodes and dmCoords3 cases reach here; the view is set up for points but not refilled.
  Data.DataMode = dmCoords;
  SetEditing(true);
  SetUpDataView();
}

void MainWindow::CodesButtonClick() {
  // Switching to codes discards records and points, but only after the user agrees.
  if (!Data.Records.empty() || !Data.Coords.empty()) {
    if (Ask(TextKey::if_change_record_mode_desc) == AnswerCancel) return;
    ClearRecords();
    ClearCoords();
  }
  Data.DataMode = dmCodes;
  SetEditing(true);
  SetUpDataView();
  FillDataView();
}

}  // namespace velmora
