#pragma once
// A combo box: a drop-down list (csDropDownList, no typed text) or an edit
// with a list (csDropDown). Items keep their exact bytes.

#include <functional>
#include <memory>
#include <string>

#include "toolkit/ui/control.h"
#include "toolkit/ui/strings.h"

namespace velmora {

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TControl {
 public:
  explicit TComboBox(TWinControl* parent);
  ~TComboBox() override;

  void SetStyle(TComboBoxStyle style);

  // Adding items never selects one.
  TStrings& Items() { return *items_; }
  const TStrings& Items() const { return *items_; }

  // -1 when nothing is selected, also when a csDropDown's typed text is no item.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // A drop-down list's selected item ("" when none); a csDropDown's edit text.
  std::string Text() const;
  // A drop-down list selects the item of that text (none when absent).
  void SetText(const std::string& text);

  // The user chose an item or typed into the edit; not raised by the setters.
  std::function<void()> OnChange;

 protected:
  // The user's change; raises OnChange.
  virtual void Change();

 private:
  class ItemList;

  TComboBoxStyle style_ = csDropDown;
  std::unique_ptr<TStrings> items_;
};

}  // namespace velmora
