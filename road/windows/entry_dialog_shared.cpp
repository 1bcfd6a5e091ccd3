/*
 * Lays out the road entry dialogs on a fixed grid of 30-pixel rows and checks required and
 * non-negative entries. On a refusal it tells the user and focuses the control at fault.
 */
#include "road/windows/entry_dialog_shared.h"

#include <QKeySequence>
#include <QShortcut>

#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

constexpr int kRowHeight = 30;
constexpr int kTop = 16;

// Row 0 starts at 16; row 3 starts at 16 + 3 × 30 = 106.
int RowTop(int row) { return kTop + row * kRowHeight; }

}  // namespace

void PlaceEntryRow(TLabel& label, TControl& entry, int row) {
  label.SetAutoSize(false);
  label.SetAlignment(taRightJustify);
  // Set 3 pixels lower so the 16-high label sits level with the 22-high entry.
  label.SetBounds(8, RowTop(row) + 3, 110, 16);
  entry.SetBounds(126, RowTop(row), 150, 22);
}

void PlaceEntryButtons(TForm& dialog, TButton& submit, TButton& leave, int rows) {
  // For 7 rows the buttons start at 16 + 210 + 10 = 236, and the dialog is 280 high.
  const int top = RowTop(rows) + 10;
  dialog.SetBounds(dialog.Left(), dialog.Top(), 300, top + 44);
  submit.SetBounds(40, top, 90, 28);
  leave.SetBounds(170, top, 90, 28);
  leave.SetModalResult(mrCancel);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog.Widget());
  QObject::connect(escape, &QShortcut::activated, dialog.Widget(), [&leave] { leave.Click(); });
}

bool RequireEntry(TEdit& edit) {
  if (!edit.Text().empty()) return true;
  ShowNotice(TextKey::data_empty);
  edit.SetFocus();
  return false;
}

bool RequireEntry(TComboBox& list) {
  if (list.ItemIndex() >= 0) return true;
  ShowNotice(TextKey::data_empty);
  list.Widget()->setFocus(Qt::OtherFocusReason);
  return false;
}

bool RequireNotNegative(TEdit& edit, double value) {
  // -0.0 passes, since it is not less than zero.
  if (!(value < 0.0)) return true;
  ShowNotice(TextKey::negative_value);
  edit.SetFocus();
  return false;
}

}  // namespace velmora
