#include "settings/table_texts.h"

#include "settings/language_index.h"
#include "settings/translation_table.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

TranslationTable* table = nullptr;

class TableTexts : public TextSource {
 public:
  std::string Text(TextKey key) const override {
    if (KindOf(key) == TextKind::Own) return BuiltinText(key, LanguageIndex);
    return table ? table->TextRef(TextFileKey(key)) : std::string();
  }
};

const TableTexts tableTexts;

}  // namespace

void SetLanguageTable(TranslationTable* language) {
  table = language;
  InstallTextSource(language ? &tableTexts : nullptr);
}

TranslationTable* LanguageTable() { return table; }

}  // namespace velmora
