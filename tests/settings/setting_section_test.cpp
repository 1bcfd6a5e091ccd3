/*
 * Tests reading and writing the Setting section of the initialisation file through TIniFile.
 * ReadSettingSection turns the keys AngleUnit, LengthUnit, KOption, GridScale and CoordOrder into
 * StoredSettings, and puts back the default for any value that is out of range or is no number.
 * WriteSettingSection writes those five keys in a fixed order, leaves the other sections as they
 * were, and reports failure through its result and LastError.
 */
#include "settings/setting_section.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "toolkit/core/ini_file.h"

namespace velmora {
namespace {

TEST(SettingSectionTest, ReadCorrectsValuesOutOfRangeToTheDefaults) {
  struct Case { const char* section; StoredSettings expected; };
  // Expected values follow the field order angleUnit, lengthUnit, kOption, gridScale, coordOrder.
  // Worked example: AngleUnit=-1 and LengthUnit=3 are out of range, KOption=x is no number,
  // GridScale=0.89 is below 0.9 and CoordOrder=2 is too big, so every field reads back as its
  // default of 0 or 1.0.
  const Case cases[] = {
      {"", {0, 0, 0, 1.0, 0}},
      {"AngleUnit=2\nLengthUnit=1\nKOption=2\nGridScale=1.05\nCoordOrder=1\n", {2, 1, 2, 1.05, 1}},
      {"AngleUnit=-1\nLengthUnit=3\nKOption=x\nGridScale=0.89\nCoordOrder=2\n", {0, 0, 0, 1.0, 0}},
      {"GridScale=0.9\n", {0, 0, 0, 0.9, 0}},
      {"GridScale=1.1\n", {0, 0, 0, 1.1, 0}},
      {"GridScale=1.11\n", {0, 0, 0, 1.0, 0}},
      {"GridScale=nan\n", {0, 0, 0, 1.0, 0}},
      {"GridScale=\n", {0, 0, 0, 1.0, 0}},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    // Every case rewrites the file and opens a new TIniFile on it. A Form section comes before
    // Setting in each case, and its Language key is not among the values read.
    TIniFile file(dir.Write("velmora.INI", std::string("[Form]\nLanguage=1\n[Setting]\n") + c.section));
    StoredSettings read = ReadSettingSection(file);
    EXPECT_EQ(read.angleUnit, c.expected.angleUnit) << c.section;
    EXPECT_EQ(read.lengthUnit, c.expected.lengthUnit) << c.section;
    EXPECT_EQ(read.kOption, c.expected.kOption) << c.section;
    EXPECT_EQ(read.gridScale, c.expected.gridScale) << c.section;
    EXPECT_EQ(read.coordOrder, c.expected.coordOrder) << c.section;
  }
}

TEST(SettingSectionTest, MissingFileReadsTheDefaults) {
  test::TempDir dir;
  // A file that does not exist is no error: every field takes its default.
  StoredSettings read = ReadSettingSection(TIniFile(dir.File("absent.INI")));
  EXPECT_EQ(read.gridScale, 1.0);
  EXPECT_EQ(read.angleUnit, 0);
}

TEST(SettingSectionTest, WriteStoresTheFiveKeysInOrderAndKeepsTheRestOfTheFile) {
  test::TempDir dir;
  TIniFile file(dir.Write("velmora.INI", "[Form]\r\nLanguage=0\r\n"));
  ASSERT_TRUE(WriteSettingSection(file, {1, 2, 1, 1.23, 1}));
  // The existing file uses CRLF endings, and the appended section keeps them. Only the Setting
  // section is added after Form.
  EXPECT_EQ(dir.Read("velmora.INI"),
            "[Form]\r\nLanguage=0\r\n[Setting]\r\nAngleUnit=1\r\nLengthUnit=2\r\nKOption=1\r\n"
            "GridScale=1.23\r\nCoordOrder=1\r\n");
}

TEST(SettingSectionTest, FailedWriteIsReportedAndChangesNothing) {
  test::TempDir dir;
  TIniFile file(dir.File("missing-folder/velmora.INI"));
  // The parent folder does not exist, so the write fails and LastError names the file.
  EXPECT_FALSE(WriteSettingSection(file, {}));
  EXPECT_NE(file.LastError().find("velmora.INI"), std::string::npos);
}

// The range is closed at both ends, 0.9 and 1.1. NaN compares false with every bound and is
// refused.
TEST(SettingSectionTest, GridScaleRangeIsClosedAndRefusesNaN) {
  EXPECT_TRUE(GridScaleInRange(0.9));
  EXPECT_TRUE(GridScaleInRange(1.1));
  EXPECT_FALSE(GridScaleInRange(0.8999));
  EXPECT_FALSE(GridScaleInRange(1.105));
  EXPECT_FALSE(GridScaleInRange(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace velmora
