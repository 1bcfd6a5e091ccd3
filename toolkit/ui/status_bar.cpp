#include "toolkit/ui/status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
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
    // The panel's width is set, never taken from its text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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

}  // namespace

std::string TStatusPanel::Text() const { return FromDisplay(PanelOf(label_).WholeText()); }

void TStatusPanel::SetText(const std::string& text) { PanelOf(label_).SetWholeText(ToDisplay(text)); }

int TStatusPanel::Width() const { return label_.property("panelWidth").toInt(); }

void TStatusPanel::SetWidth(int width) {
  label_.setProperty("panelWidth", width);
  label_.setFixedWidth(width);
}

TStatusBar::TStatusBar(TWinControl* parent) : TControl(new QFrame(ParentWidgetOf(parent))) {
  auto* layout = new QHBoxLayout(Widget());
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(2);
  layout->addStretch(1);
  Widget()->resize(Widget()->width(), 22);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel& TStatusBar::AddPanel(int width, const std::string& text) {
  auto* label = new PanelLabel(Widget());
  auto* layout = static_cast<QHBoxLayout*>(Widget()->layout());
  layout->insertWidget(layout->count() - 1, label);
  panels_.push_back(std::make_unique<TStatusPanel>(*label));
  TStatusPanel& panel = *panels_.back();
  panel.SetText(text);
  panel.SetWidth(width);
  UpdateStretch();
  return panel;
}

void TStatusBar::UpdateStretch() {
  auto* layout = static_cast<QHBoxLayout*>(Widget()->layout());
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    QWidget* label = layout->itemAt(static_cast<int>(i))->widget();
    bool last = i + 1 == panels_.size();
    int width = panels_[i]->Width();
    if (last) {
      label->setMinimumWidth(width);
      label->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
      label->setFixedWidth(width);
    }
    layout->setStretch(static_cast<int>(i), last ? 1 : 0);
  }
  layout->setStretch(layout->count() - 1, panels_.empty() ? 1 : 0);
}

}  // namespace velmora
