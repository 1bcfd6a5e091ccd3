/*
 * Checks the fixed-size text fields of the record model and its two key tables. A field is
 * kFieldSize (16) bytes wide; StoreFieldText keeps at most 15 bytes of text and zero-fills the
 * rest. The readers stop at the first zero or at the end of the field. Record keys come from a
 * line's first eight columns with trailing blanks dropped, while KindOfJobTextKey matches the
 * whole key exactly.
 */
#include "records/record_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace velmora {
namespace {

TEST(FieldTextTest, EmptyFieldsReadAsNonameOrEmpty) {
  CoordinatePoint point = {};
  SurveyRecord note = ZeroedRecord();
  // A zeroed name reads as NONAME through PointNameText but as empty through CodeText, so the
  // reader used decides how an empty name appears.
  EXPECT_EQ(PointNameText(point.name), "NONAME");
  EXPECT_EQ(CodeText(point.code), "");
  EXPECT_EQ(NoteText(note.note.text), "");

  StoreFieldText(point.name, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(PointNameText(point.name), "ABCDEFGHIJKLMNO");
}

TEST(FieldTextTest, StoringKeepsAtMostFifteenBytesAndZeroesTheRest) {
  CoordinatePoint point;
  // Filling the whole point with 'x' shows that storing writes the sixteen bytes of the name field
  // and nothing beyond them.
  std::memset(&point, 'x', sizeof point);
  StoreFieldText(point.name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(PointNameText(point.name), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(point.name[15], '\0');
  EXPECT_EQ(point.code[0], 'x') << "the next field is never written";

  StoreFieldText(point.code, "AB");
  // A short text is zero-padded to the full width: 2 bytes of text, then 14 zeros.
  EXPECT_EQ(std::string(point.code, kFieldSize), std::string("AB") + std::string(14, '\0'));
}

TEST(FieldTextTest, ADoubleByteCharacterIsNeverCutInHalf) {
  CoordinatePoint point;
  // 14 ASCII bytes, then a double-byte character that would end at byte 16.
  StoreFieldText(point.name, "ABCDEFGHIJKLMN\xB2\xE2");
  // The character starts at byte 14, so its second byte would take the terminator slot; the whole
  // character is dropped.
  EXPECT_EQ(CodeText(point.name), "ABCDEFGHIJKLMN");
  StoreFieldText(point.name, "ABCDEFGHIJKLM\xB2\xE2X");
  // Starting at byte 13, the pair ends at byte 14 and fits, so the X after it is cut instead.
  EXPECT_EQ(CodeText(point.name), "ABCDEFGHIJKLM\xB2\xE2");
}

TEST(FieldTextTest, AFieldWithoutTerminatorIsReadOnlyToItsEnd) {
  CoordinatePoint point;
  std::memset(point.name, 'A', kFieldSize);
  std::memset(point.code, 'B', kFieldSize);
  // Sixteen A's with no terminator: reading stops at the field's end and does not run into the B's
  // of the code field.
  EXPECT_EQ(CodeText(point.name), std::string(16, 'A'));
}

TEST(RecordTypeOfKeyTest, KeyIsTheFirstEightColumnsWithoutTrailingBlanks) {
  const struct {
    const char* line;
    RecordType type;
  } cases[] = {
      {"STA     P1,1.5000,C", rtSta}, {"STA", rtSta},       {"STA\t", rtSta},
      {" STA", rtUnknown},           {"sta", rtUnknown},   {"NOTES   x", rtUnknown},
      {"NOTE    text", rtNote},        {"NOTE", rtNote},     {"BS      B1,1.6", rtBs},
      {"BKB     K,0,0", rtBkb},        {"SA", rtSa},         {"SD", rtSd},
      {"SC", rtSc},                  {"JOB     J1", rtUnknown}, {"INST", rtUnknown},
      {"XYZ     1,2,3", rtUnknown},    {"", rtUnknown},      {"STAXXXXXP1", rtUnknown},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordTypeOfKey(c.line), c.type) << '"' << c.line << '"';
}

TEST(KeyTablesTest, MembershipIsExactAndCaseSensitive) {
  using namespace std::string_literals;
  // Unlike RecordTypeOfKey, nothing is trimmed here, and a key with an embedded zero byte matches
  // nothing.
  const std::pair<std::string, JobTextKeyKind> cases[] = {
      {"UNITS", jkNone},     {"HV", jkContinuation},  {"NEZ", jkContinuation}, {"hv", jkNone},
      {"BKB", jkOneLine},    {"JOB", jkOneLine},      {"STA", jkRecordStart},  {"SC", jkRecordStart},
      {"", jkNone},          {"SC\0"s, jkNone},       {"\0SC"s, jkNone},       {"NOTES", jkNone},
      {"NOTE    ", jkNone},  {"XYZXYZXYZ", jkNone},
  };
  for (const auto& [key, kind] : cases) EXPECT_EQ(KindOfJobTextKey(key), kind) << '"' << key << '"';
}

}  // namespace
}  // namespace velmora
