#include "records/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "records/binary_readers.h"

namespace velmora {
namespace {

constexpr std::size_t kFirstRoom = 65536;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int ReadBinaryFileBytes(const std::string& path, FileBytes& bytes) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) return rrNotExist;
  // A regular file is read at its size plus one byte, so its end shows in the
  // same pass; whatever grows past that is read in larger pieces.
  struct stat info {};
  std::size_t room = kFirstRoom;
  if (::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode)) room = static_cast<std::size_t>(info.st_size) + 1;
  std::unique_ptr<char[]> data(new char[room]);
  std::size_t filled = 0;
  for (;;) {
    if (filled == room) {
      std::unique_ptr<char[]> larger(new char[room * 2]);
      std::memcpy(larger.get(), data.get(), filled);
      data = std::move(larger);
      room *= 2;
    }
    const ssize_t count = ::read(file.Get(), data.get() + filled, room - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return rrReadError;
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.data_ = std::move(data);
  bytes.size_ = filled;
  return rrOk;
}

}  // namespace velmora
