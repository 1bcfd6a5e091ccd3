// Grid row editing and the check of an edited cell.

#include <algorithm>

#include "app/main_grid_rows.h"
#include "app/main_window.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

namespace {

// Writes the row label, "#" and `number`, into the fixed column 0.
void Number(TStringGrid& grid, int row, int number) { grid.SetCells(0, row, RowNumber(number)); }

// Name and code cells, columns 1 and 5, take at most this many characters.
constexpr std::size_t kMaxNameLength = 8;
constexpr double kCoordinateLimit = 100000000.0;
// Caps on the typed text's length, sign included; a negative value is allowed one more character
// for its minus sign.
constexpr std::size_t kMaxPositiveDigits = 13;
constexpr std::size_t kMaxNegativeDigits = 14;

}  // namespace

void MainWindow::DeleteButtonClick() {
  if (Dialogs().MessageBox(UiText(TextKey::if_delete_file), UiText(TextKey::delete_), MessageButtons::YesNo) !=
      MessageResult::Yes)
    return;
  SetGridModified();
  const int rows = dataGrid.RowCount();
  // RowCount includes the title row, so under 3 there is one data row: it is emptied rather than
  // deleted, so the grid keeps a row to type into.
  if (rows < 3) {
    EmptyRow(dataGrid, 1);
    return;
  }
  const int current = dataGrid.Row();
  dataGrid.DeleteRow(current);
  // The rows that moved up read their new numbers.
  dataGrid.NumberRows(current);
  // Keeps the selection at the same index, or at the new last row: with 5 rows (4 data), deleting
  // row 4 selects row 3.
  dataGrid.SetRow(std::min(current, rows - 2));
  ShowCount(static_cast<std::size_t>(rows - 2));
}

void MainWindow::AppendButtonClick() {
  dataGrid.SetRowCount(dataGrid.RowCount() + 1);
  const int last = dataGrid.RowCount() - 1;
  dataGrid.SetRow(last);
  EmptyRow(dataGrid, last);
  Number(dataGrid, last, last);
  Number(dataGrid, last - 1, last - 1);
  ShowCount(static_cast<std::size_t>(last));
  // The user types the new row's name next.
  dataGrid.SetCol(dataGrid.FixedCols());
  dataGrid.SetFocus();
}

void MainWindow::InsertButtonClick() {
  const int current = dataGrid.Row();
  dataGrid.InsertRow(current);
  // The rows that moved down read their new numbers.
  dataGrid.NumberRows(current + 1);
  const int last = dataGrid.RowCount() - 1;
  dataGrid.SetRow(current);
  Number(dataGrid, current, current);
  ShowCount(static_cast<std::size_t>(last));
}

void MainWindow::DataGridSetEditText(int col, int row, const std::string& text) {
  if (!text.empty()) {
    bool accepted = true;
    if (col == 1 || col == 5) {
      if (text.size() > kMaxNameLength) {
        ShowNotice(TextKey::too_many_cha);
        accepted = false;
      }
    } else {
      double value = 0;
      if (!TryStrToFloat(text, value)) {
        ShowNotice(TextKey::illegal_data_type);
        accepted = false;
      } else if (!(value > -kCoordinateLimit && value < kCoordinateLimit)) {
        ShowNotice(TextKey::oversize_or_undersize);
        accepted = false;
      } else if (text.size() > (value >= 0 ? kMaxPositiveDigits : kMaxNegativeDigits)) {
        ShowNotice(TextKey::too_many_data);
        accepted = false;
      }
    }
    // A rejected entry is erased and the grid is not marked modified; empty text is never checked
    // and marks it modified.
    if (!accepted) {
      dataGrid.SetCells(col, row, "");
      return;
    }
  }
  SetGridModified();
}

}  // namespace velmora
