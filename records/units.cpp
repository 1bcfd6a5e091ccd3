#include "records/units.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/settings_source.h"

namespace velmora {
namespace {

// A gon is 0.9 degrees (3240 s) and a mil 0.05625 degrees (202.5 s), so 400 gon and 6400 mil make
// a full turn.
constexpr long double kSecondsPerDegree = 3600.0L;
constexpr long double kDegreesPerSecond = 1.0L / 3600.0L;
constexpr long double kSecondsPerGon = 3240.0L;
constexpr long double kGonPerSecond = 1.0L / 3240.0L;
constexpr long double kSecondsPerMil = 202.5L;
constexpr long double kMilPerSecond = 1.0L / 202.5L;
constexpr long double kMinutesToDegrees = 1.0L / 60.0L;
constexpr long double kUsFeetPerMetre = 3.280833333333333L;
constexpr long double kMetresPerUsFoot = 1.0L / kUsFeetPerMetre;
constexpr long double kIntlFeetPerMetre = 3.280839895013122L;
constexpr long double kMetresPerIntlFoot = 1.0L / kIntlFeetPerMetre;
// 2^63: whole-second counts below it are exact in a signed 64-bit integer.
constexpr long double kInt64Limit = 9223372036854775808.0L;

// "%.4f" of a finite double.
std::string FourDecimalsText(double value) { return FormatFixed4(value); }

// NaN is tested before the sign because NaN < 0 is false and would otherwise be written as "INF".
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// "%.4f" of an extended product rounded to double; a product beyond the range
// of double is written from its extended value.
std::string FourDecimals(long double value) {
  // Example: DBL_MAX degrees in gon is about 1.11 times DBL_MAX, beyond double but within long
  // double, so it is written with %.4Lf.
  if (std::fabs(value) <= DBL_MAX) return FourDecimalsText(static_cast<double>(value));
  return Sprintf("%.4Lf", value);
}

// |degrees| rounded to whole seconds, halves away from zero (std::round is
// exact, where adding 0.5 would round 0.49999999999999994 up). The product is
// formed in double, so an angle stored from 1.5 seconds rounds to 2; only a
// product beyond the range of double is formed in long double.
long double WholeSeconds(double degrees) {
  const double seconds = std::fabs(degrees) * 3600.0;
  // The double product is infinite only for |degrees| above DBL_MAX / 3600; long double still
  // holds that product.
  if (std::isfinite(seconds)) return std::round(seconds);
  return std::round(std::fabs(static_cast<long double>(degrees)) * kSecondsPerDegree);
}

// Parse factors are below 1, so an extended result always fits a double.
double ToDouble(long double value) { return static_cast<double>(value); }

// The seconds of a DMS text are a whole number. A run of plain digits is read
// as a float, so that many digits of a fraction of a second never overflow;
// anything else must pass as an integer.
long double SecondsDigitsValue(std::string_view digits) {
  const bool plainDigits = std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; });
  if (plainDigits) return StrToFloat(digits);
  return StrToInt(digits);
}

}  // namespace

std::string FormatDmsText(double degrees) {
  if (!std::isfinite(degrees)) return NonFiniteText(degrees);
  const char* sign = degrees < 0 ? "-" : "";
  // Example: 1.5 degrees gives 5400 s, so 1, 5400 % 3600 / 60 = 30 and 0, giving "1.3000";
  // -12.5125 gives 45045 s and "-12.3045".
  const long double seconds = WholeSeconds(degrees);
  if (seconds < kInt64Limit) {
    const auto total = static_cast<std::int64_t>(seconds);
    return Sprintf("%s%lld.%02d%02d", sign, static_cast<long long>(total / 3600),
                   static_cast<int>(total % 3600 / 60), static_cast<int>(total % 60));
  }
  // Above 2^63 seconds the remainder within a degree is split off with fmod, so minutes and
  // seconds come from it and %.0Lf writes the whole degrees without an integer overflow.
  const long double withinDegree = std::fmod(seconds, 3600.0L);
  return Sprintf("%s%.0Lf.%02d%02d", sign, (seconds - withinDegree) / 3600.0L,
                 static_cast<int>(withinDegree / 60.0L), static_cast<int>(std::fmod(withinDegree, 60.0L)));
}

std::string FormatGonText(double degrees) {
  if (!std::isfinite(degrees)) return NonFiniteText(degrees);
  // Example: 90 degrees * 3600 / 3240 = 100 gon, written "100.0000".
  return FourDecimals(degrees * kSecondsPerDegree * kGonPerSecond);
}

std::string FormatMilText(double degrees) {
  if (!std::isfinite(degrees)) return NonFiniteText(degrees);
  // Example: 90 degrees * 3600 / 202.5 = 1600 mil.
  return FourDecimals(degrees * kSecondsPerDegree * kMilPerSecond);
}

std::string FormatSecondsText(double degrees) {
  if (!std::isfinite(degrees)) return NonFiniteText(degrees);
  // The largest count WholeSeconds gives for a finite angle has about 312 digits, so the sign and
  // every digit fit in kWholeSecondsTextRoom bytes.
  char buffer[kWholeSecondsTextRoom];
  return std::string(buffer, WriteWholeSecondsText(buffer, WholeSeconds(degrees), degrees < 0));
}

char* WriteWholeSecondsText(char* out, long double whole, bool negative) {
  char* const end = out + kWholeSecondsTextRoom;
  // A count of 0 gets no sign: -0.0001 degrees gives "0" here, where FormatDmsText gives
  // "-0.0000".
  if (negative && whole > 0) *out++ = '-';
  // Below 2^63 the count converts exactly to long long; above it, to_chars writes the long double
  // in fixed notation with no decimals.
  if (whole < kInt64Limit) return std::to_chars(out, end, static_cast<long long>(whole)).ptr;
  return std::to_chars(out, end, whole, std::chars_format::fixed, 0).ptr;
}

double ParseDmsText(std::string_view text) {
  std::string_view rest = text;
  // The sign is taken off before the parts are read, so "-0.3000" keeps it; the degree part "0"
  // alone would carry none.
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);
  const std::size_t point = rest.find('.');
  long double degrees = 0;
  // Without a point, the whole text is read as decimal degrees.
  if (point == std::string_view::npos) {
    degrees = StrToFloat(rest);
  } else {
    std::string digits(rest.substr(point + 1));
    // Short fractions are padded with zeros on the right, so "12.3" reads as 12 degrees 30 minutes
    // and "12.304" as 12 degrees 30 minutes 40 seconds.
    if (digits.size() < 4) digits.resize(4, '0');
    const std::string_view secondDigits = std::string_view(digits).substr(2);
    // Digits after the first two seconds digits are fractions of a second: "12.304512" gives
    // secondDigits "4512", divided by 10^2 to 45.12 s, so 12 + 30/60 + 45.12/3600 degrees.
    degrees = StrToInt(rest.substr(0, point)) +
              StrToInt(digits.substr(0, 2)) * kMinutesToDegrees +
              SecondsDigitsValue(secondDigits) / std::pow(10.0L, static_cast<int>(secondDigits.size()) - 2) *
                  kDegreesPerSecond;
  }
  return ToDouble(negative ? -degrees : degrees);
}

double ParseGonText(std::string_view text) {
  // Example: "100" gon * 3240 / 3600 = 90 degrees.
  return ToDouble(StrToFloat(text) * kSecondsPerGon * kDegreesPerSecond);
}

double ParseMilText(std::string_view text) {
  return ToDouble(StrToFloat(text) * kSecondsPerMil * kDegreesPerSecond);
}

double ParseSecondsText(std::string_view text) {
  return ToDouble(StrToFloat(text) * kDegreesPerSecond);
}

std::string FormatMetreText(double metres) {
  if (!std::isfinite(metres)) return NonFiniteText(metres);
  return FourDecimalsText(metres);
}

std::string FormatUsFootText(double metres) {
  if (!std::isfinite(metres)) return NonFiniteText(metres);
  return FourDecimals(metres * kUsFeetPerMetre);
}

std::string FormatIntlFootText(double metres) {
  if (!std::isfinite(metres)) return NonFiniteText(metres);
  return FourDecimals(metres * kIntlFeetPerMetre);
}

// Metre texts need no factor, so the parsed value is returned as it is.
double ParseMetreText(std::string_view text) { return StrToFloat(text); }

double ParseUsFootText(std::string_view text) {
  return ToDouble(StrToFloat(text) * kMetresPerUsFoot);
}

double ParseIntlFootText(std::string_view text) {
  return ToDouble(StrToFloat(text) * kMetresPerIntlFoot);
}

// Any code but 2, 3 or 4, the 0 from UnitCodeOfIndex included, is written as DMS.
std::string FormatAngle(double degrees, int angUnitCode) {
  switch (angUnitCode) {
    case auGon: return FormatGonText(degrees);
    case auMil: return FormatMilText(degrees);
    case auSeconds: return FormatSecondsText(degrees);
    default: return FormatDmsText(degrees);
  }
}

double ParseAngle(std::string_view text, int angUnitCode) {
  switch (angUnitCode) {
    case auGon: return ParseGonText(text);
    case auMil: return ParseMilText(text);
    case auSeconds: return ParseSecondsText(text);
    default: return ParseDmsText(text);
  }
}

// Any code but 2 or 3 is written in metres.
std::string FormatLength(double metres, int distUnitCode) {
  switch (distUnitCode) {
    case duUsFoot: return FormatUsFootText(metres);
    case duIntlFoot: return FormatIntlFootText(metres);
    default: return FormatMetreText(metres);
  }
}

double ParseLength(std::string_view text, int distUnitCode) {
  switch (distUnitCode) {
    case duUsFoot: return ParseUsFootText(text);
    case duIntlFoot: return ParseIntlFootText(text);
    default: return ParseMetreText(text);
  }
}

std::optional<double> TryParseLength(std::string_view text, int distUnitCode) {
  double value = 0.0;
  // A text that fails to parse returns before any factor is applied.
  if (!TryStrToFloat(text, value)) return std::nullopt;
  switch (distUnitCode) {
    case duUsFoot: return ToDouble(value * kMetresPerUsFoot);
    case duIntlFoot: return ToDouble(value * kMetresPerIntlFoot);
    default: return value;
  }
}

// Index 0 to 2 gives code 1 to 3, so item 0 is DMS or metres; -1 or 3 gives 0.
int UnitCodeOfIndex(int selectorIndex) { return selectorIndex >= 0 && selectorIndex <= 2 ? selectorIndex + 1 : 0; }

int CurrentAngUnit() { return UnitCodeOfIndex(CurrentSettings().AngleUnitIndex()); }

int CurrentDistUnit() { return UnitCodeOfIndex(CurrentSettings().DistUnitIndex()); }

// Not mapped through UnitCodeOfIndex: index 0 is coNez and 1 is coEnz as they stand.
int CurrentCoordOrder() { return CurrentSettings().CoordOrderIndex(); }

}  // namespace velmora
