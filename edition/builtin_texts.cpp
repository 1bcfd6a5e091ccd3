#include "edition/builtin_texts.h"

#include <algorithm>
#include <iterator>

#include "edition/builtin_pairs.h"

namespace velmora {

std::string BuiltinTexts::Text(std::string_view key) const {
  const auto* found = std::find_if(std::begin(builtin::KEYED_PAIRS), std::end(builtin::KEYED_PAIRS),
                                   [key](const builtin::KeyedPair& entry) { return entry.key == key; });
  return found == std::end(builtin::KEYED_PAIRS) ? std::string() : PickText(found->pair);
}

}  // namespace velmora
