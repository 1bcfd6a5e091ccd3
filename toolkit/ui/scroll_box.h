#pragma once
// A container whose controls scroll up and down when it is shorter than they
// need: on a small screen the last of them stay within reach. While it
// scrolls it grows by the width of its scroll bar, so nothing is cut at its
// right edge.

#include "toolkit/ui/control.h"

namespace velmora {

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TWinControl* parent);

  QWidget* ClientWidget() const override { return client_; }
  // The height the controls need and the width they take.
  void SetContentSize(int width, int height);

 private:
  void FitWidth();

  QWidget* client_;
  int contentWidth_ = 0;
};

}  // namespace velmora
