#pragma once
// Builds little-endian binary fixtures byte by byte inside a test.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora::test {

class ByteBuilder {
 public:
  ByteBuilder& U8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); return *this; }
  ByteBuilder& U16(std::uint16_t v) { return Raw(&v, 2); }
  ByteBuilder& U32(std::uint32_t v) { return Raw(&v, 4); }
  ByteBuilder& I32(std::int32_t v) { return Raw(&v, 4); }
  ByteBuilder& F32(float v) { return Raw(&v, 4); }
  ByteBuilder& F64(double v) { return Raw(&v, 8); }
  // `text` then zero bytes up to `width` (cut to `width` when longer).
  ByteBuilder& Text(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, '\0');
    bytes_ += field;
    return *this;
  }
  ByteBuilder& Zeros(std::size_t count) { bytes_.append(count, '\0'); return *this; }
  ByteBuilder& Bytes(std::string_view raw) { bytes_ += raw; return *this; }

  std::size_t Size() const { return bytes_.size(); }
  const std::string& Str() const { return bytes_; }

 private:
  // The machine is little-endian (x86-64), as the instrument's files are.
  ByteBuilder& Raw(const void* p, std::size_t n) {
    bytes_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string bytes_;
};

}  // namespace velmora::test
