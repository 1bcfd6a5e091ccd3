/*
 * Checks the text conversions used for binary record fields. These are whole-second angle text,
 * four-decimal length text matched against the C library, name and code text cut and cleaned to
 * one line, and the azimuth between two points.
 */
#include "records/binary_fields.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/core/convert.h"

namespace velmora {
namespace {

TEST(BinaryFields, AngleTextRoundsToWholeSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {3600, "3600"},
      {0, "0"},
      {3600.4, "3600"},
      {3600.6, "3601"},
      {1.5, "2"},
      {-1.5, "-2"},
      {-1.6, "-2"},
      {-0.4, "0"},
      {-7, "-7"},
      {4294967295.0, "4294967295"},
      {-2147483648.0, "-2147483648"},
      {1e20, "100000000000000000000"},
  };
  // Rounding is half away from zero (1.5 gives 2, -1.5 gives -2), -0.4 gives 0 with no sign, and
  // values beyond the 32-bit range print in full.
  for (const auto& c : cases) EXPECT_EQ(BinaryAngleText(c.seconds), c.text) << c.seconds;
}

TEST(BinaryFields, NonFiniteValuesGiveTextsTheNumberParserRefuses) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double value : values) {
    double parsed = 0;
    // A NaN or an infinity must not come back as a number when its text is parsed again.
    EXPECT_FALSE(TryStrToFloat(BinaryAngleText(value), parsed)) << BinaryAngleText(value);
    EXPECT_FALSE(TryStrToFloat(BinaryLengthText(value), parsed)) << BinaryLengthText(value);
  }
}

// The C library's "%.4f" is the reference, halves that are exact in binary
// included.
TEST(BinaryFields, LengthTextIsPrintfsFourDecimals) {
  EXPECT_EQ(BinaryLengthText(1.5), "1.5000");
  EXPECT_EQ(BinaryLengthText(-1.125), "-1.1250");
  EXPECT_EQ(BinaryLengthText(2000), "2000.0000");
  std::vector<double> values = {0.0,     -0.0,    0.03125, -0.03125, 0.09375, 0.00005, -0.00004, 1e-300,
                                4.9e-324, 2100.5,  1100.25, 99999999999999.98, 1e14, -1e14, 1e300,
                                std::numeric_limits<double>::max(), 0.1, 0.7, 1234.56785, 8.99995};
  // Exact halves of a ten-thousandth: odd multiples of 1/32 m (312.5 of them).
  for (int odd = 1; odd < 400; odd += 2) values.push_back(odd * 0.03125);
  // A fixed seed keeps the random values the same on every run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> survey(-1e7, 1e7);
  for (int i = 0; i < 20000; ++i) values.push_back(survey(random));
  // Random bit patterns reach every exponent, subnormal and huge values included.
  for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<double>(random()));
  for (double value : values) {
    // 400 chars holds the longest result, which is the largest double printed with four decimals.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.4f", value);
    // hexfloat prints the exact failing value.
    ASSERT_EQ(BinaryLengthText(value), expected) << std::hexfloat << value;
  }
}

TEST(BinaryFields, TextStaysInItsSpanAndOnOneLine) {
  using namespace std::string_view_literals;
  // A name ends at its first NUL byte; when nothing is left, the given fallback is used, even an
  // empty one.
  EXPECT_EQ(BinaryNameText("P1\0XYZ"sv, "NONAME"), "P1");
  EXPECT_EQ(BinaryNameText("\0P1"sv, "NONAME"), "NONAME");
  EXPECT_EQ(BinaryNameText("\0P1"sv, ""), "");
  EXPECT_EQ(BinaryNameText("ABCDEFGHI"sv, "NONAME"), "ABCDEFGHI");
  // CR and LF become spaces and the NUL ends the code, so the record stays on one line.
  EXPECT_EQ(BinaryCodeText("a\rb\nc\0\r"sv), "a b c");
  // Commas become semicolons so that the field cannot split the comma-separated line.
  EXPECT_EQ(BinaryNameText("P,1"sv, "NONAME"), "P;1");
  EXPECT_EQ(BinaryCodeText("a,b"sv), "a;b");
  EXPECT_EQ(BinaryCodeText(""sv), "");
}

TEST(BinaryFields, AzimuthIsClockwiseFromNorth) {
  const struct {
    double x2, y2, azimuth;
  } cases[] = {{1, 0, 90}, {0, 1, 0}, {0, -1, 180}, {-1, 0, 270}, {1, 1, 45}, {-1, -1, 225}};
  for (const auto& c : cases) {
    // The arguments are the first point, then the second, as x and y; (1,0) gives 90 degrees, so x
    // points east and y north.
    const std::optional<double> azimuth = AzimuthOf(0, 0, c.x2, c.y2);
    ASSERT_TRUE(azimuth.has_value());
    EXPECT_NEAR(*azimuth, c.azimuth, 1e-12) << c.x2 << "," << c.y2;
  }
  // Identical points have no direction, so no value is returned.
  EXPECT_FALSE(AzimuthOf(5, 7, 5, 7).has_value());
}

}  // namespace
}  // namespace velmora
