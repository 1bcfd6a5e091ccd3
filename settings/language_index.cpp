/*
 * Holds the language index, 0 until SetLanguageIndex stores another.
 */
#include "settings/language_index.h"

namespace velmora {

std::int32_t LanguageIndex = 0;

void SetLanguageIndex(std::int32_t index) { LanguageIndex = index; }

}  // namespace velmora
