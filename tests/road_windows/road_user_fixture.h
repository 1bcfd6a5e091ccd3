#pragma once
// The road window shown and worked as a user works it: buttons and grid rows
// clicked with the mouse, entries typed key by key into the entry dialogs,
// which open modally for real. Questions and file dialogs are answered by the
// scripted driver of the base fixture.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "tests/road_windows/road_window_fixture.h"

namespace velmora::test {

class RoadUserTest : public RoadWindowTest {
 protected:
  // Tabs, as the window orders them.
  enum Tab { kIntersections = 0, kElements = 1, kSlopes = 2, kStations = 3 };

  RoadUserTest() {
    window->ShowEntryDialog = [](TForm& dialog) { return dialog.ShowModal(); };
    window->Show();
  }

  // A click activates the window it lands in, as under a window manager.
  static void Click(TControl& control) {
    Activate(control.Widget());
    QTest::mouseClick(control.Widget(), Qt::LeftButton);
  }

  static void Activate(QWidget* widget) {
    QWidget* top = widget->window();
    if (QApplication::activeWindow() == top) return;
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
  }

  // Types `text` as keys into an edit, or into the edit of a list that takes
  // typed text.
  static void Type(TControl& control, const std::string& text) {
    QWidget* target = control.Widget();
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
    QTest::keyClicks(target, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }

  // Replaces what the edit holds, as select-all, delete and typing do.
  static void Retype(TControl& control, const std::string& text) {
    QWidget* target = control.Widget();
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    Type(control, text);
  }

  // Moves a list from its first item down to item `index` with the arrow key.
  static void Choose(TComboBox& list, int index) {
    for (int i = 0; i < index; ++i) QTest::keyClick(list.Widget(), Qt::Key_Down);
  }

  // Clicks row `row` of the grid (1 shows the first record).
  static void ClickRow(TStringGrid& grid, int row) {
    auto* view = qobject_cast<QTableView*>(grid.Widget());
    ASSERT_NE(view, nullptr);
    const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " is not on screen";
    Activate(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  }

  // The row (from 1) that `grid` shows highlighted as its current row, or 0.
  static int HighlightedRow(const TStringGrid& grid) {
    auto* view = qobject_cast<QTableView*>(grid.Widget());
    if (view == nullptr) return 0;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || !view->selectionModel()->isRowSelected(current.row(), QModelIndex())) return 0;
    return current.row() + 1;
  }

  // Whether row `row` (from 1) of `grid` lies whole in the part on screen.
  static bool RowOnScreen(const TStringGrid& grid, int row) {
    auto* view = qobject_cast<QTableView*>(grid.Widget());
    if (view == nullptr) return false;
    const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
    return cell.isValid() && view->viewport()->rect().contains(cell);
  }

  void ClickTab(int tab) {
    OnTab(tab);
    QApplication::processEvents();
  }

  // `user` runs once `dialog` is open and active, as the person in front of
  // it; an opening dialog resets its entries when it becomes active.
  static void WhenOpen(TForm& dialog, std::function<void()> user) {
    auto* poll = new QTimer(dialog.Widget());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &dialog, user = std::move(user)] {
      if (!dialog.Visible()) return;
      poll->stop();
      poll->deleteLater();
      if (!QTest::qWaitForWindowActive(dialog.Widget())) {
        ADD_FAILURE() << dialog.Caption() << " did not become active";
        dialog.Close();
        return;
      }
      // What the activation still has queued (a second activation on a busy
      // machine resets the entries) is done with before the user types.
      QApplication::processEvents();
      user();
    });
    poll->start();
  }

  // Types the entries into `edits` and presses the dialog's confirm button.
  static void TypeAndConfirm(const std::vector<TEdit*>& edits, const std::vector<std::string>& entries,
                             TButton& confirm) {
    for (std::size_t i = 0; i < edits.size() && i < entries.size(); ++i) Type(*edits[i], entries[i]);
    Click(confirm);
  }

  // One element: type 0 line, 1 arc, 2 clothoid; side 0 left, 1 right; N and
  // E may be left empty.
  struct ElementEntry {
    int type;
    std::string startRadius, endRadius, length;
    int side;
    std::string north, east;
  };

  void EnterElement(const ElementEntry& e, TButton& button) {
    ElementDialog& d = window->elementDialog;
    WhenOpen(d, [&d, e] {
      Choose(d.elementTypeSelector, e.type);
      Choose(d.turnSelector, e.side);
      TypeAndConfirm({&d.startRadiusEdit, &d.endRadiusEdit, &d.lengthEdit, &d.northEdit, &d.eastEdit},
                     {e.startRadius, e.endRadius, e.length, e.north, e.east}, d.submitButton);
    });
    Click(button);
  }

  void AppendElement(const ElementEntry& e) {
    ClickTab(kElements);
    EnterElement(e, window->appendButton);
  }

  // Name, N, E, mileage, radius and both clothoid lengths.
  void AppendIntersection(const std::vector<std::string>& entries) {
    ClickTab(kIntersections);
    IntersectionDialog& d = window->intersectionDialog;
    WhenOpen(d, [&d, entries] {
      TypeAndConfirm({&d.nameEdit, &d.northEdit, &d.eastEdit, &d.mileageEdit, &d.radiusEdit, &d.entryClothoidEdit,
                      &d.exitClothoidEdit},
                     entries, d.submitButton);
    });
    Click(window->appendButton);
  }

  // Mileage, elevation, radius of the vertical curve, grade before, grade after.
  void AppendSlope(const std::vector<std::string>& entries) {
    ClickTab(kSlopes);
    GradeBreakDialog& d = window->gradeBreakDialog;
    WhenOpen(d, [&d, entries] {
      TypeAndConfirm({&d.mileageEdit, &d.elevationEdit, &d.radiusEdit, &d.gradeBeforeEdit, &d.gradeAfterEdit}, entries,
                     d.submitButton);
    });
    Click(window->appendButton);
  }

  void AppendStations(const std::vector<std::string>& mileages) {
    ClickTab(kStations);
    for (const std::string& mileage : mileages) {
      StationDialog& d = window->stationDialog;
      WhenOpen(d, [&d, mileage] { TypeAndConfirm({&d.mileageEdit}, {mileage}, d.submitButton); });
      Click(window->appendButton);
    }
  }

  void Calculate() { Click(window->calculateButton); }
};

}  // namespace velmora::test
