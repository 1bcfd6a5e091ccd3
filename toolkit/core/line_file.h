#pragma once
// Text files as lists of lines, and the one safe way to store a file.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Lines = std::vector<std::string>;

// Splits at CR LF, CR or LF; a final line break adds no line; every other
// byte (NUL included) is kept.
Lines SplitLines(std::string_view text);

// Reads a whole file; false with `error` set when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);

// Reads a file as lines (SplitLines); false with `error` set on failure.
bool LoadLines(const std::string& path, Lines& lines, std::string& error);

// Stores `bytes` as the whole content of `path`: written to a temporary file
// in the same folder, flushed, and renamed over the target only when every
// byte was written, so a failed save leaves the old file whole. A file that
// the user may not write is refused untouched; a replaced file keeps its
// permissions. False with `error` naming the file and the reason on any
// failure.
bool SaveFileBytes(const std::string& path, std::string_view bytes, std::string& error);

// Each line followed by CR LF, stored through SaveFileBytes.
bool SaveLines(const std::string& path, const Lines& lines, std::string& error);

}  // namespace velmora
