/*
 * Builds and runs the station entry dialog: one mileage row and the two buttons, placed by the
 * shared entry layout. Each activation resets the last entry and empties the edit, so Entered()
 * holds only what a submit produced during this showing.
 */
#include "road/windows/station_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

StationDialog::StationDialog() {
  SetCaption("FormPileInport");
  SetBounds(420, 260, 300, 100);
  PlaceEntryRow(mileageLabel, mileageEdit, 0);
  PlaceEntryButtons(*this, submitButton, leaveButton, 1);

  OnActivate = [this] { FormActivate(); };
  submitButton.OnClick = [this] { SubmitButtonClick(); };
  leaveButton.OnClick = [this] { LeaveButtonClick(); };
}

void StationDialog::FormActivate() {
  entered_.reset();
  mileageLabel.SetCaption(UiText(TextKey::Mileage));
  submitButton.SetCaption(UiText(TextKey::confirmbtn));
  leaveButton.SetCaption(UiText(TextKey::Exit));
  mileageEdit.SetText("");
}

// An empty edit is refused by RequireEntry and the dialog stays open; otherwise the text is
// converted by StrToFloat.
void StationDialog::SubmitButtonClick() {
  if (!RequireEntry(mileageEdit)) return;
  Station station;
  station.Mileage = StrToFloat(mileageEdit.Text());
  entered_ = station;
  SetModalResult(mrOk);
}

void StationDialog::LeaveButtonClick() { SetModalResult(mrCancel); }

}  // namespace velmora
