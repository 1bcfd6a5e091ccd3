#pragma once
// What the four road entry dialogs share: their layout of caption rows and
// buttons, and the check of a required entry.

#include "toolkit/ui/button.h"
#include "toolkit/ui/combo_box.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

// The label and its entry on row `row` (0 at the top) of a dialog.
void PlaceEntryRow(TLabel& label, TControl& entry, int row);

// Sizes the dialog for `rows` entry rows and puts the submit and leave
// buttons under them. The leave button, Esc and closing the window end the
// dialog with modal result 2.
void PlaceEntryButtons(TForm& dialog, TButton& submit, TButton& leave, int rows);

// A required entry: false, after telling the user (key data_empty) and moving
// the focus to it, when the edit's text is exactly "" or the list has no item
// selected. Blanks count as an entry.
bool RequireEntry(TEdit& edit);
bool RequireEntry(TComboBox& list);

// A radius or length read from `edit`: false, after telling the user and
// moving the focus to the edit, when `value` is negative.
bool RequireNotNegative(TEdit& edit, double value);

}  // namespace velmora
