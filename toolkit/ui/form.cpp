#include "toolkit/ui/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "toolkit/ui/application.h"
#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/docking.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// The form that last raised OnActivate; null while none of ours is active.
TForm* activeForm = nullptr;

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
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (icons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (icons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  Widget()->setWindowFlags(flags);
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
