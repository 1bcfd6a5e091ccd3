// The view of the current data set: the record text or the grid, its layout
// per data mode, filling it, cell alignment and the transfer buttons' hints.

#include <algorithm>
#include <initializer_list>

#include "app/main_form.h"
#include "app/main_grid_rows.h"
#include "app/main_texts.h"
#include "records/point_texts.h"
#include "records/units.h"

namespace velmora {

namespace {

// The titles of the columns, then their widths: each at least as wide as its
// title needs in the current language. Without widths the columns keep
// theirs, widened where a title needs it.
void SetColumns(TStringGrid& grid, std::initializer_list<std::string> titles,
                std::initializer_list<int> widths = {}) {
  grid.SetColCount(static_cast<int>(titles.size()));
  int col = 0;
  for (const std::string& title : titles) grid.SetCells(col++, 0, title);
  const int* width = widths.begin();
  for (col = 0; col < grid.ColCount(); ++col) {
    const int wanted = width != widths.end() ? *width++ : grid.ColWidths(col);
    grid.SetColWidths(col, std::max(wanted, grid.TitleWidth(col)));
  }
}

// The north and east titles in the user's coordinate order.
std::pair<std::string, std::string> PlaneTitles() {
  if (IsEastFirst(CurrentCoordOrder())) return {MainText(strgrid_E), MainText(strgrid_N)};
  return {MainText(strgrid_N), MainText(strgrid_E)};
}

}  // namespace

void TForm1::InitDataShowView() {
  const int mode = Data.DataMode;
  ShowCount(0);
  if (mode == dmRecords) {
    MeasText.Show();
    StrGrid.Hide();
    SendBtn.SetEnabled(false);
    MeasText.Lines().Clear();
#ifndef VELMORA_TRANSFER_EDITION
    helpShowing_ = false;
#endif
    SaveDialog1.filter = MainText(SAVE_JOB_FILTER);
    return;
  }
#ifndef VELMORA_TRANSFER_EDITION
  // The help belongs to the text view; once the window shows a grid, a paint
  // or a language change must not bring it back over the user's data.
  HelpOnStart = false;
#endif
  MeasText.Hide();
  StrGrid.Show();
  SendBtn.SetEnabled(true);
  StrGrid.SetRowCount(2);
  EmptyRow(StrGrid, 0);
  EmptyRow(StrGrid, 1);
  StrGrid.SetCells(0, 1, "1");
  ClearGridModified();

  const auto [first, second] = PlaneTitles();
  switch (mode) {
    case dmCoords:
      SetColumns(StrGrid,
                 {MainText(strgrid_num), MainText(strgrid_ptno), first, second, MainText(strgrid_Z),
                  MainText(strgrid_code)},
                 {50, 100, 100, 100, 100, 70});
      break;
    case dmCodes:
      SetColumns(StrGrid, {MainText(strgrid_num), MainText(strgrid_code)});
      break;
#ifndef VELMORA_TRANSFER_EDITION
    case dmCoords3:
      SetColumns(StrGrid,
                 {MainText(strgrid_num), MainText(strgrid_ptno), first, second, MainText(strgrid_Z),
                  MainText(strgrid_DH), MainText(strgrid_DO), MainText(strgrid_DV), MainText(strgrid_code)},
                 {50, 85, 85, 85, 85, 85, 85, 85, 60});
      break;
    case dmPhiRows:
      SetColumns(StrGrid,
                 {"#1", MainText(JD_CODE), MainText(strgrid_N), MainText(strgrid_E), MainText(Mileage),
                  MainText(Radius), MainText(ClothoidLength) + "1", MainText(ClothoidLength) + "2"},
                 {50, 80, 110, 110, 110, 80, 80, 80});
      break;
    case dmSecRows:
      SetColumns(StrGrid,
                 {"#1", MainText(LineType), MainText(strgrid_Start) + MainText(Radius),
                  MainText(strgrid_End) + MainText(Radius), MainText(strgrid_Length), MainText(Direction),
                  MainText(strgrid_N), MainText(strgrid_E), MainText(Mileage), MainText(AzimuthAngle)},
                 {50, 50, 80, 80, 100, 50, 110, 110, 110, 110});
      break;
    case dmPviRows:
      SetColumns(StrGrid,
                 {"#1", MainText(Mileage), MainText(Height), MainText(Slope_i) + "1", MainText(Slope_i) + "2",
                  MainText(Radius)},
                 {50, 120, 120, 120, 120, 100});
      break;
    case dmStations:
      SetColumns(StrGrid, {"#1", MainText(Mileage)}, {50, 120});
      break;
#endif
    default:
      break;
  }
  if (mode == dmCoords || mode == dmCodes || mode == dmCoords3) StrGrid.SetCells(0, 1, RowNumber(1));
  if (mode == dmCoords || mode == dmCoords3) SaveDialog1.filter = MainText(SAVE_COORD_FILTER);
  if (mode == dmCodes) SaveDialog1.filter = MainText(SAVE_CODE_FILTER);
  if (mode == dmCoords3) SendBtn.SetEnabled(false);
}

void TForm1::RefleshDataShowView() {
  switch (Data.DataMode) {
    case dmRecords:
      SendBtn.SetEnabled(false);
      ShowRecordsText();
      break;
    case dmCoords:
      SendBtn.SetEnabled(true);
      FillCoordGrid();
      break;
    case dmCodes:
      FillCodeGrid();
      break;
#ifndef VELMORA_TRANSFER_EDITION
    case dmCoords3:
      FillCoord3Grid();
      break;
    case dmPhiRows:
    case dmSecRows:
    case dmPviRows:
    case dmStations:
      FillRoadGrid();
      break;
#endif
    default:
      break;
  }
}

namespace {

// Sizes the grid to `count` data rows; false when there is nothing to fill.
bool PrepareFill(TStringGrid& grid, std::size_t count) {
  if (count == 0) return false;
  grid.SetRowCount(static_cast<int>(count) + 1);
  return true;
}

void FillPlane(TStringGrid& grid, int row, double north, double east, double height, int distUnit,
               bool eastFirst) {
  grid.SetCells(2, row, FormatLength(eastFirst ? east : north, distUnit));
  grid.SetCells(3, row, FormatLength(eastFirst ? north : east, distUnit));
  grid.SetCells(4, row, FormatLength(height, distUnit));
}

}  // namespace

void TForm1::FillCoordGrid() {
  ShowCount(Data.Coords.size());
  if (!PrepareFill(StrGrid, Data.Coords.size())) return;
  const int distUnit = CurrentDistUnit();
  const bool eastFirst = IsEastFirst(CurrentCoordOrder());
  StrGrid.BeginUpdate();
  int row = 1;
  for (const coord_item& point : Data.Coords) {
    StrGrid.SetCells(0, row, RowNumber(row));
    StrGrid.SetCells(1, row, PointNameText(point.name));
    FillPlane(StrGrid, row, point.n, point.e, point.z, distUnit, eastFirst);
    StrGrid.SetCells(5, row, CodeText(point.code));
    ++row;
  }
  StrGrid.EndUpdate();
  StrGrid.SetTopRow(1);
}

void TForm1::FillCoord3Grid() {
  ShowCount(Data.Coords3.size());
  if (!PrepareFill(StrGrid, Data.Coords3.size())) return;
  const int distUnit = CurrentDistUnit();
  const bool eastFirst = IsEastFirst(CurrentCoordOrder());
  StrGrid.BeginUpdate();
  int row = 1;
  for (const coord3_item& point : Data.Coords3) {
    StrGrid.SetCells(0, row, RowNumber(row));
    StrGrid.SetCells(1, row, PointNameText(point.name));
    FillPlane(StrGrid, row, point.n, point.e, point.z, distUnit, eastFirst);
    StrGrid.SetCells(5, row, FormatLength(point.extra_dh, distUnit));
    StrGrid.SetCells(6, row, FormatLength(point.extra_do, distUnit));
    StrGrid.SetCells(7, row, FormatLength(point.extra_dv, distUnit));
    StrGrid.SetCells(8, row, CodeText(point.code));
    ++row;
  }
  StrGrid.EndUpdate();
  StrGrid.SetTopRow(1);
}

void TForm1::FillCodeGrid() {
  ShowCount(Data.Codes.size());
  if (!PrepareFill(StrGrid, Data.Codes.size())) return;
  StrGrid.BeginUpdate();
  int row = 1;
  for (const code_item& code : Data.Codes) {
    StrGrid.SetCells(0, row, RowNumber(row));
    StrGrid.SetCells(1, row, CodeText(code.code));
    ++row;
  }
  StrGrid.EndUpdate();
}

void TForm1::FillRoadGrid() {
  ShowCount(Data.RoadRows.size());
  if (!PrepareFill(StrGrid, Data.RoadRows.size())) return;
  StrGrid.BeginUpdate();
  int row = 1;
  for (const std::vector<std::string>& fields : Data.RoadRows) {
    StrGrid.SetCells(0, row, RowNumber(row - 1));
    int col = 1;
    for (const std::string& field : fields) StrGrid.SetCells(col++, row, field);
    ++row;
  }
  StrGrid.EndUpdate();
}

void TForm1::StrGridDrawCell(int col, int row, TAlignment& alignment) {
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

void TForm1::ReceiveBtnMouseMove(int x, int y) {
  StatusBar1.Panels(2).SetText(InHintBand(x, y) ? MainText(hint_receivebtn) : "");
}

void TForm1::SendBtnMouseMove(int x, int y) {
  StatusBar1.Panels(2).SetText(InHintBand(x, y) ? MainText(hint_sendbtn) : "");
}

void TForm1::StopBtnMouseMove(int, int) { StatusBar1.Panels(2).SetText(""); }

void TForm1::FileControlGroupMouseMove(int, int) {}

void TForm1::ShowCount(std::size_t count) {
  StatusBar1.Panels(1).SetText(MainText(total) + std::to_string(count));
}

void TForm1::SetEditing(bool editing) {
  ShowPage(editing ? 1 : 0);
  StrGrid.SetEditing(editing);
}

}  // namespace velmora
