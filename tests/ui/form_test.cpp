// The form layer as the windows use it: components on a form, handlers run
// through the dispatch point, boxes answered by the scripted dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/convert.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"
#include "toolkit/ui/panel.h"
#include "toolkit/ui/status_bar.h"
#include "toolkit/ui/string_grid.h"

namespace velmora {
namespace {

// Several passes let events that are queued while earlier ones are handled, such as timers queued
// from timers, run before the test checks anything.
void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class TestForm : public TForm {
 public:
  // Every component is built with the form as its owner. The button's handler calls OkBtnClick.
  TestForm() {
    SetBounds(10, 10, 400, 300);
    OkBtn.SetBounds(10, 10, 75, 25);
    ValueEdit.SetBounds(100, 10, 100, 21);
    Grid.SetBounds(10, 50, 300, 200);
    OkBtn.OnClick = [this] { OkBtnClick(); };
  }

  // The click counter rises on every click. Only a Yes from the box copies the edit text into cell
  // (1,1).
  void OkBtnClick() {
    ++clicks;
    if (Application->MessageBox("sure?", "delete", MessageButtons::YesNo) == MessageResult::Yes)
      Grid.SetCells(1, 1, ValueEdit.Text());
  }

  TButton OkBtn{this};
  TEdit ValueEdit{this};
  TStringGrid Grid{this};
  int clicks = 0;
};

TEST(Form, ButtonRunsItsHandlerAndTheScriptedBoxAnswers) {
  ScriptedDialogs dialogs;
  TestForm form;
  form.ValueEdit.SetText("12.5");

  // Answers are taken in order: the first click gets No and leaves the cell empty, the second gets
  // Yes.
  dialogs.boxAnswers = {MessageResult::No, MessageResult::Yes};
  form.OkBtn.Click();
  EXPECT_EQ(form.Grid.Cells(1, 1), "");
  form.OkBtn.Click();
  EXPECT_EQ(form.Grid.Cells(1, 1), "12.5");

  EXPECT_EQ(form.clicks, 2);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, "box");
  EXPECT_EQ(dialogs.shown[0].text, "sure?");
  EXPECT_EQ(dialogs.shown[0].caption, "delete");
}

TEST(Form, AnExceptionEscapingAHandlerIsShownAndTheLoopGoesOn) {
  ScriptedDialogs dialogs;
  TestForm form;
  // StrToFloat throws on "1,5".
  form.OkBtn.OnClick = [&form] { StrToFloat(form.ValueEdit.Text()); };
  form.ValueEdit.SetText("1,5");

  bool laterEventRan = false;
  // The click runs from a timer so the exception escapes inside the event loop. The second timer
  // is queued from that same handler, so if it runs, the loop went on after the throw.
  QTimer::singleShot(0, [&] {
    form.OkBtn.Click();
    QTimer::singleShot(0, [&] { laterEventRan = true; });
  });
  ProcessEvents();

  EXPECT_TRUE(laterEventRan);
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{"'1,5' is not a valid floating point value"});
}

TEST(Form, PointerMovesReachTheControlInItsOwnCoordinates) {
  TestForm form;
  std::vector<std::pair<int, int>> moves;
  form.OkBtn.OnMouseMove = [&moves](int x, int y) { moves.emplace_back(x, y); };
  // The first point is the position local to the button and the second is a different window
  // position. The handler must receive 30,12.
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 12), QPointF(40, 22), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(form.OkBtn.Widget(), &move);
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{30, 12}}));
}

TEST(Form, AnExceptionWithoutMessageIsShownEmpty) {
  ScriptedDialogs dialogs;
  TestForm form;
  // A thrown int carries no message, so the notice shown is the empty string.
  form.OkBtn.OnClick = [] { throw 42; };
  form.OkBtn.Click();
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{""});
}

TEST(Form, ShowModalReturnsTheResultOfTheButtonThatEndedIt) {
  TForm dialog;
  TButton confirm(&dialog);
  TButton cancel(&dialog);
  // Confirm sets the form's result in its handler. Cancel carries its own modal result, so
  // clicking it ends the loop with no handler.
  confirm.OnClick = [&dialog] { dialog.SetModalResult(mrOk); };
  cancel.SetModalResult(mrCancel);

  // The click is queued with a zero timer so it runs inside ShowModal's loop.
  QTimer::singleShot(0, [&] { confirm.Click(); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(dialog.Visible());

  QTimer::singleShot(0, [&] { cancel.Click(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);

  // Closing the window without a button cancels.
  bool closed = false;
  dialog.OnClose = [&closed] { closed = true; };
  QTimer::singleShot(0, [&] { dialog.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_TRUE(closed);
}

// A modal form is a dialog owned by the window that was active when it was
// shown: the window manager keeps it above that window and offers no box to
// minimise it; minimised all the same, it comes back and its modal loop goes
// on until a button ends it.
TEST(Form, AModalFormIsADialogOwnedByTheActiveWindowThatAMinimiseDoesNotEnd) {
  TForm owner;
  owner.Show();
  // The owner must be the active window before ShowModal, because the test expects the dialog's
  // transient parent to be the owner's window.
  owner.Widget()->activateWindow();
  ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), owner.Widget());
  TForm dialog;
  TButton confirm(&dialog);
  confirm.OnClick = [&dialog] { dialog.SetModalResult(mrOk); };
  QWindow* ownerSeen = nullptr;
  Qt::WindowFlags flagsSeen;
  bool stillRunning = false;
  // Everything here runs inside the modal loop: the owner and flags are read while the dialog is
  // shown, then it is minimised and checked again before the click ends the loop.
  QTimer::singleShot(0, [&] {
    ownerSeen = dialog.Widget()->windowHandle()->transientParent();
    flagsSeen = dialog.Widget()->windowFlags();
    dialog.Widget()->showMinimized();
    ProcessEvents();
    stillRunning = dialog.Widget()->isVisible() && !dialog.Widget()->isMinimized();
    confirm.Click();
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(ownerSeen, owner.Widget()->windowHandle());
  // Only the window-type bits are compared, because other flags are set alongside Qt::Dialog.
  EXPECT_EQ(flagsSeen & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(flagsSeen & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(stillRunning) << "the minimise ended nothing and the dialog came back";
  owner.Hide();
}

// The window manager's close box on a window that is disabled while a window
// it owns is shown brings that window forward and leaves both open.
TEST(Form, ADisabledOwnerRefusesToCloseAndBringsItsOwnedWindowForward) {
  TForm owner;
  int closes = 0;
  owner.OnClose = [&closes] { ++closes; };
  owner.Show();
  TForm owned;
  owned.SetPopupParent(&owner);
  // The owner is disabled before the owned window is shown, as a modal owner would be.
  owner.SetEnabled(false);
  owned.Show();
  owner.Widget()->activateWindow();
  ProcessEvents();

  // The close event is sent to the QWindow, which is where a window manager's close box arrives.
  QCloseEvent close;
  QCoreApplication::sendEvent(owner.Widget()->windowHandle(), &close);
  ProcessEvents();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(owner.Visible());
  EXPECT_TRUE(owned.Visible());
  EXPECT_EQ(QApplication::activeWindow(), owned.Widget());

  // With the owned window hidden and the owner enabled again, the same event closes it and OnClose
  // runs once.
  owned.Hide();
  owner.SetEnabled(true);
  QCoreApplication::sendEvent(owner.Widget()->windowHandle(), &close);
  ProcessEvents();
  EXPECT_EQ(closes, 1) << "an enabled window closes";
}

// A window larger than the screen's free area is cut down to it, its
// smallest size too, and stands inside it with its frame; one that fits
// keeps its size.
TEST(Form, AWindowIsCutDownToTheScreenAndPlacedInsideIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QSize size;
    QSize minimum;
    TPosition position;
  };
  // The first case is larger than the area in both directions and has a minimum taller than the
  // area. The second is larger with its designed place kept. The third fits and keeps its size.
  const Case cases[] = {
      {"larger, centred", area.size() + QSize(200, 100), area.size() + QSize(-100, 50), poScreenCenter},
      {"larger, designed", area.size() + QSize(10, 60), QSize(100, 100), poDesigned},
      {"fits", QSize(300, 200), QSize(100, 100), poDesigned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form;
    form.SetBounds(area.left() + 40, area.top() + 30, c.size.width(), c.size.height());
    form.SetMinimumSize(c.minimum.width(), c.minimum.height());
    form.SetPosition(c.position);
    form.Show();
    ProcessEvents();
    QWidget* window = form.Widget();
    const QMargins frame = window->windowHandle()->frameMargins();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "frame inside the screen";
    // The frame comes off the free area first. With an area of 1000x700 and margins of 8,30,8,8,
    // the limit is 984x662, and a 1200x800 request becomes 984x662.
    EXPECT_EQ(window->size(), c.size.boundedTo(area.size().shrunkBy(frame)));
    EXPECT_EQ(window->minimumSize(), c.minimum.boundedTo(area.size().shrunkBy(frame)));
    form.Hide();
  }
}

TEST(Form, OnPaintRunsFromTheLoopOnceAfterShowing) {
  TForm form;
  int paints = 0;
  form.OnPaint = [&paints] { ++paints; };
  form.Show();
  // Neither Show nor Invalidate paints at once. Both are served by a single paint from the loop.
  form.Invalidate();
  EXPECT_EQ(paints, 0);
  ProcessEvents();
  EXPECT_EQ(paints, 1);

  // Disabling and re-enabling causes one more paint.
  form.SetEnabled(false);
  form.SetEnabled(true);
  ProcessEvents();
  EXPECT_EQ(paints, 2);
  form.Hide();
}

TEST(Form, OnActivateRunsEachTimeTheFormBecomesTheActiveOne) {
  TForm first;
  TForm second;
  int firstActivations = 0;
  int secondActivations = 0;
  first.OnActivate = [&] { ++firstActivations; };
  second.OnActivate = [&] { ++secondActivations; };

  first.Show();
  ProcessEvents();
  EXPECT_EQ(firstActivations, 1);
  second.Show();
  ProcessEvents();
  EXPECT_EQ(secondActivations, 1);
  // Hiding the second form and showing the first again activates the first a second time.
  second.Hide();
  first.Show();
  ProcessEvents();
  EXPECT_EQ(firstActivations, 2);
  first.Hide();
}

TEST(Form, DockedControlsShareTheClientAreaInPlatformOrder) {
  TForm form;
  form.SetBounds(0, 0, 500, 400);
  TPanel client(&form);
  client.SetAlign(alClient);
  TStatusBar status(&form);
  TPanel right(&form);
  right.SetWidth(200);
  right.SetAlign(alRight);
  status.AddPanel(200, "Welcome");
  status.AddPanel(100, "Total: 0");
  status.AddPanel(50);

  // The status bar takes the full bottom width. The right panel keeps its 200 px at 500 - 200 =
  // 300 above the bar, and the client panel fills the remaining 300 px.
  EXPECT_EQ(status.Top() + status.Height(), 400);
  EXPECT_EQ(status.Width(), 500);
  EXPECT_EQ(right.Left(), 300);
  EXPECT_EQ(right.Height(), 400 - status.Height());
  EXPECT_EQ(client.Left(), 0);
  EXPECT_EQ(client.Width(), 300);
  EXPECT_EQ(client.Height(), 400 - status.Height());

  // On a resize, only the client panel grows: 600 - 200 = 400.
  form.SetBounds(0, 0, 600, 400);
  EXPECT_EQ(client.Width(), 400);

  status.Panels(1).SetText("Total: 3");
  EXPECT_EQ(status.Panels(1).Text(), "Total: 3");
  EXPECT_EQ(status.Panels(0).Width(), 200);
  // There are three panels, numbered 0 to 2, so index 3 throws.
  EXPECT_THROW(status.Panels(3), std::out_of_range);
}

// The forward declaration lets the global pointer be declared before the form's body uses it.
struct CreatedForm;
CreatedForm* CreatedGlobal = nullptr;

struct CreatedForm : TForm {
  // seenSelf is true only if CreateForm stored the form in the global before OnCreate ran.
  CreatedForm() { OnCreate = [this] { seenSelf = CreatedGlobal == this; }; }
  bool seenSelf = false;
};

TEST(Form, CreateFormSetsTheGlobalPointerBeforeOnCreate) {
  // CreateForm fills the global pointer passed to it and makes the form Application's MainForm.
  Application->CreateForm(CreatedGlobal);
  ASSERT_NE(CreatedGlobal, nullptr);
  EXPECT_TRUE(CreatedGlobal->seenSelf);
  EXPECT_EQ(Application->MainForm(), CreatedGlobal);
}

}  // namespace
}  // namespace velmora
