#pragma once
// A file read in pieces through one large stdio buffer, so reading a record is
// a copy out of memory and the system is asked only when the buffer runs dry.
// A short read tells the end of the file from a read error by the stream's
// end-of-file indicator: a directory opened as a file reads as an error.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace velmora {

class BinaryFile {
 public:
  enum class ReadStatus { Whole, EndOfFile, Failed };

  explicit BinaryFile(const std::string& path);
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // Whole when all `size` bytes were read; otherwise what stopped the read.
  ReadStatus Read(unsigned char* dest, std::size_t size);

 private:
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace velmora
