// Instrument files as a damaged card or a wrong file may give them: every
// reader on the same bytes. Each appended line must be one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/scratch_file.h"
#include "records/binary_readers.h"

namespace {

using Reader = int (*)(const std::string&, std::vector<std::string>&);

constexpr Reader kReaders[] = {
    velmora::ReadBinaryJob48,  velmora::ReadBinaryJob56,    velmora::ReadBinaryJob96,
    velmora::ReadBinaryJob112, velmora::ReadBinaryJob136,   velmora::ReadBinaryPoints56,
    velmora::ReadBinaryPoints40, velmora::ReadCoordinateFile,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* path = velmora::fuzz::WriteScratch(
      std::string_view(reinterpret_cast<const char*>(data), size));

  for (const Reader reader : kReaders) {
    std::vector<std::string> lines = {"kept"};
    const int result = reader(path, lines);
    if (result > velmora::rrOk || result < velmora::rrWrongFormat) std::abort();
    if (lines.empty() || lines.front() != "kept") std::abort();
    for (const std::string& line : lines) {
      if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    }
  }
  return 0;
}
