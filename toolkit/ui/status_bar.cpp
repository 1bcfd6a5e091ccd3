#include "toolkit/ui/status_bar.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// A panel shows as much of its text as its width holds, ending in "…" when
// the text is cut, with the whole text as its tool tip.
class PanelLabel : public QLabel {
 public:
  explicit PanelLabel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
  }

  const QString& WholeText() const { return whole_; }
  void SetWholeText(const QString& text) {
    whole_ = text;
    Fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Fit();
  }

 private:
  // QLabel's own text room: the contents less the margins and, beside a
  // frame, half an "x" of indent.
  int TextRoom() const {
    const int shownIndent =
        indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    return contentsRect().width() - 2 * margin() - shownIndent;
  }

  void Fit() {
    const QString shown = fontMetrics().elidedText(whole_, Qt::ElideRight, TextRoom());
    setText(shown);
    setToolTip(shown == whole_ ? QString() : whole_);
  }

  QString whole_;
};

PanelLabel& PanelOf(QLabel& label) { return static_cast<PanelLabel&>(label); }

constexpr int kBarHeight = 22;
// Around the panels, and between two of them.
constexpr int kBarMargin = 1;
constexpr int kPanelGap = 2;

// The bar's panels follow its width.
class PanelArranger : public QObject {
 public:
  PanelArranger(QWidget& bar, std::function<void()> arrange) : QObject(&bar), arrange_(std::move(arrange)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) arrange_();
    return false;
  }

 private:
  std::function<void()> arrange_;
};

}  // namespace

std::string TStatusPanel::Text() const { return FromDisplay(PanelOf(label_).WholeText()); }

void TStatusPanel::SetText(const std::string& text) { PanelOf(label_).SetWholeText(ToDisplay(text)); }

int TStatusPanel::Width() const { return width_; }

void TStatusPanel::SetWidth(int width) {
  width_ = width;
  bar_.ArrangePanels();
}

TStatusBar::TStatusBar(TWinControl* parent) : TControl(new QFrame(ParentWidgetOf(parent))) {
  Widget()->installEventFilter(new PanelArranger(*Widget(), [this] { ArrangePanels(); }));
  Widget()->resize(Widget()->width(), kBarHeight);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel& TStatusBar::AddPanel(int width, const std::string& text) {
  auto* label = new PanelLabel(Widget());
  label->show();
  panels_.push_back(std::make_unique<TStatusPanel>(*this, *label));
  TStatusPanel& panel = *panels_.back();
  panel.SetWidth(width);
  panel.SetText(text);
  return panel;
}

void TStatusBar::ArrangePanels() {
  QWidget* bar = Widget();
  if (!bar) return;
  const int height = bar->height() - 2 * kBarMargin;
  int left = kBarMargin;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const bool last = i + 1 == panels_.size();
    const int width = last ? std::max(panels_[i]->Width(), bar->width() - kBarMargin - left) : panels_[i]->Width();
    panels_[i]->label_.setGeometry(left, kBarMargin, width, height);
    left += width + kPanelGap;
  }
}

}  // namespace velmora
