/*
 * Wraps a QTimer whose timeout raises OnTimer through Fire; each setter stores its value and then
 * calls Restart.
 */
#include "toolkit/ui/timer.h"

#include <QTimer>

#include "toolkit/ui/dispatch.h"

namespace velmora {

TTimer::TTimer() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(OnTimer); });
  // The defaults are enabled and 1000 ms, so a new timer starts counting at once.
  Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void TTimer::Restart() {
  timer_->stop();
  // An interval of 0 never fires, as on the platform.
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}

}  // namespace velmora
