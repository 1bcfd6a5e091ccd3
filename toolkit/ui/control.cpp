/*
 * Gives each control one owned QWidget and reads and writes its geometry, visibility, colour and
 * font, returning neutral values once Qt has deleted the widget. Size changes and visibility
 * changes re-run the docking layout. An event filter turns Qt's mouse moves into OnMouseMove.
 */
#include "toolkit/ui/control.h"

#include <QEvent>
#include <QMouseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>

#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/docking.h"

namespace velmora {

namespace {

class MouseMoveWatcher : public QObject {
 public:
  // Parented to the widget, so Qt deletes the watcher along with it.
  MouseMoveWatcher(QWidget& widget, TControl& control) : QObject(&widget), control_(control) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      Fire(control_.OnMouseMove, at.x(), at.y());
    }
    // Returning false lets the move still reach the widget itself.
    return false;
  }

 private:
  TControl& control_;
};

}  // namespace

TControl::TControl(QWidget* widget) : widget_(widget) {
  // Without tracking, Qt reports moves only while a mouse button is held.
  widget->setMouseTracking(true);
  widget->installEventFilter(new MouseMoveWatcher(*widget, *this));
}

// widget_ is a QPointer, so it reads null once Qt has deleted the widget with its parent, and
// deleting null does nothing.
TControl::~TControl() { delete widget_.data(); }

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }

// Each single setter passes the other three current values to the virtual SetBounds, so an
// override sees every change.
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!widget_) return;
  widget_->setGeometry(left, top, width, height);
  // A hidden widget gets its resize event only when shown; its docked
  // children take their places now.
  ArrangeDocked(widget_);
  // A docked control that changes size moves its docked siblings, so the parent's layout runs
  // again too.
  if (align_ != alNone) ArrangeDocked(widget_->parentWidget());
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (widget_) SetDocking(*widget_, align);
}

bool TControl::Visible() const { return widget_ && !widget_->isHidden(); }

void TControl::SetVisible(bool visible) {
  if (!widget_) return;
  widget_->setVisible(visible);
  // A hidden docked control takes no space, so showing or hiding it re-lays out the parent.
  if (align_ != alNone) ArrangeDocked(widget_->parentWidget());
}

bool TControl::Enabled() const { return widget_ && widget_->isEnabled(); }

void TControl::SetEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

void TControl::SetCursor(TCursor cursor) {
  if (widget_) widget_->setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::SetColor(TColor color) {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(color));
  // Window colours the plain background and Base the text area of input widgets.
  // autoFillBackground makes Qt paint Window at all. fromRgb makes the colour opaque, so 0xF0F0F0
  // gives (240, 240, 240).
  palette.setColor(QPalette::Base, QColor::fromRgb(color));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TControl::SetFontHeight(int pixels) {
  if (!widget_) return;
  QFont font = widget_->font();
  font.setPixelSize(pixels);
  widget_->setFont(font);
}

void TControl::SetFixedPitchFont() {
  if (!widget_) return;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFont current = widget_->font();
  // pixelSize is -1 when the current font was sized in points, and then the system fixed font
  // keeps its own size.
  if (current.pixelSize() > 0) font.setPixelSize(current.pixelSize());
  widget_->setFont(font);
}

QWidget* ParentWidgetOf(const TWinControl* parent) { return parent ? parent->ClientWidget() : nullptr; }

Qt::Alignment QtHorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace velmora
