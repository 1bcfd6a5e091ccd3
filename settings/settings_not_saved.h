#pragma once
// The notice that the settings could not be stored.

#include <string>

#include "toolkit/core/ini_file.h"

namespace velmora {

// "<settings_not_saved> '<file>'" in the user's language, then the reason of
// the failed write of `file`: "The settings could not be saved in
// '/opt/velmora/velmora.INI'" and "It is a folder" on the next line.
std::string SettingsNotSavedText(const TIniFile& file);

}  // namespace velmora
