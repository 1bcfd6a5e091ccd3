#include "toolkit/core/file_descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace velmora {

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

}  // namespace velmora
