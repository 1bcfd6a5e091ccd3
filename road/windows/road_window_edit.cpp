#include "road/windows/road_window.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

constexpr int kAppend = -1;

// The list index a record inserted at grid row `row` takes (`kAppend` for the
// end); a selection past the end appends.
template <class Record>
std::size_t InsertIndex(const std::vector<Record>& list, int row) {
  if (row == kAppend) return list.size();
  return std::min(static_cast<std::size_t>(std::max(row, 1) - 1), list.size());
}

// The record the user entered in `dialog`, shown through `show`; nothing
// when the user left it.
template <class Dialog>
auto EnterRecord(Dialog& dialog, const std::function<int(TForm&)>& show) {
  std::decay_t<decltype(dialog.Entered())> entered;
  if (show(dialog) == mrOk) entered = dialog.Entered();
  return entered;
}

template <class Record>
void Put(std::vector<Record>& list, int row, const Record& record) {
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(InsertIndex(list, row)), record);
}

}  // namespace

void RoadWindow::ClearElements() {
  design.Elements.clear();
  ClearGrid(elementGrid);
  design.ElementsChecked = false;
}

void RoadWindow::ClearIntersections() {
  design.Intersections.clear();
  ClearGrid(intersectionGrid);
  design.ElementsChecked = false;
}

void RoadWindow::ClearAllData() {
  ClearElements();
  ClearIntersections();
  design.GradeBreaks.clear();
  ClearGrid(gradeBreakGrid);
  design.Stations.clear();
  ClearGrid(stationGrid);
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
  if (design.InputMode == rimElements) {
    if (Ask(TextKey::if_clear_mainpile_desc) == AnswerCancel) return;
    ClearElements();
    if (row == kAppend) design.InputMode = rimIntersections;
  }
  const auto record = EnterRecord(intersectionDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(intersectionGrid, row);
  Put(design.Intersections, row, *record);
  ShowIntersections();
  design.InputMode = rimIntersections;
  design.ElementsChecked = false;
}

void RoadWindow::AddElement(int row) {
  if (design.InputMode == rimIntersections) {
    if (Ask(TextKey::if_clear_intersection_desc) == AnswerCancel) return;
    ClearIntersections();
    if (row == kAppend) design.InputMode = rimElements;
  }
  const auto record = EnterRecord(elementDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(elementGrid, row);
  Put(design.Elements, row, *record);
  ShowElements();
  design.InputMode = rimElements;
  design.ElementsChecked = false;
}

void RoadWindow::AddGradeBreak(int row) {
  const auto record = EnterRecord(gradeBreakDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(gradeBreakGrid, row);
  Put(design.GradeBreaks, row, *record);
  ShowGradeBreaks();
  design.GradeBreaksChanged = true;
}

void RoadWindow::AddStation(int row) {
  const auto record = EnterRecord(stationDialog, ShowEntryDialog);
  if (!record) return;
  if (row != kAppend) InsertGridRow(stationGrid, row);
  Put(design.Stations, row, *record);
  ShowStations();
}

void RoadWindow::DeleteButtonClick() {
  const int tab = tabs.ActivePageIndex();
  TStringGrid& grid = ActiveGrid();
  const int row = SelectedRow(grid);
  if (row < 1 || grid.Cells(1, row).empty()) return;
  if (Ask(TextKey::if_delete_data_desc) == AnswerCancel) return;

  const auto erase = [row](auto& list) {
    const auto index = static_cast<std::size_t>(row - 1);
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  };
  switch (tab) {
    case 1:
      erase(design.Elements);
      design.ElementsChecked = false;
      break;
    case 2:
      erase(design.GradeBreaks);
      design.GradeBreaksChanged = true;
      break;
    case 3:
      erase(design.Stations);
      break;
    default:
      erase(design.Intersections);
      design.ElementsChecked = false;
      break;
  }
  DeleteGridRow(grid, row);
}

// The axis keeps design.AxisReady: the next calculation loads it again before it
// computes anything.
void RoadWindow::ClearButtonClick() {
  if (Ask(TextKey::if_clear_allroad_desc) == AnswerCancel) return;
  ClearAllData();
  design.InputMode = rimNone;
  design.GradeBreaksChanged = false;
  for (TEdit* edit : {&startMileageEdit, &startNorthEdit, &startEastEdit, &startAzimuthEdit, &offsetEdit}) edit->SetText("");
  design.Axis.Clear();
}

}  // namespace velmora
