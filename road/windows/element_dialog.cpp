#include "road/windows/element_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

ElementDialog::ElementDialog() {
  SetCaption("FormMainPileInport");
  SetBounds(400, 180, 300, 200);
  ComboBox1.SetStyle(csDropDown);
  ComboBox2.SetStyle(csDropDownList);
  TLabel* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
  TControl* entries[] = {&ComboBox1, &Edit2, &Edit3, &Edit4, &ComboBox2, &Edit1, &Edit5};
  for (int row = 0; row < 7; ++row) PlaceEntryRow(*labels[row], *entries[row], row);
  PlaceEntryButtons(*this, Button1, Button2, 7);

  OnActivate = [this] { FormActivate(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void ElementDialog::FormActivate() {
  entered_.reset();
  Label1.SetCaption(UiText(TextKey::LineType));
  Label2.SetCaption(UiText(TextKey::strgrid_Start) + UiText(TextKey::Radius));
  Label3.SetCaption(UiText(TextKey::strgrid_End) + UiText(TextKey::Radius));
  Label4.SetCaption(UiText(TextKey::strgrid_Length));
  Label5.SetCaption(UiText(TextKey::Direction));
  Label6.SetCaption(UiText(TextKey::strgrid_N));
  Label7.SetCaption(UiText(TextKey::strgrid_E));
  Button1.SetCaption(UiText(TextKey::confirmbtn));
  Button2.SetCaption(UiText(TextKey::Exit));
  for (TEdit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5}) edit->SetText("");
  ComboBox1.Items().Assign({UiText(TextKey::Line), UiText(TextKey::Circle), UiText(TextKey::Clothoid)});
  ComboBox1.SetItemIndex(0);
  ComboBox2.Items().Assign({UiText(TextKey::strgrid_Left), UiText(TextKey::strgrid_Right)});
  ComboBox2.SetItemIndex(0);
}

// The element type is checked again after the length: a text typed into its
// list meanwhile leaves no item selected.
void ElementDialog::Button1Click() {
  if (!RequireEntry(ComboBox1) || !RequireEntry(Edit2) || !RequireEntry(Edit3) || !RequireEntry(Edit4) ||
      !RequireEntry(ComboBox1))
    return;
  Element element;
  element.ElementType = ComboBox1.ItemIndex();
  element.StartRadius = StrToFloat(Edit2.Text());
  element.EndRadius = StrToFloat(Edit3.Text());
  element.Length = StrToFloat(Edit4.Text());
  if (!RequireNotNegative(Edit2, element.StartRadius) || !RequireNotNegative(Edit3, element.EndRadius) ||
      !RequireNotNegative(Edit4, element.Length))
    return;
  element.TurnDirection = ComboBox2.ItemIndex() == 0 ? TurnDirection::Left : TurnDirection::Right;
  const std::string north = Trim(Edit1.Text());
  const std::string east = Trim(Edit5.Text());
  if (!north.empty() && !east.empty()) {
    element.North = StrToFloat(north);
    element.East = StrToFloat(east);
    element.StartPointEntered = true;
  }
  entered_ = element;
  SetModalResult(mrOk);
}

void ElementDialog::Button2Click() { SetModalResult(mrCancel); }

}  // namespace velmora
