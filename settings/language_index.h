#pragma once
// The language of the built-in text pairs: 0 Chinese, 1 English. The
// transfer-only edition's texts read it; the full edition sets it with every
// language selection and none of its texts read it. Kept apart from the
// translation table so that both editions' texts can reach it without Qt.

#include <cstdint>

namespace velmora {

extern std::int32_t LanguageIndex;
void SetLanguageIndex(std::int32_t index);

}  // namespace velmora
