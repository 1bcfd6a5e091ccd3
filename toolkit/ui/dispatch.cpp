#include "toolkit/ui/dispatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>

#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// The message of the exception being handled; one of another kind, which
// carries no message, gives "".
std::string CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string();
  }
}

}  // namespace

void ShowException(const std::string& message) { Dialogs().ShowText(message); }

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowException(CurrentExceptionMessage());
  }
}

void DispatchInPaint(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    std::string message = CurrentExceptionMessage();
    Defer([message] { ShowException(message); });
  }
}

void Defer(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), [work = std::move(work)] { Dispatch(work); });
}

}  // namespace velmora
