/*
 * Tests for turning one SurveyRecord into job-text lines and back. FormatRecordFixedUnits writes
 * angles as whole arc seconds and lengths as metres with four decimals. FormatRecord takes the
 * angle and length converters as arguments. ParseRecordFixedUnits reads a record's lines into a
 * record and answers with a result code. The local builders start from ZeroedRecord and set only
 * the fields a case needs. The last test checks that formatting, parsing back and formatting again
 * reproduce the first lines.
 */
#include "records/job_text_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/records/save_sample_job.h"
#include "tests/support/answer_of.h"

namespace velmora {
namespace {

// One arc second in degrees. It is used to set angles a fraction of a second off 90 degrees, to
// show how seconds are rounded.
constexpr double kSecond = 1.0 / 3600.0;

using test::Sta;

// In fixed units, h = 90 degrees prints as 324000 seconds and v = 45.5 as 163800. withCoords adds
// an SC line with code BSS and an ENZ line printing e, n, z (20, 10, 3).
SurveyRecord Bs(const char* name, bool withCoords) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtBs;
  StoreFieldText(r.bs.name, name);
  r.bs.targetHeight = 1.6;
  r.bs.h = 90;
  r.bs.v = 45.5;
  r.bs.slopeDistance = 12.3456;
  r.bs.hasCoords = withCoords ? 1 : 0;
  r.bs.n = 10;
  r.bs.e = 20;
  r.bs.z = 3;
  return r;
}

// With withObservation, an HVD line (h = 10 degrees, printed as 36000) goes between the SC line
// and its ENZ line.
SurveyRecord Sc(const char* name, const char* code, bool withObservation) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtSc;
  StoreFieldText(r.sc.name, name);
  StoreFieldText(r.sc.code, code);
  r.sc.targetHeight = 1.2;
  r.sc.n = 100;
  r.sc.e = 200;
  r.sc.z = 5;
  r.sc.hasHvd = withObservation ? 1 : 0;
  r.sc.h = 10;
  r.sc.v = 90;
  r.sc.slopeDistance = 50;
  return r;
}

SurveyRecord Note(const std::string& text) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtNote;
  StoreFieldText(r.note.text, text);
  return r;
}

// The views point into lines, so lines must outlive them; each call site uses them within the same
// full expression.
std::vector<std::string_view> Views(const Lines& lines) { return {lines.begin(), lines.end()}; }

TEST(FormatRecordTest, LinesOfEachType) {
  SurveyRecord bkb = ZeroedRecord();
  bkb.type = rtBkb;
  StoreFieldText(bkb.bkb.name, "K1");
  bkb.bkb.angle2 = 90 + 0.6 * kSecond;
  SurveyRecord sa = ZeroedRecord();
  sa.type = rtSa;
  StoreFieldText(sa.sa.name, "S1");
  StoreFieldText(sa.sa.code, "TREE");
  sa.sa.targetHeight = 1.2;
  sa.sa.h = 90 + 0.4 * kSecond;
  sa.sa.v = 90;
  SurveyRecord sd = ZeroedRecord();
  sd.type = rtSd;
  StoreFieldText(sd.sd.name, "S2");
  sd.sd.v = 90;
  sd.sd.slopeDistance = 7.25;
  SurveyRecord wrong = ZeroedRecord();

  const struct {
    const char* name;
    SurveyRecord record;
    Lines lines;
  } cases[] = {
      {"STA", Sta("P1", "C", 1.5, 1000, 2000, 50),
       {"STA     P1,1.5000,C", "XYZ     1000.0000,2000.0000,50.0000"}},
      {"STA with empty code and name", Sta("", "", 0, 1, 2, 3),
       {"STA     NONAME,0.0000,", "XYZ     1.0000,2.0000,3.0000"}},
      {"BS", Bs("B1", false), {"BS      B1,1.6000", "HVD     324000,163800,12.3456"}},
      {"BS with coordinates", Bs("B1", true),
       {"BS      B1,1.6000", "HVD     324000,163800,12.3456", "SC      B1,1.6000,BSS",
        "ENZ     20.0000,10.0000,3.0000"}},
      {"BKB", bkb, {"BKB     K1,0,324001"}},
      {"SA", sa, {"SA      S1,1.2000,TREE", "HV      324000,324000"}},
      {"SD", sd, {"SD      S2,0.0000,", "HVD     0,324000,7.2500"}},
      {"SC", Sc("S3", "C", false), {"SC      S3,1.2000,C", "ENZ     200.0000,100.0000,5.0000"}},
      {"SC with observation", Sc("S3", "C", true),
       {"SC      S3,1.2000,C", "HVD     36000,324000,50.0000", "ENZ     200.0000,100.0000,5.0000"}},
      {"NOTE", Note("a|b; c"), {"NOTE    a|b; c"}},
      {"empty NOTE", Note(""), {"NOTE    "}},
      {"no type", wrong, {"wrong type in record item"}},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRecordFixedUnits(c.record), c.lines) << c.name;
}

// Through the DMS converter, 45.5 degrees becomes 45.3000 and 90 becomes 90.0000. Through the
// US-foot converter, 1.6 m becomes 5.2493 and 12.3456 m becomes 40.5039.
TEST(FormatRecordTest, ConvertersArePassedIn) {
  const Lines lines = FormatRecord(Bs("B1", false), FmtAngleDms, FmtLenUsFoot);
  EXPECT_EQ(lines, (Lines{"BS      B1,5.2493", "HVD     90.0000,45.3000,40.5039"}));
}

// SC accepts HVD then ENZ, but not HV, XYZ, or ENZ before HVD. A missing or extra line or field
// gives rpWrongTokenCount; this includes a BS with a third (ENZ) line. A header, a lone
// continuation or no lines give rpNotRecord. Letters, an empty field and NAN all give rpBadNumber.
TEST(ParseRecordTest, ResultCodes) {
  const struct {
    const char* name;
    Lines lines;
    int result;
  } cases[] = {
      {"station", {"STA     P1,1.5,C", "XYZ     1,2,3"}, test::kDone},
      {"wrong continuation key", {"STA     P1,1.5,C", "HVD     1,2,3"}, rpWrongKey},
      {"SC with HV", {"SC      S,0,C", "HV      1,2,3", "ENZ     1,2,3"}, rpWrongKey},
      {"SC with XYZ", {"SC      S,0,C", "XYZ     1,2,3"}, rpWrongKey},
      {"NOTE key followed by a tab", {"NOTE\t   x"}, test::kDone},
      {"station without XYZ", {"STA     P1,1.5,C"}, rpWrongTokenCount},
      {"station with a fourth field", {"STA     P1,1.5,C,D", "XYZ     1,2,3"}, rpWrongTokenCount},
      {"SC with both continuation orders", {"SC      S,0,C", "ENZ     1,2,3", "HVD     1,2,3"}, rpWrongKey},
      {"BS with coordinates line", {"BS      B,0", "HVD     1,2,3", "ENZ     1,2,3"}, rpWrongTokenCount},
      {"short continuation", {"STA     P1,1.5,C", "XYZ"}, rpShortLine},
      {"short first line", {"BKB     "}, rpShortLine},
      {"header", {"JOB     J1"}, rpNotRecord},
      {"continuation alone", {"XYZ     1,2,3"}, rpNotRecord},
      {"no lines", {}, rpNotRecord},
      {"letters for a number", {"STA     P1,abc,C", "XYZ     1,2,3"}, rpBadNumber},
      {"empty number", {"SA      S,1.2,C", "HV      ,5"}, rpBadNumber},
      {"non-finite text", {"BKB     K,NAN,2"}, rpBadNumber},
  };
  for (const auto& c : cases) {
    SurveyRecord record = ZeroedRecord();
    EXPECT_EQ(test::AnswerOf(ParseRecordFixedUnits(Views(c.lines), record)), c.result) << c.name;
  }
}

// The record keeps STA "OLD" with x of 2 after both failures. That holds even when the bad number
// is the last field, so no field is stored before the whole record has parsed.
TEST(ParseRecordTest, AFailedParseStoresNoPayload) {
  SurveyRecord record = Sta("OLD", "X", 1, 2, 3, 4);
  const Lines wrongKey = {"SD      P1,1.5,C", "HV      1,2"};
  EXPECT_EQ(test::AnswerOf(ParseRecordFixedUnits(Views(wrongKey), record)), rpWrongTokenCount);
  const Lines badNumber = {"STA     P1,1.5,C", "XYZ     1,2,x"};
  EXPECT_EQ(test::AnswerOf(ParseRecordFixedUnits(Views(badNumber), record)), rpBadNumber);
  EXPECT_EQ(CodeText(record.sta.name), "OLD");
  EXPECT_EQ(record.sta.x, 2);
}

// One record is reused across parses, so hasCoords and hasHvd must be set by each parse. A BS with
// no name reads as NONAME, and 324000 seconds reads as 90 degrees. The SC name is cut to 15
// characters. NEZ is read as n, e and ENZ as e, n.
TEST(ParseRecordTest, FieldsOfEachType) {
  SurveyRecord r = ZeroedRecord();
  const Lines sta = {"STA     P1,1.5,C", "XYZ     1000,2000,50"};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(sta), r).has_value());
  EXPECT_EQ(r.type, rtSta);
  EXPECT_EQ(CodeText(r.sta.name), "P1");
  EXPECT_EQ(CodeText(r.sta.code), "C");
  EXPECT_EQ(r.sta.instrumentHeight, 1.5);
  EXPECT_EQ(r.sta.x, 1000);
  EXPECT_EQ(r.sta.y, 2000);
  EXPECT_EQ(r.sta.z, 50);

  const Lines bs = {"BS      ,1.6", "HVD     324000,1.5,12"};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(bs), r).has_value());
  EXPECT_EQ(CodeText(r.bs.name), "NONAME");
  EXPECT_EQ(r.bs.h, 90);
  EXPECT_DOUBLE_EQ(r.bs.v, 1.5 / 3600);
  EXPECT_EQ(r.bs.hasCoords, 0u);

  const Lines scNez = {"SC      ABCDEFGHIJKLMNOPQ,1.2,CODE", "NEZ     100,200,5"};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(scNez), r).has_value());
  EXPECT_EQ(CodeText(r.sc.name), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(r.sc.n, 100);
  EXPECT_EQ(r.sc.e, 200);
  EXPECT_EQ(r.sc.hasHvd, 0u);

  const Lines scEnz = {"SC      S,1.2,", "HVD     36000,324000,50", "ENZ     100,200,5"};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(scEnz), r).has_value());
  EXPECT_EQ(r.sc.e, 100);
  EXPECT_EQ(r.sc.n, 200);
  EXPECT_EQ(r.sc.hasHvd, 1u);
  EXPECT_EQ(r.sc.h, 10);
  EXPECT_EQ(r.sc.slopeDistance, 50);
  EXPECT_EQ(CodeText(r.sc.code), "");
}

// The text is trimmed only at its ends, and each comma becomes a semicolon: " a,b|c ,d  " gives
// "a;b|c ;d".
TEST(ParseRecordTest, NoteTextIsCutAndLosesItsCommas) {
  SurveyRecord r = ZeroedRecord();
  const Lines commas = {"NOTE     a,b|c ,d  "};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(commas), r).has_value());
  EXPECT_EQ(NoteText(r.note.text), "a;b|c ;d");

  // 300 bytes of note are cut to 255.
  const Lines longNote = {"NOTE    " + std::string(300, 'x')};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(longNote), r).has_value());
  EXPECT_EQ(NoteText(r.note.text), std::string(255, 'x'));

  // The double-byte character at bytes 255-256 is dropped whole.
  const Lines cut = {"NOTE    " + std::string(254, 'x') + "\xB2\xE2"};
  ASSERT_TRUE(ParseRecordFixedUnits(Views(cut), r).has_value());
  EXPECT_EQ(NoteText(r.note.text), std::string(254, 'x'));
}

// Covers STA, BS without coordinates, SC with and without an observation, and a note with "|".
// Comparing formatted lines rather than raw records allows for rounding to whole seconds and four
// decimals.
TEST(ParseRecordTest, FormattedRecordsReadBack) {
  const SurveyRecord records[] = {Sta("P1", "C", 1.5, 1000, 2000, 50), Bs("B1", false),
                                  Sc("S3", "C", true), Sc("S4", "", false), Note("n|1")};
  for (const SurveyRecord& original : records) {
    SurveyRecord back = ZeroedRecord();
    ASSERT_TRUE(ParseRecordFixedUnits(Views(FormatRecordFixedUnits(original)), back).has_value());
    EXPECT_EQ(FormatRecordFixedUnits(back), FormatRecordFixedUnits(original));
  }
}

}  // namespace
}  // namespace velmora
