#pragma once
// The main window's texts by key: the transfer-only edition answers from its
// built-in texts. CMake puts this folder on the include path of the
// transfer-only edition's library, so the shared sources include
// "main_texts.h".

#include "edition/builtin_accessors.h"

#define MainText(key) ::velmora::Builtin_##key()
#define MainShow(key) ::velmora::BuiltinShow_##key()
#define MainAsk(stem) ::velmora::BuiltinAsk_##stem()
