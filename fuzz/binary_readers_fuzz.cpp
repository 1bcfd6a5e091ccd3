// Instrument files as a damaged card or a wrong file may give them: every
// reader on the same bytes. Each appended line must be one line.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "records/binary_readers.h"
#include "toolkit/core/line_file.h"

namespace {

char scratchPath[] = "/tmp/velmora-fuzz-binary-XXXXXX";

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

using Reader = int (*)(const std::string&, std::vector<std::string>&);

constexpr Reader kReaders[] = {
    velmora::ReadBinaryJob48,  velmora::ReadBinaryJob56,    velmora::ReadBinaryJob96,
    velmora::ReadBinaryJob112, velmora::ReadBinaryJob136,   velmora::ReadBinaryPoints56,
    velmora::ReadBinaryPoints40, velmora::ReadCoordinateFile,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!velmora::SaveFileBytes(ScratchPath(), bytes, error)) std::abort();

  for (const Reader reader : kReaders) {
    std::vector<std::string> lines = {"kept"};
    const int result = reader(ScratchPath(), lines);
    if (result > velmora::rrOk || result < velmora::rrWrongFormat) std::abort();
    if (lines.empty() || lines.front() != "kept") std::abort();
    for (const std::string& line : lines) {
      if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    }
  }
  return 0;
}
