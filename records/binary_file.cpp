#include "records/binary_file.h"

namespace velmora {
namespace {
constexpr std::size_t kBufferSize = std::size_t{1} << 18;
}

BinaryFile::BinaryFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
  if (!file_) return;
  buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  // Without the large buffer stdio still works, only in smaller pieces.
  std::setvbuf(file_, buffer_.get(), _IOFBF, kBufferSize);
}

BinaryFile::~BinaryFile() {
  if (file_) std::fclose(file_);
}

BinaryFile::ReadStatus BinaryFile::Read(unsigned char* dest, std::size_t size) {
  if (std::fread(dest, 1, size, file_) == size) return ReadStatus::Whole;
  return std::feof(file_) ? ReadStatus::EndOfFile : ReadStatus::Failed;
}

}  // namespace velmora
