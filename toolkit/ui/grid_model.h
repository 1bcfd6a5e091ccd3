#pragma once
// The cells of a string grid as a Qt table model. Cells are kept in grid
// coordinates (column, row) as bytes; the fixed title row and the fixed
// number column (at most one of each) are not model cells but the header
// texts, so they stay in place while the data scrolls. A data row either
// holds cells of its own or shows a row of the grid's source, read a cell at
// a time; the first text set in it makes its cells its own.

#include <QAbstractTableModel>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/ui/control.h"
#include "toolkit/ui/grid_row_numbers.h"
#include "toolkit/ui/grid_source.h"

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
  // The data rows become the rows of `source`, each showing its own row of
  // it, in as many columns as the grid has now; the row count must already
  // be the fixed rows and the source's rows. The source is kept while a row
  // shows it.
  void SetSource(std::unique_ptr<GridSource> source);
  // The rows that show the source take their cells as their own, and the
  // source goes.
  void ReleaseSource();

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
  struct Row {
    // Null for a row that shows its source row, or is empty.
    std::unique_ptr<std::vector<std::string>> cells;
    // The row of the source it shows; -1 for none.
    int source = -1;
  };

  QVariant Alignment(int col, int row) const;
  void Announce(int col, int row);
  // The cells of `row`, made its own first.
  std::vector<std::string>& OwnCells(int row);
  // `count` rows that showed the source no longer do.
  void LeaveSource(int count);

  std::function<TAlignment(int, int)> alignment_;
  std::function<void(int, int, const std::string&)> edited_;
  // A deque moves only the rows on the shorter side of an insert or delete.
  std::deque<Row> rows_;
  std::unique_ptr<GridSource> source_;
  // The rows that show the source, and the columns it gives them.
  int sourceRows_ = 0;
  int sourceCols_ = 0;
  GridRowNumbers numbers_;
  int colCount_ = 0;
  int fixedCols_ = 0;
  int fixedRows_ = 0;
  int updating_ = 0;
  bool editable_ = false;
};

}  // namespace velmora
