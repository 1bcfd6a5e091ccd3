// The main window's thin members over its working data and the record layer.

#include <optional>

#include "app/file_commands.h"
#include "app/main_form.h"
#include "records/job_text.h"
#include "records/open_binary_data.h"
#include "records/open_error_texts.h"
#include "records/open_file_kind.h"
#include "records/open_text_data.h"
#include "toolkit/core/settings_source.h"

namespace velmora {
FormatSettings TForm1::CurrentFormatSettings() const {
  return FormatSettingsFrom(CurrentSettings(), *edition_.records);
}

void TForm1::ClearRecords() {
  Data.ClearRecords();
  // An emptied job gives its memory back at once.
  Data.Records.shrink_to_fit();
  if (RecordText.Visible()) MeasText.Show();
  HideRecordText();
}
void TForm1::ClearCoords() {
  Data.ClearCoords();
  Data.Coords.shrink_to_fit();
}
void TForm1::ClearCodes() { Data.ClearCodes(); }
bool TForm1::IsGridModified() const { return Data.IsGridModified(); }
void TForm1::SetGridModified() { Data.SetGridModified(); }
void TForm1::ClearGridModified() { Data.ClearGridModified(); }
void TForm1::RecordsToCoords() { Data.RecordsToCoords(); }

bool TForm1::IsRecordText(const Lines& lines) const { return velmora::IsRecordText(lines); }
std::string TForm1::LoadRecordText(const Lines& lines) { return velmora::LoadRecordText(Data, lines); }
bool TForm1::TryLoadRecordText(const Lines& lines) { return velmora::TryLoadRecordText(Data, lines); }

int TForm1::SniffFileKind(const std::string& path) const { return velmora::SniffFileKind(path); }

bool TForm1::OpenTextData(const std::string& path) {
  const std::optional<FormatResult> opened =
      OpenTextFile(Data, path, path, *edition_.records, CurrentFormatSettings());
  if (!opened) return false;
  ShowFormatResult(*opened);
  return true;
}
void TForm1::OpenBinaryData(const std::string& path) { ShowFormatResult(velmora::OpenBinaryData(Data, path)); }
std::string TForm1::OpenErrorText(int kind) const { return velmora::OpenErrorText(kind); }
void TForm1::SaveJob() { velmora::SaveJob(Data, SaveDialog1, CurrentFormatSettings()); }
void TForm1::SaveCoords() { velmora::SaveCoords(Data, SaveDialog1, CurrentFormatSettings()); }
void TForm1::SaveCodes() { velmora::SaveCodes(Data, SaveDialog1, CurrentFormatSettings()); }

}  // namespace velmora
