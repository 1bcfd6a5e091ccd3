#pragma once
// Byte-string helpers. Text is 8-bit, code page 936, exactly as files and the
// serial line hold it; nothing here converts it.

#include <string>
#include <string_view>

namespace velmora {

// Removes bytes 0x00-0x20 at both ends (compared as unsigned char, so the
// bytes of double-byte characters are never taken for blanks).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// ASCII letters only; other bytes are kept as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

}  // namespace velmora
