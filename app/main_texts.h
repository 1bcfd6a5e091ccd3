#pragma once
// The main window's texts by key, in both editions: every call asks the text
// source the start-up installed (the translation table, or the built-in
// texts), in the language selected at the moment of the call.

#include <string>

#include "settings/version.h"
#include "toolkit/core/ui_texts.h"

#define MainText(key) ::velmora::UiText(#key)
#define MainShow(key) ::velmora::ShowNotice(#key)
#define MainAsk(stem) ::velmora::AskQuestion(#stem)

namespace velmora {

// The window's title: the text of app_title, a blank and the version.
inline std::string MainTitle() { return UiText("app_title") + " " + kVersionText; }

}  // namespace velmora
