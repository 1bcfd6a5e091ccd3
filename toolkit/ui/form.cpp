#include "toolkit/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// A click on a disabled owner brings its owned windows forward, whatever the
// window manager did with the click: a greyed window with nothing before it
// would look frozen.
class OwnerClicks : public QObject {
 public:
  OwnerClicks(QWidget* owner, QWindow* window) : QObject(window), owner_(owner) {}

  bool eventFilter(QObject*, QEvent* event) override {
    // After the click is done with: the window manager raises and activates
    // the window clicked first.
    if (event->type() == QEvent::MouseButtonPress && owner_ && !owner_->isEnabled())
      QTimer::singleShot(0, this, [this] { BringOwnedForward(); });
    return false;
  }

 private:
  void BringOwnedForward() {
    if (!owner_) return;
    for (QWidget* owned : OwnedWindows(owner_)) {
      owned->raise();
      owned->activateWindow();
    }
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
        form_.Shown();
        break;
      case QEvent::Hide:
        form_.Hidden();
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
  if (!customBorder_ && !popupParent_) return;
  Qt::WindowFlags flags = (popupParent_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!popupParent_ && (borderIcons_ & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
  if (!popupParent_ && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  if (Widget()->windowFlags() != flags) Widget()->setWindowFlags(flags);
}

void TForm::BecomeOwnedBy(QWidget* owner) {
  QWidget* window = Widget();
  if (!owner || owner == window) return;
  window->winId();
  owner->winId();
  QWindow* ownerWindow = owner->windowHandle();
  window->windowHandle()->setTransientParent(ownerWindow);
  if (!ownerWindow->findChild<OwnerClicks*>(QString(), Qt::FindDirectChildrenOnly))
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
  if (position_ == poScreenCenter && !centred_) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect area = screen->availableGeometry();
      window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    centred_ = true;
  }
  if (popupParent_) BecomeOwnedBy(popupParent_->Widget());
  window->show();
  window->activateWindow();
}

void TForm::Hide() { Widget()->hide(); }

void TForm::Close() { Widget()->close(); }

int TForm::ShowModal() {
  QWidget* window = Widget();
  modalResult_ = mrNone;
  window->hide();
  window->setWindowModality(Qt::ApplicationModal);
  if (!popupParent_) BecomeOwnedBy(QApplication::activeWindow());
  Show();
  QEventLoop loop;
  modalLoop_ = &loop;
  if (modalResult_ == mrNone && window->isVisible()) loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  window->hide();
  window->setWindowModality(Qt::NonModal);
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

void TForm::Shown() { Invalidate(); }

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
