/*
 * Collects one intersection point through a modal form of seven rows. FormActivate clears the
 * previous result and every edit. SubmitButtonClick requires every entry and refuses a name
 * containing a comma or a negative radius or clothoid length. It then stores the point and closes
 * with mrOk. Each refusal keeps the dialog open with the focus on the field at fault.
 */
#include "road/windows/intersection_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

IntersectionDialog::IntersectionDialog() {
  SetCaption("FormIntersectionInport");
  SetPosition(poScreenCenter);
  TLabel* labels[] = {&nameLabel,   &northLabel,         &eastLabel,        &mileageLabel,
                      &radiusLabel, &entryClothoidLabel, &exitClothoidLabel};
  TEdit* edits[] = {&nameEdit, &northEdit, &eastEdit, &mileageEdit, &radiusEdit, &entryClothoidEdit, &exitClothoidEdit};
  for (int row = 0; row < 7; ++row) PlaceEntryRow(*labels[row], *edits[row], row);
  PlaceEntryButtons(*this, submitButton, leaveButton, 7);

  OnActivate = [this] { FormActivate(); };
  submitButton.OnClick = [this] { SubmitButtonClick(); };
  leaveButton.OnClick = [this] { LeaveButtonClick(); };
}

void IntersectionDialog::FormActivate() {
  entered_.reset();
  nameLabel.SetCaption(UiText(TextKey::JD_CODE));
  northLabel.SetCaption(UiText(TextKey::strgrid_N));
  eastLabel.SetCaption(UiText(TextKey::strgrid_E));
  mileageLabel.SetCaption(UiText(TextKey::Mileage));
  radiusLabel.SetCaption(UiText(TextKey::Radius));
  // Clothoid 1 is the entry clothoid and 2 the exit one, the same suffixes the intersection grid's
  // headers use.
  entryClothoidLabel.SetCaption(UiText(TextKey::ClothoidLength) + "1");
  exitClothoidLabel.SetCaption(UiText(TextKey::ClothoidLength) + "2");
  submitButton.SetCaption(UiText(TextKey::confirmbtn));
  leaveButton.SetCaption(UiText(TextKey::Exit));
  for (TEdit* edit :
       {&nameEdit, &northEdit, &eastEdit, &mileageEdit, &radiusEdit, &entryClothoidEdit, &exitClothoidEdit})
    edit->SetText("");
}

void IntersectionDialog::SubmitButtonClick() {
  // The name is required too; blanks pass RequireEntry, so a name of spaces is accepted and stored
  // untrimmed.
  for (TEdit* edit :
       {&nameEdit, &northEdit, &eastEdit, &mileageEdit, &radiusEdit, &entryClothoidEdit, &exitClothoidEdit}) {
    if (!RequireEntry(*edit)) return;
  }
  // The table file separates its fields by ",", so such a name would not read back.
  if (nameEdit.Text().find(',') != std::string::npos) {
    ShowNotice(TextKey::comma_in_name);
    nameEdit.SetFocus();
    return;
  }
  IntersectionPoint point;
  point.Name = nameEdit.Text();
  // North, east and mileage may take any sign.
  point.North = StrToFloat(northEdit.Text());
  point.East = StrToFloat(eastEdit.Text());
  point.Mileage = StrToFloat(mileageEdit.Text());
  point.Radius = StrToFloat(radiusEdit.Text());
  point.EntryClothoidLength = StrToFloat(entryClothoidEdit.Text());
  point.ExitClothoidLength = StrToFloat(exitClothoidEdit.Text());
  // Checked after parsing; zero passes, so a radius or clothoid length of 0 is accepted here.
  if (!RequireNotNegative(radiusEdit, point.Radius) ||
      !RequireNotNegative(entryClothoidEdit, point.EntryClothoidLength) ||
      !RequireNotNegative(exitClothoidEdit, point.ExitClothoidLength))
    return;
  entered_ = point;
  SetModalResult(mrOk);
}

void IntersectionDialog::LeaveButtonClick() { SetModalResult(mrCancel); }

}  // namespace velmora
