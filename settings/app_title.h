#pragma once
// The main window's caption: the text of app_title, a blank and the version.

#include <string>

#include "settings/version.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

inline std::string AppTitle() { return UiText(TextKey::app_title) + " " + kVersionText; }

}  // namespace velmora
