#pragma once
// The cells of a string grid as a Qt table model. Cells are kept in grid
// coordinates (column, row) as bytes; the fixed title row and the fixed
// number column (at most one of each) are not model cells but the header
// texts, so they stay in place while the data scrolls.

#include <QAbstractTableModel>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/ui/control.h"
#include "toolkit/ui/grid_row_numbers.h"

namespace velmora {

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  GridModel(std::function<TAlignment(int, int)> alignment,
            std::function<void(int, int, const std::string&)> edited, QObject* parent);

  int ColCount() const { return colCount_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);
  // Column 0 of the data rows from `from` on reads "#" and the row's index,
  // also after rows are inserted or deleted above, until a text is set. Only
  // header texts change, so nothing is announced: the view repaints them.
  void NumberRows(int from);
  // A row of empty cells goes in before `row` (or after the last); the rows
  // below move down in place.
  void InsertRow(int row);
  void RemoveRow(int row);
  void SetColCount(int count);
  void SetRowCount(int count);
  void SetFixed(int cols, int rows);
  void SetEditable(bool editable) { editable_ = editable; }

  // Between BeginUpdate and EndUpdate cell changes raise no signal each;
  // EndUpdate announces them at once.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  void cornerChanged();

 private:
  QVariant Alignment(int col, int row) const;
  void Announce(int col, int row);

  std::function<TAlignment(int, int)> alignment_;
  std::function<void(int, int, const std::string&)> edited_;
  // A deque moves only the rows on the shorter side of an insert or delete.
  std::deque<std::vector<std::string>> rows_;
  GridRowNumbers numbers_;
  int colCount_ = 0;
  int fixedCols_ = 0;
  int fixedRows_ = 0;
  int updating_ = 0;
  bool editable_ = false;
};

}  // namespace velmora
