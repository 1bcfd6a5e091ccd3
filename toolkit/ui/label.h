#pragma once
// A static text. With AutoSize (the default) the width follows the caption;
// without it the text is placed in the given bounds by Alignment, and
// WordWrap breaks it into lines.

#include <string>

#include "toolkit/ui/control.h"

namespace velmora {

class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  void SetAutoSize(bool autoSize);
  void SetWordWrap(bool wordWrap);

 private:
  void Fit();

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
};

}  // namespace velmora
