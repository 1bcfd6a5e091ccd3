#pragma once
// What a user does to a shown window: keys typed where the keyboard focus is,
// clicks on widgets and grid cells, the window manager's close box.

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace velmora::test {

// Lets the event loop run what showing, typing or clicking queued.
inline void Settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// Shows the window and makes it the active one, as a click on it would.
inline void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
  Settle();
}

// The widget that takes the keys typed into `window`.
inline QWidget* KeyTarget(QWidget* window) {
  QWidget* focus = window->focusWidget();
  return focus ? focus : window;
}

inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(KeyTarget(window), key, modifiers);
  Settle();
}

inline void TypeText(QWidget* window, const QString& text) {
  for (QChar c : text) QTest::keyClick(KeyTarget(window), c.toLatin1());
  Settle();
}

// A key pressed and let go on `widget` at once, without running the event
// loop: the way to answer a dialog from inside its own modal loop. `text` is
// what the key types.
inline void SendKey(QWidget* widget, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// `text` typed into `widget` with SendKey, a key for each character.
inline void SendText(QWidget* widget, const QString& text) {
  for (QChar c : text) SendKey(widget, c.toUpper().unicode(), QString(c));
}

inline void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
  Settle();
}

// Clicks the data cell at model row `row`, column `col` of a table view.
inline void ClickCell(QAbstractItemView& view, int row, int col) {
  const QRect cell = view.visualRect(view.model()->index(row, col));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  Settle();
}

// The close box of the window's title bar (or Alt+F4): the window system
// asks the window to close.
inline void CloseByWindowManager(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
  Settle();
}

// One notch of the mouse wheel turned towards the user over the middle of
// `widget`: the widget under the pointer takes it, or hands it on to its
// parent, as Qt does with a real wheel.
inline void TurnWheelDown(QWidget* widget) {
  const QPoint middle = widget->mapToGlobal(widget->rect().center());
  QWidget* under = widget->childAt(widget->rect().center());
  for (QWidget* target = under ? under : widget; target; target = target->parentWidget()) {
    QWheelEvent wheel(target->mapFromGlobal(middle), middle, QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
    if (wheel.isAccepted()) break;
  }
  Settle();
}

}  // namespace velmora::test
