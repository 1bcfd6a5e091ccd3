#include "road/windows/road_window.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <initializer_list>

#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

constexpr int kTablesTop = 108;

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The label's slot holds the longest English caption ("North coordinates").
void PlaceStartEntry(TLabel& label, TEdit& edit, int left) {
  label.SetAutoSize(false);
  label.SetBounds(left, 24, 110, 16);
  edit.SetBounds(left + 112, 20, 84, 22);
}

void PlaceGrid(TStringGrid& grid) {
  grid.SetAlign(alClient);
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  if (auto* view = qobject_cast<QAbstractItemView*>(grid.Widget()))
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace

RoadWindow::RoadWindow() {
  SetBounds(0, 0, 1024, 641);
  Widget()->setFixedSize(1024, 641);
  SetPosition(poScreenCenter);
  SetBorderIcons(0);

  startGroup.SetBounds(8, 4, 1008, 56);
  PlaceStartEntry(startMileageLabel, startMileageEdit, 10);
  PlaceStartEntry(startNorthLabel, startNorthEdit, 208);
  PlaceStartEntry(startEastLabel, startEastEdit, 406);
  PlaceStartEntry(startAzimuthLabel, startAzimuthEdit, 604);
  PlaceStartEntry(offsetLabel, offsetEdit, 802);

  int left = 8;
  for (TButton* button : {&appendButton, &insertButton, &deleteButton, &loadButton, &saveButton, &calculateButton}) {
    button->SetBounds(left, 68, 100, 30);
    left += 108;
  }
  clearButton.SetBounds(left, 68, 100, 30);
  exitButton.SetBounds(916, 68, 100, 30);

  // The tables take the window below the start block and the buttons, 533
  // high at the window's design size and less on a smaller screen.
  Widget()->setContentsMargins(0, kTablesTop, 0, 0);
  tabs.SetAlign(alClient);
  for (TStringGrid* grid : {&intersectionGrid, &elementGrid, &gradeBreakGrid, &stationGrid}) PlaceGrid(*grid);
  tabs.SetActivePageIndex(0);

  for (TForm* dialog : std::initializer_list<TForm*>{&intersectionDialog, &elementDialog, &gradeBreakDialog, &stationDialog})
    dialog->SetPopupParent(this);
  ShowEntryDialog = [](TForm& dialog) { return dialog.ShowModal(); };
  BindEvents();
  // The grids have their columns before the first paint gives them again.
  FormPaint();
  for (TStringGrid* grid : {&intersectionGrid, &elementGrid, &gradeBreakGrid, &stationGrid}) ClearGrid(*grid);
}

RoadWindow::~RoadWindow() = default;

void RoadWindow::SetMainWindow(RoadMainWindow mainWindow) { mainWindow_ = std::move(mainWindow); }

void RoadWindow::BindEvents() {
  OnPaint = [this] { FormPaint(); };
  // A window manager may draw a close box whatever the hints say; closing by
  // it must not leave the main window disabled.
  OnClose = [this] {
    if (Visible()) ExitButtonClick();
  };
  appendButton.OnClick = [this] { AppendButtonClick(); };
  insertButton.OnClick = [this] { InsertButtonClick(); };
  deleteButton.OnClick = [this] { DeleteButtonClick(); };
  loadButton.OnClick = [this] { LoadButtonClick(); };
  saveButton.OnClick = [this] { SaveButtonClick(); };
  calculateButton.OnClick = [this] { CalculateButtonClick(); };
  clearButton.OnClick = [this] { ClearButtonClick(); };
  exitButton.OnClick = [this] { ExitButtonClick(); };
}

// Every paint, so a language chosen in the main window shows here at the next
// paint, and dragged column widths return to their design.
void RoadWindow::FormPaint() {
  SetCaption(UiText(TextKey::RoadWinName));
  InitIntersectionGrid();
  InitElementGrid();
  InitGradeBreakGrid();
  InitStationGrid();
  ApplyCaptions();
}

void RoadWindow::ApplyCaptions() {
  startGroup.SetCaption(UiText(TextKey::start_pile));
  startMileageLabel.SetCaption(UiText(TextKey::Mileage));
  startNorthLabel.SetCaption(UiText(TextKey::strgrid_N));
  startEastLabel.SetCaption(UiText(TextKey::strgrid_E));
  startAzimuthLabel.SetCaption(UiText(TextKey::AzimuthAngle));
  offsetLabel.SetCaption(UiText(TextKey::offset));
  appendButton.SetCaption(UiText(TextKey::appendbtn));
  insertButton.SetCaption(UiText(TextKey::insertbtn));
  deleteButton.SetCaption(UiText(TextKey::deletebtn));
  loadButton.SetCaption(UiText(TextKey::Load));
  saveButton.SetCaption(UiText(TextKey::savebtn));
  exitButton.SetCaption(UiText(TextKey::Exit));
  clearButton.SetCaption(UiText(TextKey::clear_data));
  calculateButton.SetCaption(UiText(TextKey::calculate));
  intersectionTab.SetCaption(UiText(TextKey::intersection_data));
  elementTab.SetCaption(UiText(TextKey::mainpile_data));
  gradeBreakTab.SetCaption(UiText(TextKey::slope_data));
  stationTab.SetCaption(UiText(TextKey::pile_data));
}

// Nothing is reset: the next showing finds the tables as they were left.
void RoadWindow::ExitButtonClick() {
  Call(mainWindow_.ClearHelpOnStart);
  Call(mainWindow_.Enable);
  Hide();
  Call(mainWindow_.ShowAndRaise);
}

void RoadWindow::IntersectionGridClick() {}

int RoadWindow::SelectedRow(const TStringGrid& grid) {
  const auto* view = qobject_cast<const QAbstractItemView*>(grid.Widget());
  if (!view || !view->selectionModel()) return 0;
  const QModelIndex current = view->currentIndex();
  if (!current.isValid() || !view->selectionModel()->isRowSelected(current.row(), QModelIndex())) return 0;
  return grid.Row();
}

void RoadWindow::SelectElementRow(int row) {
  tabs.SetActivePageIndex(1);
  if (row < 1) return;
  elementGrid.SetRow(row);
  if (auto* view = qobject_cast<QAbstractItemView*>(elementGrid.Widget())) view->scrollTo(view->currentIndex());
}

RoadTable RoadWindow::ActiveTable() const {
  switch (tabs.ActivePageIndex()) {
    case 1:
      return RoadTable::Elements;
    case 2:
      return RoadTable::GradeBreaks;
    case 3:
      return RoadTable::Stations;
    default:
      return RoadTable::Intersections;
  }
}

TStringGrid& RoadWindow::ActiveGrid() {
  switch (tabs.ActivePageIndex()) {
    case 1:
      return elementGrid;
    case 2:
      return gradeBreakGrid;
    case 3:
      return stationGrid;
    default:
      return intersectionGrid;
  }
}

}  // namespace velmora
