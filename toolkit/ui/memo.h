#pragma once
// A multi-line text shown from its Lines. The lines are the content: the
// widget is redrawn from them once the event loop runs and the memo is
// visible, so a hidden memo used as a scratch list of lines never renders.

#include <memory>
#include <string>

#include "toolkit/ui/control.h"
#include "toolkit/ui/strings.h"

namespace velmora {

enum TScrollStyle { ssNone, ssVertical, ssBoth };

class TMemo : public TControl {
 public:
  explicit TMemo(TWinControl* parent);
  ~TMemo() override;

  TStrings& Lines();
  const TStrings& Lines() const;

  void SetReadOnly(bool readOnly);
  // Wrapping breaks lines at the view's width, between words where it can.
  void SetWordWrap(bool wordWrap);
  void SetScrollBars(TScrollStyle scrollBars);
  // Shows the first line at the top.
  void ScrollToTop();

 private:
  class MemoLines;

  void Changed();
  void ScheduleRender();
  void Render();

  std::unique_ptr<MemoLines> lines_;
  bool changed_ = false;
  bool renderPending_ = false;
  bool scrollToTopPending_ = false;
};

}  // namespace velmora
