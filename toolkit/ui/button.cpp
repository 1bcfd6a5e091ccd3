/*
 * Wraps a Qt push button and a flat tool button as controls whose clicks, from the mouse, the
 * keyboard or Click(), raise OnClick. After that, TButton passes a nonzero modal result to its
 * form.
 */
#include "toolkit/ui/button.h"

#include <QPushButton>
#include <QToolButton>

#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {

TButton::TButton(TWinControl* parent) : TControl(new QPushButton(ParentWidgetOf(parent))) {
  auto* button = static_cast<QPushButton*>(Widget());
  // autoDefault lets Enter press the button while it has the focus.
  button->setAutoDefault(true);
  button->resize(75, 25);
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    // OnClick runs before the modal result is set, so its handler runs while the form is still
    // modal.
    Fire(OnClick);
    if (modalResult_ != 0)
      if (TForm* form = TForm::Of(Widget())) form->SetModalResult(modalResult_);
  });
}

std::string TButton::Caption() const { return FromDisplay(static_cast<QPushButton*>(Widget())->text()); }

void TButton::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(Widget())->setText(ToDisplay(caption));
}

void TButton::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

// Emits clicked, so the same OnClick and modal-result path runs as for a mouse click.
void TButton::Click() { static_cast<QPushButton*>(Widget())->click(); }

TSpeedButton::TSpeedButton(TWinControl* parent) : TControl(new QToolButton(ParentWidgetOf(parent))) {
  auto* button = static_cast<QToolButton*>(Widget());
  button->setAutoRaise(true);
  // NoFocus keeps the focus in the control the user was in when this button is clicked.
  button->setFocusPolicy(Qt::NoFocus);
  button->resize(23, 22);
  QObject::connect(button, &QToolButton::clicked, button, [this] { Fire(OnClick); });
}

std::string TSpeedButton::Caption() const { return FromDisplay(static_cast<QToolButton*>(Widget())->text()); }

void TSpeedButton::SetCaption(const std::string& caption) {
  static_cast<QToolButton*>(Widget())->setText(ToDisplay(caption));
}

void TSpeedButton::Click() { static_cast<QToolButton*>(Widget())->click(); }

}  // namespace velmora
