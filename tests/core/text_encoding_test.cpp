#include "toolkit/core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/gbk.h"
#include "tests/support/utf16.h"

namespace velmora {
namespace {

using test::Utf16;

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

// Text saved as UTF-16 without its mark is told from the instrument's files,
// whose fields hold zero bytes, and from 8-bit text, which holds no zero byte.
TEST(IsUnmarkedUtf16Text, TakesOnlyTextWhoseUnitsAreCharacters) {
  const struct {
    const char* what;
    std::string head;
    bool utf16;
  } cases[] = {
      {"little endian point line", Utf16("测点1,编码,1,2,3\r\n", false, false), true},
      {"big endian point line", Utf16("测点1,编码,1,2,3\r\n", true, false), true},
      {"Chinese codes, one in four units ASCII", Utf16("电线杆\r\n", false, false), true},
      {"a last odd byte", Utf16("P1,", false, false) + "\x01", true},
      {"with its mark", Utf16("P1,1,2,3", false), false},
      {"ASCII", "P1,A,1,2,3\r\n", false},
      {"code page 936", test::Gbk("测点1,编码\r\n"), false},
      {"UTF-8", "测点1,编码\r\n", false},
      {"one ASCII unit in five", Utf16("测点线杆1", false, false), false},
      {"a NUL unit", Utf16("P1", false, false) + std::string(2, '\0'), false},
      {"a control unit", Utf16("P1\x1B", false, false), false},
      {"a 48-byte job", std::string("\x01\x01P1") + std::string(7, '\0') + "TREE", false},
      // A header of text before the first record.
      {"a 96-byte job", std::string(96, 'J') + "\x01P1" + std::string(6, '\0'), false},
      {"one byte", "P", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsUnmarkedUtf16Text(c.head), c.utf16) << c.what;
}

}  // namespace
}  // namespace velmora
