#pragma once
// A plain raised container.

#include "toolkit/ui/control.h"

namespace velmora {

class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent);
};

}  // namespace velmora
