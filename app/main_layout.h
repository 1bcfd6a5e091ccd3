#pragma once
// The measures of the main window's right column, shared by the layout and
// the file controls.

#include <vector>

#include "toolkit/ui/button.h"

namespace velmora {

constexpr int kButtonHeight = 30;
constexpr int kButtonStep = 34;
// A group's first button stands this far below its top, and the group ends
// this far below its last button.
constexpr int kGroupTop = 22;
constexpr int kGroupBottom = 4;
// Below this the window cuts the right column's controls or the status bar's
// panels; the text view and the grid scroll.
constexpr int kMinWidth = 640;
// The right column's width, the page frame around its controls, and the
// status bar below.
constexpr int kColumnWidth = 200;
constexpr int kPageFrameHeight = 16;
constexpr int kStatusHeight = 24;

// One button under the other from (left, top), each `width` wide.
inline void PlaceButtons(const std::vector<TButton*>& buttons, int left, int top, int width) {
  for (TButton* button : buttons) {
    button->SetBounds(left, top, width, kButtonHeight);
    top += kButtonStep;
  }
}

}  // namespace velmora
