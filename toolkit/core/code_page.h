#pragma once
// Code page 936 (GBK): a lead byte 0x81-0xFE followed by a trail byte
// 0x40-0xFE other than 0x7F forms one double-byte character.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

bool IsLeadByte(unsigned char byte);
bool IsTrailByte(unsigned char byte);

// Length in bytes of the character at `pos`: 2 for a lead byte followed by a
// trail byte, else 1.
std::size_t CharLengthAt(std::string_view text, std::size_t pos);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end in
// the middle of a double-byte character.
std::string CutAtCharBoundary(std::string_view text, std::size_t maxBytes);

// True when every byte is ASCII or part of a valid double-byte character.
bool IsValidCodePage936(std::string_view text);

// Length of the UTF-8 character of two to four bytes that starts at `pos`
// (shortest form, at most U+10FFFF, no surrogate); 0 when none starts there.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t pos);

// The number of ASCII bytes (below 0x80) that `text` starts with.
std::size_t AsciiPrefixLength(std::string_view text);

// True when every byte is ASCII or part of a valid UTF-8 character.
bool IsValidUtf8(std::string_view text);

// True when every character of the valid UTF-8 `utf8` exists in code page
// 936.
bool IsHeldInCodePage936(std::string_view utf8);

// `text` without the byte order mark some editors put at the start of a
// UTF-8 file.
std::string_view WithoutByteOrderMark(std::string_view text);

// `text` in the system's encoding, UTF-8 (file paths as the file dialogs
// hand them over, the C library's messages), as code page 936, for a text
// that is data or shown to the user. A character that code page 936 cannot
// hold, and a byte that is not part of a UTF-8 character, becomes "_".
// Paths handed back to the system stay in UTF-8.
std::string SystemTextToCodePage936(std::string_view text);

// A text of the program's own that its source writes in UTF-8, as code page
// 936 bytes: converted once, at its first use, and kept for the rest of the
// run, so the reference and its c_str() stay valid. Safe from any thread.
const std::string& SourceText(std::string_view utf8);

}  // namespace velmora
