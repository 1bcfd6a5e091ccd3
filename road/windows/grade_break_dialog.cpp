#include "road/windows/grade_break_dialog.h"

#include "road/road_table_files.h"
#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

GradeBreakDialog::GradeBreakDialog() {
  SetCaption("FormlongSlopesInport");
  SetPosition(poScreenCenter);
  TLabel* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  TEdit* edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
  for (int row = 0; row < 5; ++row) PlaceEntryRow(*labels[row], *edits[row], row);
  PlaceEntryButtons(*this, Button1, Button2, 5);

  OnActivate = [this] { FormActivate(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void GradeBreakDialog::FormActivate() {
  entered_.reset();
  Label1.SetCaption(UiText(TextKey::Mileage));
  Label2.SetCaption(UiText(TextKey::Height));
  Label3.SetCaption(UiText(TextKey::Radius));
  Label4.SetCaption(UiText(TextKey::Slope_i) + "1");
  Label5.SetCaption(UiText(TextKey::Slope_i) + "2");
  Button1.SetCaption(UiText(TextKey::confirmbtn));
  Button2.SetCaption(UiText(TextKey::Exit));
  for (TEdit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5}) edit->SetText("");
}

void GradeBreakDialog::Button1Click() {
  for (TEdit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5}) {
    if (!RequireEntry(*edit)) return;
  }
  GradeBreak slope;
  slope.Mileage = StrToFloat(Edit1.Text());
  slope.Elevation = StrToFloat(Edit2.Text());
  slope.Radius = StrToFloat(Edit3.Text());
  slope.Grade1 = StrToFloat(Edit4.Text());
  slope.Grade2 = StrToFloat(Edit5.Text());
  slope.HasCurve = HasCurveFor(slope.Radius);
  entered_ = slope;
  SetModalResult(mrOk);
}

void GradeBreakDialog::Button2Click() { SetModalResult(mrCancel); }

}  // namespace velmora
