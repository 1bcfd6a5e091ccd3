// Committing the grid back into the known points or the feature codes.

#include <algorithm>
#include <optional>

#include "app/main_window.h"
#include "records/units.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

namespace {

constexpr int kNameCol = 1;
constexpr int kPointCodeCol = 5;
constexpr int kCodeCol = 1;

// The point of a named grid row. Throws EConvertError for a coordinate that
// is not a number, with `badCol` set to its column.
CoordinatePoint PointOfRow(const TStringGrid& grid, int row, int distUnit, bool eastFirst, int& badCol) {
  CoordinatePoint point{};
  StoreFieldText(point.name, grid.Cells(kNameCol, row));
  StoreFieldText(point.code, grid.Cells(kPointCodeCol, row));
  double values[3] = {};
  for (badCol = 2; badCol <= 4; ++badCol) values[badCol - 2] = ParseLength(grid.Cells(badCol, row), distUnit);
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

bool MainWindow::IsVisibleAscii(const std::string& text) { return !text.empty() && IsVisibleAsciiByte(text[0]); }

std::string MainWindow::GridToCoords() {
  faultCol_ = faultRow_ = -1;
  if (!IsGridModified()) return "OK";
  if (Data.DataMode != dmCoords) return "ERROR: coordinate mode expected.";
  const int distUnit = CurrentDistUnit();
  const bool eastFirst = IsEastFirst(CurrentCoordOrder());
  std::vector<CoordinatePoint> points;
  for (int row = 1; row < dataGrid.RowCount(); ++row) {
    if (dataGrid.Cells(kNameCol, row).empty()) continue;
    int badCol = -1;
    try {
      points.push_back(PointOfRow(dataGrid, row, distUnit, eastFirst, badCol));
    } catch (const EConvertError&) {
      if (faultRow_ < 0) {
        faultCol_ = badCol;
        faultRow_ = row;
      }
      if (edition_.commitStopsAtFirstFault) break;
      ShowNotice(TextKey::wrong_format);
    }
  }
  if (faultRow_ >= 0) return "False";
  ClearCoords();
  Data.Coords = std::move(points);
  return "OK";
}

std::string MainWindow::GridToCodes() {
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
  return "OK";
}

void MainWindow::CommitButtonClick() {
  const int mode = Data.DataMode;
  // The grid is checked as the commit takes it. Where the check stops,
  // editing goes on over the data set that the commit has replaced: the rows
  // read from the old one keep their cells.
  const std::optional<GridCell> invisible = FirstInvisibleCharacter(dataGrid, mode);
  if (invisible) dataGrid.ReleaseSource();
  std::string status = "OK";
  if (mode == dmCoords) status = GridToCoords();
  if (mode == dmCodes) status = GridToCodes();
  if (status != "OK") {
    if (edition_.commitStopsAtFirstFault) ShowNotice(TextKey::wrong_coord_format);
    // Editing goes on with every typed cell, at the first one at fault.
    if (faultRow_ >= 0) GoToCell(dataGrid, {faultCol_, faultRow_});
    return;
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
