/*
 * Backs a string grid's Qt table view. The grid's fixed first row and fixed first column are
 * served as header sections and the rest as the table, so every model index is offset by the fixed
 * counts. A row either holds its own cells or reads on demand from a shared GridSource by index.
 * The first write to such a row copies it out, and the source is dropped once no row reads it.
 * Column 0 of a numbered body row shows "#" and the row number instead of stored text.
 */
#include "toolkit/ui/grid_model.h"

#include <algorithm>

#include "toolkit/ui/text_codec.h"

namespace velmora {
GridModel::GridModel(std::function<TAlignment(int, int)> alignment,
                     std::function<void(int, int, const std::string&)> edited, QObject* parent)
    : QAbstractTableModel(parent), alignment_(std::move(alignment)), edited_(std::move(edited)) {}

std::string GridModel::Cell(int col, int row) const {
  // Out-of-range cells read as "" instead of failing.
  if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_) return {};
  // row counts the fixed row too, so with one fixed row the first body row shows "#1".
  if (col == 0 && row >= fixedRows_ && numbers_.Numbered(row)) return "#" + std::to_string(row);
  const Row& shown = rows_[static_cast<std::size_t>(row)];
  if (shown.cells) return (*shown.cells)[static_cast<std::size_t>(col)];
  // Columns at or past sourceCols_ were added after SetSource and read as empty.
  if (shown.source >= 0 && col < sourceCols_) return source_->Cell(col, static_cast<std::size_t>(shown.source));
  return {};
}

void GridModel::SetCell(int col, int row, std::string text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_) return;
  // numbers_ is told of every write to column 0 before the text is stored.
  if (col == 0) numbers_.SetText(row);
  OwnCells(row)[static_cast<std::size_t>(col)] = std::move(text);
  // Inside an update, the broad signals sent by EndUpdate cover this cell.
  if (!updating_) Announce(col, row);
}

std::vector<std::string>& GridModel::OwnCells(int row) {
  Row& shown = rows_[static_cast<std::size_t>(row)];
  if (shown.cells) return *shown.cells;
  // The vector is sized to colCount_; SetColCount and SetFixed resize owned rows to keep every
  // valid column inside it.
  shown.cells = std::make_unique<std::vector<std::string>>(static_cast<std::size_t>(colCount_));
  if (shown.source >= 0) {
    for (int col = 0; col < sourceCols_; ++col)
      (*shown.cells)[static_cast<std::size_t>(col)] = source_->Cell(col, static_cast<std::size_t>(shown.source));
    shown.source = -1;
    // This row no longer reads the source; the last row to stop frees it.
    LeaveSource(1);
  }
  return *shown.cells;
}

void GridModel::LeaveSource(int count) {
  sourceRows_ -= count;
  if (sourceRows_ == 0) source_.reset();
}

void GridModel::SetSource(std::unique_ptr<GridSource> source) {
  BeginUpdate();
  // Old body rows are emptied; the fixed rows keep their cells.
  for (int row = fixedRows_; row < RowCount(); ++row) rows_[static_cast<std::size_t>(row)] = Row{};
  source_ = std::move(source);
  // Source entries beyond the body rows are never shown: a source of 10 with 4 body rows gives
  // sourceRows_ 4.
  sourceRows_ = source_ ? std::min(static_cast<int>(source_->Count()), RowCount() - fixedRows_) : 0;
  // Freezes the number of columns the source fills at the current column count.
  sourceCols_ = colCount_;
  for (int index = 0; index < sourceRows_; ++index) rows_[static_cast<std::size_t>(fixedRows_ + index)].source = index;
  // Each row reads its number from the source.
  numbers_.AddTexts(fixedRows_, RowCount());
  // An empty source, or a grid with no body rows, is not kept.
  if (sourceRows_ == 0) source_.reset();
  EndUpdate();
}

void GridModel::ReleaseSource() {
  // Copies every row that still reads the source into owned cells. The last copy frees the source
  // and ends the loop.
  for (int row = fixedRows_; row < RowCount() && source_; ++row)
    if (rows_[static_cast<std::size_t>(row)].source >= 0) OwnCells(row);
}

void GridModel::NumberRows(int from) { numbers_.NumberFrom(std::max(from, fixedRows_)); }

void GridModel::InsertRow(int row) {
  // InsertRow(0) under one fixed row inserts before the first body row; a row past the end
  // appends.
  row = std::clamp(row, fixedRows_, RowCount());
  beginInsertRows(QModelIndex(), row - fixedRows_, row - fixedRows_);
  rows_.insert(rows_.begin() + row, Row{});
  numbers_.Insert(row);
  endInsertRows();
}

void GridModel::RemoveRow(int row) {
  if (row < fixedRows_ || row >= RowCount()) return;
  beginRemoveRows(QModelIndex(), row - fixedRows_, row - fixedRows_);
  // Read before the erase, which destroys the Row.
  const bool showedSource = rows_[static_cast<std::size_t>(row)].source >= 0;
  rows_.erase(rows_.begin() + row);
  numbers_.Remove(row);
  endRemoveRows();
  if (showedSource) LeaveSource(1);
}

// A corner cell, a fixed-row cell, a fixed-column cell and a body cell each raise a different
// signal, with sections offset past the fixed counts.
void GridModel::Announce(int col, int row) {
  bool fixedRow = row < fixedRows_;
  bool fixedCol = col < fixedCols_;
  if (fixedRow && fixedCol)
    emit cornerChanged();
  else if (fixedRow)
    emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
  else if (fixedCol)
    emit headerDataChanged(Qt::Vertical, row - fixedRows_, row - fixedRows_);
  else {
    QModelIndex cell = index(row - fixedRows_, col - fixedCols_);
    emit dataChanged(cell, cell);
  }
}

void GridModel::EndUpdate() {
  // An EndUpdate with no open update does nothing, and nested pairs signal only at the outermost
  // end.
  if (updating_ == 0 || --updating_ > 0) return;
  // Skipped for an empty table, where index(rowCount() - 1, ...) would be invalid.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  emit cornerChanged();
}

void GridModel::SetColCount(int count) {
  // Example: with one fixed column, growing from 3 to 5 inserts model columns 2 and 3.
  count = std::max(count, fixedCols_);
  if (count == colCount_) return;
  if (count > colCount_)
    beginInsertColumns(QModelIndex(), colCount_ - fixedCols_, count - fixedCols_ - 1);
  else
    beginRemoveColumns(QModelIndex(), count - fixedCols_, colCount_ - fixedCols_ - 1);
  bool growing = count > colCount_;
  colCount_ = count;
  // Columns added later are empty in the rows that show the source too.
  sourceCols_ = std::min(sourceCols_, count);
  for (Row& row : rows_)
    if (row.cells) row.cells->resize(static_cast<std::size_t>(count));
  if (growing)
    endInsertColumns();
  else
    endRemoveColumns();
}

void GridModel::SetRowCount(int count) {
  count = std::max(count, fixedRows_);
  int old = RowCount();
  if (count == old) return;
  if (count > old) {
    beginInsertRows(QModelIndex(), old - fixedRows_, count - fixedRows_ - 1);
    rows_.resize(static_cast<std::size_t>(count));
    numbers_.AddTexts(old, count);
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), count - fixedRows_, old - fixedRows_ - 1);
    // Counted before the resize discards those rows.
    const int showedSource = static_cast<int>(
        std::count_if(rows_.begin() + count, rows_.end(), [](const Row& row) { return row.source >= 0; }));
    rows_.resize(static_cast<std::size_t>(count));
    // The deque keeps its map of blocks for the rows it once held.
    if (count < old / 2) rows_.shrink_to_fit();
    numbers_.Truncate(count);
    endRemoveRows();
    // Runs after the view has been told of the removal, since it may free the source.
    if (showedSource > 0) LeaveSource(showedSource);
  }
}

void GridModel::SetFixed(int cols, int rows) {
  beginResetModel();
  // Fixed counts are limited to 0 or 1.
  fixedCols_ = std::clamp(cols, 0, 1);
  fixedRows_ = std::clamp(rows, 0, 1);
  colCount_ = std::max(colCount_, fixedCols_);
  // Adds empty rows so that a fixed row always exists to hold header text.
  if (RowCount() < fixedRows_) {
    numbers_.AddTexts(RowCount(), fixedRows_);
    rows_.resize(static_cast<std::size_t>(fixedRows_));
  }
  for (Row& row : rows_)
    if (row.cells) row.cells->resize(static_cast<std::size_t>(colCount_));
  // A reset, because every model index shifts when the fixed counts change.
  endResetModel();
  emit cornerChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : RowCount() - fixedRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colCount_ - fixedCols_;
}

QVariant GridModel::Alignment(int col, int row) const {
  // Vertical centring is always added to the cell's own horizontal alignment.
  return QVariant::fromValue(QtHorizontalAlignment(alignment_(col, row)) | Qt::AlignVCenter);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  int col = index.column() + fixedCols_;
  int row = index.row() + fixedRows_;
  // The editor starts from the shown text, including a "#n" number.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return ToDisplay(Cell(col, row));
  if (role == Qt::TextAlignmentRole) return Alignment(col, row);
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  bool horizontal = orientation == Qt::Horizontal;
  // There is no header when no fixed row (horizontal) or fixed column (vertical) holds its text.
  if (horizontal ? fixedRows_ == 0 : fixedCols_ == 0) return {};
  // The horizontal header reads row 0 of its column, and the vertical header reads column 0 of its
  // row, so row numbers appear there.
  int col = horizontal ? section + fixedCols_ : 0;
  int row = horizontal ? 0 : section + fixedRows_;
  if (role == Qt::DisplayRole) return ToDisplay(Cell(col, row));
  if (role == Qt::TextAlignmentRole) return Alignment(col, row);
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  return editable_ ? flags | Qt::ItemIsEditable : flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  int col = index.column() + fixedCols_;
  int row = index.row() + fixedRows_;
  std::string text = FromDisplay(value.toString());
  // Unchanged text returns true without storing anything, so the row is not copied out of the
  // source and edited_ is not raised.
  if (text == Cell(col, row)) return true;
  SetCell(col, row, text);
  // Raised after storing, so the callback sees the new text in the model.
  edited_(col, row, text);
  return true;
}

}  // namespace velmora
