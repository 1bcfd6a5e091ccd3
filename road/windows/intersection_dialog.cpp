#include "road/windows/intersection_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

IntersectionDialog::IntersectionDialog() {
  SetCaption("FormIntersectionInport");
  SetPosition(poScreenCenter);
  TLabel* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
  TEdit* edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
  for (int row = 0; row < 7; ++row) PlaceEntryRow(*labels[row], *edits[row], row);
  PlaceEntryButtons(*this, Button1, Button2, 7);

  OnActivate = [this] { FormActivate(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void IntersectionDialog::FormActivate() {
  entered_.reset();
  Label1.SetCaption(UiText(TextKey::JD_CODE));
  Label2.SetCaption(UiText(TextKey::strgrid_N));
  Label3.SetCaption(UiText(TextKey::strgrid_E));
  Label4.SetCaption(UiText(TextKey::Mileage));
  Label5.SetCaption(UiText(TextKey::Radius));
  Label6.SetCaption(UiText(TextKey::ClothoidLength) + "1");
  Label7.SetCaption(UiText(TextKey::ClothoidLength) + "2");
  Button1.SetCaption(UiText(TextKey::confirmbtn));
  Button2.SetCaption(UiText(TextKey::Exit));
  for (TEdit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7}) edit->SetText("");
}

void IntersectionDialog::Button1Click() {
  for (TEdit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7}) {
    if (!RequireEntry(*edit)) return;
  }
  // The table file separates its fields by ",", so such a name would not read back.
  if (Edit1.Text().find(',') != std::string::npos) {
    ShowNotice(TextKey::comma_in_name);
    Edit1.SetFocus();
    return;
  }
  IntersectionPoint point;
  point.Name = Edit1.Text();
  point.North = StrToFloat(Edit2.Text());
  point.East = StrToFloat(Edit3.Text());
  point.Mileage = StrToFloat(Edit4.Text());
  point.Radius = StrToFloat(Edit5.Text());
  point.EntryClothoidLength = StrToFloat(Edit6.Text());
  point.ExitClothoidLength = StrToFloat(Edit7.Text());
  if (!RequireNotNegative(Edit5, point.Radius) || !RequireNotNegative(Edit6, point.EntryClothoidLength) ||
      !RequireNotNegative(Edit7, point.ExitClothoidLength))
    return;
  entered_ = point;
  SetModalResult(mrOk);
}

void IntersectionDialog::Button2Click() { SetModalResult(mrCancel); }

}  // namespace velmora
