/*
 * Lays out a parent's children by the side each is docked to, which SetDocking stores in a dynamic
 * property on the child. SetDocking also installs a single DockArranger filter on the parent and
 * arranges at once. From then on, each Resize or LayoutRequest of the parent runs ArrangeDocked
 * again. ArrangeDocked hands out the parent's contents rect side by side, shrinking the free part
 * as it goes.
 */
#include "toolkit/ui/docking.h"

#include <QEvent>
#include <QObject>
#include <QRect>

namespace velmora {
namespace {

constexpr const char* kAlignProperty = "velmoraAlign";
constexpr const char* kArrangerName = "velmoraDockArranger";

// A widget that was never docked has no property and gives alNone, which no pass of ArrangeDocked
// places.
TAlign DockingOf(const QWidget& widget) {
  QVariant value = widget.property(kAlignProperty);
  return value.isValid() ? static_cast<TAlign>(value.toInt()) : alNone;
}

class DockArranger : public QObject {
 public:
  explicit DockArranger(QWidget* parent) : QObject(parent) { setObjectName(kArrangerName); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
      ArrangeDocked(static_cast<QWidget*>(watched));
    return false;
  }
};

void WatchParent(QWidget* parent) {
  // The arranger is found by its name, so docking a second child reuses the parent's arranger
  // instead of arranging twice per resize.
  if (parent->findChild<DockArranger*>(kArrangerName, Qt::FindDirectChildrenOnly)) return;
  parent->installEventFilter(new DockArranger(parent));
}

}  // namespace

void SetDocking(QWidget& widget, TAlign align) {
  widget.setProperty(kAlignProperty, static_cast<int>(align));
  if (QWidget* parent = widget.parentWidget()) {
    WatchParent(parent);
    ArrangeDocked(parent);
  }
}

void ArrangeDocked(QWidget* parent) {
  if (!parent) return;
  QRect free = parent->contentsRect();
  // Sides are placed in this order whatever the child order: top and bottom take the full width,
  // left and right get only the height left between them, and every alClient child gets the same
  // remainder.
  for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (QObject* object : parent->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow() || child->isHidden() || DockingOf(*child) != side) continue;
      switch (side) {
        case alTop:
          child->setGeometry(free.left(), free.top(), free.width(), child->height());
          free.setTop(free.top() + child->height());
          break;
        case alBottom:
          // bottom() is inclusive: with free rows 0..99 and a 20-high child, the child starts at
          // 80 and free then ends at 79.
          child->setGeometry(free.left(), free.bottom() + 1 - child->height(), free.width(), child->height());
          free.setBottom(free.bottom() - child->height());
          break;
        case alLeft:
          child->setGeometry(free.left(), free.top(), child->width(), free.height());
          free.setLeft(free.left() + child->width());
          break;
        case alRight:
          child->setGeometry(free.right() + 1 - child->width(), free.top(), child->width(), free.height());
          free.setRight(free.right() - child->width());
          break;
        default:
          child->setGeometry(free);
          break;
      }
    }
  }
}

}  // namespace velmora
