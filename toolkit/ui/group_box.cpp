/*
 * Puts a QGroupBox behind TGroupBox; the caption passes through ToDisplay and FromDisplay on its
 * way in and out.
 */
#include "toolkit/ui/group_box.h"

#include <QGroupBox>

#include "toolkit/ui/text_codec.h"

namespace velmora {

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(new QGroupBox(ParentWidgetOf(parent))) {
  // The box starts at 185 by 105 pixels until its bounds are set.
  Widget()->resize(185, 105);
}

std::string TGroupBox::Caption() const { return FromDisplay(static_cast<QGroupBox*>(Widget())->title()); }

void TGroupBox::SetCaption(const std::string& caption) {
  static_cast<QGroupBox*>(Widget())->setTitle(ToDisplay(caption));
}

}  // namespace velmora
