#pragma once
// One serial transfer session with the instrument at a time, received or
// sent: the session owns the port, the idle timer, the bytes read and not yet
// consumed, the line counter and the lines, and drives the protocol of
// transfer_lines.h over them. It knows nothing of the window: it is given the
// lines to send, hands over the lines it received, and reports through its
// On... events, which are raised on the event loop's thread.
//
// Silence ends a session: its start time-out after its start, then its idle
// time-out after each line taken or request answered (the protocol's
// kSessionStartTimeout and kSessionIdleTimeout unless set otherwise). A send
// whose last request was answered is idle but keeps the port open until then.

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/core/expected.h"
#include "toolkit/core/line_file.h"
#include "toolkit/serial/com_port.h"
#include "toolkit/ui/timer.h"
#include "transfer/transfer_lines.h"

namespace velmora {

enum class TransferState { Idle, Receiving, Sending };

// How long silence may last before it ends a session, in ms.
struct SessionTimeouts {
  int start = kSessionStartTimeout;  // until the first line or request
  int idle = kSessionIdleTimeout;    // after each line taken or request answered
};

// The bytes that answer a request with a prepared line.
using WireText = std::function<std::string(std::string_view line)>;

// Why no session started: the port did not open, for the device's own
// reason, in no language of the user's.
struct PortFault {
  std::string reason;
};
using SessionStarted = Expected<void, PortFault>;

class TransferSession {
 public:
  TransferSession();
  TransferSession(const TransferSession&) = delete;
  TransferSession& operator=(const TransferSession&) = delete;

  // The port selectors bind to it; a session opens and closes it.
  TComPort& Port() { return port_; }
  const TComPort& Port() const { return port_; }
  const TTimer& IdleTimer() const { return timer_; }
  TransferState State() const { return state_; }
  // Received: lines taken, counted from 1. Sending: lines sent.
  int LineCounter() const { return lineCounter_; }
  // The lines the current or last receive session took.
  const Lines& ReceivedLines() const { return receivedLines_; }
  // Bytes read from the port and not yet consumed.
  const std::string& PendingBytes() const { return pending_; }
  // The session under way has taken a line (receiving) or sent one (sending):
  // starting it over would drop those lines or send them twice.
  bool HasWorkUnderWay() const;

  // The time-outs kept to from the next time the timer is armed on.
  void SetTimeouts(SessionTimeouts timeouts) { timeouts_ = timeouts; }

  // Opens the port and starts taking lines, or answers why the port did not
  // open.
  SessionStarted StartReceive();
  // Opens the port and answers each request with the wire text of the next of
  // `linesToSend`, or answers why the port did not open.
  SessionStarted StartSend(Lines linesToSend, WireText wireText);
  // Ends the session at once and closes the port; what was received stays
  // where it is and is not handed over.
  void Stop();
  // What the idle timer does when it runs out: the session ends, OnFinished
  // is raised, and then the lines received, if any, go to OnLinesReceived.
  void TimeOut();

  // Bytes arrived while receiving; `linesTaken` of them (0 or more) completed
  // lines, which LineCounter() now counts.
  std::function<void(int linesTaken)> OnReceiveProgress;
  // A request was answered with a line; LineCounter() lines have gone.
  std::function<void(int linesSent)> OnSendProgress;
  // The request after the last line: everything has been sent.
  std::function<void()> OnAllSent;
  // Silence ended the session; the port is closed.
  std::function<void()> OnFinished;
  // The port lost its peer during a session, for `reason`; the session has
  // ended. Then the lines received, if any, go to OnLinesReceived.
  std::function<void(const std::string& reason)> OnLinkLost;
  // The lines of a receive session that took any, once it has ended.
  // `cutShort` when a lost link ended it: its last record may lack its later
  // lines.
  std::function<void(const Lines& lines, bool cutShort)> OnLinesReceived;

 private:
  SessionStarted OpenPort();
  void Begin(TransferState state, int lineCounter);
  void End();
  void HandOverReceivedLines(bool cutShort);
  void BytesArrived(int count);
  void TakeLines();
  void AnswerRequest();
  void PortLost(const std::string& reason);
  void ClearPending();
  void RestartTimer(int interval);

  TComPort port_;
  TTimer timer_;
  SessionTimeouts timeouts_;
  TransferState state_ = TransferState::Idle;
  std::string pending_;
  ReceiveScan scan_;
  int lineCounter_ = 0;
  Lines receivedLines_;
  // At least one line arrived in the current receive session.
  bool linesArrived_ = false;
  Lines linesToSend_;
  WireText wireText_;
};

}  // namespace velmora
