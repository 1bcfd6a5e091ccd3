#pragma once
// Every event handler runs through Dispatch: an exception that escapes it is
// shown in a message box (its message, under the application title) and the
// event loop goes on, as the platform's default handler does.

#include <functional>
#include <string>
#include <utility>

namespace velmora {

void Dispatch(const std::function<void()>& handler);

// For handlers called while Qt paints (cell drawing): a failure is reported
// from the event loop afterwards, never from inside the paint event.
void DispatchInPaint(const std::function<void()>& handler);

// Runs `work` through Dispatch once the event loop is idle again (a zero-delay
// single-shot timer): the way to leave a paint event before changing data or
// showing a modal box.
void Defer(std::function<void()> work);

// The default handler's message box.
void ShowException(const std::string& message);

// Raises `event` through Dispatch when a handler is bound.
template <class... Params, class... Args>
void Fire(const std::function<void(Params...)>& event, Args&&... args) {
  if (event) Dispatch([&] { event(std::forward<Args>(args)...); });
}

}  // namespace velmora
