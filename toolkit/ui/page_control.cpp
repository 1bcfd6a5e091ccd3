#include "toolkit/ui/page_control.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

QTabWidget* TabsOf(QWidget* widget) { return static_cast<QTabWidget*>(widget); }

}  // namespace

TPageControl::TPageControl(TWinControl* parent) : TWinControl(new QTabWidget(ParentWidgetOf(parent))) {
  Widget()->resize(289, 193);
}

int TPageControl::ActivePageIndex() const { return TabsOf(Widget())->currentIndex(); }

void TPageControl::SetActivePageIndex(int index) {
  if (index >= 0 && index < PageCount()) TabsOf(Widget())->setCurrentIndex(index);
}

void TPageControl::AddPage(TTabSheet& page) {
  pages_.push_back(&page);
  TabsOf(Widget())->addTab(page.Widget(), QString());
  UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet& page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), &page), pages_.end());
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  QTabWidget* tabs = TabsOf(Widget());
  bool anyVisible = false;
  for (int i = 0; i < PageCount(); ++i) {
    tabs->setTabText(i, ToDisplay(pages_[static_cast<std::size_t>(i)]->Caption()));
    anyVisible = anyVisible || pages_[static_cast<std::size_t>(i)]->TabVisible();
  }
  // Pages stay selectable while their tabs are hidden: hiding the whole row
  // rather than single tabs keeps QTabWidget's current page where it is.
  for (int i = 0; i < PageCount() && anyVisible; ++i)
    tabs->setTabVisible(i, pages_[static_cast<std::size_t>(i)]->TabVisible());
  tabs->tabBar()->setVisible(anyVisible);
  // The tab widget hands the focus to its bar: a hidden bar taking Tab would
  // keep the focus where it was.
  tabs->tabBar()->setFocusPolicy(anyVisible ? Qt::TabFocus : Qt::NoFocus);
}

TTabSheet::TTabSheet(TPageControl* pageControl) : TWinControl(new QWidget), pageControl_(pageControl) {
  pageControl_->AddPage(*this);
}

TTabSheet::~TTabSheet() {
  if (pageControl_->Widget()) pageControl_->RemovePage(*this);
}

void TTabSheet::SetCaption(const std::string& caption) {
  caption_ = caption;
  pageControl_->UpdateTabs();
}

void TTabSheet::SetTabVisible(bool visible) {
  tabVisible_ = visible;
  pageControl_->UpdateTabs();
}

}  // namespace velmora
