#pragma once
// The encoding of a text file the program reads: code page 936, the
// instrument's and the program's own, unless the bytes say otherwise.
//
// A file is UTF-16 when it starts with a UTF-16 byte order mark (little or
// big endian), UTF-8 when it starts with a UTF-8 byte order mark. Without a
// mark it is UTF-8 only when its bytes are valid UTF-8, hold at least one
// character of three or more bytes, and every character they decode to
// exists in code page 936. A code page 936 pair that happens to be valid
// UTF-8 decodes to a character of two bytes, so short Chinese names in code
// page 936 stay code page 936.

#include <string>
#include <string_view>

namespace velmora {

enum class TextEncoding { CodePage936, Utf8, Utf16LittleEndian, Utf16BigEndian };

// Learns a file's encoding from its bytes, handed over whole or in pieces
// that end at line breaks (a UTF-8 character is never cut between two).
class TextEncodingRule {
 public:
  void Take(std::string_view piece);
  TextEncoding Encoding() const;

 private:
  bool started_ = false;
  TextEncoding marked_ = TextEncoding::CodePage936;
  bool hasMark_ = false;
  bool validUtf8_ = true;
  bool wideUtf8_ = false;  // a character of three or more bytes
  bool heldInCodePage936_ = true;
};

TextEncoding TextFileEncoding(std::string_view bytes);

// `bytes` of a file in `encoding` as code page 936 data, without a byte order
// mark at their start. A character that code page 936 cannot hold becomes
// "_". Code page 936 bytes come back as they are.
std::string TextToCodePage936(std::string_view bytes, TextEncoding encoding);

// The bytes of a whole text file as code page 936 data, by the rule above.
std::string TextFileToCodePage936(std::string bytes);

// Whether `bytes` start with a UTF-16 byte order mark, little or big endian.
bool HasUtf16Mark(std::string_view bytes);

// Whether `head`, the bytes a file begins with, reads as UTF-16 text that
// carries no byte order mark: each of its whole code units, little endian
// throughout or big endian throughout, is a text character (TAB to CR, a
// printable ASCII character, or any character from U+00A0 on but the two
// noncharacters U+FFFE and U+FFFF), and at least one unit in four is ASCII,
// as the line breaks, digits and commas of a text are. A last odd byte is not
// looked at. Text in code page 936 or UTF-8 holds none of the zero bytes of
// such ASCII units, so it is never taken for UTF-16; nor are the instrument's
// files, whose zero-filled fields and numbers give zero units.
bool IsUnmarkedUtf16Text(std::string_view head);

}  // namespace velmora
