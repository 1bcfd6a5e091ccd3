#pragma once
// The modal dialog that collects one station's mileage:
// modal result 1 with the station in Entered(), or 2 when the user leaves it.

#include <optional>

#include "road/road_records.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

class StationDialog : public TForm {
 public:
  StationDialog();

  TLabel mileageLabel{this};
  TEdit mileageEdit{this};
  TButton submitButton{this};
  TButton leaveButton{this};  // modal result 2

  // Captions of the current language, the edit emptied.
  void FormActivate();
  void SubmitButtonClick();
  void LeaveButtonClick();

  // What the last submit took; empty from the dialog's activation on.
  const std::optional<Station>& Entered() const { return entered_; }

 private:
  std::optional<Station> entered_;
};

}  // namespace velmora
