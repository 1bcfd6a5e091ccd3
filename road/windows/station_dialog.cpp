#include "road/windows/station_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

StationDialog::StationDialog() {
  SetCaption("FormPileInport");
  SetBounds(420, 260, 300, 100);
  PlaceEntryRow(Label1, Edit1, 0);
  PlaceEntryButtons(*this, Button1, Button2, 1);

  OnActivate = [this] { FormActivate(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void StationDialog::FormActivate() {
  entered_.reset();
  Label1.SetCaption(UiText(TextKey::Mileage));
  Button1.SetCaption(UiText(TextKey::confirmbtn));
  Button2.SetCaption(UiText(TextKey::Exit));
  Edit1.SetText("");
}

void StationDialog::Button1Click() {
  if (!RequireEntry(Edit1)) return;
  Station pile;
  pile.Mileage = StrToFloat(Edit1.Text());
  entered_ = pile;
  SetModalResult(mrOk);
}

void StationDialog::Button2Click() { SetModalResult(mrCancel); }

}  // namespace velmora
