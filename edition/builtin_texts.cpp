/*
 * Answers each key through BuiltinText in the selected language; an empty text counts as no item.
 */
#include "edition/builtin_texts.h"

namespace velmora {

std::string BuiltinTexts::Text(TextKey key) const { return BuiltinText(key, language_); }

bool BuiltinTexts::HasItem(TextKey key) const { return !Text(key).empty(); }

}  // namespace velmora
