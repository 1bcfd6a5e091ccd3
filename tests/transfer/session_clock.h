#pragma once
// The clock of a transfer session under test. Its time-outs are longer than
// any test, so a machine slowed down by other work never ends a session
// behind a test's back; the test runs the time-out out itself, where the
// user's wait would have ended.

#include "transfer/transfer_session.h"

namespace velmora::test {

inline constexpr int kHourMs = 60 * 60 * 1000;
// Two lengths, so that a test still tells which of the two is armed.
inline constexpr SessionTimeouts kTestTimeouts{2 * kHourMs, kHourMs};

// What the idle timer does when it runs out, if it is running.
inline void RunOutTimer(TransferSession& session) {
  if (session.IdleTimer().Enabled()) session.TimeOut();
}

}  // namespace velmora::test
