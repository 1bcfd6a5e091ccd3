#pragma once
// Byte-string helpers. Text is 8-bit, code page 936, exactly as files and the
// serial line hold it; nothing here converts it.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Removes bytes 0x00-0x20 at both ends (compared as unsigned char, so the
// bytes of double-byte characters are never taken for blanks).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Trim as a view into `text`, without a copy.
std::string_view TrimView(std::string_view text);
std::string_view TrimRightView(std::string_view text);

// ASCII letters only; other bytes are kept as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Codes 1 to 32: the blanks that separate fields. NUL is not one of them
// (Trim removes it as well).
inline bool IsBlankByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 1 && byte <= 0x20;
}

// The pieces of `text` between occurrences of `separator`, empty ones
// included: n separators give n + 1 pieces. They point into `text`.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace velmora
