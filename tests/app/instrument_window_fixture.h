#pragma once
// The main window with the instrument on its port: a pseudo-terminal that the
// window lists and chooses, with the instrument simulated byte for byte at
// its far end. The window's sessions keep to time-outs that no test waits
// out (tests/transfer/session_clock.h); a test ends a session where the
// user's wait would have, by running its time-out out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "tests/app/instrument_simulator.h"
#include "tests/app/main_window_fixture.h"
#include "tests/serial/pty_pair.h"
#include "tests/transfer/session_clock.h"
#include "tests/ui/run_until.h"

namespace velmora::test {

// `WindowFixture` is one of the window fixtures of main_window_fixture.h.
template <class WindowFixture>
class WithInstrument : public WindowFixture {
 protected:
  WithInstrument() {
    setenv("VELMORA_EXTRA_PORTS", pty.SlavePath().c_str(), 1);
    MainWindow& window = this->Start();
    unsetenv("VELMORA_EXTRA_PORTS");
    window.portSelector.SetItemIndex(window.portSelector.Items().IndexOf(pty.SlavePath()));
    window.portSelector.ApplySettings();
    window.Transfer.SetTimeouts(kTestTimeouts);
  }
  // The port closes before the line it is open on goes away.
  ~WithInstrument() override { this->form.reset(); }

  TransferSession& Session() { return this->form->Transfer; }

  // What the window and the instrument show, for a wait that ran out.
  std::string Shown() {
    return "status \"" + this->Panel(0) + "\" \"" + this->Panel(1) + "\", state " +
           std::to_string(static_cast<int>(Session().State())) + ", " +
           std::to_string(Session().ReceivedLines().size()) + " lines taken, " +
           std::to_string(Session().PendingBytes().size()) + " bytes waiting, port " +
           (Session().Port().Connected() ? "open" : "closed") + ", " +
           std::to_string(instrument.ReceivedLines().size()) + " lines at the instrument";
  }
  template <class Done>
  ::testing::AssertionResult WaitFor(Done done, std::string_view waitedFor) {
    return RunUntil(done, waitedFor, [&] { return Shown(); });
  }

  // Exports `lines` and waits until the window has taken them.
  void ExportAndWait(const std::vector<std::string>& lines) {
    const std::size_t expected = Session().ReceivedLines().size() + lines.size();
    instrument.Export(lines);
    ASSERT_TRUE(WaitFor([&] { return Session().ReceivedLines().size() >= expected; }, "the exported lines taken"));
  }

  // Asks for a line and waits until one more line has arrived.
  std::vector<std::string> AskAndWait() {
    const std::size_t before = instrument.ReceivedLines().size();
    instrument.AskForLine();
    EXPECT_TRUE(WaitFor([&] { return instrument.ReceivedLines().size() > before; }, "the line asked for"));
    return instrument.ReceivedLines();
  }

  PtyPair pty;
  InstrumentSimulator instrument{pty};
};

// The window of each edition under test with the instrument on its port.
using InstrumentWindowTest = WithInstrument<EditionWindowTest>;

}  // namespace velmora::test
