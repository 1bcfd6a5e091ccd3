#pragma once
// An instrument file is read once, whole, into memory; the readers then walk
// its bytes.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// A file's whole content in one buffer that is not filled before the read
// fills it (zeroing a large buffer first costs more than the read).
class FileBytes {
 public:
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  friend int ReadBinaryFileBytes(const std::string& path, FileBytes& bytes);
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

// Reads the file at `path` into `bytes`. Answers a ReaderResult
// (binary_readers.h): rrOk, rrNotExist when the file cannot be opened for
// reading, rrReadError when a read fails (a folder reads as an error).
int ReadBinaryFileBytes(const std::string& path, FileBytes& bytes);

}  // namespace velmora
