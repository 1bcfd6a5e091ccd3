#pragma once
// The main window's texts by key: the full edition asks its translation table
// through the Lang accessors. CMake puts this folder on the include path of
// the full edition's library, so the shared sources include "main_texts.h".

#include "settings/lang_accessors.h"

#define MainText(key) ::velmora::Lang_##key()
#define MainShow(key) ::velmora::LangShow_##key()
#define MainAsk(stem) ::velmora::LangAsk_##stem()
