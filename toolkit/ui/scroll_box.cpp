/*
 * Puts a client widget in a QScrollArea that scrolls up and down only. SetContentSize gives the
 * client its minimum height and records the width. FitWidth widens the area by the scroll bar's
 * width whenever that height exceeds the area's. ResizeWatcher reruns FitWidth on each resize of
 * the area, since a new height can add or remove the bar.
 */
#include "toolkit/ui/scroll_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <utility>

namespace velmora {
namespace {

class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QObject* parent, std::function<void()> resized) : QObject(parent), resized_(std::move(resized)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    // Returning false lets the area handle its resize as usual.
    return false;
  }

 private:
  std::function<void()> resized_;
};

}  // namespace

TScrollBox::TScrollBox(TWinControl* parent)
    : TWinControl(new QScrollArea(ParentWidgetOf(parent))), client_(new QWidget) {
  auto* area = static_cast<QScrollArea*>(Widget());
  area->setFrameShape(QFrame::NoFrame);
  // Tab goes on to the controls inside; the box itself takes no focus.
  area->setFocusPolicy(Qt::NoFocus);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setWidgetResizable(true);
  area->setWidget(client_);
  area->installEventFilter(new ResizeWatcher(area, [this] { FitWidth(); }));
}

void TScrollBox::SetContentSize(int width, int height) {
  contentWidth_ = width;
  client_->setMinimumHeight(height);
  FitWidth();
}

// The box is docked by its width; a new width is arranged by its parent.
void TScrollBox::FitWidth() {
  auto* area = static_cast<QScrollArea*>(Widget());
  const bool scrolls = client_->minimumHeight() > area->height();
  // A content width of 200 and a minimum height of 500, in an area 300 high, give 200 plus the
  // bar's hinted width.
  const int width = contentWidth_ + (scrolls ? area->verticalScrollBar()->sizeHint().width() : 0);
  // The resize below sends another Resize event, and this check ends that second call.
  if (width == area->width()) return;
  area->resize(width, area->height());
  if (QWidget* parent = area->parentWidget()) QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
}

}  // namespace velmora
