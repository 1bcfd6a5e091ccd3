#pragma once
// The full edition's texts (toolkit/core/ui_texts.h): the translation table's
// text of each key in the language selected at the moment of the call; a key
// missing in the file gives "", but a notice is never shown empty: it takes
// its built-in text (English for a language the program has none of). The rows the file has no key for (Own) are the
// built-in texts, English while the table's language 1 is selected and
// Chinese otherwise. Whoever owns the table installs its texts for the
// table's life.

#include <string>

#include "toolkit/core/ui_texts.h"

namespace velmora {

class TranslationTable;

class TableTexts : public TextSource {
 public:
  explicit TableTexts(const TranslationTable& table) : table_(table) {}
  std::string Text(TextKey key) const override;

 private:
  const TranslationTable& table_;
};

}  // namespace velmora
