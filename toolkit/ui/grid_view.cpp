/*
 * Lets the grid's table view hand the focus to the window's other controls: Ctrl+Tab from the view
 * or from an open cell editor, and Tab or Shift+Tab past the last or first cell, all end in
 * LeaveGrid. A delegate filters the editor's keys, since those never reach the view's
 * keyPressEvent. AtEnd compares the current index with the model's row and column counts.
 * LeaveGrid takes the focus step of QAbstractScrollArea, below QTableView, so the step moves
 * between widgets rather than between cells.
 */
#include "toolkit/ui/grid_view.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace velmora {
namespace {

// Tab with Ctrl, forward or back; anything else is no leaving key.
bool IsLeavingKey(const QKeyEvent& key, bool& forward) {
  // Without Ctrl the key is never a leaving key, and `forward` is left as the caller set it.
  if (!(key.modifiers() & Qt::ControlModifier)) return false;
  // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held, so both count as going
  // back.
  if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier))) {
    forward = false;
    return true;
  }
  forward = true;
  return key.key() == Qt::Key_Tab;
}

// The cell editor's keys reach the delegate before the editor: it takes Tab
// for the next cell whatever the modifiers, so Ctrl+Tab is caught here first.
class GridDelegate : public QStyledItemDelegate {
 public:
  // The view is the delegate's QObject parent, so the view deletes it.
  explicit GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override {
    bool forward = true;
    if (event->type() == QEvent::KeyPress && IsLeavingKey(*static_cast<QKeyEvent*>(event), forward)) {
      auto* edited = static_cast<QWidget*>(editor);
      // The text is committed before the editor closes, so what was typed is kept; NoHint stops
      // the view from opening the next cell's editor.
      emit commitData(edited);
      emit closeEditor(edited, QAbstractItemDelegate::NoHint);
      view_.LeaveGrid(forward);
      return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  GridView& view_;
};

}  // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) { setItemDelegate(new GridDelegate(*this)); }

bool GridView::AtEnd(bool forward) const {
  const QAbstractItemModel* cells = model();
  // A grid with no model, rows or columns counts as being at both ends, so Tab leaves it at once.
  if (!cells || cells->rowCount() == 0 || cells->columnCount() == 0) return true;
  const QModelIndex current = currentIndex();
  // With no current cell the view's own cell navigation runs first.
  if (!current.isValid()) return false;
  return forward ? current.row() == cells->rowCount() - 1 && current.column() == cells->columnCount() - 1
                 : current.row() == 0 && current.column() == 0;
}

void GridView::LeaveGrid(bool forward) { QAbstractScrollArea::focusNextPrevChild(forward); }

bool GridView::focusNextPrevChild(bool next) {
  // Example: in a 3-row, 2-column grid with (row 2, column 1) current, Tab gives AtEnd(true), so
  // the focus leaves instead of wrapping to the first cell.
  if (!tabKeyNavigation() || !AtEnd(next)) return QTableView::focusNextPrevChild(next);
  LeaveGrid(next);
  return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  bool forward = true;
  if (IsLeavingKey(*event, forward)) {
    LeaveGrid(forward);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // An editor closed by Tab or Shift+Tab asks for the next or previous cell; at an end that hint
  // becomes NoHint and the focus leaves the grid.
  const bool forward = hint == QAbstractItemDelegate::EditNextItem;
  if ((forward || hint == QAbstractItemDelegate::EditPreviousItem) && AtEnd(forward)) {
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    LeaveGrid(forward);
    return;
  }
  QTableView::closeEditor(editor, hint);
}

}  // namespace velmora
