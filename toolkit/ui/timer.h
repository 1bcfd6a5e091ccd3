#pragma once
// A timer that raises OnTimer every Interval milliseconds while Enabled, on
// the thread of the event loop. Setting Interval or Enabled restarts the
// count. As on the platform, a new timer is enabled with an interval of
// 1000 ms: disable it first when it is meant to wait.

#include <functional>
#include <memory>

class QTimer;

namespace velmora {

class TTimer {
 public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

 private:
  void Restart();

  std::unique_ptr<QTimer> timer_;
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace velmora
