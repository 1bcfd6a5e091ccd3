#pragma once
// The modal dialog that collects one intersection point: modal result 1 with
// the point in Entered(), or 2 when the user leaves it.

#include <optional>

#include "road/intersection_points.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

class IntersectionDialog : public TForm {
 public:
  IntersectionDialog();

  TLabel nameLabel{this};
  TLabel northLabel{this};
  TLabel eastLabel{this};
  TLabel mileageLabel{this};
  TLabel radiusLabel{this};
  TLabel entryClothoidLabel{this};
  TLabel exitClothoidLabel{this};
  TEdit nameEdit{this};
  TEdit northEdit{this};
  TEdit eastEdit{this};
  TEdit mileageEdit{this};
  TEdit radiusEdit{this};
  TEdit entryClothoidEdit{this};
  TEdit exitClothoidEdit{this};
  TButton submitButton{this};
  TButton leaveButton{this};  // modal result 2

  // Captions of the current language, every edit emptied.
  void FormActivate();
  void SubmitButtonClick();
  void LeaveButtonClick();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<IntersectionPoint>& Entered() const { return entered_; }

 private:
  std::optional<IntersectionPoint> entered_;
};

}  // namespace velmora
