/*
 * Tests for the line-level pieces of job text. SplitCommaFields appends trimmed comma pieces to a
 * token list. SplitRecordLine takes the key plus fields from column nine, and RecordLine builds
 * such a line. GroupRecordLines gathers a record's first line with its continuation lines into
 * entries and skips blank lines. JobLineValue and InstLineValue read the header values. Texts and
 * EntryShape reduce results to plain vectors so that EXPECT_EQ can compare them.
 */
#include "records/job_text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/answer_of.h"

namespace velmora {
namespace {

using Shape = std::vector<std::size_t>;

// Copies each token into a string so that a whole token list compares with Lines in one EXPECT_EQ.
Lines Texts(const RecordTokens& tokens) {
  Lines texts;
  for (std::size_t i = 0; i < tokens.size(); ++i) texts.emplace_back(tokens[i]);
  return texts;
}

// One count per entry, so {1, 3} means a one-line entry followed by a record with two continuation
// lines.
Shape EntryShape(const RecordEntries& entries) {
  Shape shape;
  for (std::size_t i = 0; i < entries.size(); ++i) shape.push_back(entries[i].size());
  return shape;
}

// "kept" is pushed first to show that pieces are appended, not written over. The return value
// counts only the new pieces. An empty text still gives one empty piece, and "a," gives two.
TEST(SplitAtDelimiterTest, KDelimitersGiveKPlusOneTrimmedPieces) {
  const struct {
    const char* text;
    Lines pieces;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {" a , b ,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {",", {"", ""}},
  };
  for (const auto& c : cases) {
    RecordTokens pieces;
    pieces.push_back("kept");
    EXPECT_EQ(SplitCommaFields(c.text, pieces), c.pieces.size()) << '"' << c.text << '"';
    Lines texts = Texts(pieces);
    texts.erase(texts.begin());
    EXPECT_EQ(texts, c.pieces) << '"' << c.text << '"';
  }
}

// Both "XYZ" and the eight-column "XYZ     " have nothing from column nine, so each is a short
// line and no token is added. Over several lines, one short line ("HVD") fails the whole split.
TEST(SplitRecordLineTest, KeyThenFieldsFromColumnNine) {
  RecordTokens tokens;
  EXPECT_TRUE(SplitRecordLine("STA     P1,1.5000,C", tokens).has_value());
  EXPECT_EQ(Texts(tokens), (Lines{"STA", "P1", "1.5000", "C"}));

  tokens.clear();
  EXPECT_EQ(test::AnswerOf(SplitRecordLine("XYZ", tokens)), rpShortLine);
  EXPECT_EQ(test::AnswerOf(SplitRecordLine("XYZ     ", tokens)), rpShortLine);
  EXPECT_TRUE(tokens.empty());

  const std::vector<std::string_view> lines = {"SA      S1,1.2,C", "HV      1", "HVD"};
  EXPECT_EQ(test::AnswerOf(SplitRecordFields(lines, tokens)), rpShortLine);
}

// The key is padded with blanks to eight columns and the fields are joined by commas. A single
// empty field therefore leaves "NOTE" followed by four blanks.
TEST(RecordLineTest, PadsTheKeyToEightColumns) {
  EXPECT_EQ(RecordLine("STA", {"P1", "1.5000", "C"}), "STA     P1,1.5000,C");
  EXPECT_EQ(RecordLine("NOTE", {""}), "NOTE    ");
  EXPECT_EQ(RecordLine("INST", {"TS-02"}), "INST    TS-02");
}

// No lines at all is rgNoLines, but only-blank lines succeed with no entries. Keys are
// case-sensitive and must start in column one. The continuation order is not checked: BS, NEZ and
// XYZ form one entry. A continuation with no open record fails, and that includes one after NOTE
// or BKB. The shape is compared only when grouping succeeds.
TEST(GroupRecordLinesTest, Results) {
  const struct {
    const char* name;
    Lines lines;
    int result;
    Shape shape;
  } cases[] = {
      {"empty input", {}, rgNoLines, {}},
      {"only blank lines", {"", "  ", "\t"}, test::kDone, {}},
      {"job text",
       {"JOB     J1", "INST    I1", "STA     P1,1.5,C", "", "XYZ     1,2,3", "NOTE    n",
        "SC      S1,0,C", "HVD     1,2,3", "ENZ     1,2,3", "BKB     K,0,0"},
       test::kDone,
       {1, 1, 2, 1, 3, 1}},
      {"records follow each other", {"SA      A,0,C", "HV      1,2", "SA      B,0,C", "HV      1,2"}, test::kDone, {2, 2}},
      {"checks no continuation order", {"BS      B,0", "NEZ     1,2,3", "XYZ     1,2,3"}, test::kDone, {3}},
      {"UNITS", {"JOB     J1", "UNITS   M"}, rgUnknownKey, {}},
      {"lower-case key", {"sta     P1,1.5,C", "XYZ     1,2,3"}, rgUnknownKey, {}},
      {"blank before key", {" STA    P1,1.5,C", "XYZ     1,2,3"}, rgUnknownKey, {}},
      {"a lone zero", {"0", "STA     P1,1.5,C"}, rgUnknownKey, {}},
      {"continuation first", {"XYZ     1,2,3", "STA     P1,1.5,C"}, rgNoRecordOpen, {}},
      {"continuation after NOTE", {"STA     P1,1.5,C", "NOTE    n", "XYZ     1,2,3"}, rgNoRecordOpen, {}},
      {"continuation after BKB", {"BKB     K,0,0", "HV      1,2"}, rgNoRecordOpen, {}},
  };
  for (const auto& c : cases) {
    RecordEntries entries;
    EXPECT_EQ(test::AnswerOf(GroupRecordLines(c.lines, entries)), c.result) << c.name;
    if (c.result == test::kDone) {
      EXPECT_EQ(EntryShape(entries), c.shape) << c.name;
    }
  }
}

// Entries keep trailing blanks. The blank middle line is skipped and does not become part of the
// entry.
TEST(GroupRecordLinesTest, EntriesHoldTheLinesAsTheyStand) {
  const Lines lines = {"STA     P1,1.5,C  ", "   ", "XYZ     1,2,3"};
  RecordEntries entries;
  ASSERT_TRUE(GroupRecordLines(lines, entries).has_value());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0][0], "STA     P1,1.5,C  ");
  EXPECT_EQ(entries[0][1], "XYZ     1,2,3");
}

// The value is everything from column nine, blanks included. "JOB      Site 4 " has nine blanks
// after JOB, so the value starts with a blank. Nothing after the key is rpShortLine, and the other
// header's key is rpWrongKey.
TEST(HeaderLineValueTest, ValueIsTheRestOfTheLineAsItStands) {
  EXPECT_EQ(JobLineValue("JOB      Site 4 ").value_or("none"), " Site 4 ");
  EXPECT_EQ(InstLineValue("INST    TS").value_or("none"), "TS");
  const std::pair<Expected<std::string, RecordParseResult>, RecordParseResult> refused[] = {
      {JobLineValue("JOB     "), rpShortLine},
      {JobLineValue("INST    TS"), rpWrongKey},
      {InstLineValue("JOB     J"), rpWrongKey},
  };
  for (const auto& [value, fault] : refused) {
    ASSERT_FALSE(value.has_value());
    EXPECT_EQ(value.error(), fault);
  }
}

}  // namespace
}  // namespace velmora
