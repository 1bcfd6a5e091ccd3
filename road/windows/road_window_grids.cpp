/*
 * Lays out and refills the road window's four string grids. The Init functions set each grid's
 * column count from its headers, its column widths from column 0 on, and the headers in row 0. The
 * Show functions pass one design table to ShowRecords, which clears the grid and writes record i
 * to row i + 1. DeleteGridRow and InsertGridRow shift the cells of the rows below so that the grid
 * keeps pace with a single edit.
 */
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
void ShowRecords(RoadWindow& form, TStringGrid& grid, const std::vector<Record>& records,
                 Cells (*cellsOf)(const Record&)) {
  grid.BeginUpdate();
  form.ClearGrid(grid);
  const int count = static_cast<int>(records.size());
  // Rows only grow here, because ClearGrid has just left two rows: 3 records give 4 rows (the
  // header plus 3), and none keeps one blank data row.
  if (count + 1 > grid.RowCount()) grid.SetRowCount(count + 1);
  for (int i = 0; i < count; ++i) WriteRow(grid, i + 1, cellsOf(records[static_cast<std::size_t>(i)]));
  grid.EndUpdate();
}

}  // namespace

void RoadWindow::InitIntersectionGrid() {
  InitGrid(intersectionGrid, IntersectionHeaders(),
           {60, 110, 110, 110, 80, 80, 80, 50, 110, 80, 80, 80, 80, 110, 110, 110, 110});
}

void RoadWindow::InitElementGrid() {
  InitGrid(elementGrid, ElementHeaders(), {50, 80, 80, 110, 50, 110, 110, 110, 110});
}

void RoadWindow::InitGradeBreakGrid() { InitGrid(gradeBreakGrid, GradeBreakHeaders(), {110, 110, 110, 110, 110}); }

void RoadWindow::InitStationGrid() {
  InitGrid(stationGrid, StationHeaders(), {100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
}

void RoadWindow::ShowIntersections() {
  ShowRecords(*this, intersectionGrid, design.Intersections(), &IntersectionCells);
}

void RoadWindow::ShowElements() { ShowRecords(*this, elementGrid, design.Elements(), &ElementCells); }

void RoadWindow::ShowGradeBreaks() { ShowRecords(*this, gradeBreakGrid, design.GradeBreaks(), &GradeBreakCells); }

void RoadWindow::ShowStations() { ShowRecords(*this, stationGrid, design.Stations(), &StationCells); }

// Two rows remain, the header and one data row, so an empty table still shows a row whose first
// cell the Insert and Delete buttons test.
void RoadWindow::ClearGrid(TStringGrid& grid) {
  grid.SetRowCount(1);
  grid.SetRowCount(2);
}

// Moves each row below `row` up by one, leaving the header alone, then drops the last row: with 5
// rows and `row` 2, rows 3 and 4 move to 2 and 3, and RowCount becomes 4.
void RoadWindow::DeleteGridRow(TStringGrid& grid, int row) {
  const int rows = grid.RowCount();
  grid.BeginUpdate();
  for (int r = row; r + 1 < rows; ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, grid.Cells(c, r + 1));
  }
  grid.SetRowCount(rows - 1);
  grid.EndUpdate();
}

// Adds a row at the end, shifts `row` and the rows below it down by one, and blanks `row`: with 3
// rows and `row` 1, row 2 moves to 3, row 1 to 2, and row 1 is emptied.
void RoadWindow::InsertGridRow(TStringGrid& grid, int row) {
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
