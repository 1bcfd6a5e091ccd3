/*
 * Reads text files whole or in pieces cut at line ends, splits text into lines, and stores lines
 * through SaveFilePieces with CR LF after each. ReadFileInLinePieces keeps one buffer: complete
 * lines go to `take`, the unfinished tail moves to the buffer's front for the next read to extend,
 * and what is left at end of file goes last. LoadLines is ReadFileBytes followed by SplitLines.
 */
#include "toolkit/core/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <vector>

#include "toolkit/core/file_descriptor.h"
#include "toolkit/core/safe_save.h"

namespace velmora {
namespace {

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the complete lines of `bytes` end: after its last line break, but a
// CR as the last byte waits for the byte after it (the LF of a CR LF). 0 when
// no line is complete.
std::size_t EndOfWholeLines(std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (bytes.back() == '\n') return bytes.size();
  // The last byte is left out of the search, so a CR there never ends a line by itself: "ab\r"
  // gives 0, "ab\r\ncd\r" gives 4.
  std::size_t end = bytes.size() - 1;
  while (end > 0 && !IsLineBreak(bytes[end - 1])) --end;
  return end;
}

}  // namespace

Lines SplitLines(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR LF is stepped over as one break, so "a\r\nb" gives "a" and "b" with no empty line between
    // them.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

Expected<std::string, FileFault> ReadFileBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Unexpected{FileFault{path, errno}};
  FileDescriptor file(fd);
  std::string bytes;
  if (!ReadAll(fd, bytes)) return Unexpected{FileFault{path, errno}};
  return bytes;
}

FileDone ReadFileInLinePieces(const std::string& path, const std::function<bool(std::string_view)>& take,
                              std::size_t pieceSize) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Unexpected{FileFault{path, errno}};
  FileDescriptor file(fd);
  // A file smaller than a piece is read in one, into room of its own size.
  std::size_t room = pieceSize > 0 ? pieceSize : 1;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    room = std::min(room, static_cast<std::size_t>(info.st_size) + 1);
  std::string buffer(room, '\0');
  std::size_t filled = 0;
  for (;;) {
    // A full buffer with no complete line doubles, which is how one long line makes its piece
    // longer than pieceSize.
    if (filled == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t count = ::read(fd, buffer.data() + filled, buffer.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Unexpected{FileFault{path, errno}};
    if (count == 0) {
      // This tail may lack a line break, or end in a CR held back for its LF.
      if (filled > 0) take(std::string_view(buffer.data(), filled));
      return {};
    }
    filled += static_cast<std::size_t>(count);
    const std::size_t end = EndOfWholeLines(std::string_view(buffer.data(), filled));
    if (end == 0) continue;
    // `take` answering false stops the walk, and that counts as success.
    if (!take(std::string_view(buffer.data(), end))) return {};
    std::memmove(buffer.data(), buffer.data() + end, filled - end);
    filled -= end;
  }
}

Expected<Lines, FileFault> LoadLines(const std::string& path) {
  const Expected<std::string, FileFault> bytes = ReadFileBytes(path);
  if (!bytes) return Unexpected{bytes.error()};
  return SplitLines(*bytes);
}

FileDone SaveLines(const std::string& path, std::span<const std::string_view> lines) {
  std::vector<std::string_view> pieces;
  pieces.reserve(lines.size() * 2);
  for (std::string_view line : lines) {
    pieces.push_back(line);
    pieces.push_back("\r\n");
  }
  return SaveFilePieces(path, pieces);
}

FileDone SaveLines(const std::string& path, const Lines& lines) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return SaveLines(path, views);
}

}  // namespace velmora
