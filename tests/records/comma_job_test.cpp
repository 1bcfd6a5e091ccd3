/*
 * Checks FormatCommaRecord line by line for each record type, and WriteCommaJob for a whole job,
 * with units taken from the settings stub at the moment of each call. Stations start with STA and
 * observations and points with SC. After the code come the angles, the distance and three
 * coordinates, and absent fields are left empty; types without a comma form give an empty string.
 */
#include "records/comma_job.h"

#include <gtest/gtest.h>

#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/settings_stub.h"

namespace velmora {
namespace {

using namespace test;

// With DMS angles, 30.5 degrees prints as 30.3000, that is 30 degrees 30 minutes. An empty station
// name is written as NONAME, and the two plane coordinates print in the reverse of the helpers'
// argument order (300, 100 gives 100.0000,300.0000). Bkb, Note and the undefined type 9 give no
// line.
TEST(CommaJob, LineOfEachRecordType) {
  SettingsStub settings;  // DMS, metre
  SurveyRecord unknown = ZeroedRecord();
  unknown.type = static_cast<RecordType>(9);
  const struct {
    SurveyRecord record;
    const char* line;
  } cases[] = {
      {Sta("P0", "", 1.5, 100, 200, 10), "STA,P0,1.5000,,100.0000,200.0000,10.0000"},
      {Sta("", "K", 0, 1, 2, 3), "STA,NONAME,0.0000,K,1.0000,2.0000,3.0000"},
      {Bs("B1", 1.6, 0, 90, 12.5), "SC,B1,1.6000,,0.0000,90.0000,12.5000,,,"},
      {BsWithCoords("B1", 1.6, 0, 90, 12.5, 300, 100, 10),
       "SC,B1,1.6000,,0.0000,90.0000,12.5000,100.0000,300.0000,10.0000"},
      {Sa("P1", "A", 1.5, 30.5, 90), "SC,P1,1.5000,A,30.3000,90.0000,,,,"},
      {Sd("P1", "A", 1.5, 90, 90, 10), "SC,P1,1.5000,A,90.0000,90.0000,10.0000,,,"},
      {Sc("P2", "B", 0, 2, 1, 3), "SC,P2,0.0000,B,,,,1.0000,2.0000,3.0000"},
      {Sc("P3", "C", 0, 250, 150, 11), "SC,P3,0.0000,C,,,,150.0000,250.0000,11.0000"},
      {ScObserved("P4", "", 1.2, 210, 140, 12, 60.5, 85, 50),
       "SC,P4,1.2000,,60.3000,85.0000,50.0000,140.0000,210.0000,12.0000"},
      {Bkb("K1", 0, 45), ""},
      {Note("a note"), ""},
      {unknown, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCommaRecord(c.record, test::CurrentFormats()), c.line) << c.line;
}

// The settings change after the record is built and each line still follows them. 1000 m is
// 3280.8399 international feet but 3280.8333 US survey feet. 90 and 45 degrees are 100 and 50 gon,
// or 1600 and 800 mil at 6400 mil to the circle.
TEST(CommaJob, UnitsAreReadWhenEachRecordIsFormatted) {
  SettingsStub settings;
  const SurveyRecord sd = Sd("P1", "A", 1, 90, 45, 1000);
  settings.angleUnitIndex = 1;  // gon
  settings.distUnitIndex = 2;   // international foot
  EXPECT_EQ(FormatCommaRecord(sd, test::CurrentFormats()), "SC,P1,3.2808,A,100.0000,50.0000,3280.8399,,,");
  settings.angleUnitIndex = 2;  // mil
  settings.distUnitIndex = 1;   // US survey foot
  EXPECT_EQ(FormatCommaRecord(sd, test::CurrentFormats()), "SC,P1,3.2808,A,1600.0000,800.0000,3280.8333,,,");
}

// The text already in the string is kept, and the job's lines follow it in record order.
TEST(CommaJob, WritesOneLinePerRecordInOrderAfterWhatTheListHolds) {
  SettingsStub settings;
  const WorkingData data = SampleJob();
  std::string text = "kept\r\n";
  WriteCommaJob(data, text, test::CurrentFormats());
  const Lines lines = SplitLines(text);
  const Lines expected = {
      "kept",
      "STA,P0,1.5000,,100.0000,200.0000,10.0000",
      "SC,SC1,1.6000,,0.0000,90.0000,100.0000,100.0000,300.0000,10.0000",
      "",
      "SC,P1,1.5000,A,30.0000,90.0000,,,,",
      "SC,P2,1.5000,B,45.0000,80.0000,1000.0000,,,",
      "SC,P3,0.0000,C,,,,150.0000,250.0000,11.0000",
      "SC,P4,1.2000,D,60.3000,85.0000,50.0000,140.0000,210.0000,12.0000",
      "",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace velmora
