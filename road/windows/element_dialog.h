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

  TLabel Label1{this};
  TLabel Label2{this};
  TLabel Label3{this};
  TLabel Label4{this};
  TLabel Label5{this};
  TLabel Label6{this};
  TLabel Label7{this};
  TComboBox ComboBox1{this};  // element type: line, arc, clothoid
  TEdit Edit2{this};          // start radius
  TEdit Edit3{this};          // end radius
  TEdit Edit4{this};          // length
  TComboBox ComboBox2{this};  // turn side: left, right
  TEdit Edit1{this};          // N
  TEdit Edit5{this};          // E
  TButton Button1{this};      // submit
  TButton Button2{this};      // leave: modal result 2

  // Captions and lists of the current language, every edit emptied, the
  // first item of each list selected.
  void FormActivate();
  void Button1Click();
  void Button2Click();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<Element>& Entered() const { return entered_; }

 private:
  std::optional<Element> entered_;
};

}  // namespace velmora
