#pragma once
// The main window's texts by key, in one place for both editions: the full
// edition asks its translation table through the Lang accessors, the
// transfer-only edition its built-in texts.

#ifdef VELMORA_TRANSFER_EDITION
#include "edition/builtin_accessors.h"

#define MainText(key) ::velmora::Builtin_##key()
#define MainShow(key) ::velmora::BuiltinShow_##key()
#define MainAsk(stem) ::velmora::BuiltinAsk_##stem()
#else
#include "settings/lang_accessors.h"

#define MainText(key) ::velmora::Lang_##key()
#define MainShow(key) ::velmora::LangShow_##key()
#define MainAsk(stem) ::velmora::LangAsk_##stem()
#endif
