// Instrument files as a damaged card or a wrong file may give them: every
// layout and the ".mea" rule on the same bytes, read from memory. Each
// appended line must be one line, and the caller's lines stay in front.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "records/binary_layout.h"
#include "records/binary_reader_core.h"
#include "records/binary_readers.h"

namespace {

using Lines = std::vector<std::string>;

void Check(int result, const Lines& lines) {
  if (result > velmora::rrOk || result < velmora::rrWrongFormat) std::abort();
  if (lines.empty() || lines.front() != "kept") std::abort();
  for (const std::string& line : lines) {
    if (std::memchr(line.data(), '\r', line.size()) || std::memchr(line.data(), '\n', line.size())) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The ".mea" rule runs the 48-byte layout on every input and the 56-byte
  // layout on each that the first refuses.
  Lines lines = {"kept"};
  Check(velmora::ReadMeaBytes(bytes, lines), lines);
  const velmora::BinaryLayout* const layouts[] = {&velmora::BinaryJob96, &velmora::BinaryJob112,
                                                  &velmora::BinaryJob136, &velmora::BinaryPoints56,
                                                  &velmora::BinaryPoints40};
  for (const velmora::BinaryLayout* layout : layouts) {
    lines = {"kept"};
    Check(velmora::ReadBinaryLayout(*layout, bytes, lines), lines);
  }
  return 0;
}
