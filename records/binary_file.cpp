/*
 * Supplies the two byte sources the layout reader pulls from: a view over bytes in memory with its
 * own read position, and a read-only file descriptor read in a loop until the request is met or
 * the file ends.
 */
#include "records/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>


namespace velmora {

long MemoryBytes::ReadFully(char* out, std::size_t size) {
  // Clamps to what remains, so a read past the end gives 0 bytes, and a short count tells the
  // caller the bytes have ended.
  const std::size_t count = std::min(size, bytes_.size() - next_);
  std::memcpy(out, bytes_.data() + next_, count);
  next_ += count;
  return static_cast<long>(count);
}

bool MemoryBytes::Rewind() {
  next_ = 0;
  return true;
}

BinaryFile::~BinaryFile() {
  if (fd_ >= 0) ::close(fd_);
}

ReaderDone BinaryFile::Open(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return Unexpected{rrNotExist};
  struct stat info {};
  // The size is known only for a regular file whose fstat succeeds; otherwise kUnknownSize stays
  // and the reader falls back to full-size pieces.
  if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) size_ = static_cast<std::size_t>(info.st_size);
  return {};
}

long BinaryFile::ReadFully(char* out, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count = ::read(fd_, out + filled, size - filled);
    // A read cut off by a signal is tried again instead of being reported as a failure.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return -1;
    // A read of 0 bytes means end of file, so the shorter total is answered as the end, not as an
    // error.
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  return static_cast<long>(filled);
}

bool BinaryFile::Rewind() { return ::lseek(fd_, 0, SEEK_SET) == 0; }

}  // namespace velmora
