#include "records/open_file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "toolkit/core/code_page.h"
#include "toolkit/core/text_encoding.h"

namespace velmora {
namespace {

constexpr std::size_t kSniffSize = 100;
// Bytes read past the tested ones, so that a character starting among them
// is judged whole: a code page 936 pair, or UTF-8 of up to four bytes.
constexpr std::size_t kLookAhead = 3;

bool IsTextByte(unsigned char byte) { return (byte >= 9 && byte <= 13) || (byte >= 32 && byte <= 126); }

// The length of the character at `pos`, as code page 936 or as UTF-8; 0 when
// it is no text character.
using CharacterAt = std::size_t (*)(std::string_view head, std::size_t pos);

std::size_t CodePage936CharacterAt(std::string_view head, std::size_t pos) {
  return CharLengthAt(head, pos) == 2 ? 2 : 0;
}

// The first kSniffSize bytes of `head` are text when each is a text byte or
// part of a character of the one encoding. A character that starts among
// them is judged with the bytes after it that `head` holds.
bool IsTextHeadIn(std::string_view head, CharacterAt characterAt) {
  std::size_t pos = 0;
  while (pos < std::min(head.size(), kSniffSize)) {
    if (IsTextByte(static_cast<unsigned char>(head[pos]))) {
      ++pos;
    } else if (const std::size_t length = characterAt(head, pos); length > 0) {
      pos += length;
    } else {
      return false;
    }
  }
  return true;
}

bool IsTextHead(std::string_view head) {
  return IsTextHeadIn(head, CodePage936CharacterAt) || IsTextHeadIn(head, Utf8SequenceAt) || HasUtf16Mark(head) ||
         IsUnmarkedUtf16Text(head.substr(0, kSniffSize));
}

bool IsRegularPath(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

class ReadOnlyFile {
 public:
  // Only a regular file is opened: opening a device can act on it (a serial
  // port raises its control lines), and a FIFO without a writer would block.
  // The open is non-blocking in case the path is swapped in between.
  explicit ReadOnlyFile(const std::string& path)
      : fd_(IsRegularPath(path) ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) : -1) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool IsRegular() const {
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
  }

  // Reads up to `size` bytes, fewer only at the end; -1 when a read fails
  // before any byte arrived.
  ssize_t ReadUpTo(char* buffer, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
      ssize_t got = ::read(fd_, buffer + total, size - total);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return total > 0 ? static_cast<ssize_t>(total) : -1;
      if (got == 0) break;
      total += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(total);
  }

 private:
  int fd_;
};

}  // namespace

Expected<FileKind, SniffFault> SniffFileKind(const std::string& path) {
  ReadOnlyFile file(path);
  if (!file.IsRegular()) return Unexpected{SniffFault::CannotOpen};
  char buffer[kSniffSize + kLookAhead];
  ssize_t got = file.ReadUpTo(buffer, sizeof buffer);
  if (got < 0) return Unexpected{SniffFault::ReadError};
  return SniffHeadKind({buffer, static_cast<std::size_t>(got)});
}

bool IsUnmarkedUtf16File(const std::string& path) {
  ReadOnlyFile file(path);
  char buffer[kSniffSize];
  const ssize_t got = file.IsRegular() ? file.ReadUpTo(buffer, sizeof buffer) : -1;
  return got > 0 && IsUnmarkedUtf16Text({buffer, static_cast<std::size_t>(got)});
}

Expected<FileKind, SniffFault> SniffHeadKind(std::string_view head) {
  if (head.empty()) return Unexpected{SniffFault::Empty};
  return IsTextHead(head) ? fkText : fkBinary;
}

}  // namespace velmora
