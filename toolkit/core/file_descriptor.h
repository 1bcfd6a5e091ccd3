#pragma once
// An open file's descriptor, closed on every path out of the code that opened
// it, and the whole-content read that the file readers share.

#include <unistd.h>

#include <string>

namespace velmora {

// Closes the descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  // Closes now and reports the result, which a buffered write may only show here.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Reads from `fd` to its end, appending to `bytes`; false on a read error.
bool ReadAll(int fd, std::string& bytes);

}  // namespace velmora
