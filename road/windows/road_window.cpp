#include "road/windows/road_window.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "settings/lang_accessors.h"

namespace velmora {
namespace {

RoadMainWindow mainWindow;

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

TFormRoadCalculate* FormRoadCalculate = nullptr;

void SetRoadMainWindow(RoadMainWindow hooks) { mainWindow = std::move(hooks); }

TFormRoadCalculate::TFormRoadCalculate() : DesignAxis(std::make_unique<DesignAxisCalculate>()) {
  SetBounds(0, 0, 1024, 641);
  Widget()->setFixedSize(1024, 641);
  SetPosition(poScreenCenter);
  SetBorderIcons(0);

  GroupBox1.SetBounds(8, 4, 1008, 56);
  PlaceStartEntry(Label1, Edit1, 10);
  PlaceStartEntry(Label5, Edit2, 208);
  PlaceStartEntry(Label2, Edit3, 406);
  PlaceStartEntry(Label3, Edit4, 604);
  PlaceStartEntry(Label4, Edit5, 802);

  int left = 8;
  for (TButton* button : {&BtnAppend, &BtnInsert, &BtnDelete, &BtnLoad, &BtnSave, &BtnCalculate}) {
    button->SetBounds(left, 68, 100, 30);
    left += 108;
  }
  BtnClear.SetBounds(left, 68, 100, 30);
  BtnExit.SetBounds(916, 68, 100, 30);

  PageControl1.SetAlign(alBottom);
  PageControl1.SetHeight(533);
  for (TStringGrid* grid : {&SGIntersection, &SGMainPile, &SGSlope, &SGPile}) PlaceGrid(*grid);
  PageControl1.SetActivePageIndex(0);

  ShowEntryDialog = [](TForm& dialog) { return dialog.ShowModal(); };
  BindEvents();
  // The grids have their columns before the first paint gives them again.
  FormPaint();
  for (TStringGrid* grid : {&SGIntersection, &SGMainPile, &SGSlope, &SGPile}) ClearGrid(*grid);
}

TFormRoadCalculate::~TFormRoadCalculate() = default;

void TFormRoadCalculate::BindEvents() {
  OnPaint = [this] { FormPaint(); };
  // A window manager may draw a close box whatever the hints say; closing by
  // it must not leave the main window disabled.
  OnClose = [this] {
    if (Visible()) BtnExitClick();
  };
  BtnAppend.OnClick = [this] { BtnAppendClick(); };
  BtnInsert.OnClick = [this] { BtnInsertClick(); };
  BtnDelete.OnClick = [this] { BtnDeleteClick(); };
  BtnLoad.OnClick = [this] { BtnLoadClick(); };
  BtnSave.OnClick = [this] { BtnSaveClick(); };
  BtnCalculate.OnClick = [this] { BtnCalculateClick(); };
  BtnClear.OnClick = [this] { BtnClearClick(); };
  BtnExit.OnClick = [this] { BtnExitClick(); };
}

// Every paint, so a language chosen in the main window shows here at the next
// paint, and dragged column widths return to their design.
void TFormRoadCalculate::FormPaint() {
  SetCaption(Lang_RoadWinName());
  InitIntersectionGrid();
  InitMainPileGrid();
  InitSlopeGrid();
  InitPileGrid();
  ApplyCaptions();
}

void TFormRoadCalculate::ApplyCaptions() {
  GroupBox1.SetCaption(Lang_start_pile());
  Label1.SetCaption(Lang_Mileage());
  Label5.SetCaption(Lang_strgrid_N());
  Label2.SetCaption(Lang_strgrid_E());
  Label3.SetCaption(Lang_AzimuthAngle());
  Label4.SetCaption(Lang_offset());
  BtnAppend.SetCaption(Lang_appendbtn());
  BtnInsert.SetCaption(Lang_insertbtn());
  BtnDelete.SetCaption(Lang_deletebtn());
  BtnLoad.SetCaption(Lang_Load());
  BtnSave.SetCaption(Lang_savebtn());
  BtnExit.SetCaption(Lang_Exit());
  BtnClear.SetCaption(Lang_clear_data());
  BtnCalculate.SetCaption(Lang_calculate());
  TabSheet1.SetCaption(Lang_intersection_data());
  TabSheet2.SetCaption(Lang_mainpile_data());
  TabSheet3.SetCaption(Lang_slope_data());
  TabSheet4.SetCaption(Lang_pile_data());
}

// Nothing is reset: the next showing finds the tables as they were left.
void TFormRoadCalculate::BtnExitClick() {
  Call(mainWindow.ClearHelpOnStart);
  Call(mainWindow.Enable);
  Hide();
  Call(mainWindow.ShowAndRaise);
}

void TFormRoadCalculate::SGIntersectionClick() {}

int TFormRoadCalculate::SelectedRow(const TStringGrid& grid) {
  const auto* view = qobject_cast<const QAbstractItemView*>(grid.Widget());
  if (!view || !view->selectionModel()) return 0;
  const QModelIndex current = view->currentIndex();
  if (!current.isValid() || !view->selectionModel()->isRowSelected(current.row(), QModelIndex())) return 0;
  return grid.Row();
}

TStringGrid& TFormRoadCalculate::ActiveGrid() {
  switch (PageControl1.ActivePageIndex()) {
    case 1:
      return SGMainPile;
    case 2:
      return SGSlope;
    case 3:
      return SGPile;
    default:
      return SGIntersection;
  }
}

}  // namespace velmora
