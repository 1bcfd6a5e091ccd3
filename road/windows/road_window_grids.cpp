#include "road/windows/road_window.h"

#include "road/windows/road_grid_headers.h"

namespace velmora {
namespace {

void InitGrid(TStringGrid& grid, const Cells& headers, std::initializer_list<int> widths) {
  grid.SetColCount(static_cast<int>(headers.size()));
  int col = 0;
  for (int width : widths) grid.SetColWidths(col++, width);
  for (std::size_t c = 0; c < headers.size(); ++c) grid.SetCells(static_cast<int>(c), 0, headers[c]);
}

void WriteRow(TStringGrid& grid, int row, const Cells& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) grid.SetCells(static_cast<int>(c), row, cells[c]);
}

template <class Record>
void ShowRecords(TFormRoadCalculate& form, TStringGrid& grid, const std::vector<Record>& records,
                 Cells (*cellsOf)(const Record&)) {
  grid.BeginUpdate();
  form.ClearGrid(grid);
  const int count = static_cast<int>(records.size());
  if (count + 1 > grid.RowCount()) grid.SetRowCount(count + 1);
  for (int i = 0; i < count; ++i) WriteRow(grid, i + 1, cellsOf(records[static_cast<std::size_t>(i)]));
  grid.EndUpdate();
}

}  // namespace

void TFormRoadCalculate::InitIntersectionGrid() {
  InitGrid(SGIntersection, IntersectionHeaders(),
           {60, 110, 110, 110, 80, 80, 80, 50, 110, 80, 80, 80, 80, 110, 110, 110, 110});
}

void TFormRoadCalculate::InitMainPileGrid() {
  InitGrid(SGMainPile, MainPileHeaders(), {50, 80, 80, 110, 50, 110, 110, 110, 110});
}

void TFormRoadCalculate::InitSlopeGrid() { InitGrid(SGSlope, SlopeHeaders(), {110, 110, 110, 110, 110}); }

void TFormRoadCalculate::InitPileGrid() {
  InitGrid(SGPile, PileHeaders(), {100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
}

void TFormRoadCalculate::ShowIntersections() {
  ShowRecords(*this, SGIntersection, Intersections, &IntersectionCells);
}

void TFormRoadCalculate::ShowMainPiles() { ShowRecords(*this, SGMainPile, MainPileList, &MainPileCells); }

void TFormRoadCalculate::ShowSlopes() { ShowRecords(*this, SGSlope, LongSlopes, &SlopeCells); }

void TFormRoadCalculate::ShowPiles() { ShowRecords(*this, SGPile, Piles, &PileCells); }

void TFormRoadCalculate::ClearGrid(TStringGrid& grid) {
  grid.SetRowCount(1);
  grid.SetRowCount(2);
}

void TFormRoadCalculate::DeleteGridRow(TStringGrid& grid, int row) {
  const int rows = grid.RowCount();
  grid.BeginUpdate();
  for (int r = row; r + 1 < rows; ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, grid.Cells(c, r + 1));
  }
  grid.SetRowCount(rows - 1);
  grid.EndUpdate();
}

void TFormRoadCalculate::InsertGridRow(TStringGrid& grid, int row) {
  const int rows = grid.RowCount() + 1;
  grid.BeginUpdate();
  grid.SetRowCount(rows);
  for (int r = rows - 1; r > row; --r) {
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, grid.Cells(c, r - 1));
  }
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
  grid.EndUpdate();
}

}  // namespace velmora
