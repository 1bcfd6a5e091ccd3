/*
 * Collects one grade break through a modal form. FormActivate clears the previous result and every
 * edit. SubmitButtonClick requires all five entries, parses them into a GradeBreak and closes with
 * mrOk.
 */
#include "road/windows/grade_break_dialog.h"

#include "road/road_table_files.h"
#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

GradeBreakDialog::GradeBreakDialog() {
  SetCaption("FormlongSlopesInport");
  SetPosition(poScreenCenter);
  TLabel* labels[] = {&mileageLabel, &elevationLabel, &radiusLabel, &gradeBeforeLabel, &gradeAfterLabel};
  TEdit* edits[] = {&mileageEdit, &elevationEdit, &radiusEdit, &gradeBeforeEdit, &gradeAfterEdit};
  for (int row = 0; row < 5; ++row) PlaceEntryRow(*labels[row], *edits[row], row);
  PlaceEntryButtons(*this, submitButton, leaveButton, 5);

  OnActivate = [this] { FormActivate(); };
  submitButton.OnClick = [this] { SubmitButtonClick(); };
  leaveButton.OnClick = [this] { LeaveButtonClick(); };
}

void GradeBreakDialog::FormActivate() {
  entered_.reset();
  mileageLabel.SetCaption(UiText(TextKey::Mileage));
  elevationLabel.SetCaption(UiText(TextKey::Height));
  radiusLabel.SetCaption(UiText(TextKey::Radius));
  // Grade 1 is before the break and grade 2 after it, the same suffixes the grade break grid's
  // headers use.
  gradeBeforeLabel.SetCaption(UiText(TextKey::Slope_i) + "1");
  gradeAfterLabel.SetCaption(UiText(TextKey::Slope_i) + "2");
  submitButton.SetCaption(UiText(TextKey::confirmbtn));
  leaveButton.SetCaption(UiText(TextKey::Exit));
  for (TEdit* edit : {&mileageEdit, &elevationEdit, &radiusEdit, &gradeBeforeEdit, &gradeAfterEdit}) edit->SetText("");
}

void GradeBreakDialog::SubmitButtonClick() {
  // Checked in row order, so the focus lands on the first empty edit; nothing is parsed until all
  // five pass.
  for (TEdit* edit : {&mileageEdit, &elevationEdit, &radiusEdit, &gradeBeforeEdit, &gradeAfterEdit}) {
    if (!RequireEntry(*edit)) return;
  }
  // No sign check is made here: a falling grade or an elevation below zero is negative.
  GradeBreak gradeBreak;
  gradeBreak.Mileage = StrToFloat(mileageEdit.Text());
  gradeBreak.Elevation = StrToFloat(elevationEdit.Text());
  gradeBreak.Radius = StrToFloat(radiusEdit.Text());
  // Grades are kept in per mille, as typed.
  gradeBreak.Grade1 = StrToFloat(gradeBeforeEdit.Text());
  gradeBreak.Grade2 = StrToFloat(gradeAfterEdit.Text());
  // The curve flag is not entered; HasCurveFor from the table-file code derives it from the radius
  // alone.
  gradeBreak.HasCurve = HasCurveFor(gradeBreak.Radius);
  entered_ = gradeBreak;
  SetModalResult(mrOk);
}

void GradeBreakDialog::LeaveButtonClick() { SetModalResult(mrCancel); }

}  // namespace velmora
