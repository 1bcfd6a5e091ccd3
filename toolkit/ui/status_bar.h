#pragma once
// A status bar of panels, docked to the bottom of its parent. The panels
// stand side by side from the left edge, each at its width; the last one
// reaches to the right edge.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/ui/control.h"

class QLabel;

namespace velmora {

class TStatusBar;

class TStatusPanel {
 public:
  TStatusPanel(TStatusBar& bar, QLabel& label) : bar_(bar), label_(label) {}

  std::string Text() const;
  void SetText(const std::string& text);
  int Width() const;
  void SetWidth(int width);

 private:
  friend class TStatusBar;
  TStatusBar& bar_;
  QLabel& label_;
  int width_ = 0;
};

class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TWinControl* parent);
  ~TStatusBar() override;

  TStatusPanel& AddPanel(int width, const std::string& text = "");
  // Throws std::out_of_range for an index that names no panel.
  TStatusPanel& Panels(int index) { return *panels_.at(static_cast<std::size_t>(index)); }

 private:
  friend class TStatusPanel;
  // Places the panels along the bar's present width.
  void ArrangePanels();

  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

}  // namespace velmora
