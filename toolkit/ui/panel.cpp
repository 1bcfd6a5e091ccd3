/*
 * Builds a raised QFrame container inside the parent's widget, 185 by 41 pixels at first.
 */
#include "toolkit/ui/panel.h"

#include <QFrame>

namespace velmora {

TPanel::TPanel(TWinControl* parent) : TWinControl(new QFrame(ParentWidgetOf(parent))) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->resize(185, 41);
}

}  // namespace velmora
