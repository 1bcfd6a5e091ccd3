#pragma once
// One temporary file per fuzz process for the targets that read from a path;
// it is removed when the process ends.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/core/line_file.h"

namespace velmora::fuzz {

inline char scratchPath[] = "/tmp/velmora-fuzz-XXXXXX";

inline void RemoveScratch() { unlink(scratchPath); }

// Stores `bytes` as the scratch file's content and returns its path.
inline const char* WriteScratch(std::string_view bytes) {
  static const bool created = [] {
    int fd = mkstemp(scratchPath);
    if (fd < 0) std::abort();
    close(fd);
    std::atexit(RemoveScratch);
    return true;
  }();
  (void)created;
  std::string error;
  if (!SaveFileBytes(scratchPath, bytes, error)) std::abort();
  return scratchPath;
}

}  // namespace velmora::fuzz
