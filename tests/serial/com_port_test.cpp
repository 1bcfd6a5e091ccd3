// The serial port component against a real pseudo-terminal through Qt's
// serial port: every byte passes unchanged both ways.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QThread>

#include <termios.h>

#include <cstdlib>
#include <string>

#include "tests/serial/line_settings.h"
#include "tests/serial/pty_pair.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/ui/run_until.h"
#include "toolkit/serial/com_combo_box.h"
#include "toolkit/serial/com_port.h"

namespace velmora {
namespace {

using test::RunUntil;

class ComPortTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each test opens the slave end of its own pseudo-terminal, at 115200 unless it sets another
    // rate.
    port.SetPort(pty.SlavePath());
    port.SetBaudRate(br115200);
  }

  test::PtyPair pty;
  TComPort port;
};

TEST_F(ComPortTest, WriteStrDeliversALargeTextWhole) {
  port.Open();
  std::string text;
  // Lines like point records are repeated past 64 KiB and then cut to exactly 65536 bytes, so the
  // last line may be partial.
  for (int line = 0; text.size() < 64 * 1024; ++line) text += "PT" + std::to_string(line) + ",1.000,2.000,3.000\r\n";
  text.resize(64 * 1024);
  port.WriteStr(text);

  std::string received;
  // The master is drained on each pass until every byte has come; the last lambda gives the count
  // reached.
  EXPECT_TRUE(RunUntil(
      [&] {
        received += pty.ReadAvailable();
        return received.size() >= text.size();
      },
      "every byte at the far end", [&] { return std::to_string(received.size()) + " bytes"; }));
  EXPECT_EQ(received, text);
}

TEST_F(ComPortTest, ArrivingBytesRaiseOnRxCharAndReadBackUnchanged) {
  std::string received;
  bool onLoopThread = true;
  port.OnRxChar = [&](int count) {
    // This stays true only if every OnRxChar call runs on the application's main thread.
    onLoopThread = onLoopThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    received += port.ReadStr(count);
  };
  port.Open();

  std::string all;
  // All 256 byte values, then CR and LF in several orders, must arrive untranslated, so the port's
  // line must be raw.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string lines = "SC      A\r\nB\rC\n\r\n";
  pty.Write(all + lines);

  EXPECT_TRUE(RunUntil([&] { return received.size() >= all.size() + lines.size(); }, "every byte read by OnRxChar",
                       [&] { return std::to_string(received.size()) + " bytes"; }));
  EXPECT_EQ(received, all + lines);
  EXPECT_TRUE(onLoopThread);
  // OnRxChar has read everything, so nothing is left waiting.
  EXPECT_EQ(port.InputCount(), 0);
}

TEST_F(ComPortTest, OpeningAnOpenPortChangesNothing) {
  port.Open();
  pty.Write("\r");
  EXPECT_TRUE(RunUntil([&] { return port.InputCount() == 1; }, "one byte waiting",
                       [&] { return std::to_string(port.InputCount()) + " bytes waiting"; }));
  // A second Open on an open port keeps it connected and keeps its unread byte.
  port.Open();
  EXPECT_TRUE(port.Connected());
  EXPECT_EQ(port.ReadStr(10), "\r") << "bytes waiting are kept";

  port.Close();
  EXPECT_FALSE(port.Connected());
  // After Close the port can be opened again.
  port.Open();
  EXPECT_TRUE(port.Connected());
}

TEST_F(ComPortTest, APeerThatHangsUpClosesThePort) {
  int events = 0;
  port.OnRxChar = [&](int count) {
    ++events;
    port.ReadStr(count);
  };
  port.Open();
  // Closing the master hangs up the terminal that the port holds.
  pty.CloseMaster();
  // A hung-up terminal reads as always ready; only a closed port stops the
  // loop from being woken again and again.
  EXPECT_TRUE(RunUntil([&] { return !port.Connected(); }, "the port closed",
                       [&] { return "still open after " + std::to_string(events) + " events"; }));
  // At most one event: after the hang-up the port closes instead of raising OnRxChar over and
  // over.
  EXPECT_LE(events, 1);
}

// A pseudo-terminal carries bytes at any rate, so only the line's settings,
// read back from the other end, show what the device was told.
TEST_F(ComPortTest, EveryOfferedRateAndTheFramingReachTheLine) {
  for (int rate = br110; rate < kBaudRateCount; ++rate) {
    // The line is spoiled before each Open, so every value read back was set by that Open.
    test::SpoilLineSettings(pty);
    port.SetBaudRate(static_cast<TBaudRate>(rate));
    port.Open();
    const test::LineSettings line = test::ReadLineSettings(pty);
    const std::string name = BaudRateName(rate);
    EXPECT_EQ(line.outputSpeed, static_cast<unsigned>(BaudRateValue(rate))) << name;
    EXPECT_EQ(line.inputSpeed, static_cast<unsigned>(BaudRateValue(rate))) << name;
    // 8 data bits, no parity, one stop bit, no hardware flow control and the receiver on; then no
    // software flow control or input translation, no output processing, and no line editing, echo
    // or signals.
    EXPECT_EQ(line.controlFlags & CSIZE, static_cast<unsigned>(CS8)) << name;
    EXPECT_EQ(line.controlFlags & (PARENB | CSTOPB | CRTSCTS), 0u) << name << ": parity, stop bits, flow control";
    EXPECT_NE(line.controlFlags & CREAD, 0u) << name;
    EXPECT_EQ(line.inputFlags & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | INPCK), 0u) << name;
    EXPECT_EQ(line.outputFlags & OPOST, 0u) << name;
    EXPECT_EQ(line.localFlags & (ICANON | ECHO | ISIG | IEXTEN), 0u) << name;
    port.Close();
  }

  port.SetBaudRate(br115200);
  port.Open();
  port.SetBaudRate(br56000);
  EXPECT_EQ(test::ReadLineSettings(pty).outputSpeed, 56000u) << "a rate chosen while open applies at once";
}

TEST_F(ComPortTest, APeerThatHangsUpIsReportedOnce) {
  int lost = 0;
  port.OnRxChar = [&](int count) { port.ReadStr(count); };
  port.OnLinkLost = [&](const std::string& reason) {
    ++lost;
    // By the time OnLinkLost runs, the port is already closed.
    EXPECT_FALSE(port.Connected());
    EXPECT_FALSE(reason.empty()) << "the device's own words for what went wrong";
  };
  port.Open();
  pty.CloseMaster();
  EXPECT_TRUE(RunUntil([&] { return lost > 0; }, "the lost link reported",
                       [&] { return std::string(port.Connected() ? "port open" : "port closed, not reported"); }));
  // One more pass of the event loop lets a second report show if one was queued.
  QCoreApplication::processEvents();
  EXPECT_EQ(lost, 1);
}

TEST_F(ComPortTest, CustomRateAndAbsentDeviceDoNotOpen) {
  port.SetBaudRate(brCustom);
  // brCustom is refused with EComPort, and the port stays closed.
  EXPECT_THROW(port.Open(), EComPort);
  EXPECT_FALSE(port.Connected());

  port.SetBaudRate(br9600);
  port.SetPort("/dev/velmora-no-such-port");
  EXPECT_THROW(port.Open(), EComPort);
  EXPECT_FALSE(port.Connected());
}

TEST_F(ComPortTest, SelectorsListPortsAndRatesAndApplyTheChoice) {
  ScriptedDialogs dialogs;
  // The variable is set only while the two boxes are built; the two paths joined by "::" must
  // appear as the last two port items.
  setenv("VELMORA_EXTRA_PORTS", (pty.SlavePath() + "::/dev/velmora-extra").c_str(), 1);
  TComComboBox ports(nullptr);
  ports.SetComPort(&port);
  ports.SetComProperty(cpPort);
  ports.SetAutoApply(true);
  TComComboBox rates(nullptr);
  rates.SetComPort(&port);
  rates.SetComProperty(cpBaudRate);
  rates.SetAutoApply(true);
  unsetenv("VELMORA_EXTRA_PORTS");

  std::vector<std::string> names = ports.Items().ToVector();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], pty.SlavePath());
  EXPECT_EQ(names.back(), "/dev/velmora-extra");
  EXPECT_EQ(ports.Text(), pty.SlavePath()) << "the bound port's value is selected";

  ASSERT_EQ(rates.Items().Count(), kBaudRateCount);
  EXPECT_EQ(rates.Items()[0], "Custom");
  // The rate items follow TBaudRate order, so the item index equals the port's rate.
  EXPECT_EQ(rates.Items()[15], "256000");
  EXPECT_EQ(rates.ItemIndex(), br115200);

  port.SetPort("elsewhere");
  ports.UpdateSettings();
  // A port name that is not in the list leaves nothing selected.
  EXPECT_EQ(ports.ItemIndex(), -1);
  EXPECT_EQ(ports.Text(), "");

  int changes = 0;
  rates.OnChange = [&] {
    ++changes;
    EXPECT_EQ(port.BaudRate(), br9600) << "applied before OnChange";
  };
  rates.SetItemIndex(br9600);
  // Emitting activated acts like the user's pick; with auto-apply on, the port has the new rate
  // before OnChange runs.
  emit static_cast<QComboBox*>(rates.Widget())->activated(br9600);
  EXPECT_EQ(changes, 1);
  ports.SetItemIndex(static_cast<int>(names.size()) - 2);
  emit static_cast<QComboBox*>(ports.Widget())->activated(ports.ItemIndex());
  EXPECT_EQ(port.Port(), pty.SlavePath());
  // No message was shown for any of this.
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace velmora
