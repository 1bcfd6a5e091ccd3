#include "toolkit/core/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "toolkit/core/text.h"

namespace velmora {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }


std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// The parts of a decimal number as the grammar of StrToFloat admits it.
struct DecimalParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  long long exponent = 0;  // saturated far beyond the range of double
};

bool ParseDecimal(std::string_view text, DecimalParts& parts) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) parts.negative = text[pos++] == '-';
  std::size_t end = SkipDigits(text, pos);
  parts.integerDigits = text.substr(pos, end - pos);
  pos = end;
  if (pos < text.size() && text[pos] == '.') {
    end = SkipDigits(text, ++pos);
    parts.fractionDigits = text.substr(pos, end - pos);
    pos = end;
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    end = SkipDigits(text, pos);
    if (end == pos) return false;
    for (; pos < end; ++pos) parts.exponent = std::min(parts.exponent * 10 + (text[pos] - '0'), 1'000'000'000LL);
    if (negativeExponent) parts.exponent = -parts.exponent;
  }
  return pos == text.size();
}

// Decimal order of magnitude of a non-zero number: 1 for 1..9.99, 0 for
// 0.1..0.999, and so on; 0 when every digit is zero.
long long DecimalOrder(const DecimalParts& parts) {
  std::size_t first = parts.integerDigits.find_first_not_of('0');
  if (first != std::string_view::npos) {
    return static_cast<long long>(parts.integerDigits.size() - first) + parts.exponent;
  }
  first = parts.fractionDigits.find_first_not_of('0');
  if (first != std::string_view::npos) return parts.exponent - static_cast<long long>(first);
  return 0;
}

// The exact powers of ten of a double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of the usual short number (at most 2^53 as a whole of its
// digits, and at most 22 places to shift) by one multiplication or division
// of two exact doubles, which IEEE arithmetic rounds correctly: the same
// double that a full conversion gives. False for any other number.
bool ExactShortDecimal(const DecimalParts& parts, double& value) {
  constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
  std::uint64_t mantissa = 0;
  for (std::string_view digits : {parts.integerDigits, parts.fractionDigits}) {
    for (char c : digits) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (mantissa > kExactMantissa) return false;
    }
  }
  const long long shift = parts.exponent - static_cast<long long>(parts.fractionDigits.size());
  if (shift < -22 || shift > 22) return false;
  const double whole = static_cast<double>(mantissa);
  value = shift < 0 ? whole / kExactPowersOfTen[-shift] : whole * kExactPowersOfTen[shift];
  if (parts.negative) value = -value;
  return true;
}

// The usual field read first: an optional sign and at most 15 digits with an
// optional ".", nothing else. Such digits make an exact double, and one
// division by an exact power of ten rounds correctly, so the value is the one
// ExactShortDecimal gives; any other text answers false and takes the full
// way.
bool PlainShortDecimal(std::string_view text, double& value) {
  constexpr std::ptrdiff_t kMaxDigits = 15;
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  std::uint64_t mantissa = 0;
  const auto readDigits = [&] {
    const char* const first = p;
    for (unsigned digit; p != end && (digit = static_cast<unsigned>(*p - '0')) < 10; ++p) mantissa = mantissa * 10 + digit;
    return p - first;
  };
  const std::ptrdiff_t integerDigits = readDigits();
  std::ptrdiff_t fractionDigits = 0;
  if (p != end && *p == '.') {
    ++p;
    fractionDigits = readDigits();
  }
  const std::ptrdiff_t digits = integerDigits + fractionDigits;
  if (p != end || digits == 0 || digits > kMaxDigits) return false;
  value = static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits];
  if (negative) value = -value;
  return true;
}

EConvertError NotAFloat(std::string_view text) {
  return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError NotAnInteger(std::string_view text) {
  return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// The 15 significant digits of `value` (trailing zeros removed) and the
// decimal exponent of the first one.
void SignificantDigits(double value, std::string& digits, int& exponent) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t e = text.find('e');
  digits.assign(1, text[0]);
  digits.append(text.substr(2, e - 2));
  digits.erase(digits.find_last_not_of('0') + 1);
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
}

// FormatFixed4 without a full conversion: below 2^40 ten-thousandths, the
// product by 10^4 is off by less than 2^-13, so unless its fraction lies
// within 2^-10 of one half it rounds as the exact value does.
bool ShortFixed4(double value, char* buffer, std::size_t& size) {
  constexpr double kScale = 10000.0;
  constexpr double kLimit = 1099511627776.0;  // 2^40
  constexpr double kMargin = 1.0 / 1024.0;
  const double scaled = std::fabs(value) * kScale;
  if (!(scaled < kLimit)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= kMargin) return false;
  const auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char* p = buffer;
  if (std::signbit(value)) *p++ = '-';
  p = std::to_chars(p, buffer + 24, units / 10000).ptr;
  *p++ = '.';
  for (std::uint64_t decimals = units % 10000, divisor = 1000; divisor > 0; divisor /= 10)
    *p++ = static_cast<char>('0' + decimals / divisor % 10);
  size = static_cast<std::size_t>(p - buffer);
  return true;
}

}  // namespace

std::string FormatFixed4(double value) {
  char buffer[400];
  std::size_t size = 0;
  if (!ShortFixed4(value, buffer, size))
    size = static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4).ptr - buffer);
  return std::string(buffer, size);
}

bool TryStrToFloat(std::string_view text, double& value) {
  if (PlainShortDecimal(text, value)) return true;
  const std::string_view trimmed = TrimView(text);
  DecimalParts parts;
  if (!ParseDecimal(trimmed, parts)) return false;
  if (ExactShortDecimal(parts, value)) return true;
  const char* begin = trimmed.data() + (trimmed[0] == '+' ? 1 : 0);
  const char* end = trimmed.data() + trimmed.size();
  auto [ptr, error] = std::from_chars(begin, end, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (DecimalOrder(parts) > 0) return false;
    value = parts.negative ? -0.0 : 0.0;
    return true;
  }
  return error == std::errc() && ptr == end;
}

double StrToFloat(std::string_view text) {
  double value = 0.0;
  if (!TryStrToFloat(text, value)) throw NotAFloat(text);
  return value;
}

bool TryStrToInt(std::string_view text, int& value) {
  const std::string_view trimmed = TrimView(text);
  std::size_t start = !trimmed.empty() && (trimmed[0] == '+' || trimmed[0] == '-') ? 1 : 0;
  if (start == trimmed.size() || SkipDigits(trimmed, start) != trimmed.size()) return false;
  const char* begin = trimmed.data() + (trimmed[0] == '+' ? 1 : 0);
  const char* end = trimmed.data() + trimmed.size();
  auto [ptr, error] = std::from_chars(begin, end, value);
  return error == std::errc() && ptr == end;
}

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw NotAnInteger(text);
  return value;
}

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";
  // Fifteen digits of a value this close to the largest double round up past
  // it, and that text would not read back: such a value is written as the
  // largest fifteen-digit number below it.
  constexpr double kLargestWritten = 1.79769313486231e308;
  if (std::fabs(value) > kLargestWritten) value = std::copysign(kLargestWritten, value);

  std::string digits;
  int exponent = 0;
  SignificantDigits(value, digits, exponent);
  std::string result = value < 0 ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    result += digits[0];
    if (digits.size() > 1) result.append(".").append(digits, 1);
    result += exponent < 0 ? "E-" : "E";
    result += std::to_string(std::abs(exponent));
  } else if (exponent < 0) {
    result.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  } else {
    std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerLength) {
      result.append(digits).append(integerLength - digits.size(), '0');
    } else {
      result.append(digits, 0, integerLength).append(".").append(digits, integerLength);
    }
  }
  return result;
}

}  // namespace velmora
