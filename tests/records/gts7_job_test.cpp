/*
 * Tests for ExportGts7Job and its line helpers. The fixture keeps a settings stub, key texts and
 * scripted dialogs, so each test can change unit indexes, refraction text and grid-scale text
 * before calling Export. Export writes into an empty string and splits the result into lines. The
 * first three lines are always the JOB, INST and UNITS header. Later tests cover the record lines
 * for each selection and reduction, refused file names and unit choices, extension case, the
 * in-place key rewrite JobLineToGts7, and FormatGts7Record on records that produce no line.
 */
#include "records/gts7_job.h"

#include <gtest/gtest.h>

#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"

namespace velmora {
namespace {

using namespace test;

// Indexes as the settings stub holds them; any other value falls back to metres and degrees in the
// UNITS line.
constexpr int kDms = 0, kGon = 1, kMil = 2;
constexpr int kMetre = 0, kUsFoot = 1, kIntlFoot = 2;

// The settings, texts and dialogs members live as long as each test; tests set fields on settings
// before an export and read the shown notices from dialogs.
class Gts7JobTest : public ::testing::Test {
 protected:
  // Refraction k and grid scale are held as text, the way the settings show them; every reduced HD
  // line in these tests depends on these two defaults.
  Gts7JobTest() {
    settings.refractionText = "0.14";
    settings.gridScaleText = "1.00";
  }

  // EXPECT rather than ASSERT, so a failed export still returns its partial lines for comparison.
  // ShowFormatDone is what turns a refusal into a notice in dialogs.
  // TheExtensionIsTakenInEitherCase relies on it showing nothing on success.
  Lines Export(const WorkingData& data, int selection, bool reduce, const std::string& fileName = "/tmp/job.gt7") {
    std::string text;
    const FormatDone exported = ExportGts7Job(data, text, fileName, selection, reduce, test::CurrentFormats());
    EXPECT_TRUE(exported.has_value());
    test::ShowFormatDone(exported);
    return SplitLines(text);
  }

  SettingsStub settings;
  KeyTexts texts;
  ScriptedDialogs dialogs;
};

// Gon gives G and every other index gives D. Metre gives M and both feet give F. The out-of-range
// pairs -1 and 3 give M,D. With no records, the export is exactly the three header lines, and the
// JOB line keeps a trailing comma after the name.
TEST_F(Gts7JobTest, HeaderLinesNameJobInstrumentAndUnits) {
  const struct {
    int angle;
    int distance;
    const char* units;
  } cases[] = {
      {kDms, kMetre, "UNITS   M,D"},   {kGon, kIntlFoot, "UNITS   F,G"}, {kDms, kUsFoot, "UNITS   F,D"},
      {kGon, kMetre, "UNITS   M,G"},   {-1, -1, "UNITS   M,D"},         {3, 3, "UNITS   M,D"},
  };
  WorkingData data;
  data.JobName = "J1";
  data.InstName = "TotalStation";
  for (const auto& c : cases) {
    settings.angleUnitIndex = c.angle;
    settings.distUnitIndex = c.distance;
    const Lines expected = {"JOB     J1,", "INST    TotalStation", c.units};
    EXPECT_EQ(Export(data, gsAllData, false), expected) << c.units;
  }
}

// In US feet, 1 m of target height becomes 3.2808 and 1000 m becomes 3280.8333. In gon, 45 and 90
// degrees become 50 and 100. That gives five lines: three of header plus SS and one observation
// line.
TEST_F(Gts7JobTest, ValuesAreWrittenInTheChosenUnits) {
  settings.angleUnitIndex = kGon;
  settings.distUnitIndex = kUsFoot;
  WorkingData data;
  data.Records = {Sd("P2", "B", 1, 45, 90, 1000)};
  const Lines slope = Export(data, gsObservations, false);
  ASSERT_EQ(slope.size(), 5u);
  EXPECT_EQ(slope[3], "SS      P2,3.2808,B");
  EXPECT_EQ(slope[4], "SD      50.0000,100.0000,3280.8333");
  // Even on a level sight the reduced line carries a nonzero third figure (0.2215 ft). The
  // reduction settings produce it.
  const Lines horizontal = Export(data, gsObservations, true);
  ASSERT_EQ(horizontal.size(), 5u);
  EXPECT_EQ(horizontal[4], "HD      50.0000,3280.8333,0.2215");
}

// Observation-only selections drop SC points that have no observation (P3) and the backsight's BSS
// point. The all-data selection keeps both as SS plus XYZ, and puts P4's XYZ after its SD. With
// reduction, only SD lines become HD; the HV line of P1 stays as it is.
TEST_F(Gts7JobTest, EachVariantOfOneJob) {
  const Lines header = {"JOB     J1,", "INST    TotalStation", "UNITS   M,D"};
  const Lines withHd = {
      "STN     P0,1.5000,",       "XYZ     100.0000,200.0000,10.0000",
      "BS      SC1,1.6000",       "HD      0.0000,100.0000,0.0007",
      "BKB     K1,0.0000,45.0000",
      "SS      P1,1.5000,A",      "HV      30.0000,90.0000",
      "SS      P2,1.5000,B",      "HD      45.0000,984.7828,173.7136",
      "SS      P4,1.2000,D",      "HD      60.3000,49.8097,4.3580",
  };
  const Lines withSd = {
      "STN     P0,1.5000,",       "XYZ     100.0000,200.0000,10.0000",
      "BS      SC1,1.6000",       "SD      0.0000,90.0000,100.0000",
      "BKB     K1,0.0000,45.0000",
      "SS      P1,1.5000,A",      "HV      30.0000,90.0000",
      "SS      P2,1.5000,B",      "SD      45.0000,80.0000,1000.0000",
      "SS      P4,1.2000,D",      "SD      60.3000,85.0000,50.0000",
  };
  const Lines allData = {
      "STN     P0,1.5000,",       "XYZ     100.0000,200.0000,10.0000",
      "BS      SC1,1.6000",       "SD      0.0000,90.0000,100.0000",
      "SS      SC1,1.6000,BSS",   "XYZ     100.0000,300.0000,10.0000",
      "BKB     K1,0.0000,45.0000",
      "SS      P1,1.5000,A",      "HV      30.0000,90.0000",
      "SS      P2,1.5000,B",      "SD      45.0000,80.0000,1000.0000",
      "SS      P3,0.0000,C",      "XYZ     150.0000,250.0000,11.0000",
      "SS      P4,1.2000,D",      "SD      60.3000,85.0000,50.0000",
      "XYZ     140.0000,210.0000,12.0000",
  };
  const struct {
    const char* name;
    int selection;
    bool reduce;
    const Lines& records;
  } variants[] = {
      {"with HD", gsObservations, true, withHd},
      {"with SD", gsObservations, false, withSd},
      {"all data", gsAllData, false, allData},
  };
  const WorkingData data = SampleJob();
  for (const auto& v : variants) {
    Lines expected = header;
    expected.insert(expected.end(), v.records.begin(), v.records.end());
    EXPECT_EQ(Export(data, v.selection, v.reduce), expected) << v.name;
  }
}

// A grid scale of 0.99 scales only the distance: 984.7828 × 0.99 = 974.9350. Scales of 0.90 and
// 1.10 give the same line as 1.00. Setting k to 0 changes both the distance and the third figure.
TEST_F(Gts7JobTest, ReductionUsesKAndTheGridScaleAsTheSettingsShowThem) {
  const struct {
    const char* k;
    const char* gridScale;
    const char* line;
  } cases[] = {
      {"0.14", "1.00", "HD      0.0000,984.7828,173.7136"},
      {"0.14", "0.99", "HD      0.0000,974.9350,173.7136"},
      {"0.14", "0.90", "HD      0.0000,984.7828,173.7136"},  // the bounds themselves are not applied
      {"0.14", "1.10", "HD      0.0000,984.7828,173.7136"},
      {"0.00", "1.00", "HD      0.0000,984.7809,173.7243"},
  };
  WorkingData data;
  data.Records = {Sd("P", "", 0, 0, 80, 1000)};
  for (const auto& c : cases) {
    settings.refractionText = c.k;
    settings.gridScaleText = c.gridScale;
    EXPECT_EQ(Export(data, gsObservations, true).back(), c.line) << c.k << " " << c.gridScale;
  }
}

// The text starts as "kept\r\n" and must come back unchanged, so a refused export appends nothing.
// dialogs is cleared per case so that exactly one notice is checked. Mil angles are refused even
// with a good file name.
TEST_F(Gts7JobTest, RefusedExportAppendsNothingAndSaysWhy) {
  const struct {
    const char* fileName;
    int angle;
    const char* notice;
  } cases[] = {
      {"/tmp/job.gt7.txt", kDms, "wrong_format"},
      {"/tmp/job.txt", kDms, "wrong_format"},
      {"x.gt7", kDms, "wrong_format"},  // five bytes
      {"/tmp/job.gt7", kMil, "gts7_not_support_mil"},
  };
  const WorkingData data = SampleJob();
  for (const auto& c : cases) {
    settings.angleUnitIndex = c.angle;
    dialogs.shown.clear();
    std::string text = "kept\r\n";
    const FormatDone exported = ExportGts7Job(data, text, c.fileName, gsAllData, false, test::CurrentFormats());
    EXPECT_FALSE(exported.has_value()) << c.fileName;
    test::ShowFormatDone(exported);
    EXPECT_EQ(text, "kept\r\n");
    EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{c.notice}) << c.fileName;
  }
}

// Four exports run here, and dialogs.shown stays empty across all of them, so a successful export
// raises no notice.
TEST_F(Gts7JobTest, TheExtensionIsTakenInEitherCase) {
  const WorkingData data = SampleJob();
  for (const char* fileName : {"/tmp/JOB.GT7", "/tmp/job.Gt7"})
    EXPECT_EQ(Export(data, gsAllData, false, fileName), Export(data, gsAllData, false)) << fileName;
  EXPECT_TRUE(dialogs.shown.empty());
}

// STA becomes STN, and SC, SA and SD become SS. HVD becomes SD and ENZ becomes XYZ, while BS, BKB,
// HV and XYZ stay. Field values spelled like keys (ENZ, HVD, BSS, STA) are left alone. A bare
// "STA" with no padding is not rewritten, and neither is free text.
TEST_F(Gts7JobTest, KeysChangeAtTheStartOfLinesOnly) {
  const struct {
    Lines job;
    Lines gts7;
  } cases[] = {
      {{"SC      ENZ,1.2000,HVD", "HVD     1,2,3", "ENZ     4,5,6"},
       {"SS      ENZ,1.2000,HVD", "SD      1,2,3", "XYZ     4,5,6"}},
      {{"BS      SC,1.6000", "HVD     1,2,3", "SC      SC,1.6000,BSS", "ENZ     4,5,6"},
       {"BS      SC,1.6000", "SD      1,2,3", "SS      SC,1.6000,BSS", "XYZ     4,5,6"}},
      {{"SD      HVD,1.0000,ENZ", "HVD     1,2,3"}, {"SS      HVD,1.0000,ENZ", "SD      1,2,3"}},
      {{"STA     XYZ,1.5000,SA", "XYZ     1,2,3"}, {"STN     XYZ,1.5000,SA", "XYZ     1,2,3"}},
      {{"SA      P,1.0000,", "HV      1,2"}, {"SS      P,1.0000,", "HV      1,2"}},
      {{"BKB     STA,1,2"}, {"BKB     STA,1,2"}},
      {{"wrong type in record item"}, {"wrong type in record item"}},
      {{"STA"}, {"STA"}},
  };
  for (const auto& c : cases) {
    Lines lines = c.job;
    JobLineToGts7(lines);
    EXPECT_EQ(lines, c.gts7) << c.job[0];
  }
}

// Called directly with DMS and metre formatters, SC records (observed or not) and notes produce
// nothing. A type value outside the enum produces the single "wrong type in record item" line.
TEST_F(Gts7JobTest, RecordWithoutAHorizontalFormatterGivesNoLine) {
  const Gts7ReductionSettings reduction{0.14, kGts7EarthRadius, 1.0};
  SurveyRecord corrupted = ZeroedRecord();
  corrupted.type = static_cast<RecordType>(9);
  const struct {
    SurveyRecord record;
    Lines lines;
  } cases[] = {
      {Sc("P3", "C", 0, 250, 150, 11), {}},
      {ScObserved("P4", "D", 1.2, 210, 140, 12, 60, 85, 50), {}},
      {Note("text"), {}},
      {corrupted, {"wrong type in record item"}},
  };
  for (const auto& c : cases) {
    Lines lines;
    FormatGts7Record(c.record, FmtAngleDms, FmtLenMetre, reduction, lines);
    EXPECT_EQ(lines, c.lines);
  }

  WorkingData data;
  data.Records = {Sc("P3", "C", 0, 250, 150, 11), Note("text")};
  // A reduced export of only an SC and a note yields just the three header lines.
  EXPECT_EQ(Export(data, gsAllData, true).size(), 3u);
}

}  // namespace
}  // namespace velmora
