/*
 * Pins the number text conversions. StrToFloat and TryStrToFloat accept only plain decimal text
 * with optional blanks, sign and exponent, and StrToInt takes 32-bit decimals. FormatFixed4 must
 * match printf's "%.4f", and FloatToStr writes the general form with fifteen significant digits
 * and an upper-case E. Failures throw EConvertError with a message that quotes the input.
 * Reference values come from std::from_chars and std::snprintf, so the expected results are
 * correctly rounded without relying on the code under test.
 */
#include "toolkit/core/convert.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>
#include <limits>

namespace velmora {
namespace {

// One text and the exact double it must parse to. The check uses EXPECT_EQ, so there is no
// tolerance.
struct FloatCase {
  const char* text;
  double value;
};

TEST(StrToFloat, ReadsDecimalNumbersWithBlanksSignAndExponent) {
  const FloatCase cases[] = {
      {" 1.5 ", 1.5},       {"1e3", 1000.0},     {"-2.25", -2.25},   {"+7", 7.0},
      {".5", 0.5},          {"3.", 3.0},         {"1.5E-7", 1.5e-7}, {"\t12\r", 12.0},
      {"2e+2", 200.0},      {"007", 7.0},        {"1E20", 1e20},     {"-1.5e-3", -1.5e-3},
      {"1e-400", 0.0},  // below the smallest double: rounds to zero, as the hardware would
  };
  for (const FloatCase& c : cases) EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
}

// Short plain decimals take a quicker way than longer ones; on either side
// of the border the value is the correctly rounded double.
TEST(StrToFloat, RoundsCorrectlyOnEitherSideOfTheShortWay) {
  // The texts sit at fifteen and sixteen significant digits, plus values whose nearest double is
  // hard to reach. For example, 9007199254740993 is 2^53 + 1, which no double holds; it lies
  // halfway between two doubles and must round to the even one, 2^53.
  const char* texts[] = {"123456789012345",  "1234567890123456",   "0.123456789012345", "0.1234567890123456",
                         "9007199254740993", "-12345678.9012345", "0.1",               "2500000.1250",
                         "1.0000000000000002", "4.35",            "-.000000000000001", "999999999999999.9"};
  for (const char* text : texts) {
    const std::string_view view(text);
    double expected = 0;
    // from_chars does not take a leading '+', so such a sign would be stepped over before the
    // call.
    std::from_chars(view.data() + (view[0] == '+' ? 1 : 0), view.data() + view.size(), expected);
    EXPECT_EQ(StrToFloat(text), expected) << text;
  }
}

// Negative zero compares equal to 0.0, so only signbit can show that the sign survived.
TEST(StrToFloat, KeepsTheSignOfNegativeZero) {
  double value = StrToFloat("-0");
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(std::signbit(value));
}

// Out-of-range text such as 1e400 is refused, unlike 1e-400, which underflows to zero and is
// accepted. Every refused text must both make TryStrToFloat return false and make StrToFloat
// throw.
TEST(StrToFloat, RefusesEverythingButPlainDecimals) {
  const char* refused[] = {"",    " ",   "1,5",  "0x10", "inf", "nan", "1.5x", "-",  ".",     "e5",
                           "1e",  "1e+", "+-1",  "1 2",  "--1", "INF", "1e400", "-1e999", "1..2", "\xA1\xA1"};
  for (const char* text : refused) {
    double value = 0;
    EXPECT_FALSE(TryStrToFloat(text, value)) << text;
    EXPECT_THROW(StrToFloat(text), EConvertError) << text;
  }
}

TEST(StrToFloat, ErrorNamesTheText) {
  try {
    StrToFloat("1,5");
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'1,5' is not a valid floating point value");
  }
}

TEST(StrToInt, ReadsThirtyTwoBitDecimals) {
  const std::pair<const char*, int> cases[] = {
      {"0", 0}, {" 42 ", 42}, {"-17", -17}, {"+5", 5}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RefusesOtherTextWithItsMessage) {
  // These all throw: hex, a '$' prefix, a fraction, an exponent, and values one past either end of
  // the 32-bit range.
  const char* refused[] = {"", "1.0", "0x10", "$10", "2147483648", "-2147483649", "12a", "1e3", "-"};
  for (const char* text : refused) EXPECT_THROW(StrToInt(text), EConvertError) << text;
  try {
    StrToInt("abc");
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
  }
}

// Against the C library's own "%.4f", in the C locale: halves that are
// exact in binary, values just beside a half, both signs, and magnitudes on
// either side of the short way's limit.
TEST(FormatFixed4, WritesWhatPrintfWrites) {
  std::vector<double> values = {0.0, -0.0, 1.03125, 1.09375, -2.00005, 0.00005, 0.99995, -0.00004, 2500000.125,
                                123456.78905, 1e8, 109951162.77765, 2e15, 1.5e300, 4.35, 1e-300};
  for (int n = 0; n < 2000; ++n) {
    // Each half ends in a 5 in the fifth decimal; for n = 1 it is 7.5 / 10000 = 0.00075. Most such
    // values are not exact in binary, so the neighbours one step below and above check that
    // rounding goes the same way as printf. The n * 1234.5678 values spread the magnitudes.
    const double half = (n * 7 + 0.5) / 10000.0;
    values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1.0), -half, n * 1234.5678});
  }
  for (double value : values) {
    // 400 bytes hold the 301 integer digits of 1.5e300 plus sign, point and four decimals.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.4f", value);
    EXPECT_EQ(FormatFixed4(value), expected) << value;
  }
}

// Values get fifteen significant digits, with trailing zeros and a bare point dropped. E-form is
// used once the exponent is 15 or more, or below -5. So 1e15 gives 1E15 while 999999999999999
// stays plain, and 0.00001 stays plain while 0.0000099 becomes 9.9E-6. Rounding to fifteen digits
// turns 49.99999999999999 into 50.
TEST(FloatToStr, WritesTheGeneralForm) {
  const std::pair<double, const char*> cases[] = {
      {100.0, "100"},
      {1.5707963267948966, "1.5707963267949"},
      {49.99999999999999, "50"},
      {6.123233995736766e-15, "6.12323399573677E-15"},
      {0.0, "0"},
      {-2.5, "-2.5"},
      {1.5e-7, "1.5E-7"},
      {1e20, "1E20"},
      {1e15, "1E15"},
      {999999999999999.0, "999999999999999"},
      {0.00001, "0.00001"},
      {0.0000099, "9.9E-6"},
      {0.1, "0.1"},
      {123.456, "123.456"},
      {-0.000123, "-0.000123"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text) << text;
}

TEST(FloatToStr, IsReadBackByStrToFloatToFifteenDigits) {
  // The largest doubles round up past the largest double at fifteen digits.
  const double values[] = {1.0 / 3.0,        -2.0 / 7.0, 123456.789012345, 6.02214076e23, 1.602176634e-19,
                           0.5e-5,           DBL_MAX,    -DBL_MAX,         1.7976931348623e308};
  for (double value : values) {
    // A relative tolerance of 1e-14 allows for the rounding to fifteen digits but catches any
    // larger loss.
    EXPECT_NEAR(StrToFloat(FloatToStr(value)), value, std::fabs(value) * 1e-14) << FloatToStr(value);
  }
}

}  // namespace
}  // namespace velmora
