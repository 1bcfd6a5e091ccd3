/*
 * Tests for loading and writing whole job texts. IsRecordText decides whether lines look like job
 * text rather than a comma format. LoadRecordText groups and parses the lines, then pairs split
 * records into WorkingData, and leaves the data unchanged when it fails. TryLoadRecordFile reads a
 * file and answers either with whether it was accepted or with a FileFault. WriteJobText appends a
 * JOB and INST header and the record lines, ending with CRLF. Round trips check that names
 * containing double-byte characters, notes, and a comma-decimal locale do not change the bytes.
 */
#include "records/job_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "records/job_text_records.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/safe_save.h"

namespace velmora {
namespace {

// All other payload fields stay zero, so a BKB named K writes as "BKB     K,0,0".
SurveyRecord Named(RecordType type, const char* name, const char* code = "") {
  SurveyRecord r = ZeroedRecord();
  r.type = type;
  // Name and code stand at the same place in the SC and SD layouts.
  StoreFieldText(r.sc.name, name);
  if (type != rtBs) StoreFieldText(r.sc.code, code);
  return r;
}

// The eight-byte line "JOB     " on its own and a line starting with blanks are not job text. "STA
// P1" and any other long line that is not comma-separated are.
TEST(IsRecordTextTest, SeparatesJobTextFromCommaFormats) {
  const struct {
    Lines lines;
    bool isRecordText;
  } cases[] = {
      {{}, false},
      {{"JOB     Site"}, true},
      {{"STA     P1,1.5,C", "XYZ     1,2,3"}, true},
      {{"P1,,100,200,5"}, false},
      {{"JOB     "}, false},
      {{"   STA P1  "}, false},
      {{"STA     P1"}, true},
      {{"anything longer than eight"}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRecordText(c.lines), c.isRecordText) << (c.lines.empty() ? "(empty)" : c.lines[0]);
  }
}

// Why a text was not loaded; nothing for a text that was.
std::optional<JobTextAnswer> FaultOf(const Expected<void, JobTextAnswer>& loaded) {
  if (loaded) return std::nullopt;
  return loaded.error();
}

// With no header, the job is NONAME and the instrument UNKNOW. Fewer than two lines is kTooShort,
// yet two blank lines load. Grouping runs over the whole text before any record is parsed, so a
// bad number followed by an unknown key gives kNoGrouping. A JOB line not followed by INST gives
// kBadRecord.
TEST(LoadRecordTextTest, Answers) {
  const std::optional<JobTextAnswer> kOk;
  const std::optional<JobTextAnswer> kTooShort = JobTextAnswer::kTooShort;
  const std::optional<JobTextAnswer> kPreprocess = JobTextAnswer::kNoGrouping;
  const std::optional<JobTextAnswer> kLoad = JobTextAnswer::kBadRecord;
  const struct {
    const char* name;
    Lines lines;
    std::optional<JobTextAnswer> answer;
    const char* job;
    const char* inst;
    std::size_t records;
  } cases[] = {
      {"header and records", {"JOB     J1", "INST    I1", "STA     P1,1.5,C", "XYZ     1,2,3"}, kOk, "J1", "I1", 1},
      {"header only", {"JOB     J1", "INST    I1"}, kOk, "J1", "I1", 0},
      {"no header", {"NOTE    a", "NOTE    b"}, kOk, "NONAME", "UNKNOW", 2},
      {"one received point", {"SC      P1,0,C", "ENZ     1,2,3"}, kOk, "NONAME", "UNKNOW", 1},
      {"one line", {"JOB     J1"}, kTooShort, "", "", 0},
      {"no lines", {}, kTooShort, "", "", 0},
      {"blank lines", {"", " "}, kOk, "NONAME", "UNKNOW", 0},
      {"unknown key", {"JOB     J1", "UNITS   M"}, kPreprocess, "", "", 0},
      {"continuation first", {"XYZ     1,2,3", "NOTE    a"}, kPreprocess, "", "", 0},
      {"JOB without INST", {"JOB     J1", "NOTE    a", "INST    I1"}, kLoad, "", "", 0},
      {"empty job name", {"JOB     ", "INST    I1", "NOTE    a"}, kLoad, "", "", 0},
      {"station without XYZ", {"JOB     J1", "INST    I1", "STA     P1,1.5,C", "NOTE    a"}, kLoad, "", "", 0},
      {"bad number", {"JOB     J1", "INST    I1", "BKB     K,x,0"}, kLoad, "", "", 0},
      {"bad number before an unknown key", {"BKB     K,x,0", "NOTE    a", "UNITS   M"}, kPreprocess, "", "", 0},
      {"header, then a split backsight", {"JOB     J1", "INST    I1", "BS      B,1", "HVD     1,2,3", "SC      B,1,BSS",
                                          "ENZ     1,2,3"}, kOk, "J1", "I1", 1},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    WorkingData data;
    // Starting from earlier data shows that a failed load leaves it exactly as it was.
    data.Records.push_back(Named(rtNote, "previous"));
    data.JobName = "prev";
    const WorkingData before = data;
    EXPECT_EQ(FaultOf(LoadRecordText(data, c.lines)), c.answer) << c.name;

    // The open command reads the file itself, as IsRecordText and
    // TryLoadRecordText would read its lines.
    ASSERT_TRUE(SaveLines(dir.File("job.txt"), c.lines).has_value());
    WorkingData fromFile = before;
    // The file path also requires IsRecordText. So "blank lines" loads from a line list but is not
    // accepted from a file, and that file leaves the data as before.
    const bool accepted = IsRecordText(c.lines) && c.answer == kOk;
    const Expected<bool, FileFault> loadedFile = TryLoadRecordFile(fromFile, dir.File("job.txt"));
    ASSERT_TRUE(loadedFile.has_value()) << c.name;
    EXPECT_EQ(*loadedFile, accepted) << c.name;
    const WorkingData& expected = accepted ? data : before;
    EXPECT_EQ(fromFile.JobName, expected.JobName) << c.name;
    EXPECT_EQ(fromFile.InstName, expected.InstName) << c.name;
    ASSERT_EQ(fromFile.Records.size(), expected.Records.size()) << c.name;
    // The raw bytes are compared, including padding, so any leftover byte of a previous record
    // would fail.
    EXPECT_EQ(std::memcmp(fromFile.Records.data(), expected.Records.data(), expected.Records.size() * sizeof(SurveyRecord)), 0)
        << c.name;
    if (c.answer == kOk) {
      EXPECT_EQ(data.JobName, c.job) << c.name;
      EXPECT_EQ(data.InstName, c.inst) << c.name;
      EXPECT_EQ(data.Records.size(), c.records) << c.name;
    } else {
      EXPECT_EQ(data.JobName, "prev") << c.name;
      EXPECT_EQ(data.Records.size(), 1u) << c.name;
    }
    // Unlike the file path, TryLoadRecordText does not check IsRecordText: the blank-lines case
    // answers true here.
    EXPECT_EQ(TryLoadRecordText(data, c.lines), c.answer == kOk) << c.name;
  }
}

// A missing file is a FileFault holding the path and ENOENT, not a false answer.
TEST(LoadRecordTextTest, AFileThatCannotBeReadIsNoJobText) {
  test::TempDir dir;
  WorkingData data;
  const Expected<bool, FileFault> loaded = TryLoadRecordFile(data, dir.File("none.vqj"));
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error().path, dir.File("none.vqj"));
  EXPECT_EQ(loaded.error().error, ENOENT);
}

// A surveyor who starts the program from a terminal sees nothing there for a
// job that does not load; the answer is the whole report.
TEST(LoadRecordTextTest, ARefusedRecordPrintsNothingToTheConsole) {
  test::TempDir dir;
  const std::string path =
      dir.Write("bad.vqj", "JOB     J1\r\nINST    I1\r\nSTA     P1,abc,C\r\nXYZ     1,2,3\r\nBKB     K,x,0\r\n");
  WorkingData data;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The file reads, so the answer is a value of false rather than a FileFault, and both streams
  // must stay empty.
  const Expected<bool, FileFault> loaded = TryLoadRecordFile(data, path);
  const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_FALSE(*loaded);
  EXPECT_EQ(printed, "");
}

// A job load empties Coords and Codes but keeps Coords3, RoadRows and the data mode.
TEST(LoadRecordTextTest, ReplacesRecordsPointsAndCodesOnly) {
  WorkingData data;
  data.Coords.resize(2);
  data.Codes.resize(3);
  data.Coords3.resize(4);
  data.RoadRows.resize(5);
  data.DataMode = dmCoords;
  ASSERT_TRUE(LoadRecordText(data, Lines{"JOB     J1", "INST    I1", "NOTE    a"}).has_value());
  EXPECT_TRUE(data.Coords.empty());
  EXPECT_TRUE(data.Codes.empty());
  EXPECT_EQ(data.Coords3.size(), 4u);
  EXPECT_EQ(data.RoadRows.size(), 5u);
  EXPECT_EQ(data.DataMode, dmCoords);
}

// The 200-byte note comes first. Every byte of the later BKB's payload area past its own struct,
// up to the note's size, must be zero.
TEST(LoadRecordTextTest, PayloadsNeverCarryBytesOfAnEarlierRecord) {
  WorkingData data;
  ASSERT_TRUE(LoadRecordText(data, Lines{"NOTE    " + std::string(200, 'x'), "BKB     K,0,0"}).has_value());
  ASSERT_EQ(data.Records.size(), 2u);
  const SurveyRecord& bkb = data.Records[1];
  const auto* bytes = reinterpret_cast<const unsigned char*>(&bkb.bkb) + sizeof(BacksightBearing);
  for (std::size_t i = 0; i + sizeof(BacksightBearing) < sizeof(bkb.note); ++i) ASSERT_EQ(bytes[i], 0) << i;
}

// SC followed by an SD of the same name merges into the SC with the SD's observation. BS followed
// by an SC coded BSS of the same name merges into a BS with coordinates. There is no merge when
// the order is reversed, when the first record already has the data, when names differ, when both
// are NONAME, or when the records are not adjacent. Each record pairs at most once, so sc, sd, sd
// leaves one SD.
TEST(FixupRecordsTest, PairsAdjacentSplitRecords) {
  SurveyRecord sc = Named(rtSc, "P", "C1");
  sc.sc.targetHeight = 1.1;
  SurveyRecord sd = Named(rtSd, "P", "C2");
  sd.sd = {{'P'}, {'C', '2'}, 2.2, 10, 20, 30};
  SurveyRecord scObserved = sc;
  scObserved.sc.hasHvd = 1;
  SurveyRecord bs = Named(rtBs, "B");
  SurveyRecord bss = Named(rtSc, "B", "BSS");
  bss.sc.n = 1;
  bss.sc.e = 2;
  bss.sc.z = 3;
  SurveyRecord bsWithCoords = bs;
  bsWithCoords.bs.hasCoords = 1;

  const struct {
    const char* name;
    std::vector<SurveyRecord> records;
    std::vector<RecordType> types;
  } cases[] = {
      {"empty", {}, {}},
      {"SC then SD", {sc, sd}, {rtSc}},
      {"SD then SC", {sd, sc}, {rtSd, rtSc}},
      {"SC observed already", {scObserved, sd}, {rtSc, rtSd}},
      {"other name", {sc, Named(rtSd, "Q")}, {rtSc, rtSd}},
      {"both NONAME", {Named(rtSc, ""), Named(rtSd, "NONAME")}, {rtSc, rtSd}},
      {"BS then BSS", {bs, bss}, {rtBs}},
      {"BS then other code", {bs, Named(rtSc, "B", "X")}, {rtBs, rtSc}},
      {"BS with coordinates", {bsWithCoords, bss}, {rtBs, rtSc}},
      {"only adjacent", {sc, Named(rtNote, ""), sd}, {rtSc, rtNote, rtSd}},
      {"each record pairs once", {sc, sd, sd, bs, bss, bss}, {rtSc, rtSd, rtBs, rtSc}},
  };
  for (const auto& c : cases) {
    std::vector<SurveyRecord> records = c.records;
    FixupRecords(records);
    std::vector<RecordType> types;
    for (const SurveyRecord& r : records) types.push_back(r.type);
    EXPECT_EQ(types, c.types) << c.name;
  }

  // The merged SC takes the SD's observation (slope distance 30) but keeps its own height 1.1 and
  // code C1. The BS takes z = 3 from the BSS record.
  std::vector<SurveyRecord> records = {sc, sd, bs, bss};
  FixupRecords(records);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].sc.hasHvd, 1u);
  EXPECT_EQ(records[0].sc.slopeDistance, 30);
  EXPECT_EQ(records[0].sc.targetHeight, 1.1) << "the kept record keeps its own height";
  EXPECT_EQ(CodeText(records[0].sc.code), "C1");
  EXPECT_EQ(records[1].bs.hasCoords, 1u);
  EXPECT_EQ(records[1].bs.z, 3);
}

// The text is appended after "kept". Empty header values keep their padding, but record lines are
// trimmed, so an empty note writes as the bare "NOTE".
TEST(WriteJobTextTest, HeaderThenTrimmedRecordLines) {
  WorkingData data;
  data.Records = {Named(rtNote, ""), Named(rtBkb, "K")};
  std::string text = "kept\r\n";
  WriteJobText(data, text);
  EXPECT_EQ(text, "kept\r\nJOB     \r\nINST    \r\nNOTE\r\nBKB     K,0,0\r\n");
}

// Each backsight with coordinates writes BS, HVD, SC and ENZ, so 2 header lines plus 2 × 4 makes
// 10. The nameless one reads back as NONAME, and NONAME pairs never merge, so three records
// return.
TEST(WriteJobTextTest, BacksightWithCoordinatesComesBackWhole) {
  SurveyRecord bs = Named(rtBs, "B1");
  bs.bs.hasCoords = 1;
  bs.bs.n = 10;
  WorkingData data;
  data.JobName = "J";
  data.InstName = "I";
  data.Records = {bs, Named(rtBs, "")};
  data.Records[1].bs.hasCoords = 1;
  std::string text;
  WriteJobText(data, text);
  EXPECT_EQ(TextLines::OfText(text).Count(), 10u);

  WorkingData back;
  ASSERT_TRUE(LoadRecordText(back, TextLines::OfText(text)).has_value());
  ASSERT_EQ(back.Records.size(), 3u) << "a nameless backsight never pairs";
  EXPECT_EQ(back.Records[0].bs.hasCoords, 1u);
  EXPECT_EQ(back.Records[0].bs.n, 10);
  EXPECT_EQ(back.Records[1].bs.hasCoords, 0u);
  EXPECT_EQ(CodeText(back.Records[2].sc.code), "BSS");
  EXPECT_EQ(CodeText(back.Records[2].sc.name), "NONAME");
}

// A name whose second character ends in byte 0x7C ("|"), and a note holding "|".
WorkingData ChineseJob() {
  WorkingData data;
  data.JobName = "\xB2\xE2\xC1\xBF|1";
  data.InstName = "TS-02";
  SurveyRecord sta = Named(rtSta, "\xB5\xE3\x81\x7C", "\xD6\xD0");
  sta.sta.instrumentHeight = 1.5;
  sta.sta.x = 1000.25;
  sta.sta.y = -2000.125;
  SurveyRecord sc = Named(rtSc, "\x81\x7C\x81\x7C", "C");
  sc.sc.hasHvd = 1;
  sc.sc.h = 123.456789;
  sc.sc.v = 88.5;
  sc.sc.slopeDistance = 12.3456;
  // Every record type appears, and the SA, SD and BKB records carry only a name, with zero values.
  data.Records = {sta, Named(rtNote, ""), sc, Named(rtSa, "S"), Named(rtSd, "D"), Named(rtBkb, "K")};
  StoreFieldText(data.Records[1].note.text, "a|b \xB1\xB8\x81\x7C; c");
  return data;
}

// The text goes through a real file and LoadLines, and the rewrite must equal the first write byte
// for byte.
TEST(WriteJobTextTest, JobRoundTripsByteForByte) {
  test::TempDir dir;
  std::string written;
  WriteJobText(ChineseJob(), written);
  ASSERT_TRUE(SaveFileBytes(dir.File("job.vqj"), written).has_value());

  const Expected<Lines, FileFault> read = LoadLines(dir.File("job.vqj"));
  ASSERT_TRUE(read.has_value());
  WorkingData data;
  ASSERT_TRUE(LoadRecordText(data, *read).has_value());
  EXPECT_EQ(data.JobName, "\xB2\xE2\xC1\xBF|1");
  EXPECT_EQ(CodeText(data.Records[0].sta.name), "\xB5\xE3\x81\x7C");
  EXPECT_EQ(NoteText(data.Records[1].note.text), "a|b \xB1\xB8\x81\x7C; c");

  std::string rewritten;
  WriteJobText(data, rewritten);
  EXPECT_EQ(rewritten, written);
}

// A comma-decimal locale is set, or generated when it is missing, and the test is skipped only
// when neither works. The load result is stored rather than asserted, so the locale is reset to
// "C" before any check; otherwise later tests would run under it.
TEST(WriteJobTextTest, CommaDecimalLocaleChangesNothing) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    if (std::system("localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1") != 0 ||
        !std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed and cannot be generated";
    }
  }
  std::string written;
  WriteJobText(ChineseJob(), written);
  WorkingData data;
  const bool loaded = LoadRecordText(data, TextLines::OfText(written)).has_value();
  std::string rewritten;
  WriteJobText(data, rewritten);
  std::setlocale(LC_ALL, "C");

  // The fourth line is the STA's XYZ, which must keep points as decimal separators under this
  // locale.
  EXPECT_EQ(SplitLines(written)[3], "XYZ     1000.2500,-2000.1250,0.0000");
  EXPECT_TRUE(loaded);
  EXPECT_DOUBLE_EQ(data.Records[2].sc.slopeDistance, 12.3456);
  EXPECT_EQ(rewritten, written);
}

}  // namespace
}  // namespace velmora
