#pragma once
// Push buttons. Enter or Space presses the focused button; a button that
// carries a modal result sets it on its form after OnClick, which ends the
// form's ShowModal.

#include <functional>
#include <string>

#include "toolkit/ui/control.h"

namespace velmora {

class TButton : public TControl {
 public:
  explicit TButton(TWinControl* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  void SetFocus();
  // Presses the button as a mouse click does.
  void Click();

  std::function<void()> OnClick;

 private:
  int modalResult_ = 0;
};

// A flat button that does not take the focus.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TWinControl* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void Click();

  std::function<void()> OnClick;
};

}  // namespace velmora
