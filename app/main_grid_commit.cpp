// Committing the grid back into the known points or the feature codes.

#include <algorithm>
#include <optional>

#include "app/main_window.h"
#include "records/units.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

namespace {

constexpr int kNameCol = 1;
constexpr int kPointCodeCol = 5;
constexpr int kCodeCol = 1;

// The point of a named grid row, or the column of its first coordinate that
// is not a number.
Expected<CoordinatePoint, int> PointOfRow(const TStringGrid& grid, int row, int distUnit, bool eastFirst) {
  double values[3] = {};
  for (int col = 2; col <= 4; ++col) {
    const std::optional<double> value = TryParseLength(grid.Cells(col, row), distUnit);
    if (!value) return Unexpected{col};
    values[col - 2] = *value;
  }
  CoordinatePoint point{};
  StoreFieldText(point.name, grid.Cells(kNameCol, row));
  StoreFieldText(point.code, grid.Cells(kPointCodeCol, row));
  point.n = eastFirst ? values[1] : values[0];
  point.e = eastFirst ? values[0] : values[1];
  point.z = values[2];
  return point;
}

bool IsVisibleAsciiByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x21 && byte <= 0x7E;
}

struct GridCell {
  int col;
  int row;
};

// The first name or code cell of a point or code grid, row by row, that
// holds a byte other than visible ASCII.
std::optional<GridCell> FirstInvisibleCharacter(const TStringGrid& grid, int mode) {
  if (mode != dmCoords && mode != dmCodes) return std::nullopt;
  const std::vector<int> checked = mode == dmCoords ? std::vector<int>{kPointCodeCol, kNameCol}
                                                    : std::vector<int>{kCodeCol};
  for (int row = 1; row < grid.RowCount(); ++row) {
    for (int col : checked) {
      const std::string text = grid.Cells(col, row);
      if (!std::all_of(text.begin(), text.end(), IsVisibleAsciiByte)) return GridCell{col, row};
    }
  }
  return std::nullopt;
}

// Editing goes on at `cell`: the keys the user types next go there.
void GoToCell(TStringGrid& grid, GridCell cell) {
  grid.SetRow(cell.row);
  grid.SetCol(cell.col);
  grid.SetFocus();
}

}  // namespace

Expected<void, MainWindow::GridFault> MainWindow::GridToCoords() {
  if (!IsGridModified()) return {};
  if (Data.DataMode != dmCoords) return Unexpected{GridFault{GridFault::Kind::NotPointMode}};
  const int distUnit = CurrentDistUnit();
  const bool eastFirst = IsEastFirst(CurrentCoordOrder());
  std::vector<CoordinatePoint> points;
  GridFault fault{GridFault::Kind::NotANumber};
  for (int row = 1; row < dataGrid.RowCount(); ++row) {
    if (dataGrid.Cells(kNameCol, row).empty()) continue;
    Expected<CoordinatePoint, int> point = PointOfRow(dataGrid, row, distUnit, eastFirst);
    if (point) {
      points.push_back(*point);
      continue;
    }
    if (fault.rowsAtFault++ == 0) {
      fault.col = point.error();
      fault.row = row;
    }
    if (edition_.commitStopsAtFirstFault) break;
  }
  if (fault.rowsAtFault > 0) return Unexpected{fault};
  ClearCoords();
  Data.Coords = std::move(points);
  return {};
}

void MainWindow::GridToCodes() {
  std::vector<FeatureCode> codes;
  for (int row = 1; row < dataGrid.RowCount(); ++row) {
    const std::string text = dataGrid.Cells(kCodeCol, row);
    if (text.empty()) continue;
    FeatureCode code{};
    StoreFieldText(code.code, text);
    codes.push_back(code);
  }
  if (!codes.empty()) {
    ClearCodes();
    Data.Codes = std::move(codes);
  }
}

// Where a coordinate is not a number: each row at fault is told, or, where
// the commit stops at the first, that one; editing goes on at the first.
void MainWindow::ShowGridFault(const GridFault& fault) {
  if (edition_.commitStopsAtFirstFault) {
    ShowNotice(TextKey::wrong_coord_format);
  } else {
    for (int row = 0; row < fault.rowsAtFault; ++row) ShowNotice(TextKey::wrong_format);
  }
  if (fault.kind == GridFault::Kind::NotANumber) GoToCell(dataGrid, {fault.col, fault.row});
}

void MainWindow::CommitButtonClick() {
  const int mode = Data.DataMode;
  // The grid is checked as the commit takes it. Where the check stops,
  // editing goes on over the data set that the commit has replaced: the rows
  // read from the old one keep their cells.
  const std::optional<GridCell> invisible = FirstInvisibleCharacter(dataGrid, mode);
  if (invisible) dataGrid.ReleaseSource();
  if (mode == dmCodes) GridToCodes();
  if (mode == dmCoords) {
    // Editing goes on with every typed cell.
    if (const Expected<void, GridFault> taken = GridToCoords(); !taken) return ShowGridFault(taken.error());
  }
  if (invisible) {
    ShowNotice(TextKey::only_numbers_and_letters);
    GoToCell(dataGrid, *invisible);
    return;
  }
  ClearGridModified();
  SetEditing(false);
  statusBar.Panels(0).SetText("");
  SetUpDataView();
  FillDataView();
}

}  // namespace velmora
