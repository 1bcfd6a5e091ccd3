#pragma once
// The transfer-only edition's texts: the built-in texts of the text table
// (toolkit/core/text_table.h) in the language selected, 0 Chinese, 1
// English; any other language gives "" and no selector items. The main
// window of that edition owns one, installs it and selects its language.

#include <cstdint>
#include <string>

#include "toolkit/core/ui_texts.h"

namespace velmora {

class BuiltinTexts : public TextSource {
 public:
  explicit BuiltinTexts(std::int32_t language = kBuiltinChinese) : language_(language) {}

  void SelectLanguage(std::int32_t language) { language_ = language; }
  std::int32_t Language() const { return language_; }

  std::string Text(TextKey key) const override;
  // Only the items that have a built-in text.
  bool HasItem(TextKey key) const override;

 private:
  std::int32_t language_;
};

}  // namespace velmora
