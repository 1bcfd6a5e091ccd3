#pragma once
// Unit PileInport: the modal dialog that collects one station mileage into
// FormRoadCalculate->CurPile (modal result 1), or adds nothing (modal result
// 2).

#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

class TFormPileInport : public TForm {
 public:
  TFormPileInport();

  TLabel Label1{this};
  TEdit Edit1{this};  // mileage
  TButton Button1{this};  // submit
  TButton Button2{this};  // leave: modal result 2

  // Captions of the current language, the edit emptied.
  void FormActivate();
  void Button1Click();
  void Button2Click();
};

extern TFormPileInport* FormPileInport;

}  // namespace velmora
