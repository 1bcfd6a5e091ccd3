/*
 * Collects one alignment element through a modal form. The constructor lays out seven rows and
 * binds the events. FormActivate runs on each activation: it refreshes captions and lists and
 * clears the previous result. SubmitButtonClick checks the entries, builds an Element and closes
 * with mrOk. A refused entry leaves the dialog open with the focus on that entry and Entered()
 * still empty.
 */
#include "road/windows/element_dialog.h"

#include "road/windows/entry_dialog_shared.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

ElementDialog::ElementDialog() {
  SetCaption("FormMainPileInport");
  SetBounds(400, 180, 300, 200);
  // The type list is editable (csDropDown) while the turn list is a plain drop-down list, so
  // typing can clear only the type's selection.
  elementTypeSelector.SetStyle(csDropDown);
  turnSelector.SetStyle(csDropDownList);
  TLabel* labels[] = {&elementTypeLabel, &startRadiusLabel, &endRadiusLabel, &lengthLabel,
                      &turnLabel,        &northLabel,       &eastLabel};
  TControl* entries[] = {&elementTypeSelector, &startRadiusEdit, &endRadiusEdit, &lengthEdit,
                         &turnSelector,        &northEdit,       &eastEdit};
  for (int row = 0; row < 7; ++row) PlaceEntryRow(*labels[row], *entries[row], row);
  PlaceEntryButtons(*this, submitButton, leaveButton, 7);

  OnActivate = [this] { FormActivate(); };
  submitButton.OnClick = [this] { SubmitButtonClick(); };
  leaveButton.OnClick = [this] { LeaveButtonClick(); };
}

void ElementDialog::FormActivate() {
  // Cleared first so that a caller reading Entered() after a leave or a close sees nothing from an
  // earlier submit.
  entered_.reset();
  elementTypeLabel.SetCaption(UiText(TextKey::LineType));
  startRadiusLabel.SetCaption(UiText(TextKey::strgrid_Start) + UiText(TextKey::Radius));
  endRadiusLabel.SetCaption(UiText(TextKey::strgrid_End) + UiText(TextKey::Radius));
  lengthLabel.SetCaption(UiText(TextKey::strgrid_Length));
  turnLabel.SetCaption(UiText(TextKey::Direction));
  northLabel.SetCaption(UiText(TextKey::strgrid_N));
  eastLabel.SetCaption(UiText(TextKey::strgrid_E));
  submitButton.SetCaption(UiText(TextKey::confirmbtn));
  leaveButton.SetCaption(UiText(TextKey::Exit));
  for (TEdit* edit : {&startRadiusEdit, &endRadiusEdit, &lengthEdit, &northEdit, &eastEdit}) edit->SetText("");
  // The item order fixes the stored ElementType, since ItemIndex is stored unchanged: 0 line, 1
  // circle, 2 clothoid.
  elementTypeSelector.Items().Assign({UiText(TextKey::Line), UiText(TextKey::Circle), UiText(TextKey::Clothoid)});
  elementTypeSelector.SetItemIndex(0);
  turnSelector.Items().Assign({UiText(TextKey::strgrid_Left), UiText(TextKey::strgrid_Right)});
  turnSelector.SetItemIndex(0);
}

// The element type is checked again after the length: a text typed into its
// list meanwhile leaves no item selected.
void ElementDialog::SubmitButtonClick() {
  if (!RequireEntry(elementTypeSelector) || !RequireEntry(startRadiusEdit) || !RequireEntry(endRadiusEdit) ||
      !RequireEntry(lengthEdit) || !RequireEntry(elementTypeSelector))
    return;
  // Every required check above has passed before any text is parsed.
  Element element;
  element.ElementType = elementTypeSelector.ItemIndex();
  element.StartRadius = StrToFloat(startRadiusEdit.Text());
  element.EndRadius = StrToFloat(endRadiusEdit.Text());
  element.Length = StrToFloat(lengthEdit.Text());
  // The sign checks run after parsing, in row order, so the focus lands on the first negative
  // field. A refusal here leaves entered_ empty. Zero passes.
  if (!RequireNotNegative(startRadiusEdit, element.StartRadius) ||
      !RequireNotNegative(endRadiusEdit, element.EndRadius) || !RequireNotNegative(lengthEdit, element.Length))
    return;
  // Index 0 gives Left; any other index gives Right.
  element.TurnDirection = turnSelector.ItemIndex() == 0 ? TurnDirection::Left : TurnDirection::Right;
  // The start point is optional: North, East and StartPointEntered are set only when both trimmed
  // coordinates are non-empty. One coordinate alone is ignored, and the fields keep Element's
  // defaults.
  const std::string north = Trim(northEdit.Text());
  const std::string east = Trim(eastEdit.Text());
  if (!north.empty() && !east.empty()) {
    element.North = StrToFloat(north);
    element.East = StrToFloat(east);
    element.StartPointEntered = true;
  }
  // Stored only after every check, just before mrOk closes the dialog.
  entered_ = element;
  SetModalResult(mrOk);
}

// Leaving does not touch entered_, which FormActivate already emptied.
void ElementDialog::LeaveButtonClick() { SetModalResult(mrCancel); }

}  // namespace velmora
