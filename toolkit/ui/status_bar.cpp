#include "toolkit/ui/status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "toolkit/ui/text_codec.h"

namespace velmora {

std::string TStatusPanel::Text() const { return FromDisplay(label_.text()); }

void TStatusPanel::SetText(const std::string& text) { label_.setText(ToDisplay(text)); }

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
  auto* label = new QLabel(Widget());
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setTextFormat(Qt::PlainText);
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
