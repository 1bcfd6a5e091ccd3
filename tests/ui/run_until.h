#pragma once
// Drives the Qt event loop from a test until a condition holds.
//
// A test waits on what the user would see change, never on a number of turns
// of the loop or a fixed pause: on a machine busy with builds and other tests,
// bytes written to a pseudo-terminal may take a long while to come back. The
// deadline is far beyond any healthy wait, so only a fault reaches it, and the
// failure then says what was waited for and what was there instead.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <string>
#include <string_view>

namespace velmora::test {

inline constexpr int kWaitDeadlineMs = 60000;

// Runs the event loop until `done()` holds; on time-out the failure names
// `waitedFor` and what `shown()` (a std::string) describes.
template <class Done, class Shown>
::testing::AssertionResult RunUntil(Done done, std::string_view waitedFor, Shown shown) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > kWaitDeadlineMs) {
      return ::testing::AssertionFailure() << "waited " << kWaitDeadlineMs / 1000 << " s for " << waitedFor
                                           << "; shown instead: " << std::string(shown());
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Bytes at a pseudo-terminal's far end raise no event here; the pause
    // keeps the wait from spinning while they travel.
    QThread::msleep(1);
  }
  return ::testing::AssertionSuccess();
}

template <class Done>
::testing::AssertionResult RunUntil(Done done, std::string_view waitedFor) {
  return RunUntil(done, waitedFor, [] { return std::string("(nothing described)"); });
}

}  // namespace velmora::test
