// Grid row editing and the check of an edited cell.

#include <algorithm>

#include "app/main_form.h"
#include "app/main_grid_rows.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

namespace {

void Number(TStringGrid& grid, int row, int number) { grid.SetCells(0, row, RowNumber(number)); }

constexpr std::size_t kMaxNameLength = 8;
constexpr double kCoordinateLimit = 100000000.0;
constexpr std::size_t kMaxPositiveDigits = 13;
constexpr std::size_t kMaxNegativeDigits = 14;

}  // namespace

void TForm1::DelBtnClick() {
  if (Dialogs().MessageBox(UiText(TextKey::if_delete_file), UiText(TextKey::delete_), MessageButtons::YesNo) !=
      MessageResult::Yes)
    return;
  SetGridModified();
  const int rows = StrGrid.RowCount();
  if (rows < 3) {
    EmptyRow(StrGrid, 1);
    return;
  }
  const int current = StrGrid.Row();
  StrGrid.DeleteRow(current);
  // The rows that moved up read their new numbers.
  StrGrid.NumberRows(current);
  StrGrid.SetRow(std::min(current, rows - 2));
  ShowCount(static_cast<std::size_t>(rows - 2));
}

void TForm1::AppendBtnClick() {
  StrGrid.SetRowCount(StrGrid.RowCount() + 1);
  const int last = StrGrid.RowCount() - 1;
  StrGrid.SetRow(last);
  EmptyRow(StrGrid, last);
  Number(StrGrid, last, last);
  Number(StrGrid, last - 1, last - 1);
  ShowCount(static_cast<std::size_t>(last));
  // The user types the new row's name next.
  StrGrid.SetCol(StrGrid.FixedCols());
  StrGrid.SetFocus();
}

void TForm1::InsertBtnClick() {
  const int current = StrGrid.Row();
  StrGrid.InsertRow(current);
  // The rows that moved down read their new numbers.
  StrGrid.NumberRows(current + 1);
  const int last = StrGrid.RowCount() - 1;
  StrGrid.SetRow(current);
  Number(StrGrid, current, current);
  ShowCount(static_cast<std::size_t>(last));
}

void TForm1::StrGridSetEditText(int col, int row, const std::string& text) {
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
    if (!accepted) {
      StrGrid.SetCells(col, row, "");
      return;
    }
  }
  SetGridModified();
}

}  // namespace velmora
