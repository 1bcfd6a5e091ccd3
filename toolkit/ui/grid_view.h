#pragma once
// The table view of a string grid, with the keyboard of a grid among other
// controls: Tab and Shift+Tab walk the cells, also while one is edited, and
// leave the grid from its last and its first cell for the window's next and
// previous control; Ctrl+Tab and Ctrl+Shift+Tab leave it from any cell.

#include <QTableView>

namespace velmora {

class GridView : public QTableView {
 public:
  explicit GridView(QWidget* parent);

  // Moves the focus on to the window's next control, or to the previous one.
  void LeaveGrid(bool forward);

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // The current cell is the last one (going forward) or the first one.
  bool AtEnd(bool forward) const;
};

}  // namespace velmora
