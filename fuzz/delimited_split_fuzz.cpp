// The first byte is the delimiter, the rest the text line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/core/delimited_split.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t fieldBytes = 0;
  for (const std::string& field : velmora::DelimitedSplit(text, static_cast<char>(data[0]))) {
    fieldBytes += field.size();
  }
  // Fields are pieces of the text, never more than it holds.
  if (fieldBytes > text.size()) std::abort();
  return 0;
}
