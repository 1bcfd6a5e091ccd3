// The transfer session without a window, over a pseudo-terminal with the
// instrument simulated byte for byte: what it reports, in which order, and
// what it hands over. The session keeps to time-outs that no test waits out,
// and they are run by calling TimeOut once the timer is armed.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/instrument_simulator.h"
#include "tests/serial/pty_pair.h"
#include "tests/transfer/session_clock.h"
#include "tests/ui/run_until.h"
#include "toolkit/core/line_file.h"
#include "transfer/transfer_lines.h"
#include "transfer/transfer_session.h"

namespace velmora {
namespace {

using Events = std::vector<std::string>;

// Bytes may reach the session in more receive events than they were written
// in; those that complete no line report no lines.
Events WithoutEmptyProgress(Events events) {
  // Report turns OnReceiveProgress(0) with the port connected into "progress 0 (open)". Erasing
  // every such entry keeps the comparison independent of how the pseudo-terminal splits a write:
  // "SC ...\r\nENZ     2" may arrive in two reads, where one takes a line and the other takes
  // none.
  std::erase(events, "progress 0 (open)");
  return events;
}

// Each session callback goes through Report into events, so a test checks the whole sequence as
// one list of strings. The members are built in declaration order: pty, then the instrument on it,
// then the session. The constructor body can therefore point the port at the pty's slave path.
class TransferSessionTest : public testing::Test {
 protected:
  TransferSessionTest() {
    session.Port().SetPort(pty.SlavePath());
    // With the hour-long test time-outs, no timer fires during a test. A test ends a wait only by
    // calling TimeOut itself.
    session.SetTimeouts(test::kTestTimeouts);
    session.OnReceiveProgress = [this](int taken) { Report("progress " + std::to_string(taken)); };
    session.OnSendProgress = [this](int sent) { Report("sent " + std::to_string(sent)); };
    session.OnAllSent = [this] { Report("all sent"); };
    session.OnFinished = [this] { Report("finished"); };
    // The reason text is never compared. Only whether it is empty is kept, as "lost" or "lost
    // without a reason".
    session.OnLinkLost = [this](const std::string& reason) {
      Report(reason.empty() ? "lost without a reason" : "lost");
    };
    // handedOver holds only the latest handed-over lines. The event name tells whether the session
    // was cut short.
    session.OnLinesReceived = [this](const Lines& lines, bool cutShort) {
      handedOver = lines;
      Report(cutShort ? "lines cut short" : "lines");
    };
  }

  // The suffix records the port state at the moment of each callback. A bare "finished", for
  // example, means the port was already closed when OnFinished ran.
  void Report(std::string event) {
    // Every event comes while the port is as the session leaves it.
    event += session.Port().Connected() ? " (open)" : "";
    events.push_back(std::move(event));
  }

  // A stopped timer whose interval happens to match counts as not armed. The two test lengths
  // differ, so the interval shows which time-out is running.
  bool TimerArmed(int interval) const {
    return session.IdleTimer().Enabled() && session.IdleTimer().Interval() == interval;
  }

  // This builds the failure text for a wait, e.g. "2 lines taken, events: [progress 1 (open)]
  // [progress 1 (open)]".
  std::string Shown() const {
    std::string shown = std::to_string(session.ReceivedLines().size()) + " lines taken, events:";
    for (const std::string& event : events) shown += " [" + event + "]";
    return shown;
  }
  // Shown is passed as a lambda, so the snapshot of the session is taken when RunUntil asks for
  // it, not when the wait begins.
  template <class Done>
  ::testing::AssertionResult WaitFor(Done done, std::string_view waitedFor) {
    return test::RunUntil(done, waitedFor, [&] { return Shown(); });
  }

  test::PtyPair pty;
  test::InstrumentSimulator instrument{pty};
  TransferSession session;
  Events events;
  Lines handedOver;
};

TEST_F(TransferSessionTest, ReceiveReportsEachEventAndHandsTheLinesOverAfterItsEnd) {
  EXPECT_EQ(session.State(), TransferState::Idle);
  EXPECT_FALSE(session.IdleTimer().Enabled());
  ASSERT_TRUE(session.StartReceive());
  EXPECT_EQ(session.State(), TransferState::Receiving);
  // Right after the start, the start time-out is armed, not the idle one. The line counter stands
  // at 1 before any line is taken.
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.start));
  EXPECT_EQ(session.LineCounter(), 1);

  instrument.Write("SC      P1,1.5,KERB\r\nENZ     2");
  // Waiting on the pending bytes proves that the first line was cut at "\r\n" and the rest is held
  // back.
  ASSERT_TRUE(WaitFor([&] { return session.PendingBytes() == "ENZ     2"; }, "the first line taken"));
  // This completes the held bytes: "ENZ     2" + "00,100,5" becomes the second line "ENZ
  // 200,100,5". The counter moves to 3 and the idle time-out replaces the start one.
  instrument.Write("00,100,5\r\n");
  ASSERT_TRUE(WaitFor([&] { return session.ReceivedLines().size() == 2; }, "the second line taken"));
  EXPECT_EQ(session.LineCounter(), 3);
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.idle));
  EXPECT_TRUE(handedOver.empty()) << "nothing is handed over while the session runs";

  // Running out the idle time-out ends the receive. Neither "finished" nor "lines" carries "
  // (open)", so the port closes first and the lines are handed over after the finish.
  session.TimeOut();
  EXPECT_EQ(WithoutEmptyProgress(events), (Events{"progress 1 (open)", "progress 1 (open)", "finished", "lines"}));
  EXPECT_EQ(handedOver, (Lines{"SC      P1,1.5,KERB", "ENZ     200,100,5"}));
  EXPECT_EQ(session.State(), TransferState::Idle);
  EXPECT_FALSE(session.IdleTimer().Enabled());
  EXPECT_FALSE(session.Port().Connected());
}

// Only a receive session that took a line hands lines over, and only once.
TEST_F(TransferSessionTest, SessionsThatTookNoLineHandNothingOver) {
  ASSERT_TRUE(session.StartReceive());
  instrument.Write("half a line");
  // A fragment without a line end stays pending and is reported as progress with no lines.
  ASSERT_TRUE(WaitFor([&] { return session.PendingBytes() == "half a line"; }, "the bytes read"));
  EXPECT_EQ(events.front(), "progress 0 (open)");
  // A time-out with no complete line reports the finish and hands nothing over.
  session.TimeOut();
  EXPECT_EQ(WithoutEmptyProgress(events), Events{"finished"});

  events.clear();
  ASSERT_TRUE(session.StartReceive());
  instrument.Export({"TREE"});
  ASSERT_TRUE(WaitFor([&] { return session.ReceivedLines().size() == 1; }, "the code taken"));
  // Stop closes the port without handing over the line it took.
  session.Stop();
  EXPECT_FALSE(session.Port().Connected());
  // StartSend drops the lines left from the stopped receive.
  ASSERT_TRUE(session.StartSend({"P1"}, [](std::string_view line) { return std::string(line) + "\r\n"; }));
  EXPECT_TRUE(session.ReceivedLines().empty()) << "a send lets go of the lines a stopped receive took";
  // After the stop, the events show two "finished" in all, neither with the port open and neither
  // followed by "lines".
  session.TimeOut();
  session.TimeOut();
  EXPECT_EQ(WithoutEmptyProgress(events), (Events{"progress 1 (open)", "finished", "finished"}));
  EXPECT_TRUE(handedOver.empty());
}

TEST_F(TransferSessionTest, SendAnswersEachRequestWithTheNextLineUntilAllHaveGone) {
  // The formatter wraps each line, so the instrument's raw bytes show exactly what was sent.
  ASSERT_TRUE(session.StartSend({"A", "B"}, [](std::string_view line) { return "<" + std::string(line) + ">\r\n"; }));
  EXPECT_EQ(session.State(), TransferState::Sending);
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.start));
  // Three requests for two lines: the first two are answered with "sent 1" and "sent 2", the third
  // with "all sent". Each answer re-arms the idle time-out.
  for (int request = 0; request < 3; ++request) {
    const std::size_t before = events.size();
    instrument.AskForLine();
    ASSERT_TRUE(WaitFor([&] { return events.size() > before; }, "the request answered"));
    EXPECT_TRUE(TimerArmed(test::kTestTimeouts.idle));
  }
  ASSERT_TRUE(WaitFor([&] { return instrument.ReceivedLines().size() == 2; }, "both lines at the instrument"));
  EXPECT_EQ(instrument.Received(), "<A>\r\n<B>\r\n");
  EXPECT_EQ(events, (Events{"sent 1 (open)", "sent 2 (open)", "all sent (open)"}));
  EXPECT_EQ(session.State(), TransferState::Idle);
  // The session is already Idle, yet its port is still connected.
  EXPECT_TRUE(session.Port().Connected()) << "the port stays open until the time-out";

  instrument.HangUp();
  ASSERT_TRUE(WaitFor([&] { return !session.Port().Connected(); }, "the port closed"));
  // One more pass gives any late lost-link report the chance to arrive before the count is
  // checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(events.size(), 3u) << "a send whose last request was answered has lost nothing";
}

TEST_F(TransferSessionTest, ALostLinkIsReportedWithItsReasonThenTheLinesCutShort) {
  ASSERT_TRUE(session.StartReceive());
  instrument.Export({"TREE"});
  ASSERT_TRUE(WaitFor([&] { return session.ReceivedLines().size() == 1; }, "the code taken"));
  // The hang-up comes after one line was taken. "lost" carries no " (open)" because the port is
  // closed before it is reported, and the line taken is then handed over as cut short.
  instrument.HangUp();
  ASSERT_TRUE(WaitFor([&] { return session.State() == TransferState::Idle; }, "the session's end"));
  EXPECT_EQ(WithoutEmptyProgress(events), (Events{"progress 1 (open)", "lost", "lines cut short"}));
  EXPECT_EQ(handedOver, Lines{"TREE"});
  EXPECT_FALSE(session.IdleTimer().Enabled());
}

// The protocol's own time-outs, read the moment each start, line or request
// arms them. Nothing here waits on them: while a line or a request is awaited
// the start time-out is one no test outlasts, and a slow machine may run the
// idle time-out out later without changing what was read.
TEST_F(TransferSessionTest, SessionsKeepToTheProtocolsTimeoutsUnlessToldOtherwise) {
  // A default SessionTimeouts holds the protocol's values; the expectation below compares them
  // with kSessionStartTimeout and kSessionIdleTimeout.
  const SessionTimeouts protocol;
  std::vector<int> armed;
  // This reads 0 when the timer is off, so a missing arm shows in the list.
  const auto readArmed = [&] { armed.push_back(session.IdleTimer().Enabled() ? session.IdleTimer().Interval() : 0); };
  // These replace the fixture's callbacks for this test. Empty receive progress is skipped, so
  // only a taken line adds an entry.
  session.OnReceiveProgress = [&](int taken) {
    if (taken > 0) readArmed();
  };
  session.OnSendProgress = [&](int) { readArmed(); };
  const auto startSend = [&] {
    return session.StartSend({"A"}, [](std::string_view line) { return std::string(line) + "\r\n"; });
  };

  // Starting then stopping each kind reads the start time-out the moment it is armed.
  session.SetTimeouts(protocol);
  ASSERT_TRUE(session.StartReceive());
  readArmed();
  session.Stop();
  ASSERT_TRUE(startSend());
  readArmed();
  session.Stop();

  // Only the start time-out is lengthened here, so the awaited line or request cannot time out.
  // The idle length stays the protocol's and is read when a line or answer arms it.
  session.SetTimeouts({test::kTestTimeouts.start, protocol.idle});
  ASSERT_TRUE(session.StartReceive());
  instrument.Export({"TREE"});
  ASSERT_TRUE(WaitFor([&] { return armed.size() == 3; }, "the line taken"));
  session.Stop();
  ASSERT_TRUE(startSend());
  instrument.AskForLine();
  ASSERT_TRUE(WaitFor([&] { return armed.size() == 4; }, "the request answered"));
  EXPECT_EQ(armed, (std::vector<int>{kSessionStartTimeout, kSessionStartTimeout, kSessionIdleTimeout,
                                     kSessionIdleTimeout}));
}

TEST_F(TransferSessionTest, APortThatDoesNotOpenStartsNoSession) {
  // A path that does not exist makes the port fail to open.
  session.Port().SetPort(pty.SlavePath() + "-absent");
  const SessionStarted received = session.StartReceive();
  const SessionStarted sent = session.StartSend({"A"}, [](std::string_view line) { return std::string(line); });
  ASSERT_FALSE(received.has_value());
  ASSERT_FALSE(sent.has_value());
  // A failed start carries a non-empty reason. It reports no callback, and it leaves the state
  // Idle with the timer off.
  EXPECT_NE(received.error().reason, "");
  EXPECT_NE(sent.error().reason, "");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(session.State(), TransferState::Idle);
  EXPECT_FALSE(session.IdleTimer().Enabled());
}

}  // namespace
}  // namespace velmora
