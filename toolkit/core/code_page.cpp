#include "toolkit/core/code_page.h"

namespace velmora {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

std::size_t CharLengthAt(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) &&
      IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
    return 2;
  }
  return 1;
}

std::string CutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // Characters are only known walking from the start: a byte in 0x81-0xFE may
  // be a trail byte as well as a lead byte.
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t next = end + CharLengthAt(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return std::string(text.substr(0, end));
}

bool IsValidCodePage936(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
    if (static_cast<unsigned char>(text[pos]) >= 0x80 && CharLengthAt(text, pos) != 2) return false;
  }
  return true;
}

}  // namespace velmora
