#include "toolkit/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMargins>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "toolkit/ui/application.h"
#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/docking.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// The form that last raised OnActivate; null while none of ours is active.
TForm* activeForm = nullptr;

// The shown windows that are transient for `owner`'s window.
std::vector<QWidget*> OwnedWindows(const QWidget* owner) {
  std::vector<QWidget*> owned;
  const QWindow* ownerWindow = owner->windowHandle();
  if (!ownerWindow) return owned;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const QWindow* window = widget->windowHandle();
    if (widget->isVisible() && window && window->transientParent() == ownerWindow) owned.push_back(widget);
  }
  return owned;
}

bool BringForward(const std::vector<QWidget*>& windows) {
  for (QWidget* window : windows) {
    window->raise();
    window->activateWindow();
  }
  return !windows.empty();
}

// The frame the window manager puts around `window`: its own once known,
// else that of another shown window of the program (one window manager
// draws them all alike), else none.
QMargins ExpectedFrame(const QWidget* window) {
  if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
    return handle->frameMargins();
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const QWindow* handle = other->windowHandle();
    if (other != window && other->isVisible() && handle && !handle->frameMargins().isNull())
      return handle->frameMargins();
  }
  return {};
}

// Tells the form when the window manager has shown its window, framed.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWindow* window, std::function<void()> framed) : QObject(window), framed_(std::move(framed)) {
    setObjectName(kName);
  }
  // The filters carry no type information of their own: each is found by its name.
  static constexpr const char* kName = "velmoraFrameWatch";

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) framed_();
    return false;
  }

 private:
  std::function<void()> framed_;
};

// A click on a disabled owner brings its owned windows forward, whatever the
// window manager did with the click: a greyed window with nothing before it
// would look frozen.
class OwnerClicks : public QObject {
 public:
  OwnerClicks(QWidget* owner, QWindow* window) : QObject(window), owner_(owner) { setObjectName(kName); }
  static constexpr const char* kName = "velmoraOwnerClicks";

  bool eventFilter(QObject*, QEvent* event) override {
    // After the click is done with: the window manager raises and activates
    // the window clicked first.
    if (event->type() == QEvent::MouseButtonPress && owner_ && !owner_->isEnabled())
      QTimer::singleShot(0, this, [this] { BringOwnedForward(); });
    return false;
  }

 private:
  void BringOwnedForward() {
    if (owner_) BringForward(OwnedWindows(owner_));
  }

  QPointer<QWidget> owner_;
};

}  // namespace

class TForm::Window : public QWidget {
 public:
  explicit Window(TForm& form) : form_(form) {}

  TForm& Form() const { return form_; }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
        form_.Activated();
        break;
      case QEvent::Show:
        // Before the window manager maps it; a spontaneous one is the
        // window coming back from being minimised.
        if (!event->spontaneous()) form_.Shown();
        break;
      case QEvent::Hide:
        // A spontaneous one is the window manager's minimising, which hides
        // nothing of the program's.
        if (!event->spontaneous()) form_.Hidden();
        break;
      case QEvent::Resize:
        form_.Invalidate();
        break;
      case QEvent::EnabledChange:
        if (isEnabled()) form_.Invalidate();
        break;
      case QEvent::WindowStateChange:
        if (isMinimized()) form_.Minimised();
        break;
      default:
        break;
    }
    return QWidget::event(event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (!form_.MayClose()) {
      event->ignore();
      return;
    }
    form_.Closing();
    event->accept();
  }

 private:
  TForm& form_;
};

TForm* TForm::Of(const QWidget* widget) {
  auto* window = widget ? dynamic_cast<Window*>(widget->window()) : nullptr;
  return window ? &window->Form() : nullptr;
}

TForm::TForm() : TWinControl(new Window(*this)) { Widget()->resize(640, 480); }

TForm::~TForm() {
  if (activeForm == this) activeForm = nullptr;
}

std::string TForm::Caption() const { return FromDisplay(Widget()->windowTitle()); }

void TForm::SetCaption(const std::string& caption) { Widget()->setWindowTitle(ToDisplay(caption)); }

void TForm::SetBounds(int left, int top, int width, int height) {
  Widget()->move(left, top);
  Widget()->resize(width, height);
  ArrangeDocked(Widget());
}

void TForm::SetMinimumSize(int width, int height) { Widget()->setMinimumSize(width, height); }

void TForm::SetBorderIcons(int icons) {
  borderIcons_ = icons;
  customBorder_ = true;
  ApplyWindowFlags();
}

void TForm::SetPopupParent(TForm* owner) {
  popupParent_ = owner == this ? nullptr : owner;
  ApplyWindowFlags();
}

// An owned window is a dialog to the window manager, which then offers no
// way to minimise it alone; the close box is the system menu's.
void TForm::ApplyWindowFlags() {
  const bool owned = popupParent_ || modal_;
  if (!customBorder_ && !owned) return;
  Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!owned && (borderIcons_ & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
  if (!owned && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  if (Widget()->windowFlags() != flags) Widget()->setWindowFlags(flags);
}

bool TForm::BringOwnedForward() { return BringForward(OwnedWindows(Widget())); }

bool TForm::MayClose() { return Widget()->isEnabled() || !BringOwnedForward(); }

void TForm::BecomeOwnedBy(QWidget* owner) {
  QWidget* window = Widget();
  if (!owner || owner == window) return;
  window->winId();
  owner->winId();
  QWindow* ownerWindow = owner->windowHandle();
  window->windowHandle()->setTransientParent(ownerWindow);
  if (!ownerWindow->findChild<QObject*>(OwnerClicks::kName, Qt::FindDirectChildrenOnly))
    ownerWindow->installEventFilter(new OwnerClicks(owner, ownerWindow));
}

// The window manager minimised an owned window on its own (its owner is not
// minimised): it comes back, since nothing else would lead back to it.
void TForm::Minimised() {
  const QWindow* window = Widget()->windowHandle();
  const QWindow* owner = window ? window->transientParent() : nullptr;
  if (!owner || owner->windowState() == Qt::WindowMinimized) return;
  QTimer::singleShot(0, Widget(), [this] {
    Widget()->showNormal();
    Widget()->raise();
    Widget()->activateWindow();
  });
}

void TForm::Show() {
  QWidget* window = Widget();
  if (popupParent_) BecomeOwnedBy(popupParent_->Widget());
  window->show();
  window->activateWindow();
}

void TForm::Framed() {
  if (!fitWhenFramed_) return;
  fitWhenFramed_ = false;
  FitIntoScreen(Widget()->windowHandle()->frameMargins(), centreWhenFramed_);
}

void TForm::FitIntoScreen(const QMargins& frame, bool centre) {
  QWidget* window = Widget();
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
  window->setMinimumSize(window->minimumSize().boundedTo(room));
  // A window of fixed size keeps its size, cut down like the rest.
  const QSize maximum = window->maximumSize();
  window->setMaximumSize(maximum.width() < QWIDGETSIZE_MAX ? std::min(maximum.width(), room.width()) : maximum.width(),
                         maximum.height() < QWIDGETSIZE_MAX ? std::min(maximum.height(), room.height())
                                                              : maximum.height());
  window->resize(window->size().boundedTo(room));

  const QSize outer = window->size().grownBy(frame);
  const QPoint shownAt = window->frameGeometry().topLeft();
  QPoint topLeft = shownAt;
  if (centre) topLeft = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
  // The title bar last: it is what the window is moved by.
  topLeft.setX(std::max(std::min(topLeft.x(), area.right() + 1 - outer.width()), area.left()));
  topLeft.setY(std::max(std::min(topLeft.y(), area.bottom() + 1 - outer.height()), area.top()));
  if (topLeft != shownAt) window->move(topLeft);
}

void TForm::Hide() { Widget()->hide(); }

void TForm::Close() { Widget()->close(); }

int TForm::ShowModal() {
  QWidget* window = Widget();
  modalResult_ = mrNone;
  window->hide();
  QWidget* owner = popupParent_ ? popupParent_->Widget() : QApplication::activeWindow();
  if (!owner && activeForm && activeForm != this) owner = activeForm->Widget();
  modal_ = true;
  ApplyWindowFlags();
  window->setWindowModality(Qt::ApplicationModal);
  BecomeOwnedBy(owner);
  Show();
  QEventLoop loop;
  modalLoop_ = &loop;
  if (modalResult_ == mrNone && window->isVisible()) loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  window->hide();
  window->setWindowModality(Qt::NonModal);
  modal_ = false;
  return modalResult_;
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  if (result != mrNone && modalLoop_) modalLoop_->quit();
}

void TForm::Invalidate() {
  if (paintPending_) return;
  paintPending_ = true;
  QTimer::singleShot(0, Widget(), [this] {
    paintPending_ = false;
    if (Widget()->isVisible()) Fire(OnPaint);
  });
}

void TForm::DoCreate() { Fire(OnCreate); }

void TForm::Activated() {
  if (activeForm == this) return;
  activeForm = this;
  Fire(OnActivate);
}

// However the window is shown, it is fitted into the screen before the
// window manager maps it, and again once the window manager has framed it.
void TForm::Shown() {
  QWindow* handle = Widget()->windowHandle();
  if (handle && !handle->findChild<QObject*>(FrameWatch::kName, Qt::FindDirectChildrenOnly))
    handle->installEventFilter(new FrameWatch(handle, [this] { Framed(); }));
  const bool centre = position_ == poScreenCenter && !centred_;
  centred_ = true;
  FitIntoScreen(ExpectedFrame(Widget()), centre);
  fitWhenFramed_ = true;
  centreWhenFramed_ = centre;
  Invalidate();
}

void TForm::Hidden() {
  if (activeForm == this) activeForm = nullptr;
  if (modalLoop_) modalLoop_->quit();
}

void TForm::Closing() {
  Fire(OnClose);
  if (modalLoop_ && modalResult_ == mrNone) modalResult_ = mrCancel;
  if (Application && Application->MainForm() == this) Application->Terminate();
}

}  // namespace velmora
