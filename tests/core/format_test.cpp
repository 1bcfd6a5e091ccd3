/*
 * Checks Sprintf and AppendSprintf against printf's output. It also checks that they, FloatToStr
 * and StrToFloat keep '.' as the decimal point while the process locale uses ','. The locale
 * fixture switches LC_ALL and sets it back to "C" afterwards, so later tests run in the C locale.
 */
#include "toolkit/core/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/core/convert.h"

namespace velmora {
namespace {

TEST(Sprintf, FormatsAsPrintf) {
  const std::pair<std::string, std::string> cases[] = {
      {Sprintf("%.4f", 1.23456), "1.2346"},
      {Sprintf("%-8s|", "PT1"), "PT1     |"},
      {Sprintf("%d,%d", -3, 42), "-3,42"},
      {Sprintf("%f", 0.5), "0.500000"},
      {Sprintf("%.15lf", 0.1), "0.100000000000000"},
      {Sprintf("%s", ""), ""},
  };
  for (const auto& [formatted, expected] : cases) EXPECT_EQ(formatted, expected);
}

TEST(AppendSprintf, AppendsShortAndLongPieces) {
  std::string out = "head:";
  AppendSprintf(out, "%d;", 7);
  // The 1000-character piece checks that long output is appended whole, not cut.
  const std::string longText(1000, 'x');
  AppendSprintf(out, "%s|%.2f", longText.c_str(), 2.5);
  EXPECT_EQ(out, "head:7;" + longText + "|2.50");
}

// Writes and reads numbers with "." while LC_NUMERIC asks for ",".
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* name = "de_DE.UTF-8";
    if (!std::setlocale(LC_ALL, name)) {
      // When the locale is missing and cannot be generated, the test is skipped rather than
      // failed.
      std::system("localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1");
      if (!std::setlocale(LC_ALL, name)) GTEST_SKIP() << "the locale de_DE.UTF-8 is missing and cannot be generated";
    }
    char probe[16];
    // The probe confirms printf itself now writes a comma, so passing checks below show the code
    // ignores the locale, rather than that the locale never changed.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the comma locale is not in effect";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, NumbersKeepTheDecimalPoint) {
  EXPECT_EQ(Sprintf("%.4f %f %.15lf", 1.5, 2.25, 0.125), "1.5000 2.250000 0.125000000000000");
  std::string out;
  AppendSprintf(out, "%.3f", -0.5);
  EXPECT_EQ(out, "-0.500");
  EXPECT_EQ(FloatToStr(1.5707963267948966), "1.5707963267949");
  EXPECT_EQ(FloatToStr(6.123233995736766e-15), "6.12323399573677E-15");
  EXPECT_EQ(StrToFloat("1.5"), 1.5);
  // The comma form stays refused under this locale too.
  EXPECT_THROW(StrToFloat("1,5"), EConvertError);
}

}  // namespace
}  // namespace velmora
