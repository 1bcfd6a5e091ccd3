// Initialisation files as a user or another program may have left them:
// every read, and a write that must read back. The file is held in memory, so
// no input is written to disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/core/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::TIniFile ini =
      velmora::TIniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& section : ini.ReadSections()) {
    for (const std::string& key : ini.ReadSection(section)) {
      ini.ReadString(section, key, "");
      ini.ReadInteger(section, key, 0);
      ini.ReadFloat(section, key, 0.0);
    }
  }
  if (!ini.WriteString("Form", "Port", "COM1")) std::abort();
  if (ini.ReadString("form", "PORT", "") != "COM1") std::abort();
  return 0;
}
