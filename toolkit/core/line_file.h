#pragma once
// Text files as lists of lines: read whole or in pieces, and stored through
// the safe save.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/file_fault.h"

namespace velmora {

using Lines = std::vector<std::string>;

// Splits at CR LF, CR or LF; a final line break adds no line; every other
// byte (NUL included) is kept.
Lines SplitLines(std::string_view text);

// Reads a whole file. A file that cannot be read answers its path and the
// system's reason, and so do the other readers below.
Expected<std::string, FileFault> ReadFileBytes(const std::string& path);

// Reads a file in pieces, so that a text of any size can be walked without
// being held whole: `take` gets each piece in turn, valid only during the call,
// and answers whether to go on. Every piece ends at a line break or at the
// file's end (a line longer than `pieceSize` makes its piece longer), so the
// lines of the pieces in turn, each cut as SplitLines cuts a text, are the
// lines of the whole file.
FileDone ReadFileInLinePieces(const std::string& path, const std::function<bool(std::string_view)>& take,
                              std::size_t pieceSize = std::size_t{1} << 18);

// Reads a file as lines (SplitLines).
Expected<Lines, FileFault> LoadLines(const std::string& path);

// Each line followed by CR LF, stored through SaveFilePieces (the lines are
// written as they are, never joined into a copy of the file first).
FileDone SaveLines(const std::string& path, const Lines& lines);
FileDone SaveLines(const std::string& path, std::span<const std::string_view> lines);

}  // namespace velmora
