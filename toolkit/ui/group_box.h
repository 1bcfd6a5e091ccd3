#pragma once
// A framed container with a caption.

#include <string>

#include "toolkit/ui/control.h"

namespace velmora {

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
};

}  // namespace velmora
