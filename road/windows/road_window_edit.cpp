#include "road/windows/road_window.h"

#include <algorithm>

#include "road/windows/element_dialog.h"
#include "road/windows/grade_break_dialog.h"
#include "road/windows/intersection_dialog.h"
#include "road/windows/station_dialog.h"
#include "settings/lang_accessors.h"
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

template <class Record>
void Put(std::vector<Record>& list, int row, const Record& record) {
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(InsertIndex(list, row)), record);
}

}  // namespace

void TFormRoadCalculate::ClearMainPiles() {
  MainPileList.clear();
  ClearGrid(SGMainPile);
  MainPilesChecked = false;
}

void TFormRoadCalculate::ClearIntersections() {
  Intersections.clear();
  ClearGrid(SGIntersection);
  MainPilesChecked = false;
}

void TFormRoadCalculate::ClearAllData() {
  ClearMainPiles();
  ClearIntersections();
  LongSlopes.clear();
  ClearGrid(SGSlope);
  Piles.clear();
  ClearGrid(SGPile);
}

void TFormRoadCalculate::BtnAppendClick() {
  switch (PageControl1.ActivePageIndex()) {
    case 0:
      return AddIntersection(kAppend);
    case 1:
      return AddMainPile(kAppend);
    case 2:
      return AddSlope(kAppend);
    case 3:
      return AddPile(kAppend);
    default:
      return;
  }
}

// The position is the highlighted row when the button is pressed; without
// one only an empty table takes a record.
void TFormRoadCalculate::BtnInsertClick() {
  TStringGrid& grid = ActiveGrid();
  int row = SelectedRow(grid);
  if (row < 1) {
    if (!grid.Cells(1, 1).empty()) return;
    row = 1;
  }
  switch (PageControl1.ActivePageIndex()) {
    case 0:
      return AddIntersection(row);
    case 1:
      return AddMainPile(row);
    case 2:
      return AddSlope(row);
    case 3:
      return AddPile(row);
    default:
      return;
  }
}

// Append switches the input kind as soon as the other list is cleared; Insert
// only once a record was added, so after a cancelled dialog it asks again.
void TFormRoadCalculate::AddIntersection(int row) {
  if (InputMode == rimElements) {
    if (LangAsk_if_clear_mainpile() == AnswerCancel) return;
    ClearMainPiles();
    if (row == kAppend) InputMode = rimIntersections;
  }
  if (!FormIntersectionInport || ShowEntryDialog(*FormIntersectionInport) != mrOk) return;
  if (row != kAppend) InsertGridRow(SGIntersection, row);
  Put(Intersections, row, CurIntersection);
  ShowIntersections();
  InputMode = rimIntersections;
  MainPilesChecked = false;
}

void TFormRoadCalculate::AddMainPile(int row) {
  if (InputMode == rimIntersections) {
    if (LangAsk_if_clear_intersection() == AnswerCancel) return;
    ClearIntersections();
    if (row == kAppend) InputMode = rimElements;
  }
  if (!FormMainPileInport || ShowEntryDialog(*FormMainPileInport) != mrOk) return;
  if (row != kAppend) InsertGridRow(SGMainPile, row);
  Put(MainPileList, row, CurMainPile);
  ShowMainPiles();
  InputMode = rimElements;
  MainPilesChecked = false;
}

void TFormRoadCalculate::AddSlope(int row) {
  if (!FormlongSlopesInport || ShowEntryDialog(*FormlongSlopesInport) != mrOk) return;
  if (row != kAppend) InsertGridRow(SGSlope, row);
  Put(LongSlopes, row, CurLongSlope);
  ShowSlopes();
  LongSlopesChanged = true;
}

void TFormRoadCalculate::AddPile(int row) {
  if (!FormPileInport || ShowEntryDialog(*FormPileInport) != mrOk) return;
  if (row != kAppend) InsertGridRow(SGPile, row);
  Put(Piles, row, CurPile);
  ShowPiles();
}

void TFormRoadCalculate::BtnDeleteClick() {
  const int tab = PageControl1.ActivePageIndex();
  TStringGrid& grid = ActiveGrid();
  const int row = SelectedRow(grid);
  if (row < 1 || grid.Cells(1, row).empty()) return;
  if (LangAsk_if_delete_data() == AnswerCancel) return;

  const auto erase = [row](auto& list) {
    const auto index = static_cast<std::size_t>(row - 1);
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  };
  switch (tab) {
    case 1:
      erase(MainPileList);
      MainPilesChecked = false;
      break;
    case 2:
      erase(LongSlopes);
      LongSlopesChanged = true;
      break;
    case 3:
      erase(Piles);
      break;
    default:
      erase(Intersections);
      MainPilesChecked = false;
      break;
  }
  DeleteGridRow(grid, row);
}

// The axis keeps AxisReady: the next calculation loads it again before it
// computes anything.
void TFormRoadCalculate::BtnClearClick() {
  if (LangAsk_if_clear_allroad() == AnswerCancel) return;
  ClearAllData();
  InputMode = rimNone;
  LongSlopesChanged = false;
  for (TEdit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5}) edit->SetText("");
  DesignAxis->Clear();
}

}  // namespace velmora
