// Initialisation files as a user or another program may have left them:
// every read, and a write that must read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/core/ini_file.h"
#include "toolkit/core/line_file.h"

namespace {

char scratchPath[] = "/tmp/velmora-fuzz-ini-XXXXXX";

void RemoveScratch() { unlink(scratchPath); }

const char* ScratchPath() {
  static const bool created = [] {
    int fd = mkstemp(scratchPath);
    if (fd < 0) std::abort();
    close(fd);
    std::atexit(RemoveScratch);
    return true;
  }();
  (void)created;
  return scratchPath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!velmora::SaveFileBytes(ScratchPath(), bytes, error)) std::abort();

  velmora::TIniFile ini(ScratchPath());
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
