#pragma once
// The modal dialog that collects one alignment element:
// modal result 1 with the element in Entered(), or 2 when the user leaves it.
// Start mileage, azimuth and a missing start point are completed later by
// the element chain builder and the start block.

#include <optional>

#include "road/road_records.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/combo_box.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

class ElementDialog : public TForm {
 public:
  ElementDialog();

  TLabel elementTypeLabel{this};
  TLabel startRadiusLabel{this};
  TLabel endRadiusLabel{this};
  TLabel lengthLabel{this};
  TLabel turnLabel{this};
  TLabel northLabel{this};
  TLabel eastLabel{this};
  TComboBox elementTypeSelector{this};  // line, arc, clothoid
  TEdit startRadiusEdit{this};
  TEdit endRadiusEdit{this};
  TEdit lengthEdit{this};
  TComboBox turnSelector{this};  // left, right
  TEdit northEdit{this};
  TEdit eastEdit{this};
  TButton submitButton{this};
  TButton leaveButton{this};  // modal result 2

  // Captions and lists of the current language, every edit emptied, the
  // first item of each list selected.
  void FormActivate();
  void SubmitButtonClick();
  void LeaveButtonClick();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<Element>& Entered() const { return entered_; }

 private:
  std::optional<Element> entered_;
};

}  // namespace velmora
