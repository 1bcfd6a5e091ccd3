// Initialisation files as a user or another program may have left them:
// the reads of their first sections and keys, and a write that must read
// back. The file is held in memory, so no input is written to disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/core/ini_file.h"

namespace {

// Every read walks the whole file, so reading every key of a large input
// costs the square of its size; the first few exercise every path.
constexpr std::size_t kSectionsRead = 8;
constexpr std::size_t kKeysRead = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::TIniFile ini =
      velmora::TIniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
  std::size_t sections = 0;
  std::size_t keys = 0;
  for (const std::string& section : ini.ReadSections()) {
    if (++sections > kSectionsRead) break;
    for (const std::string& key : ini.ReadSection(section)) {
      if (++keys > kKeysRead) break;
      ini.ReadString(section, key, "");
      ini.ReadInteger(section, key, 0);
      ini.ReadFloat(section, key, 0.0);
    }
  }
  ini.SectionExists("Form");
  if (!ini.WriteString("Form", "Port", "COM1")) std::abort();
  if (ini.ReadString("form", "PORT", "") != "COM1") std::abort();
  return 0;
}
