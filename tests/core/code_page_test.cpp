/*
 * Checks the double-byte code page helpers: which bytes open or close a two-byte character,
 * cutting text to a byte limit without splitting one, validating code page 936 text, converting
 * UTF-8 system text into it, and the UTF-8 and ASCII scanners. Most cases are tables run in a
 * loop, with each failure tagged by its text or label. Expected code page 936 bytes are built with
 * test::Gbk from readable UTF-8, so the tables need no hand-written byte strings for them.
 */
#include "toolkit/core/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/gbk.h"

namespace velmora {
namespace {

// Lead bytes run from 0x81 to 0xFE. Trail bytes run from 0x40 to 0xFE, leaving out 0x7F. Each pair
// of checks here sits on one edge of those ranges.
TEST(CodePage, TellsLeadAndTrailBytes) {
  EXPECT_FALSE(IsLeadByte(0x80));
  EXPECT_TRUE(IsLeadByte(0x81));
  EXPECT_TRUE(IsLeadByte(0xFE));
  EXPECT_FALSE(IsLeadByte(0xFF));
  EXPECT_FALSE(IsTrailByte(0x3F));
  EXPECT_TRUE(IsTrailByte(0x40));
  EXPECT_FALSE(IsTrailByte(0x7F));
  EXPECT_TRUE(IsTrailByte(0x80));
  EXPECT_TRUE(IsTrailByte(0xFE));
  EXPECT_FALSE(IsTrailByte(0xFF));
}

TEST(CutAtCharBoundary, NeverLeavesHalfACharacter) {
  const std::string seven = "ABCDEFG";
  const std::string chinese4 = "\xB2\xE2\xD5\xBE\xB5\xE3\xC3\xFB";  // four characters, eight bytes
  // Each row gives the text, the byte limit and the longest prefix that ends on a character
  // boundary.
  const struct {
    std::string text;
    std::size_t maxBytes;
    std::string cut;
  } cases[] = {
      {"short", 15, "short"},
      {seven + chinese4, 15, seven + chinese4},
      {seven + "A" + chinese4, 15, seven + "A" + "\xB2\xE2\xD5\xBE\xB5\xE3"},  // the lead byte at 15 goes
      {"ABCDEFGHIJKLMN\xB2\xE2", 15, "ABCDEFGHIJKLMN"},
      {"ABCDEFGHIJKLMN\xB2!", 15, "ABCDEFGHIJKLMN\xB2"},  // no trail follows: a single byte
      // 0xB2 at 14 is the trail of the character at 13, not a lead byte.
      {"ABCDEFGHIJKLM\xB2\xB2\xB2\xB2", 15, "ABCDEFGHIJKLM\xB2\xB2"},
      {"\xB2\xE2\xD5", 2, "\xB2\xE2"},
      {"\xB2\xE2", 1, ""},
  };
  // A byte's role depends on what comes before it, so the cut has to pair bytes from the start.
  // With "ABCDEFGHIJKLM" and four 0xB2, the bytes at 13 and 14 form one character. Bytes 15 and 16
  // form the next, which would end past the limit of 15, so the result keeps 15 bytes.
  for (const auto& c : cases) EXPECT_EQ(CutAtCharBoundary(c.text, c.maxBytes), c.cut) << c.text;
}

// A lead byte needs a valid trail byte right after it, so text that ends on a lead byte fails, and
// so does a lead byte followed by 0x7F. The byte 0xFF is neither a lead nor a trail byte and fails
// alone. At index 1, 0xE2 is in the lead range but nothing follows it, so its length is 1.
TEST(CodePage, ValidatesText) {
  EXPECT_TRUE(IsValidCodePage936("plain \xB2\xE2 text"));
  EXPECT_FALSE(IsValidCodePage936("half \xB2"));
  EXPECT_FALSE(IsValidCodePage936("\xB2\x7F"));
  EXPECT_FALSE(IsValidCodePage936("\xFF"));
  EXPECT_EQ(CharLengthAt("\xB2\xE2", 0), 2u);
  EXPECT_EQ(CharLengthAt("\xB2\xE2", 1), 1u);
}

// Any malformed or cut-off UTF-8, and any character the code page cannot hold, becomes one '_'.
// The three-byte euro sign and the four-byte emoji each collapse to a single '_'. The 3000-byte
// case checks that long input converts whole.
TEST(SystemTextToCodePage936, ConvertsUtf8AndMarksWhatCannotBeHeld) {
  using test::Gbk;
  const struct {
    const char* what;
    std::string utf8;
    std::string cp936;
  } cases[] = {
      {"ascii", "/home/u/job 1.mea", "/home/u/job 1.mea"},
      {"chinese", "/数据/测量1.jbf", Gbk("/数据/测量1.jbf")},
      {"latin in the code page", "Café", Gbk("Café")},
      {"euro sign", "1€2", "1_2"},
      {"outside the basic plane", "a😀b", "a_b"},
      {"stray continuation byte", "a\x80" "b", "a_b"},
      {"lead byte without its continuation", "a\xE6" "b", "a_b"},
      {"cut at the end", "测\xE9\x87", Gbk("测") + "_"},
      {"long text", std::string(3000, 'x') + "测", std::string(3000, 'x') + Gbk("测")},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemTextToCodePage936(c.utf8), c.cp936) << c.what;
}

TEST(Utf8, FindsWholeUtf8Characters) {
  const struct {
    const char* what;
    std::string text;
    std::size_t sequenceAtZero;
    bool valid;
  } cases[] = {
      {"chinese", "测点1", 3, true},
      {"two bytes", "\xC3\xA9", 2, true},
      {"four bytes", "\xF0\x9F\x98\x80", 4, true},
      {"ascii only", "P1,A,1,2,3", 0, true},
      {"code page 936", test::Gbk("测点1"), 0, false},
      {"shorter form of ASCII", "\xC1\x81", 0, false},
      {"shorter form of three bytes", "\xE0\x9F\x80", 0, false},
      {"surrogate", "\xED\xA0\x80", 0, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, false},
      {"cut at the end", "\xE6\xB5", 0, false},
      {"a stray byte after valid text", "测\x80", 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Utf8SequenceAt gives the byte length of a valid multi-byte sequence at the offset, and 0
    // otherwise, ASCII included. Overlong forms, surrogates, values past U+10FFFF and truncated
    // sequences all give 0.
    EXPECT_EQ(Utf8SequenceAt(c.text, 0), c.sequenceAtZero);
    EXPECT_EQ(IsValidUtf8(c.text), c.valid);
  }
  // The mark is removed only when it is at the very start; the same bytes anywhere else are kept.
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFP1"), "P1");
  EXPECT_EQ(WithoutByteOrderMark("P1\xEF\xBB\xBF"), "P1\xEF\xBB\xBF");
}

// The result is the index of the first byte at or above 0x80, or the whole length when there is
// none. The loop puts a single 0x80 at several positions, from the first byte to the last.
TEST(Ascii, CountsTheAsciiBytesAtTheStart) {
  const std::string longAscii(37, 'A');
  EXPECT_EQ(AsciiPrefixLength(""), 0u);
  EXPECT_EQ(AsciiPrefixLength(longAscii), 37u);
  for (const std::size_t at : {0u, 5u, 8u, 15u, 36u}) {
    std::string text = longAscii;
    text[at] = '\x80';
    EXPECT_EQ(AsciiPrefixLength(text), at) << at;
  }
}

TEST(Utf8, TellsWhatCodePage936Holds) {
  // The degree sign is held by the code page, so mixed text of held characters passes.
  EXPECT_TRUE(IsHeldInCodePage936("P1 测点 °"));
  EXPECT_FALSE(IsHeldInCodePage936("测\xF0\x9F\x98\x80"));  // an emoji
  EXPECT_FALSE(IsHeldInCodePage936("\xE2\x82\xAC"));  // the euro sign, a single byte of the converter's
}

}  // namespace
}  // namespace velmora
