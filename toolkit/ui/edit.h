#pragma once
// A one-line text entry.

#include <functional>
#include <string>

#include "toolkit/ui/control.h"

namespace velmora {

class TEdit : public TControl {
 public:
  explicit TEdit(TWinControl* parent);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetFocus();

  // The focus moved from the edit to another control of the same window
  // (not when the window itself loses the focus, as to a message box).
  std::function<void()> OnExit;
};

}  // namespace velmora
