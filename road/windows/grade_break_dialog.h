#pragma once
// Unit longSlopesInport: the modal dialog that collects one grade break into
// FormRoadCalculate->CurLongSlope (modal result 1), or adds nothing (modal
// result 2).

#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

class TFormlongSlopesInport : public TForm {
 public:
  TFormlongSlopesInport();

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
};

extern TFormlongSlopesInport* FormlongSlopesInport;

}  // namespace velmora
