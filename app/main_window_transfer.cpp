// The serial transfer sessions of the main window: the buttons start and stop
// the session that Transfer runs, and the window shows what it reports.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "toolkit/core/ui_texts.h"
#include "transfer/transfer_classify.h"
#include "transfer/transfer_lines.h"
#include "transfer/transfer_upload_lines.h"

namespace velmora {
namespace {

void SetActivity(MainWindow& form, const std::string& text) { form.statusBar.Panels(0).SetText(text); }

void SetCount(MainWindow& form, const std::string& text, int count) {
  form.statusBar.Panels(1).SetText(text + std::to_string(count));
}

// The port did not open: the device's reason is in no language of the
// user's, so the status bar tells it in the user's own.
void ShowPortFault(MainWindow& form) { SetActivity(form, UiText(TextKey::port_setting_error)); }

// The controls of a running session; Receive and Send set their own buttons.
// A language change would rewrite the session's texts, so it waits too.
void LockForSession(MainWindow& form) {
  form.openButton.SetEnabled(false);
  form.saveButton.SetEnabled(false);
  form.stopButton.SetEnabled(true);
  form.portGroup.SetEnabled(false);
  form.fileGroup.SetEnabled(false);
  form.EnableEditionControls(false);
}

// The views that have something to send: measurement records are
// receive-only and points with extra values are never sent.
bool ViewSends(int dataMode) { return dataMode != dmRecords && dataMode != dmCoords3; }

// A session of `state` that has work under way starts over only when the
// user answers `question` with yes; any other may start at once.
bool MayStartOver(const TransferSession& session, TransferState state, TextKey question) {
  return session.State() != state || !session.HasWorkUnderWay() || Ask(question) == AnswerConfirm;
}

bool NoPortChosen(const MainWindow& form) {
  return form.WindowEdition().sessionsWantAChosenPort && form.portSelector.Text().empty();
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
Lines PrepareUploadLines(MainWindow& form) {
  Lines lines;
  switch (form.Data.DataMode) {
    case dmCoords:
      BuildCoordUploadLines(form.Data.Coords, lines);
      break;
    case dmCodes:
      PrepareCodeLines(form.dataGrid, lines);
      break;
    case dmPhiRows:
    case dmSecRows:
    case dmPviRows:
    case dmStations:
      PrepareRoadLines(form.dataGrid, lines);
      break;
    default:
      break;
  }
  return lines;
}

}  // namespace

void MainWindow::BindTransferEvents() {
  Transfer.OnReceiveProgress = [this](int linesTaken) { ShowReceiveProgress(linesTaken); };
  Transfer.OnSendProgress = [this](int linesSent) { SetCount(*this, UiText(TextKey::sent_point_count), linesSent); };
  Transfer.OnAllSent = [this] { SetActivity(*this, UiText(TextKey::sent_successfully)); };
  Transfer.OnFinished = [this] {
    ShowSessionEnded();
    SetActivity(*this, UiText(TextKey::operation_is_complete));
  };
  // The port's reason is the device's own, in no language of the user's.
  Transfer.OnLinkLost = [this](const std::string&) {
    ShowSessionEnded();
    ShowNotice(TextKey::connection_lost);
  };
  Transfer.OnLinesReceived = [this](const Lines& lines, bool cutShort) { LoadReceivedSession(lines, cutShort); };
}

void MainWindow::ReceiveButtonClick() {
  if (NoPortChosen(*this)) {
    ShowNotice(TextKey::no_comport);
    return;
  }
  if (!MayStartOver(Transfer, TransferState::Receiving, TextKey::if_restart_receive_desc)) return;
  // Held data is looked at after that question: the session may have ended
  // and loaded what it took while the question was up.
  const bool replacing = !Data.Records.empty() || !Data.Coords.empty();
  if (replacing && Ask(TextKey::if_change_record_mode_desc) != AnswerConfirm) return;
  // Only a port that opened may cost the user the data held.
  if (!Transfer.StartReceive()) return ShowPortFault(*this);
  if (replacing) {
    ClearRecords();
    ClearCoords();
    SetUpDataView();
    FillDataView();
  }
  LockForSession(*this);
  sendButton.SetEnabled(false);
  SetActivity(*this, UiText(TextKey::receiving_data));
  SetCount(*this, UiText(TextKey::receive_point_count), 0);
  EndHelpOnStart();
}

void MainWindow::SendButtonClick() {
  if (NoPortChosen(*this)) {
    ShowNotice(TextKey::no_comport);
    return;
  }
  if (!MayStartOver(Transfer, TransferState::Sending, TextKey::if_restart_send_desc)) return;
  Lines lines;
  if (!NothingToSend(Data)) lines = PrepareUploadLines(*this);
  // A session with nothing to send would report a success that never was.
  if (lines.empty()) {
    ShowNotice(TextKey::upload_empty_file);
    return;
  }
  const int dataMode = Data.DataMode;
  if (!Transfer.StartSend(std::move(lines), [dataMode](std::string_view line) { return UploadText(dataMode, line); }))
    return ShowPortFault(*this);
  LockForSession(*this);
  receiveButton.SetEnabled(false);
  SetActivity(*this, UiText(TextKey::sending_data));
  SetCount(*this, UiText(TextKey::sent_point_count), 0);
}

void MainWindow::StopButtonClick() {
  Transfer.Stop();
  ShowSessionStopped();
}

void MainWindow::ShowSessionStopped() {
  portGroup.SetEnabled(true);
  transferGroup.SetEnabled(true);
  fileGroup.SetEnabled(true);
  stopButton.SetEnabled(false);
  openButton.SetEnabled(true);
  saveButton.SetEnabled(true);
  sendButton.SetEnabled(ViewSends(Data.DataMode));
  receiveButton.SetEnabled(Data.DataMode == dmRecords || Data.DataMode == dmCoords);
  EnableEditionControls(true);
  SetActivity(*this, UiText(TextKey::stop_operation));
}

void MainWindow::ShowSessionEnded() {
  ShowSessionStopped();
  receiveButton.SetEnabled(true);
  sendButton.SetEnabled(ViewSends(Data.DataMode));
}

void MainWindow::ShowReceiveProgress(int linesTaken) {
  if (linesTaken > 0) SetCount(*this, UiText(TextKey::receive_point_count), ReceivedPointCount(Transfer.LineCounter()));
  receiveButton.SetEnabled(true);
}

// When the link was lost, the last record may lack its later lines: the job
// then loads without it.
void MainWindow::LoadReceivedSession(const Lines& lines, bool cutShort) {
  const ReceivedData received = cutShort ? LoadCutShortLines(Data, lines) : LoadReceivedLines(Data, lines);
  if (received == ReceivedData::NoValidData) ShowNotice(TextKey::file_no_valid_data);
  SetUpDataView();
  FillDataView();
}

}  // namespace velmora
