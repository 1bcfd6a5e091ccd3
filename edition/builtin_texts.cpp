#include "edition/builtin_texts.h"

#include "settings/language_index.h"

namespace velmora {

std::string BuiltinTexts::Text(TextKey key) const { return BuiltinText(key, LanguageIndex); }

bool BuiltinTexts::HasItem(TextKey key) const { return !Text(key).empty(); }

}  // namespace velmora
