/*
 * Checks how angles and lengths are turned into text and read back, and how the current units are
 * chosen from the settings. The formatters write four decimals, except whole seconds. The parsers
 * read that text back and throw EConvertError on malformed text and on text written for non-finite
 * values. DMS text puts minutes and seconds after the point as DD.MMSS, so 12.5 degrees is written
 * 12.3000. CurrentAngUnit, CurrentDistUnit and CurrentCoordOrder read the stub at each call.
 */
#include "records/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/settings_stub.h"
#include "toolkit/core/convert.h"

namespace velmora {
namespace {

// One arcsecond in degrees.
constexpr double kSecond = 1.0 / 3600.0;

TEST(FormatAngleTest, EachUnit) {
  const struct {
    double degrees;
    int unit;
    const char* text;
  } cases[] = {
      {12.5, auDms, "12.3000"},
      {-12.5, auDms, "-12.3000"},
      {0.000138889, auDms, "0.0001"},
      {359.99999, auDms, "360.0000"},
      {-0.0001, auDms, "-0.0000"},
      {12.0 + 5.0 / 60 + 7.0 * kSecond, auDms, "12.0507"},
      {90, auGon, "100.0000"},
      {-90, auGon, "-100.0000"},
      {90, auMil, "1600.0000"},
      {90, auSeconds, "324000"},
      {90, 9, "90.0000"},
      {90, 0, "90.0000"},
      {90 + 0.6 * kSecond, auSeconds, "324001"},
      {90 + 0.4 * kSecond, auSeconds, "324000"},
      {1.5 * kSecond, auSeconds, "2"},
      {-1.6 * kSecond, auSeconds, "-2"},
      {-0.6 * kSecond, auSeconds, "-1"},
      {-0.4 * kSecond, auSeconds, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAngle(c.degrees, c.unit), c.text) << c.degrees << " in unit " << c.unit;
  }
}

// 1e300 degrees in whole seconds must print as digits only, with no exponent, and read back within
// 1e-12 relative; 3e15 degrees in DMS keeps every digit.
TEST(FormatAngleTest, HugeAnglesStayWholeNumbers) {
  // Far beyond what 64-bit seconds hold.
  for (double degrees : {1e300, std::numeric_limits<double>::max()}) {
    const std::string seconds = FormatAngle(degrees, auSeconds);
    EXPECT_EQ(seconds.find_first_not_of("0123456789"), std::string::npos) << seconds;
    EXPECT_EQ(FormatAngle(degrees, auDms).find_first_not_of("0123456789."), std::string::npos);
  }
  EXPECT_NEAR(ParseAngle(FormatAngle(1e300, auSeconds), auSeconds) / 1e300, 1.0, 1e-12);
  EXPECT_EQ(FormatAngle(-1e300, auSeconds)[0], '-');
  EXPECT_EQ(FormatAngle(3e15, auDms), "3000000000000000.0000");
}

// NaN and the infinities must be written as text that every parser refuses, so they never come
// back as numbers.
TEST(UnitsTest, NonFiniteValuesAreWrittenAsTextNoParserAccepts) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double value : values) {
    for (int unit : {auDms, auGon, auMil, auSeconds}) {
      const std::string text = FormatAngle(value, unit);
      EXPECT_THROW(ParseAngle(text, unit), EConvertError) << text << " in unit " << unit;
    }
    for (int unit : {duMetre, duUsFoot, duIntlFoot}) {
      const std::string text = FormatLength(value, unit);
      EXPECT_THROW(ParseLength(text, unit), EConvertError) << text << " in unit " << unit;
    }
  }
}

TEST(ParseAngleTest, DmsTexts) {
  const struct {
    const char* text;
    double degrees;
  } cases[] = {
      {"12.3000", 12.5},
      {"12.30", 12.5},
      {"12.3", 12.5},
      {"12.305", 12.5 + 50 * kSecond},
      {"12.30456", 12.5 + 45.6 * kSecond},
      {"12", 12},
      {"12.", 12},
      {"-0.3000", -0.5},
      {"-12.3000", -12.5},
      {"359.5959", 359 + 59.0 / 60 + 59 * kSecond},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseAngle(c.text, auDms), c.degrees) << c.text;
}

TEST(ParseAngleTest, MalformedDmsTextsThrow) {
  // Missing degrees before the point, letters, an exponent, a lone sign or a second point all
  // throw.
  for (const char* text : {".3000", "12.3a00", "", "-", "1x.3000", "abc", "12.301e5", "12.3045.6"}) {
    EXPECT_THROW(ParseAngle(text, auDms), EConvertError) << '"' << text << '"';
  }
}

TEST(ParseAngleTest, WholeUnitsGiveExactDegrees) {
  // Whole gon, mil and second values convert to exact degrees. An unknown unit code is read as
  // DMS, and a comma is not a decimal point.
  EXPECT_EQ(ParseAngle("100", auGon), 90.0);
  EXPECT_EQ(ParseAngle("1600", auMil), 90.0);
  EXPECT_EQ(ParseAngle("324000", auSeconds), 90.0);
  EXPECT_DOUBLE_EQ(ParseAngle("1.5", auSeconds), 1.5 / 3600);
  EXPECT_DOUBLE_EQ(ParseAngle("12.3000", 7), 12.5);
  EXPECT_THROW(ParseAngle("1,5", auSeconds), EConvertError);
}

TEST(LengthTest, FormatEachUnit) {
  const struct {
    double metres;
    int unit;
    const char* text;
  } cases[] = {
      {1, duMetre, "1.0000"},         {1, duUsFoot, "3.2808"},
      {1, duIntlFoot, "3.2808"},      {1000, duUsFoot, "3280.8333"},
      {1000, duIntlFoot, "3280.8399"}, {-2.5, duMetre, "-2.5000"},
      {1000, 0, "1000.0000"},         {1000, 4, "1000.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatLength(c.metres, c.unit), c.text) << c.metres << " in unit " << c.unit;
}

TEST(LengthTest, FeetReadBackToTheSameText) {
  // 3280.8333 US feet is 999.99998984 m, which still prints as 1000.0000 m; international feet
  // survive a round trip digit for digit.
  const double metres = ParseLength("3280.8333", duUsFoot);
  EXPECT_NEAR(metres, 999.99998984, 1e-8);
  EXPECT_EQ(FormatLength(metres, duMetre), "1000.0000");
  EXPECT_EQ(FormatLength(ParseLength("328.0840", duIntlFoot), duIntlFoot), "328.0840");
  EXPECT_EQ(ParseLength("12.5", duMetre), 12.5);
  EXPECT_THROW(ParseLength("", duMetre), EConvertError);
}

TEST(CurrentUnitsTest, ReadTheSettingsAtEachCall) {
  test::SettingsStub settings;
  const struct {
    int index;
    int angUnit;
    int distUnit;
  } cases[] = {{0, auDms, duMetre}, {1, auGon, duUsFoot}, {2, auMil, duIntlFoot}, {3, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    settings.angleUnitIndex = c.index;
    settings.distUnitIndex = c.index;
    EXPECT_EQ(CurrentAngUnit(), c.angUnit) << "index " << c.index;
    EXPECT_EQ(CurrentDistUnit(), c.distUnit) << "index " << c.index;
  }
}

TEST(CurrentUnitsTest, AnIndexOutsideTheOfferedItemsFallsBackToDmsAndMetres) {
  test::SettingsStub settings;
  for (int index : {3, -1}) {
    settings.angleUnitIndex = index;
    settings.distUnitIndex = index;
    // Unit 0 prints 90 degrees as 90.0000 and 1000 m as 1000.0000.
    EXPECT_EQ(FormatAngle(90, CurrentAngUnit()), "90.0000") << "never whole seconds";
    EXPECT_EQ(FormatLength(1000, CurrentDistUnit()), "1000.0000");
  }
}

TEST(CurrentUnitsTest, CoordinateOrder) {
  test::SettingsStub settings;
  // Index 0 puts north first; 1 and -1 put east first.
  settings.coordOrderIndex = 0;
  EXPECT_FALSE(IsEastFirst(CurrentCoordOrder()));
  settings.coordOrderIndex = 1;
  EXPECT_TRUE(IsEastFirst(CurrentCoordOrder()));
  settings.coordOrderIndex = -1;
  EXPECT_TRUE(IsEastFirst(CurrentCoordOrder()));
}

}  // namespace
}  // namespace velmora
