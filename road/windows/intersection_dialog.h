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

  TLabel Label1{this};
  TLabel Label2{this};
  TLabel Label3{this};
  TLabel Label4{this};
  TLabel Label5{this};
  TLabel Label6{this};
  TLabel Label7{this};
  TEdit Edit1{this};  // name
  TEdit Edit2{this};  // N
  TEdit Edit3{this};  // E
  TEdit Edit4{this};  // mileage
  TEdit Edit5{this};  // radius
  TEdit Edit6{this};  // entry clothoid length
  TEdit Edit7{this};  // exit clothoid length
  TButton Button1{this};  // submit
  TButton Button2{this};  // leave: modal result 2

  // Captions of the current language, every edit emptied.
  void FormActivate();
  void Button1Click();
  void Button2Click();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<IntersectionPoint>& Entered() const { return entered_; }

 private:
  std::optional<IntersectionPoint> entered_;
};

}  // namespace velmora
