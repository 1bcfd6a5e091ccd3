/*
 * Wraps QComboBox, storing each item's exact bytes as item data beside its display text. ItemList
 * keeps Qt from selecting added items. ItemIndex and Text depend on style_, so a csDropDown's
 * typed text counts as a selection only when it spells an item exactly. OnChange comes only from
 * user signals.
 */
#include "toolkit/ui/combo_box.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

QComboBox* ComboOf(QWidget* widget) { return static_cast<QComboBox*>(widget); }

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class TComboBox::ItemList : public TStrings {
 public:
  explicit ItemList(QComboBox& combo) : combo_(combo) {}

  int Count() const override { return combo_.count(); }

  std::string Strings(int index) const override {
    if (index < 0 || index >= combo_.count()) throw std::out_of_range("list index out of bounds");
    // Returns the stored bytes, not the display text, so a line that ToDisplay cannot show exactly
    // still comes back unchanged.
    QByteArray bytes = combo_.itemData(index).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }

  int Add(const std::string& line) override {
    KeepSelection keep(combo_);
    combo_.addItem(ToDisplay(line), Bytes(line));
    return combo_.count() - 1;
  }

  void Clear() override { combo_.clear(); }

  void Assign(std::vector<std::string> lines) override {
    // The list is cleared first, so KeepSelection records -1 and a refilled list always ends with
    // nothing selected.
    combo_.clear();
    KeepSelection keep(combo_);
    for (const std::string& line : lines) combo_.addItem(ToDisplay(line), Bytes(line));
  }

 private:
  // QComboBox selects the first item added to an empty list; the platform's
  // list keeps "nothing selected".
  class KeepSelection {
   public:
    explicit KeepSelection(QComboBox& combo) : combo_(combo), index_(combo.currentIndex()), text_(combo.currentText()) {}
    ~KeepSelection() {
      if (index_ != -1) return;
      combo_.setCurrentIndex(-1);
      // Resetting the index empties the edit, so the text typed before the add is put back.
      if (combo_.isEditable()) combo_.setEditText(text_);
    }

   private:
    QComboBox& combo_;
    int index_;
    QString text_;
  };

  QComboBox& combo_;
};

TComboBox::TComboBox(TWinControl* parent) : TControl(new QComboBox(ParentWidgetOf(parent))) {
  QComboBox* combo = ComboOf(Widget());
  items_ = std::make_unique<ItemList>(*combo);
  combo->setEditable(true);
  // NoInsert stops Enter in the edit from adding the typed text as a new item.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->resize(145, 21);
  // activated and textEdited fire only for the user's choice or typing, which keeps the setters
  // from raising OnChange.
  QObject::connect(combo, &QComboBox::activated, combo, [this] { Change(); });
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] { Change(); });
}

TComboBox::~TComboBox() = default;

void TComboBox::SetStyle(TComboBoxStyle style) {
  QComboBox* combo = ComboOf(Widget());
  style_ = style;
  // The index is taken before the editability switch and put back after it, so the selection
  // survives a style change.
  int index = combo->currentIndex();
  combo->setEditable(style == csDropDown);
  // A csDropDown's edit needs this connection for typing to raise Change.
  if (style == csDropDown)
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] { Change(); });
  combo->setCurrentIndex(index);
}

void TComboBox::Change() { Fire(OnChange); }

// Text typed into a csDropDown's edit selects the item it spells, or none.
int TComboBox::ItemIndex() const {
  QComboBox* combo = ComboOf(Widget());
  const int index = combo->currentIndex();
  if (style_ != csDropDown || index < 0 || combo->currentText() == combo->itemText(index)) return index;
  // Example: item 2 "9600" is selected and the user types "96". currentText then differs from
  // itemText(2), so findText looks for an item that is exactly "96" and gives -1 when there is
  // none.
  return combo->findText(combo->currentText(), Qt::MatchExactly);
}

void TComboBox::SetItemIndex(int index) {
  // Any index outside 0..Count()-1, such as -1, clears the selection.
  ComboOf(Widget())->setCurrentIndex(index >= 0 && index < Items().Count() ? index : -1);
}

std::string TComboBox::Text() const {
  if (style_ == csDropDown) return FromDisplay(ComboOf(Widget())->currentText());
  int index = ItemIndex();
  return index < 0 ? std::string() : Items().Strings(index);
}

void TComboBox::SetText(const std::string& text) {
  if (style_ == csDropDown)
    ComboOf(Widget())->setEditText(ToDisplay(text));
  else
    SetItemIndex(Items().IndexOf(text));
}

}  // namespace velmora
