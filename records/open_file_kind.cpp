#include "records/open_file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velmora {
namespace {

constexpr std::size_t kSniffSize = 100;

bool IsTextByte(unsigned char byte) { return (byte >= 9 && byte <= 13) || (byte >= 32 && byte <= 126); }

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

FileKind SniffFileKind(const std::string& path) {
  ReadOnlyFile file(path);
  if (!file.IsRegular()) return fkCannotOpen;
  char buffer[kSniffSize];
  ssize_t got = file.ReadUpTo(buffer, kSniffSize);
  if (got < 0) return fkReadError;
  if (got == 0) return fkEmpty;
  bool allText = std::all_of(buffer, buffer + got, [](char c) { return IsTextByte(static_cast<unsigned char>(c)); });
  return allText ? fkText : fkBinary;
}

}  // namespace velmora
