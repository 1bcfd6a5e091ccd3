/*
 * Puts a QLabel behind TLabel; Fit resizes the label to the size hint of its text after each
 * caption or AutoSize change, but only while autoSize_ is set.
 */
#include "toolkit/ui/label.h"

#include <QLabel>

#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

QLabel* LabelOf(QWidget* widget) { return static_cast<QLabel*>(widget); }

}  // namespace

TLabel::TLabel(TWinControl* parent) : TControl(new QLabel(ParentWidgetOf(parent))) {
  LabelOf(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // autoSize_ starts true, so the new, empty label is sized to its hint here.
  Fit();
}

std::string TLabel::Caption() const { return FromDisplay(LabelOf(Widget())->text()); }

void TLabel::SetCaption(const std::string& caption) {
  LabelOf(Widget())->setText(ToDisplay(caption));
  Fit();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  // Only the horizontal part follows `alignment`; the text always starts at the top.
  LabelOf(Widget())->setAlignment(QtHorizontalAlignment(alignment) | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Fit();
}

void TLabel::SetWordWrap(bool wordWrap) { LabelOf(Widget())->setWordWrap(wordWrap); }

void TLabel::Fit() {
  // With AutoSize off the bounds stay as the caller set them.
  if (autoSize_) Widget()->resize(Widget()->sizeHint());
}

}  // namespace velmora
