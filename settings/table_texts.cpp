#include "settings/table_texts.h"

#include "settings/translation_table.h"

namespace velmora {
namespace {

// A notice the file has no text for still says what happened, in the
// built-in words of the table's language, or in English for a language the
// program has no words of its own for.
std::string BuiltinNotice(TextKey key, std::int32_t language) {
  std::string text = BuiltinText(key, language);
  return text.empty() ? BuiltinText(key, kBuiltinEnglish) : text;
}

}  // namespace

std::string TableTexts::Text(TextKey key) const {
  if (KindOf(key) == TextKind::Own) return BuiltinText(key, table_.CurrentIndex);
  const std::string& text = table_.TextRef(TextFileKey(key));
  if (text.empty() && KindOf(key) == TextKind::Notice) return BuiltinNotice(key, table_.CurrentIndex);
  return text;
}

}  // namespace velmora
