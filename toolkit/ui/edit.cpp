/*
 * Backs TEdit with a QLineEdit subclass that raises OnExit when the focus leaves it; text passes
 * through the display codec in both directions.
 */
#include "toolkit/ui/edit.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

class LineEdit : public QLineEdit {
 public:
  LineEdit(QWidget* parent, TEdit& edit) : QLineEdit(parent), edit_(edit) {}

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    Qt::FocusReason reason = event->reason();
    // Window activation or a popup means the window lost the focus, not the control, so OnExit
    // stays quiet in those cases.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Fire(edit_.OnExit);
  }

 private:
  TEdit& edit_;
};

// The cast holds because the TEdit constructor creates its widget as a LineEdit.
QLineEdit* LineEditOf(QWidget* widget) { return static_cast<QLineEdit*>(widget); }

}  // namespace

TEdit::TEdit(TWinControl* parent) : TControl(new LineEdit(ParentWidgetOf(parent), *this)) {
  Widget()->resize(121, 21);
}

std::string TEdit::Text() const { return FromDisplay(LineEditOf(Widget())->text()); }

void TEdit::SetText(const std::string& text) { LineEditOf(Widget())->setText(ToDisplay(text)); }

void TEdit::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

}  // namespace velmora
