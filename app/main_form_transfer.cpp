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
void LockForSession(TForm1& form) {
  form.OpenBtn.SetEnabled(false);
  form.SaveBtn.SetEnabled(false);
  form.StopBtn.SetEnabled(true);
  form.ComportSettingGroup.SetEnabled(false);
  form.FileControlGroup.SetEnabled(false);
}

bool NoPortChosen(const TForm1& form) {
#ifdef VELMORA_TRANSFER_EDITION
  (void)form;
  return false;
#else
  return form.ComComboBox7.Text().empty();
#endif
}

bool NothingToSend(const WorkingData& data) {
#ifdef VELMORA_TRANSFER_EDITION
  return data.Coords.empty() && data.Codes.empty();
#else
  return data.Coords.empty() && data.Codes.empty() && data.RoadRows.empty();
#endif
}

// The code cells of the grid as it is shown, committed or not.
void PrepareCodeLines(const TStringGrid& grid, Lines& lines) {
  for (int row = 1; row < grid.RowCount(); ++row) {
    std::string code = grid.Cells(1, row);
    if (!code.empty()) lines.push_back(std::move(code));
  }
}

#ifndef VELMORA_TRANSFER_EDITION
void PrepareRoadLines(const TStringGrid& grid, Lines& lines) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.RowCount(); ++row) {
    cells.clear();
    for (int col = 1; col < grid.ColCount(); ++col) cells.push_back(grid.Cells(col, row));
    lines.push_back(RoadRowUploadLine(cells));
  }
}
#endif

}  // namespace

void TForm1::ReceiveBtnClick() {
  if (NoPortChosen(*this)) {
    MainShow(no_comport);
    return;
  }
  if (!Data.Records.empty() || !Data.Coords.empty()) {
    if (MainAsk(if_change_record_mode) != AnswerConfirm) return;
    ClearRecords();
    ClearCoords();
    InitDataShowView();
    RefleshDataShowView();
  }
  try {
    ComPort1.Open();
    RxBuffer.clear();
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
#ifndef VELMORA_TRANSFER_EDITION
    HelpOnStart = false;
#endif
  } catch (const std::exception&) {
    SetActivity(*this, MainText(port_setting_error));
  }
}

void TForm1::SendBtnClick() {
  if (NoPortChosen(*this)) {
    MainShow(no_comport);
    return;
  }
  if (NothingToSend(Data)) {
    MainShow(upload_empty_file);
    return;
  }
  try {
    ComPort1.Open();
    RxBuffer.clear();
    LineCounter = 0;
    Data.Memo1.clear();
    // Lines of a receive that Stop ended are gone with Memo1; the time-out of
    // this session must not load the lines it sends.
    ClearDataReceived();
    Timer1.SetInterval(kSessionStartTimeout);
    Timer1.SetEnabled(true);
    switch (Data.DataMode) {
      case dmCoords:
        BuildCoordUploadLines(Data.Memo1);
        break;
      case dmCodes:
        PrepareCodeLines(StrGrid, Data.Memo1);
        break;
#ifndef VELMORA_TRANSFER_EDITION
      case dmPhiRows:
      case dmSecRows:
      case dmPviRows:
      case dmStations:
        PrepareRoadLines(StrGrid, Data.Memo1);
        break;
#endif
      default:
        // Measurement records are receive-only; points with extra values are
        // not sent.
        break;
    }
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
  SendBtn.SetEnabled(Data.DataMode != dmRecords);
  ReceiveBtn.SetEnabled(Data.DataMode == dmRecords || Data.DataMode == dmCoords);
  RxBuffer.clear();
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
      RxBuffer.clear();
      break;
  }
}

void TForm1::OnReceiveText() {
  const int taken = TakeReceivedLines(RxBuffer, Data.Memo1);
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
  StopBtnClick();
  SetActivity(*this, MainText(operation_is_complete));
  Timer1.SetEnabled(false);
  ReceiveBtn.SetEnabled(true);
  SendBtn.SetEnabled(true);
  if (!IsDataReceived()) return;
  if (LoadReceivedLines(Data, Data.Memo1) == ReceivedData::NoValidData) MainShow(file_no_valid_data);
  InitDataShowView();
  RefleshDataShowView();
  ClearDataReceived();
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
#ifndef VELMORA_TRANSFER_EDITION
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
#endif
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
