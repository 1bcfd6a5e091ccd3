/*
 * Routes port and timer events through one state. Bytes from the port join pending_ and go to the
 * line taker or the request answerer, and each line taken or request answered re-arms the timer
 * with the idle time-out. Every ending passes through End, which idles the state, stops the timer,
 * drops pending bytes and closes the port; lines go to OnLinesReceived only after that.
 */
#include "transfer/transfer_session.h"

#include <cstddef>
#include <exception>
#include <utility>

namespace velmora {

TransferSession::TransferSession() {
  // A new TTimer is enabled at 1000 ms, and it must not run before a session starts.
  timer_.SetEnabled(false);
  timer_.OnTimer = [this] { TimeOut(); };
  port_.OnRxChar = [this](int count) { BytesArrived(count); };
  port_.OnLinkLost = [this](const std::string& reason) { PortLost(reason); };
}

SessionStarted TransferSession::StartReceive() {
  if (SessionStarted opened = OpenPort(); !opened) return opened;
  receivedLines_.clear();
  linesToSend_.clear();
  // The counter starts at 1, so after two lines it is 3, which ReceivedPointCount turns into 1
  // point.
  Begin(TransferState::Receiving, 1);
  return {};
}

SessionStarted TransferSession::StartSend(Lines linesToSend, WireText wireText) {
  if (SessionStarted opened = OpenPort(); !opened) return opened;
  // The lines of a receive that Stop ended go: this session's time-out hands
  // over nothing.
  receivedLines_.clear();
  linesToSend_ = std::move(linesToSend);
  wireText_ = std::move(wireText);
  Begin(TransferState::Sending, 0);
  return {};
}

bool TransferSession::HasWorkUnderWay() const {
  return (state_ == TransferState::Receiving && linesArrived_) || (state_ == TransferState::Sending && lineCounter_ > 0);
}

void TransferSession::Stop() { End(); }

void TransferSession::TimeOut() {
  End();
  // OnFinished is raised before the hand-over, so the port is already closed when the lines are
  // passed on.
  if (OnFinished) OnFinished();
  HandOverReceivedLines(false);
}

SessionStarted TransferSession::OpenPort() {
  try {
    port_.Open();
    return {};
  } catch (const std::exception& error) {
    return Unexpected{PortFault{error.what()}};
  }
}

void TransferSession::Begin(TransferState state, int lineCounter) {
  ClearPending();
  lineCounter_ = lineCounter;
  linesArrived_ = false;
  state_ = state;
  RestartTimer(timeouts_.start);
}

void TransferSession::End() {
  state_ = TransferState::Idle;
  timer_.SetEnabled(false);
  ClearPending();
  if (port_.Connected()) port_.Close();
}

void TransferSession::HandOverReceivedLines(bool cutShort) {
  // Clearing the flag before raising the event means one receive hands its lines over at most
  // once.
  if (!linesArrived_) return;
  linesArrived_ = false;
  if (OnLinesReceived) OnLinesReceived(receivedLines_, cutShort);
}

void TransferSession::BytesArrived(int count) {
  pending_ += port_.ReadStr(count);
  switch (state_) {
    case TransferState::Receiving:
      TakeLines();
      break;
    case TransferState::Sending:
      AnswerRequest();
      break;
    case TransferState::Idle:
      // Bytes that arrive with no session are dropped at once, so they cannot become the start of
      // the next session's data.
      ClearPending();
      break;
  }
}

void TransferSession::TakeLines() {
  const int taken = TakeReceivedLines(pending_, scan_, receivedLines_);
  if (taken > 0) {
    linesArrived_ = true;
    lineCounter_ += taken;
    RestartTimer(timeouts_.idle);
  }
  if (OnReceiveProgress) OnReceiveProgress(taken);
}

void TransferSession::AnswerRequest() {
  const SendAnswer answer = AnswerSendRequest(pending_, lineCounter_, static_cast<int>(linesToSend_.size()));
  // Bytes without a CR make no request, and the timer keeps running.
  if (answer.step == SendStep::None) return;
  RestartTimer(timeouts_.idle);
  if (answer.step == SendStep::Finished) {
    // The port stays open while Idle until the idle time-out runs TimeOut.
    state_ = TransferState::Idle;
    if (OnAllSent) OnAllSent();
  } else {
    port_.WriteStr(wireText_(linesToSend_.at(static_cast<std::size_t>(answer.line))));
    if (OnSendProgress) OnSendProgress(lineCounter_);
  }
}

// A send whose last request was answered has lost nothing; its time-out ends
// it as usual.
void TransferSession::PortLost(const std::string& reason) {
  if (state_ == TransferState::Idle) return;
  End();
  if (OnLinkLost) OnLinkLost(reason);
  // cutShort is true here, so the receiver may drop a last record that may be partial.
  HandOverReceivedLines(true);
}

void TransferSession::ClearPending() {
  pending_.clear();
  scan_ = ReceiveScan{};
}

void TransferSession::RestartTimer(int interval) {
  // The count restarts from zero with the new interval, whatever state the timer was in before.
  timer_.SetEnabled(false);
  timer_.SetInterval(interval);
  timer_.SetEnabled(true);
}

}  // namespace velmora
