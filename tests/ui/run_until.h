#pragma once
// Drives the Qt event loop from a test until a condition holds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace velmora::test {

// Runs the event loop until `done` or 5 s have passed; false on time-out.
template <class Done>
bool RunUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace velmora::test
