#include "road/windows/road_window.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

constexpr int kAppend = -1;

// The place in its table of a record added at grid row `row` (`kAppend` for
// the end): before the record the row shows. The design appends a record
// placed past the end.
std::size_t PlaceOf(int row) {
  if (row == kAppend) return static_cast<std::size_t>(-1);
  return static_cast<std::size_t>(std::max(row, 1) - 1);
}

// The record the user entered in `dialog`, shown through `show`; nothing
// when the user left it.
template <class Dialog>
auto EnterRecord(Dialog& dialog, const std::function<int(TForm&)>& show) {
  std::decay_t<decltype(dialog.Entered())> entered;
  if (show(dialog) == mrOk) entered = dialog.Entered();
  return entered;
}

}  // namespace

void RoadWindow::ClearElements() {
  design.SetElements({});
  ClearGrid(elementGrid);
}

void RoadWindow::ClearIntersections() {
  design.SetIntersections({});
  ClearGrid(intersectionGrid);
}

void RoadWindow::AppendButtonClick() {
  switch (tabs.ActivePageIndex()) {
    case 0:
      return AddIntersection(kAppend);
    case 1:
      return AddElement(kAppend);
    case 2:
      return AddGradeBreak(kAppend);
    case 3:
      return AddStation(kAppend);
    default:
      return;
  }
}

// The position is the highlighted row when the button is pressed; without
// one only an empty table takes a record.
void RoadWindow::InsertButtonClick() {
  TStringGrid& grid = ActiveGrid();
  int row = SelectedRow(grid);
  if (row < 1) {
    if (!grid.Cells(1, 1).empty()) return;
    row = 1;
  }
  switch (tabs.ActivePageIndex()) {
    case 0:
      return AddIntersection(row);
    case 1:
      return AddElement(row);
    case 2:
      return AddGradeBreak(row);
    case 3:
      return AddStation(row);
    default:
      return;
  }
}

// Append switches the input kind as soon as the other list is cleared; Insert
// only once a record was added, so after a cancelled dialog it asks again.
void RoadWindow::AddIntersection(int row) {
  if (design.InputMode() == rimElements) {
    if (Ask(TextKey::if_clear_mainpile_desc) == AnswerCancel) return;
    ClearElements();
    if (row == kAppend) design.SetInputMode(rimIntersections);
  }
  const auto record = EnterRecord(intersectionDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(intersectionGrid, row);
  design.Insert(PlaceOf(row), *record);
  ShowIntersections();
  design.SetInputMode(rimIntersections);
}

void RoadWindow::AddElement(int row) {
  if (design.InputMode() == rimIntersections) {
    if (Ask(TextKey::if_clear_intersection_desc) == AnswerCancel) return;
    ClearIntersections();
    if (row == kAppend) design.SetInputMode(rimElements);
  }
  const auto record = EnterRecord(elementDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(elementGrid, row);
  design.Insert(PlaceOf(row), *record);
  ShowElements();
  design.SetInputMode(rimElements);
}

void RoadWindow::AddGradeBreak(int row) {
  const auto record = EnterRecord(gradeBreakDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(gradeBreakGrid, row);
  design.Insert(PlaceOf(row), *record);
  ShowGradeBreaks();
}

void RoadWindow::AddStation(int row) {
  const auto record = EnterRecord(stationDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(stationGrid, row);
  design.Insert(PlaceOf(row), *record);
  ShowStations();
}

void RoadWindow::DeleteButtonClick() {
  TStringGrid& grid = ActiveGrid();
  const int row = SelectedRow(grid);
  if (row < 1 || grid.Cells(1, row).empty()) return;
  if (Ask(TextKey::if_delete_data_desc) == AnswerCancel) return;
  design.Erase(ActiveTable(), static_cast<std::size_t>(row - 1));
  DeleteGridRow(grid, row);
}

void RoadWindow::ClearButtonClick() {
  if (Ask(TextKey::if_clear_allroad_desc) == AnswerCancel) return;
  design.Clear();
  for (TStringGrid* grid : {&intersectionGrid, &elementGrid, &gradeBreakGrid, &stationGrid}) ClearGrid(*grid);
  for (TEdit* edit : {&startMileageEdit, &startNorthEdit, &startEastEdit, &startAzimuthEdit, &offsetEdit}) edit->SetText("");
}

}  // namespace velmora
