#pragma once
// Where the readers take an instrument file's bytes from: the file itself, read
// in pieces so that a large file is never held whole, or bytes already in
// memory.

#include <cstddef>
#include <string>
#include <string_view>

#include "records/reader_result.h"

namespace velmora {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills `out` with the next `size` bytes; answers how many it gave, fewer
  // only at the end of the bytes, or -1 when a read failed.
  virtual long ReadFully(char* out, std::size_t size) = 0;
  // Starts again at the first byte; false when that fails.
  virtual bool Rewind() = 0;
  // How many bytes there are, as far as known beforehand, or kUnknownSize.
  static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);
  virtual std::size_t SizeHint() const = 0;
};

class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
  long ReadFully(char* out, std::size_t size) override;
  bool Rewind() override;
  std::size_t SizeHint() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

class BinaryFile final : public ByteSource {
 public:
  BinaryFile() = default;
  ~BinaryFile() override;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  // rrNotExist when the file cannot be opened for reading. A folder opens and
  // fails to read.
  ReaderDone Open(const std::string& path);
  long ReadFully(char* out, std::size_t size) override;
  bool Rewind() override;
  std::size_t SizeHint() const override { return size_; }

 private:
  int fd_ = -1;
  std::size_t size_ = kUnknownSize;
};

}  // namespace velmora
