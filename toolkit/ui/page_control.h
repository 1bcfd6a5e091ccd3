#pragma once
// Pages on top of each other, one shown at a time. A sheet's tab can be
// hidden; with every tab hidden the page control shows no tab row at all and
// the program switches pages by ActivePageIndex.

#include <string>
#include <vector>

#include "toolkit/ui/control.h"

namespace velmora {

class TTabSheet;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* parent);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet& Pages(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);

 private:
  friend class TTabSheet;
  void AddPage(TTabSheet& page);
  void RemovePage(TTabSheet& page);
  void UpdateTabs();

  std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TPageControl* pageControl);
  ~TTabSheet() override;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);

 private:
  TPageControl* pageControl_;
  std::string caption_;
  bool tabVisible_ = true;
};

}  // namespace velmora
