/*
 * Shows a grid of text cells in a QTableView over a GridModel whose indexes leave out the fixed
 * rows and columns. Each method adds FixedCols and FixedRows to turn a model index into a grid
 * column and row, and subtracts them going back. The view's headers stand for the fixed rows and
 * columns: each is shown only when there is at least one, and is sized from rowHeight_ and
 * fixedColWidth_. The model asks CellAlignment for alignments and reports edits to Edited, while
 * moves of the current cell pass through CurrentChanged to OnSelectCell, which can send the cursor
 * back.
 */
#include "toolkit/ui/string_grid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>

#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/grid_model.h"
#include "toolkit/ui/grid_view.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// A grid that shrinks from more rows than this gives back the room its row
// header kept for them.
constexpr int kManyRows = 10000;

// QTableView's corner shows no text; the grid's corner cell has one.
class CornerPainter : public QObject {
 public:
  // Text and alignment are read again at each paint, so the corner follows cell (0, 0) and its
  // handler.
  CornerPainter(QAbstractButton& corner, std::function<QString()> text, std::function<Qt::Alignment()> alignment)
      : QObject(&corner), text_(std::move(text)), alignment_(std::move(alignment)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* corner = static_cast<QAbstractButton*>(watched);
    QStyleOptionHeader option;
    option.initFrom(corner);
    // The corner button is disabled so that it selects nothing; its title is
    // drawn like the other titles all the same.
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = text_();
    option.textAlignment = alignment_();
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    // Returning true keeps the button from painting over the drawn title.
    return true;
  }

 private:
  std::function<QString()> text_;
  std::function<Qt::Alignment()> alignment_;
};

}  // namespace

TStringGrid::TStringGrid(TWinControl* parent) : TControl(new GridView(ParentWidgetOf(parent))) {
  QTableView* view = View();
  model_ = new GridModel([this](int col, int row) { return CellAlignment(col, row); },
                         [this](int col, int row, const std::string& text) { Edited(col, row, text); }, view);
  view->setModel(model_);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setHighlightSections(false);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setHighlightSections(false);
  // With a minimum of 1, rows and columns can be set as small as one pixel.
  view->verticalHeader()->setMinimumSectionSize(1);
  view->horizontalHeader()->setMinimumSectionSize(1);
  view->setCornerButtonEnabled(false);
  // The corner button is taken as the view's direct child button; without one no painter is
  // installed.
  if (auto* corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    corner->installEventFilter(new CornerPainter(
        *corner, [this] { return ToDisplay(model_->Cell(0, 0)); },
        [this] { return QtHorizontalAlignment(CellAlignment(0, 0)) | Qt::AlignVCenter; }));
    // The corner is a button rather than a cell of the view, so it is repainted on the model's own
    // signal.
    QObject::connect(model_, &GridModel::cornerChanged, corner, [corner] { corner->update(); });
  }
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [this](const QModelIndex& current, const QModelIndex& previous) {
                     if (!current.isValid()) return;
                     // With one fixed row and column, model cell (row 0, column 2) reaches the
                     // handler as column 3, row 1; with no previous cell both previous values are
                     // -1.
                     CurrentChanged(current.column() + FixedCols(), current.row() + FixedRows(),
                                    previous.isValid() ? previous.column() + FixedCols() : -1,
                                    previous.isValid() ? previous.row() + FixedRows() : -1);
                   });
  // Defaults: five by five cells with one fixed row and column, rows 24 pixels high and columns 64
  // wide.
  model_->SetFixed(1, 1);
  SetColCount(5);
  SetRowCount(5);
  SetDefaultRowHeight(24);
  SetDefaultColWidth(64);
  view->resize(320, 120);
}

TStringGrid::~TStringGrid() = default;

QTableView* TStringGrid::View() const { return static_cast<QTableView*>(Widget()); }

std::string TStringGrid::Cells(int col, int row) const { return model_->Cell(col, row); }

void TStringGrid::SetCells(int col, int row, const std::string& text) { model_->SetCell(col, row, text); }

int TStringGrid::ColCount() const { return model_->ColCount(); }
void TStringGrid::SetColCount(int count) { model_->SetColCount(count); }
int TStringGrid::RowCount() const { return model_->RowCount(); }
void TStringGrid::SetRowCount(int count) {
  const int old = RowCount();
  model_->SetRowCount(count);
  // Only a grid that had more than kManyRows rows and loses over half of them releases: 30000 to
  // 10000 does, while 12000 to 7000 does not, since 7000 is not below 6000.
  if (old > kManyRows && RowCount() < old / 2) ReleaseRowSections();
}

void TStringGrid::SetSource(std::unique_ptr<GridSource> source) {
  // The row count is set before the model takes the source: one fixed row and a source of 250 give
  // 251 rows, and a null source leaves only the fixed rows.
  SetRowCount(FixedRows() + (source ? static_cast<int>(source->Count()) : 0));
  model_->SetSource(std::move(source));
}

void TStringGrid::ReleaseSource() { model_->ReleaseSource(); }

void TStringGrid::ReleaseRowSections() {
  // The row header keeps room for every row it ever had; only a state it
  // restores is built afresh at its present size.
  QHeaderView* header = View()->verticalHeader();
  header->restoreState(header->saveState());
}
void TStringGrid::InsertRow(int row) { model_->InsertRow(row); }
void TStringGrid::DeleteRow(int row) { model_->RemoveRow(row); }
void TStringGrid::NumberRows(int from) {
  model_->NumberRows(from);
  // Announcing every row's header would cost a step per row.
  View()->verticalHeader()->viewport()->update();
}
int TStringGrid::FixedCols() const { return model_->FixedCols(); }
int TStringGrid::FixedRows() const { return model_->FixedRows(); }

void TStringGrid::SetFixedCols(int count) {
  model_->SetFixed(count, FixedRows());
  UpdateHeaders();
}

void TStringGrid::SetFixedRows(int count) {
  model_->SetFixed(FixedCols(), count);
  UpdateHeaders();
}

int TStringGrid::ColWidths(int col) const {
  // Every fixed column reports the same width, the one the vertical header is given.
  if (col < FixedCols()) return fixedColWidth_;
  return View()->horizontalHeader()->sectionSize(col - FixedCols());
}

void TStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  if (col < FixedCols()) {
    fixedColWidth_ = width;
    UpdateHeaders();
  } else {
    View()->horizontalHeader()->resizeSection(col - FixedCols(), width);
  }
}

void TStringGrid::SetDefaultColWidth(int width) {
  View()->horizontalHeader()->setDefaultSectionSize(width);
  fixedColWidth_ = width;
  UpdateHeaders();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = height;
  View()->verticalHeader()->setDefaultSectionSize(height);
  UpdateHeaders();
}

void TStringGrid::UpdateHeaders() {
  QTableView* view = View();
  view->horizontalHeader()->setVisible(FixedRows() > 0);
  view->horizontalHeader()->setFixedHeight(rowHeight_);
  view->verticalHeader()->setVisible(FixedCols() > 0);
  view->verticalHeader()->setFixedWidth(fixedColWidth_);
}

int TStringGrid::Col() const {
  QModelIndex current = View()->currentIndex();
  // With no current cell this reports the first non-fixed column, for example 1 under one fixed
  // column.
  return (current.isValid() ? current.column() : 0) + FixedCols();
}

int TStringGrid::Row() const {
  QModelIndex current = View()->currentIndex();
  return (current.isValid() ? current.row() : 0) + FixedRows();
}

void TStringGrid::SetCol(int col) { SetCurrent(col, Row()); }
void TStringGrid::SetRow(int row) { SetCurrent(Col(), row); }

void TStringGrid::SetCurrent(int col, int row) {
  QModelIndex cell = model_->index(row - FixedRows(), col - FixedCols());
  // A cell for which the model gives no valid index leaves the current cell as it is.
  if (cell.isValid()) View()->setCurrentIndex(cell);
}

void TStringGrid::SetFocus() { View()->setFocus(Qt::OtherFocusReason); }

// rowAt(0) is -1 when no row is shown, and the max turns that into the first non-fixed row.
int TStringGrid::TopRow() const { return std::max(View()->rowAt(0), 0) + FixedRows(); }

void TStringGrid::SetTopRow(int row) {
  QModelIndex cell = model_->index(row - FixedRows(), 0);
  if (cell.isValid()) View()->scrollTo(cell, QAbstractItemView::PositionAtTop);
}

void TStringGrid::SetEditing(bool editing) {
  editing_ = editing;
  model_->SetEditable(editing);
  // While editing, typing, the platform's edit key or a double click opens the cell editor.
  View()->setEditTriggers(editing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::DoubleClicked
                                  : QAbstractItemView::NoEditTriggers);
}

void TStringGrid::BeginUpdate() { model_->BeginUpdate(); }
void TStringGrid::EndUpdate() { model_->EndUpdate(); }

int TStringGrid::TitleWidth(int col) const {
  const QHeaderView* header = View()->horizontalHeader();
  QStyleOptionHeader option;
  option.initFrom(header);
  option.text = ToDisplay(Cells(col, 0));
  // The width a title section needs for the text in row 0 of this column, with the header's style
  // and font.
  return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

TAlignment TStringGrid::CellAlignment(int col, int row) const {
  TAlignment alignment = taLeftJustify;
  // Left is the default; a handler that takes the alignment by reference may change it.
  if (OnDrawCell) DispatchInPaint([&] { OnDrawCell(col, row, alignment); });
  return alignment;
}

void TStringGrid::Edited(int col, int row, const std::string& text) {
  // A box shown by the handler takes the focus from the cell editor, which
  // commits the same text once more; that second commit is not a new edit.
  if (inEdit_) return;
  inEdit_ = true;
  Fire(OnSetEditText, col, row, text);
  inEdit_ = false;
}

void TStringGrid::CurrentChanged(int col, int row, int previousCol, int previousRow) {
  // While a refused move is undone no handler runs, and without OnSelectCell every move stands.
  if (reverting_ || !OnSelectCell) return;
  bool canSelect = true;
  Fire(OnSelectCell, col, row, canSelect);
  // A refused move with no previous cell is kept, since there is no cell to return to.
  if (canSelect || previousRow < 0) return;
  reverting_ = true;
  // This move fires currentChanged again, and reverting_ keeps that from reaching OnSelectCell.
  SetCurrent(previousCol, previousRow);
  reverting_ = false;
}

}  // namespace velmora
