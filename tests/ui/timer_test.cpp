// The timer fires from the event loop while enabled; changing it restarts
// the count.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "toolkit/ui/timer.h"

namespace velmora {
namespace {

// Runs the loop until `done` or 5 s have passed.
template <class Done>
void RunUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(Timer, FiresWhileEnabledAndStopsWhenDisabled) {
  TTimer timer;
  timer.SetEnabled(false);
  int fired = 0;
  timer.OnTimer = [&] {
    ++fired;
    timer.SetEnabled(false);
  };
  timer.SetInterval(10);
  QCoreApplication::processEvents();
  EXPECT_EQ(fired, 0);

  timer.SetEnabled(true);
  RunUntil([&] { return fired == 1; });
  EXPECT_EQ(fired, 1);

  bool waited = false;
  QTimer::singleShot(100, [&] { waited = true; });
  RunUntil([&] { return waited; });
  EXPECT_EQ(fired, 1) << "a disabled timer stays quiet";
}

TEST(Timer, SettingTheIntervalRestartsTheCount) {
  TTimer timer;
  timer.SetEnabled(false);
  int fired = 0;
  timer.OnTimer = [&] { ++fired; };
  timer.SetInterval(1000);
  timer.SetEnabled(true);
  bool rearmed = false;
  // Re-armed half-way, the count starts again: nothing at 1000 ms.
  QTimer::singleShot(500, [&] {
    timer.SetInterval(1000);
    rearmed = true;
  });
  bool checked = false;
  QTimer::singleShot(1250, [&] {
    EXPECT_EQ(fired, 0);
    checked = true;
  });
  RunUntil([&] { return checked && fired == 1; });
  EXPECT_TRUE(rearmed);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace velmora
