#include "toolkit/core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/gbk.h"

namespace velmora {
namespace {

std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const std::u16string units = [&] {
    std::u16string result;
    for (std::size_t pos = 0; pos < utf8.size();) {
      const auto lead = static_cast<unsigned char>(utf8[pos]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
      for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
      if (code >= 0x10000) {
        result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        result += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
      } else {
        result += static_cast<char16_t>(code);
      }
      pos += length;
    }
    return result;
  }();
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// Code page 936 names whose bytes also form valid UTF-8 (桩 D7 AE, 路 C2 B7,
// 模 C4 A3) stay code page 936; UTF-8 is taken when its characters are wide
// and all exist in code page 936, or when the file carries a mark.
TEST(TextFileEncoding, ReadsTheEncodingFromTheBytes) {
  const struct {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::string codePage936;
  } cases[] = {
      {"ascii", "P1,A,1,2,3", TextEncoding::CodePage936, "P1,A,1,2,3"},
      {"code page 936", test::Gbk("测点1,编码"), TextEncoding::CodePage936, test::Gbk("测点1,编码")},
      {"code page 936 that passes as UTF-8: 桩", test::Gbk("桩1"), TextEncoding::CodePage936, test::Gbk("桩1")},
      {"code page 936 that passes as UTF-8: 路", test::Gbk("路,P2"), TextEncoding::CodePage936, test::Gbk("路,P2")},
      {"code page 936 that passes as UTF-8: 模", test::Gbk("模"), TextEncoding::CodePage936, test::Gbk("模")},
      {"UTF-8 without a mark", "测点1,编码", TextEncoding::Utf8, test::Gbk("测点1,编码")},
      {"UTF-8 with a mark", "\xEF\xBB\xBF测点1", TextEncoding::Utf8, test::Gbk("测点1")},
      {"UTF-8 of two-byte characters needs its mark", "\xC2\xB0", TextEncoding::CodePage936, "\xC2\xB0"},
      {"UTF-8 with a mark, two-byte characters", "\xEF\xBB\xBF\xC2\xB0", TextEncoding::Utf8, test::Gbk("°")},
      {"UTF-8 with a character code page 936 lacks", "测\xF0\x9F\x98\x80", TextEncoding::CodePage936,
       "测\xF0\x9F\x98\x80"},
      {"UTF-8 with a mark and such a character", "\xEF\xBB\xBF测\xF0\x9F\x98\x80", TextEncoding::Utf8,
       test::Gbk("测") + "_"},
      {"UTF-16 little endian", Utf16("测点1,\r\n", false), TextEncoding::Utf16LittleEndian, test::Gbk("测点1,\r\n")},
      {"UTF-16 big endian", Utf16("测点1,\r\n", true), TextEncoding::Utf16BigEndian, test::Gbk("测点1,\r\n")},
      {"UTF-16 beyond the basic plane", Utf16("A\xF0\x9F\x98\x80", false), TextEncoding::Utf16LittleEndian, "A_"},
      {"UTF-16 cut inside a unit", Utf16("AB", false).substr(0, 5), TextEncoding::Utf16LittleEndian, "A_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextFileEncoding(c.bytes), c.encoding);
    EXPECT_EQ(TextFileToCodePage936(c.bytes), c.codePage936);
  }
}

// A file read in pieces is judged as a whole: a later piece that is not
// UTF-8, or holds a character code page 936 lacks, makes all of it code page
// 936.
TEST(TextFileEncoding, JudgesAFileTakenInPiecesAsAWhole) {
  const struct {
    const char* what;
    std::vector<std::string> pieces;
    TextEncoding encoding;
  } cases[] = {
      {"wide UTF-8 in a later piece", {"P1\r\n", "测点\r\n"}, TextEncoding::Utf8},
      {"code page 936 after UTF-8", {"测点\r\n", test::Gbk("测点")}, TextEncoding::CodePage936},
      {"a character code page 936 lacks later", {"测点\r\n", "\xF0\x9F\x98\x80"}, TextEncoding::CodePage936},
      {"the mark counts only at the start", {"P1\r\n", "\xEF\xBB\xBF\xC2\xB0"}, TextEncoding::CodePage936},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextEncodingRule rule;
    for (const auto& piece : c.pieces) rule.Take(piece);
    EXPECT_EQ(rule.Encoding(), c.encoding);
  }
}

}  // namespace
}  // namespace velmora
