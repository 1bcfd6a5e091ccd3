#pragma once
// Align for Qt widgets: a docked widget carries its side, and its parent
// re-arranges its docked children whenever it is resized.

#include <QWidget>

#include "toolkit/ui/control.h"

namespace velmora {

void SetDocking(QWidget& widget, TAlign align);
void ArrangeDocked(QWidget* parent);

}  // namespace velmora
