#pragma once
// Text or binary: what the open command learns about a file before it chooses
// a reader.

#include <string>
#include <string_view>

#include "toolkit/core/expected.h"

namespace velmora {

enum FileKind : int {
  fkText = 1,
  fkBinary = 2,
};

// Why a file's kind could not be told.
enum class SniffFault {
  CannotOpen,  // not a regular file, or it could not be opened
  Empty,
  ReadError,
};

// Looks at the first 100 bytes of `path`: fkText when every one is TAB, LF,
// VT, FF, CR, a printable ASCII character (32-126) or part of a character of
// one encoding, either code page 936 (a lead byte 0x81-0xFE with its trail
// byte) or UTF-8 (a valid sequence of two to four bytes), each read past the
// 100th byte when the character starts there; else fkBinary. A high byte
// without the rest of its character is not text. UTF-16 text is fkText too:
// bytes that start with its byte order mark, and the 100 bytes when they read
// as UTF-16 text without one (IsUnmarkedUtf16Text). Anything
// that is not a regular file (a folder, a FIFO, a device) is CannotOpen and
// is never read, so the open command cannot block on it.
Expected<FileKind, SniffFault> SniffFileKind(const std::string& path);

// Whether the first 100 bytes of the file at `path` read as UTF-16 text
// without a byte order mark, which the program cannot tell from other text
// and does not read; false when the file cannot be read.
bool IsUnmarkedUtf16File(const std::string& path);

// The same decision on the bytes a file begins with (at most three bytes
// more than the 100 tested): Empty, fkText or fkBinary.
Expected<FileKind, SniffFault> SniffHeadKind(std::string_view head);

}  // namespace velmora
