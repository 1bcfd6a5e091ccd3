#pragma once
// UTF-16 files as Windows editors save them ("Unicode"), for texts written in
// UTF-8 in a test, converted independently of the program's own code.

#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

namespace velmora::test {

// `utf8` as UTF-16, little or big endian, after the byte order mark of that
// order unless `marked` is false.
inline std::string Utf16(const std::string& utf8, bool bigEndian, bool marked = true) {
  iconv_t cd = iconv_open(bigEndian ? "UTF-16BE" : "UTF-16LE", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string in = utf8;
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1)) << utf8;
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  if (!marked) return out;
  return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + out;
}

}  // namespace velmora::test
