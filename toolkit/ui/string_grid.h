#pragma once
// A grid of text cells addressed as (column, row), with at most one fixed
// title row and one fixed number column that stay in place while the rest
// scrolls. The cells live in a table model of their own, so setting a row
// count of 100,000 and filling it is cheap; wrap a large fill in
// BeginUpdate/EndUpdate to announce it to the view once. A grid of a data
// set's rows shows them from a source instead, which is asked for a cell only
// when it is shown or read.

#include <functional>
#include <memory>
#include <string>

#include "toolkit/ui/control.h"
#include "toolkit/ui/grid_source.h"

class QTableView;

namespace velmora {

class GridModel;

class TStringGrid : public TControl {
 public:
  explicit TStringGrid(TWinControl* parent);
  ~TStringGrid() override;

  // "" for a cell outside the grid; setting one outside is ignored.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);

  // Keeps the cells that remain; new cells are empty. Never below the fixed
  // rows or columns. A large grid that shrinks to less than half gives back
  // the memory of the rows it drops.
  int ColCount() const;
  void SetColCount(int count);
  int RowCount() const;
  void SetRowCount(int count);
  // The data rows become the rows of `source` (none for nullptr), each read
  // from it until a text is set in it, which makes its cells its own; the
  // title row stays. The rows read as many columns as the grid has now;
  // columns added later are empty. A row reads the source each time it is
  // shown or read, so it shows what the source's data holds then: set a new
  // source when the data changes.
  void SetSource(std::unique_ptr<GridSource> source);
  // The rows that show the source take their cells as their own and the grid
  // lets go of it, so the data it read may change.
  void ReleaseSource();
  // A row of empty cells goes in at `row` and the rows below move down; a
  // deleted row's place is taken by those below. Both cost the same on any
  // row of any grid.
  void InsertRow(int row);
  void DeleteRow(int row);
  // Column 0 of rows `from` to the last reads "#" and the row's number, which
  // follows the row's place as rows are inserted and deleted above it, until
  // the cell is given a text.
  void NumberRows(int from);
  // 0 or 1 each.
  int FixedCols() const;
  void SetFixedCols(int count);
  int FixedRows() const;
  void SetFixedRows(int count);

  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  void SetDefaultColWidth(int width);
  // The width that column `col` needs to show the text of its title cell
  // (row 0) whole, in the title row's font and margins.
  int TitleWidth(int col) const;
  void SetDefaultRowHeight(int height);

  // The current cell; without one, the first cell after the fixed ones.
  int Col() const;
  void SetCol(int col);
  int Row() const;
  void SetRow(int row);
  // Gives the grid the keyboard focus: typed keys go to the current cell.
  void SetFocus();
  // The first data row shown at the top.
  int TopRow() const;
  void SetTopRow(int row);

  // Whether the user may edit the data cells (typing starts an edit).
  bool Editing() const { return editing_; }
  void SetEditing(bool editing);

  void BeginUpdate();
  void EndUpdate();

  // An edit of the user ended with a new text, already stored in the cell;
  // the handler may replace it.
  std::function<void(int col, int row, const std::string& text)> OnSetEditText;
  // Asked for each cell drawn (fixed ones too); the default is left-aligned.
  // It runs while the grid paints: it must not change data or show a box.
  std::function<void(int col, int row, TAlignment& alignment)> OnDrawCell;
  // The current cell is about to move to (col, row); clearing canSelect
  // keeps it where it was.
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

 private:
  QTableView* View() const;
  TAlignment CellAlignment(int col, int row) const;
  void Edited(int col, int row, const std::string& text);
  void CurrentChanged(int col, int row, int previousCol, int previousRow);
  void SetCurrent(int col, int row);
  void UpdateHeaders();
  void ReleaseRowSections();

  GridModel* model_;
  bool editing_ = false;
  bool inEdit_ = false;
  bool reverting_ = false;
  int rowHeight_ = 24;
  int fixedColWidth_ = 64;
};

}  // namespace velmora
