#include "road/windows/station_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "settings/lang_accessors.h"
#include "toolkit/core/convert.h"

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
  Label1.SetCaption(Lang_Mileage());
  Button1.SetCaption(Lang_confirmbtn());
  Button2.SetCaption(Lang_Exit());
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
