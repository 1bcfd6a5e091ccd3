// Filling the grid from the data sets: the grid shows each data set through a
// source that formats a row's cells when they are shown, in the units of the
// moment the grid was filled.

#include <memory>
#include <string>
#include <vector>

#include "app/main_grid_rows.h"
#include "app/main_window.h"
#include "records/record_model.h"
#include "records/units.h"

namespace velmora {

namespace {

// The number column of the row of item `index` (from 0): "#" and index + 1.
std::string ItemNumber(std::size_t index) { return RowNumber(static_cast<int>(index) + 1); }

// Column 5 on of a known point: its code.
std::string PointCellPastHeight(const CoordinatePoint& point, int col, int) {
  return col == 5 ? CodeText(point.code) : std::string();
}

// Column 5 on of a point with offsets: the three extra values, then its code.
std::string PointCellPastHeight(const PointWithOffsets& point, int col, int distUnit) {
  switch (col) {
    case 5:
      return FormatLength(point.extraDh, distUnit);
    case 6:
      return FormatLength(point.extraDo, distUnit);
    case 7:
      return FormatLength(point.extraDv, distUnit);
    case 8:
      return CodeText(point.code);
    default:
      return {};
  }
}

// Points as their grid shows them: number, name, the plane coordinates in
// the user's order, height, then what the point type holds past it.
template <class Point>
class PointRows : public GridSource {
 public:
  PointRows(const std::vector<Point>& points, int distUnit, bool eastFirst)
      : points_(points), distUnit_(distUnit), eastFirst_(eastFirst) {}

  std::size_t Count() const override { return points_.size(); }

  std::string Cell(int col, std::size_t index) const override {
    // Until the window fills the grid again, points it emptied read as empty.
    if (index >= points_.size()) return {};
    const Point& point = points_[index];
    switch (col) {
      case 0:
        return ItemNumber(index);
      case 1:
        return PointNameText(point.name);
      case 2:
        return FormatLength(eastFirst_ ? point.e : point.n, distUnit_);
      case 3:
        return FormatLength(eastFirst_ ? point.n : point.e, distUnit_);
      case 4:
        return FormatLength(point.z, distUnit_);
      default:
        return PointCellPastHeight(point, col, distUnit_);
    }
  }

 private:
  const std::vector<Point>& points_;
  const int distUnit_;
  const bool eastFirst_;
};

class CodeRows : public GridSource {
 public:
  explicit CodeRows(const std::vector<FeatureCode>& codes) : codes_(codes) {}

  std::size_t Count() const override { return codes_.size(); }

  std::string Cell(int col, std::size_t index) const override {
    if (index >= codes_.size()) return {};
    if (col == 0) return ItemNumber(index);
    return col == 1 ? CodeText(codes_[index].code) : std::string();
  }

 private:
  const std::vector<FeatureCode>& codes_;
};

// An opened road table: its rows numbered from 0, then their fields.
class RoadTableRows : public GridSource {
 public:
  explicit RoadTableRows(const std::vector<std::vector<std::string>>& rows) : rows_(rows) {}

  std::size_t Count() const override { return rows_.size(); }

  std::string Cell(int col, std::size_t index) const override {
    if (index >= rows_.size()) return {};
    if (col == 0) return RowNumber(static_cast<int>(index));
    const std::vector<std::string>& fields = rows_[index];
    const auto field = static_cast<std::size_t>(col - 1);
    return field < fields.size() ? fields[field] : std::string();
  }

 private:
  const std::vector<std::vector<std::string>>& rows_;
};

// Shows `points` from the first row, in the units and order of the moment.
template <class Point>
void ShowPoints(TStringGrid& grid, const std::vector<Point>& points) {
  if (points.empty()) return;
  grid.SetSource(std::make_unique<PointRows<Point>>(points, CurrentDistUnit(), IsEastFirst(CurrentCoordOrder())));
  grid.SetTopRow(1);
}

}  // namespace

void MainWindow::FillCoordGrid() {
  ShowCount(Data.Coords.size());
  ShowPoints(dataGrid, Data.Coords);
}

void MainWindow::FillCoord3Grid() {
  ShowCount(Data.Coords3.size());
  ShowPoints(dataGrid, Data.Coords3);
}

void MainWindow::FillCodeGrid() {
  ShowCount(Data.Codes.size());
  if (Data.Codes.empty()) return;
  dataGrid.SetSource(std::make_unique<CodeRows>(Data.Codes));
}

void MainWindow::FillRoadGrid() {
  ShowCount(Data.RoadRows.size());
  if (Data.RoadRows.empty()) return;
  dataGrid.SetSource(std::make_unique<RoadTableRows>(Data.RoadRows));
}

}  // namespace velmora
