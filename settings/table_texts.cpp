#include "settings/table_texts.h"

#include "settings/translation_table.h"

namespace velmora {

std::string TableTexts::Text(TextKey key) const {
  if (KindOf(key) == TextKind::Own) return BuiltinText(key, table_.CurrentIndex);
  return table_.TextRef(TextFileKey(key));
}

}  // namespace velmora
