#include "toolkit/core/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <climits>
#include <cstring>
#include <span>
#include <vector>

#include "toolkit/core/file_failure.h"

namespace velmora {
namespace {

// Closes the descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now and reports the result, which a buffered write may only show here.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A regular file's room is taken at its full size at once. The bytes pass
// through a small buffer rather than into room cleared first, which would
// cost a further pass over the memory of a large file; whatever the size did
// not tell (a growing file, a pipe, /proc) simply follows.
bool ReadAll(int fd, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the complete lines of `bytes` end: after its last line break, but a
// CR as the last byte waits for the byte after it (the LF of a CR LF). 0 when
// no line is complete.
std::size_t EndOfWholeLines(std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (bytes.back() == '\n') return bytes.size();
  std::size_t end = bytes.size() - 1;
  while (end > 0 && !IsLineBreak(bytes[end - 1])) --end;
  return end;
}

// The bytes of a file as pieces written one after the other, so that lines
// are stored without first being joined into one copy of the file.
using Pieces = std::span<const std::string_view>;

std::size_t TotalSize(Pieces pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  return size;
}

bool WriteAll(int fd, Pieces pieces) {
  std::vector<iovec> batch;
  std::size_t next = 0;     // the first piece not yet written whole
  std::size_t written = 0;  // how much of it is
  while (next < pieces.size()) {
    batch.clear();
    for (std::size_t i = next; i < pieces.size() && batch.size() < IOV_MAX; ++i) {
      const std::string_view piece = i == next ? pieces[i].substr(written) : pieces[i];
      if (!piece.empty()) batch.push_back({const_cast<char*>(piece.data()), piece.size()});
    }
    if (batch.empty()) return true;
    ssize_t count = ::writev(fd, batch.data(), static_cast<int>(batch.size()));
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    auto left = static_cast<std::size_t>(count);
    while (next < pieces.size() && left >= pieces[next].size() - written) {
      left -= pieces[next].size() - written;
      written = 0;
      ++next;
    }
    written += left;
  }
  return true;
}

// The process's file mode creation mask, read without changing it (umask()
// would change it for every thread while it is being read).
mode_t CurrentUmask() {
  std::string status;
  int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    FileDescriptor file(fd);
    ReadAll(fd, status);
  }
  std::size_t pos = status.find("Umask:");
  if (pos == std::string::npos) return 022;
  pos = status.find_first_not_of(" \t", pos + 6);
  unsigned mask = 022;
  if (pos != std::string::npos) std::from_chars(status.data() + pos, status.data() + status.size(), mask, 8);
  return static_cast<mode_t>(mask);
}

// A replaced file keeps its permissions; a new one gets the usual 0644 less
// the umask.
mode_t ModeForSave(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return 0644 & ~CurrentUmask();
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The file that `path` names once its symbolic links are followed, so that a
// save replaces the file a link points to and keeps the link. A link that
// points nowhere names the file the save creates.
std::string LinkTarget(const std::string& path) {
  constexpr int kMostLinks = 40;  // the system's own limit
  std::string target = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::string next(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target.c_str(), next.data(), next.size());
    if (length < 0) return target;
    next.resize(static_cast<std::size_t>(length));
    const std::size_t folderEnd = target.rfind('/');
    if (!next.starts_with('/') && folderEnd != std::string::npos) next = target.substr(0, folderEnd + 1) + next;
    target = std::move(next);
  }
  return path;
}

// Writes `bytes` over the file `target` where it stands. Room for them is
// taken first, so a full disk is reported while the old content is still
// whole; a write that fails after that leaves the file damaged, which the
// failure reports. `path` is the name the user chose.
bool WriteInPlace(const std::string& path, const std::string& target, Pieces bytes, std::string& error) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = SaveFailureText(path, errno);
    return false;
  }
  FileDescriptor file(fd);
  const std::size_t size = TotalSize(bytes);
  if (size > 0) {
    const int room = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (room != 0 && room != EOPNOTSUPP && room != EINVAL) {
      error = SaveFailureText(path, room);
      return false;
    }
  }
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0 ||
      file.Close() != 0) {
    error = SaveFailureText(path, errno);
    return false;
  }
  return true;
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
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = ReadFailureText(path, errno);
    return false;
  }
  FileDescriptor file(fd);
  if (!ReadAll(fd, bytes)) {
    error = ReadFailureText(path, errno);
    bytes.clear();
    return false;
  }
  return true;
}

bool ReadFileInLinePieces(const std::string& path, const std::function<bool(std::string_view)>& take,
                          std::string& error, std::size_t pieceSize) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = ReadFailureText(path, errno);
    return false;
  }
  FileDescriptor file(fd);
  // A file smaller than a piece is read in one, into room of its own size.
  std::size_t room = pieceSize > 0 ? pieceSize : 1;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    room = std::min(room, static_cast<std::size_t>(info.st_size) + 1);
  std::string buffer(room, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t count = ::read(fd, buffer.data() + filled, buffer.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      error = ReadFailureText(path, errno);
      return false;
    }
    if (count == 0) {
      if (filled > 0) take(std::string_view(buffer.data(), filled));
      return true;
    }
    filled += static_cast<std::size_t>(count);
    const std::size_t end = EndOfWholeLines(std::string_view(buffer.data(), filled));
    if (end == 0) continue;
    if (!take(std::string_view(buffer.data(), end))) return true;
    std::memmove(buffer.data(), buffer.data() + end, filled - end);
    filled -= end;
  }
}

bool LoadLines(const std::string& path, Lines& lines, std::string& error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  lines = SplitLines(bytes);
  return true;
}

namespace {

bool SavePieces(const std::string& path, Pieces bytes, std::string& error) {
  const std::string target = LinkTarget(path);
  // The rename below needs only the folder's permission; a file that the
  // user may not write is not the user's to replace.
  if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
    error = SaveFailureText(path, errno);
    return false;
  }
  std::string tempPath = target + ".XXXXXX";
  int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
  if (fd < 0) {
    const int reason = errno;
    // A folder the user may not write, holding a file the user may: the
    // file is written where it stands, as the only way to save it at all.
    if (reason == EACCES && IsRegularFile(target)) return WriteInPlace(path, target, bytes, error);
    error = SaveFailureText(path, reason);
    return false;
  }
  FileDescriptor file(fd);
  bool failed = ::fchmod(fd, ModeForSave(target)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0 ||
                file.Close() != 0 || ::rename(tempPath.c_str(), target.c_str()) != 0;
  if (failed) {
    const int reason = errno;
    ::unlink(tempPath.c_str());
    error = SaveFailureText(path, reason);
    return false;
  }
  return true;
}

}  // namespace

bool SaveFileBytes(const std::string& path, std::string_view bytes, std::string& error) {
  return SavePieces(path, Pieces(&bytes, 1), error);
}

bool SaveLines(const std::string& path, std::span<const std::string_view> lines, std::string& error) {
  std::vector<std::string_view> pieces;
  pieces.reserve(lines.size() * 2);
  for (std::string_view line : lines) {
    pieces.push_back(line);
    pieces.push_back("\r\n");
  }
  return SavePieces(path, pieces, error);
}

bool SaveLines(const std::string& path, const Lines& lines, std::string& error) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return SaveLines(path, views, error);
}

}  // namespace velmora
