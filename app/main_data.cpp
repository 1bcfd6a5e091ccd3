// The main window's thin members over its working data and the record layer.

#include "app/file_commands.h"
#include "app/main_window.h"
#include "records/job_text.h"
#include "records/open_binary_data.h"
#include "records/open_text_data.h"
#include "toolkit/core/settings_source.h"

namespace velmora {
FormatSettings MainWindow::CurrentFormatSettings() const {
  // Settings are rebuilt from the current settings on every call, so each open or save sees the
  // latest values.
  return FormatSettingsFrom(CurrentSettings(), *edition_.records);
}

void MainWindow::ClearRecords() {
  Data.ClearRecords();
  // An emptied job gives its memory back at once.
  Data.Records.shrink_to_fit();
  // If the record view is up, the text view is shown first so the window is not left without a
  // visible view.
  if (recordView.Visible()) textView.Show();
  HideRecordText();
}
void MainWindow::ClearCoords() {
  Data.ClearCoords();
  Data.Coords.shrink_to_fit();
}
// Codes keep their capacity, unlike records and points.
void MainWindow::ClearCodes() { Data.ClearCodes(); }
bool MainWindow::IsGridModified() const { return Data.IsGridModified(); }
void MainWindow::SetGridModified() { Data.SetGridModified(); }
void MainWindow::ClearGridModified() { Data.ClearGridModified(); }
void MainWindow::RecordsToCoords() { Data.RecordsToCoords(); }

// The qualified name calls the free function, not this member, which has the same name.
bool MainWindow::TryLoadRecordText(const Lines& lines) { return velmora::TryLoadRecordText(Data, lines); }

FormatDone MainWindow::OpenTextData(const std::string& path) {
  return OpenTextFile(Data, path, path, *edition_.records, CurrentFormatSettings());
}
// Qualified for the same reason; the binary reader takes no edition or settings.
FormatDone MainWindow::OpenBinaryData(const std::string& path) { return velmora::OpenBinaryData(Data, path); }
// Each save passes the window's persistent dialog state, so the chosen name and filter index
// survive between saves.
void MainWindow::SaveJob() { velmora::SaveJob(Data, saveOptions, CurrentFormatSettings()); }
void MainWindow::SaveCoords() { velmora::SaveCoords(Data, saveOptions, CurrentFormatSettings()); }
void MainWindow::SaveCodes() { velmora::SaveCodes(Data, saveOptions, CurrentFormatSettings()); }

}  // namespace velmora
