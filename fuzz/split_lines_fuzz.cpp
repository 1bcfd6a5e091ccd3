/*
 * Splits any bytes with SplitLines and aborts if a line still holds a CR or LF, or if all lines
 * together hold more bytes than the text.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/core/line_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t lineBytes = 0;
  for (const std::string& line : velmora::SplitLines(text)) {
    // A break byte left inside a line means the split missed a line end.
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    lineBytes += line.size();
  }
  if (lineBytes > text.size()) std::abort();
  return 0;
}
