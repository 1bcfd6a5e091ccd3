#pragma once
// The modal dialog that collects one grade break: modal
// result 1 with the grade break in Entered(), or 2 when the user leaves it.

#include <optional>

#include "road/road_records.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

class GradeBreakDialog : public TForm {
 public:
  GradeBreakDialog();

  TLabel mileageLabel{this};
  TLabel elevationLabel{this};
  TLabel radiusLabel{this};
  TLabel gradeBeforeLabel{this};
  TLabel gradeAfterLabel{this};
  TEdit mileageEdit{this};
  TEdit elevationEdit{this};
  TEdit radiusEdit{this};       // of the vertical curve
  TEdit gradeBeforeEdit{this};  // per mille
  TEdit gradeAfterEdit{this};   // per mille
  TButton submitButton{this};
  TButton leaveButton{this};  // modal result 2

  // Captions of the current language, every edit emptied.
  void FormActivate();
  void SubmitButtonClick();
  void LeaveButtonClick();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<GradeBreak>& Entered() const { return entered_; }

 private:
  std::optional<GradeBreak> entered_;
};

}  // namespace velmora
