#pragma once
// Where the program lives: its translation files and its initialisation file
// lie beside it.

#include <string>

namespace velmora {

// The running program's full path (from /proc/self/exe), unless a test set
// another with SetProgramPath.
std::string ProgramPath();
void SetProgramPath(const std::string& path);

// The program's folder, ending in "/".
std::string ProgramFolder();

// The program's path with ".INI" in place of its extension, appended when the
// file name has none.
std::string IniPath();
std::string IniPathFor(const std::string& programPath);

}  // namespace velmora
