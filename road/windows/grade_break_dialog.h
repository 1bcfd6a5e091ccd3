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

  TLabel Label1{this};
  TLabel Label2{this};
  TLabel Label3{this};
  TLabel Label4{this};
  TLabel Label5{this};
  TEdit Edit1{this};  // mileage
  TEdit Edit2{this};  // elevation
  TEdit Edit3{this};  // radius of the vertical curve
  TEdit Edit4{this};  // grade before, per mille
  TEdit Edit5{this};  // grade after, per mille
  TButton Button1{this};  // submit
  TButton Button2{this};  // leave: modal result 2

  // Captions of the current language, every edit emptied.
  void FormActivate();
  void Button1Click();
  void Button2Click();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<GradeBreak>& Entered() const { return entered_; }

 private:
  std::optional<GradeBreak> entered_;
};

}  // namespace velmora
