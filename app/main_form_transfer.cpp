// The serial transfer sessions of the main window. The protocol itself (lines,
// requests, wire texts, classification) is plain code in app/transfer_*; the
// handlers here drive the port, the timer and the controls.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "app/main_texts.h"
#include "app/transfer_classify.h"
#include "app/transfer_lines.h"
#include "app/transfer_upload_lines.h"

namespace velmora {
namespace {

void SetActivity(TForm1& form, const std::string& text) { form.StatusBar1.Panels(0).SetText(text); }

void SetCount(TForm1& form, const std::string& text, int count) {
  form.StatusBar1.Panels(1).SetText(text + std::to_string(count));
}

void RestartTimer(TForm1& form, int interval) {
  form.Timer1.SetEnabled(false);
  form.Timer1.SetInterval(interval);
  form.Timer1.SetEnabled(true);
}

// The controls of a running session; Receive and Send set their own buttons.
// A language change would rewrite the session's texts, so it waits too.
void LockForSession(TForm1& form) {
  form.OpenBtn.SetEnabled(false);
  form.SaveBtn.SetEnabled(false);
  form.StopBtn.SetEnabled(true);
  form.ComportSettingGroup.SetEnabled(false);
  form.FileControlGroup.SetEnabled(false);
  form.EnableEditionControls(false);
}

void ClearRxBuffer(TForm1& form) {
  form.RxBuffer.clear();
  form.RxScan = ReceiveScan{};
}

// The views that have something to send: measurement records are
// receive-only and points with extra values are never sent.
bool ViewSends(int dataMode) { return dataMode != dmRecords && dataMode != dmCoords3; }

bool NoPortChosen(const TForm1& form) {
  return form.WindowEdition().sessionsWantAChosenPort && form.ComComboBox7.Text().empty();
}

// Only the full edition fills the road rows.
bool NothingToSend(const WorkingData& data) {
  return data.Coords.empty() && data.Codes.empty() && data.RoadRows.empty();
}

// The code cells of the grid as it is shown, committed or not.
void PrepareCodeLines(const TStringGrid& grid, Lines& lines) {
  for (int row = 1; row < grid.RowCount(); ++row) {
    std::string code = grid.Cells(1, row);
    if (!code.empty()) lines.push_back(std::move(code));
  }
}

void PrepareRoadLines(const TStringGrid& grid, Lines& lines) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.RowCount(); ++row) {
    cells.clear();
    for (int col = 1; col < grid.ColCount(); ++col) cells.push_back(grid.Cells(col, row));
    lines.push_back(RoadRowUploadLine(cells));
  }
}

// The lines the current view sends, one per request.
Lines PrepareUploadLines(TForm1& form) {
  Lines lines;
  switch (form.Data.DataMode) {
    case dmCoords:
      form.BuildCoordUploadLines(lines);
      break;
    case dmCodes:
      PrepareCodeLines(form.StrGrid, lines);
      break;
    case dmPhiRows:
    case dmSecRows:
    case dmPviRows:
    case dmStations:
      PrepareRoadLines(form.StrGrid, lines);
      break;
    default:
      break;
  }
  return lines;
}

// Ends a session as its time-out does: the port closes and both transfer
// buttons are offered again, Send only where the view has something to send.
void EndSession(TForm1& form) {
  form.StopBtnClick();
  form.Timer1.SetEnabled(false);
  form.ReceiveBtn.SetEnabled(true);
  form.SendBtn.SetEnabled(ViewSends(form.Data.DataMode));
}

// Loads the lines of the session that ended into the data set they make.
// When the link was lost, the last record may lack its later lines: the job
// then loads without it.
void LoadSessionLines(TForm1& form, bool linkLost) {
  if (!form.IsDataReceived()) return;
  const ReceivedData received =
      linkLost ? LoadCutShortLines(form.Data, form.Data.Memo1) : LoadReceivedLines(form.Data, form.Data.Memo1);
  if (received == ReceivedData::NoValidData) MainShow(file_no_valid_data);
  form.InitDataShowView();
  form.RefleshDataShowView();
  form.ClearDataReceived();
}

}  // namespace

void TForm1::ReceiveBtnClick() {
  if (NoPortChosen(*this)) {
    MainShow(no_comport);
    return;
  }
  const bool replacing = !Data.Records.empty() || !Data.Coords.empty();
  if (replacing && MainAsk(if_change_record_mode) != AnswerConfirm) return;
  try {
    ComPort1.Open();
    // Only a port that opened may cost the user the data held.
    if (replacing) {
      ClearRecords();
      ClearCoords();
      InitDataShowView();
      RefleshDataShowView();
    }
    ClearRxBuffer(*this);
    LockForSession(*this);
    SendBtn.SetEnabled(false);
    LineCounter = 1;
    Timer1.SetInterval(kSessionStartTimeout);
    Timer1.SetEnabled(true);
    Data.Memo1.clear();
    Memo2.clear();
    Data.TransferState = tsReceiving;
    ClearDataReceived();
    SetActivity(*this, MainText(receiving_data));
    SetCount(*this, MainText(receive_point_count), 0);
    EndHelpOnStart();
  } catch (const std::exception&) {
    SetActivity(*this, MainText(port_setting_error));
  }
}

void TForm1::SendBtnClick() {
  if (NoPortChosen(*this)) {
    MainShow(no_comport);
    return;
  }
  Lines lines;
  if (!NothingToSend(Data)) lines = PrepareUploadLines(*this);
  // A session with nothing to send would report a success that never was.
  if (lines.empty()) {
    MainShow(upload_empty_file);
    return;
  }
  try {
    ComPort1.Open();
    ClearRxBuffer(*this);
    LineCounter = 0;
    Data.Memo1 = std::move(lines);
    // Lines of a receive that Stop ended are gone with Memo1; the time-out of
    // this session must not load the lines it sends.
    ClearDataReceived();
    Timer1.SetInterval(kSessionStartTimeout);
    Timer1.SetEnabled(true);
    Data.TransferState = tsSending;
    LockForSession(*this);
    ReceiveBtn.SetEnabled(false);
    SetActivity(*this, MainText(sending_data));
    SetCount(*this, MainText(sent_point_count), 0);
  } catch (const std::exception&) {
    SetActivity(*this, MainText(port_setting_error));
  }
}

void TForm1::StopBtnClick() {
  Data.TransferState = tsIdle;
  Timer1.SetEnabled(false);
  ComportSettingGroup.SetEnabled(true);
  TransControlGroup.SetEnabled(true);
  FileControlGroup.SetEnabled(true);
  StopBtn.SetEnabled(false);
  OpenBtn.SetEnabled(true);
  SaveBtn.SetEnabled(true);
  SendBtn.SetEnabled(ViewSends(Data.DataMode));
  ReceiveBtn.SetEnabled(Data.DataMode == dmRecords || Data.DataMode == dmCoords);
  EnableEditionControls(true);
  ClearRxBuffer(*this);
  SetActivity(*this, MainText(stop_operation));
  if (ComPort1.Connected()) ComPort1.Close();
}

void TForm1::ComPort1RxChar(int count) {
  RxBuffer += ComPort1.ReadStr(count);
  switch (Data.TransferState) {
    case tsReceiving:
      OnReceiveText();
      break;
    case tsSending:
      OnSendRequest();
      break;
    default:
      ClearRxBuffer(*this);
      break;
  }
}

void TForm1::OnReceiveText() {
  const int taken = TakeReceivedLines(RxBuffer, RxScan, Data.Memo1);
  if (taken > 0) {
    SetDataReceived();
    LineCounter += taken;
    SetCount(*this, MainText(receive_point_count), ReceivedPointCount(LineCounter));
    RestartTimer(*this, kSessionIdleTimeout);
  }
  ReceiveBtn.SetEnabled(true);
}

void TForm1::OnSendRequest() {
  const SendAnswer answer = AnswerSendRequest(RxBuffer, LineCounter, static_cast<int>(Data.Memo1.size()));
  switch (answer.step) {
    case SendStep::None:
      return;
    case SendStep::Finished:
      SetActivity(*this, MainText(sent_successfully));
      Data.TransferState = tsIdle;
      break;
    case SendStep::SendLine:
      SendLine(answer.line);
      SetCount(*this, MainText(sent_point_count), LineCounter);
      break;
  }
  RestartTimer(*this, kSessionIdleTimeout);
}

void TForm1::Timer1Timer() {
  EndSession(*this);
  SetActivity(*this, MainText(operation_is_complete));
  LoadSessionLines(*this, false);
}

void TForm1::ComPort1LinkLost() {
  // A send whose last request was answered has lost nothing; its time-out
  // ends it as usual.
  if (Data.TransferState == tsIdle) return;
  EndSession(*this);
  MainShow(connection_lost);
  LoadSessionLines(*this, true);
}

void TForm1::BuildCoordUploadLines(Lines& lines) { velmora::BuildCoordUploadLines(Data.Coords, lines); }

void TForm1::SendLine(int index) {
  std::string text;
  switch (Data.DataMode) {
    case dmCoords:
      text = FormatCoordUploadLine(index);
      break;
    case dmCodes:
      text = FormatCodeUploadLine(index);
      break;
    case dmPhiRows:
      text = FormatPhiUploadLine(index);
      break;
    case dmSecRows:
      text = FormatSecUploadLine(index);
      break;
    case dmPviRows:
      text = FormatPviUploadLine(index);
      break;
    case dmStations:
      text = FormatStationUploadLine(index);
      break;
    default:
      return;
  }
  ComPort1.WriteStr(text);
}

std::string TForm1::FormatCoordUploadLine(int index) { return CoordUploadText(Data.Memo1.at(index)); }

std::string TForm1::FormatCodeUploadLine(int index) { return TrimmedUploadText(Data.Memo1.at(index)); }

std::string TForm1::FormatPhiUploadLine(int index) {
  return RoadRowUploadText(Data.Memo1.at(index), kPhiCommaPasses);
}

std::string TForm1::FormatSecUploadLine(int index) {
  return RoadRowUploadText(Data.Memo1.at(index), kSecCommaPasses);
}

std::string TForm1::FormatPviUploadLine(int index) {
  return RoadRowUploadText(Data.Memo1.at(index), kPviCommaPasses);
}

std::string TForm1::FormatStationUploadLine(int index) { return TrimmedUploadText(Data.Memo1.at(index)); }

}  // namespace velmora
