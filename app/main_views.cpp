// The view of the current data set: the record text or the grid, its layout
// per data mode, which fill it takes, cell alignment and the transfer
// buttons' hints. The grid's fills are main_grid_fill.cpp's.

#include <algorithm>
#include <initializer_list>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/main_grid_rows.h"
#include "app/main_window.h"
#include "records/units.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

void SetColumns(TStringGrid& grid, std::initializer_list<std::string> titles, std::initializer_list<int> widths) {
  grid.SetColCount(static_cast<int>(titles.size()));
  int col = 0;
  for (const std::string& title : titles) grid.SetCells(col++, 0, title);
  const int* width = widths.begin();
  for (col = 0; col < grid.ColCount(); ++col) {
    const int wanted = width != widths.end() ? *width++ : grid.ColWidths(col);
    grid.SetColWidths(col, std::max(wanted, grid.TitleWidth(col)));
  }
}

namespace {

// The heap keeps what a large data set or view freed unless asked to give
// its free pages back to the system.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
  ::malloc_trim(0);
#endif
}

// The north and east titles in the user's coordinate order.
std::pair<std::string, std::string> PlaneTitles() {
  if (IsEastFirst(CurrentCoordOrder())) return {UiText(TextKey::strgrid_E), UiText(TextKey::strgrid_N)};
  return {UiText(TextKey::strgrid_N), UiText(TextKey::strgrid_E)};
}

}  // namespace

void MainWindow::SetUpDataView() {
  const int mode = Data.DataMode;
  ShowCount(0);
  HideRecordText();
  if (mode == dmRecords) {
    textView.Show();
    dataGrid.Hide();
    sendButton.SetEnabled(false);
    textView.Lines().Clear();
    ForgetHelpShown();
    saveOptions.filter = UiText(TextKey::SAVE_JOB_FILTER);
    GiveBackFreedMemory();
    return;
  }
  // The help belongs to the text view; once the window shows a grid, a paint
  // or a language change must not bring it back over the user's data.
  EndHelpOnStart();
  textView.Hide();
  dataGrid.Show();
  sendButton.SetEnabled(true);
  dataGrid.SetRowCount(2);
  EmptyRow(dataGrid, 0);
  EmptyRow(dataGrid, 1);
  dataGrid.SetCells(0, 1, "1");
  ClearGridModified();

  const auto [first, second] = PlaneTitles();
  switch (mode) {
    case dmCoords:
      SetColumns(dataGrid,
                 {UiText(TextKey::strgrid_num), UiText(TextKey::strgrid_ptno), first, second, UiText(TextKey::strgrid_Z),
                  UiText(TextKey::strgrid_code)},
                 {50, 100, 100, 100, 100, 70});
      break;
    case dmCodes:
      SetColumns(dataGrid, {UiText(TextKey::strgrid_num), UiText(TextKey::strgrid_code)});
      break;
    default:
      SetEditionColumns(mode, first, second);
      break;
  }
  if (mode == dmCoords || mode == dmCodes || mode == dmCoords3) dataGrid.SetCells(0, 1, RowNumber(1));
  if (mode == dmCoords || mode == dmCoords3) saveOptions.filter = UiText(TextKey::SAVE_COORD_FILTER);
  if (mode == dmCodes) saveOptions.filter = UiText(TextKey::SAVE_CODE_FILTER);
  if (mode == dmCoords3) sendButton.SetEnabled(false);
  GiveBackFreedMemory();
}

void MainWindow::FillDataView() {
  switch (Data.DataMode) {
    case dmRecords:
      sendButton.SetEnabled(false);
      ShowRecordsText();
      break;
    case dmCoords:
      sendButton.SetEnabled(true);
      FillCoordGrid();
      break;
    case dmCodes:
      FillCodeGrid();
      break;
    // Only the full edition fills these data sets.
    case dmCoords3:
      FillCoord3Grid();
      break;
    case dmPhiRows:
    case dmSecRows:
    case dmPviRows:
    case dmStations:
      FillRoadGrid();
      break;
    default:
      break;
  }
}

void MainWindow::DataGridDrawCell(int col, int row, TAlignment& alignment) {
  const int mode = Data.DataMode;
  if (row == 0) {
    alignment = taCenter;
  } else if (mode >= dmPhiRows) {
    alignment = taRightJustify;
  } else {
    const int lastRight = mode == dmCoords3 ? 7 : 4;
    alignment = col >= 1 && col <= lastRight ? taRightJustify : taCenter;
  }
}

namespace {

// The hint stays while the pointer is inside the button's hint band.
bool InHintBand(int x, int y) { return (x >= 1 && x <= 56) || (y >= 1 && y <= 22); }

}  // namespace

void MainWindow::ReceiveButtonMouseMove(int x, int y) {
  statusBar.Panels(2).SetText(InHintBand(x, y) ? UiText(TextKey::hint_receivebtn) : "");
}

void MainWindow::SendButtonMouseMove(int x, int y) {
  statusBar.Panels(2).SetText(InHintBand(x, y) ? UiText(TextKey::hint_sendbtn) : "");
}

void MainWindow::StopButtonMouseMove(int, int) { statusBar.Panels(2).SetText(""); }

void MainWindow::FileGroupMouseMove(int, int) {}

void MainWindow::ShowCount(std::size_t count) {
  statusBar.Panels(1).SetText(UiText(TextKey::total) + std::to_string(count));
}

void MainWindow::SetEditing(bool editing) {
  ShowPage(editing ? 1 : 0);
  dataGrid.SetEditing(editing);
}

}  // namespace velmora
