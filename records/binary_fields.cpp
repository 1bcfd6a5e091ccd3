#include "records/binary_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "records/units.h"

namespace velmora {
namespace {

// Lengths below this are formatted from an exact integer count of
// ten-thousandths; larger ones (never a real survey length) by the library.
constexpr double kExactLengthLimit = 1e14;

static_assert(kMaxNumberText >= kWholeSecondsTextRoom, "an angle text is written in place");

// |metres| (below kExactLengthLimit) rounded to whole ten-thousandths, halves
// to even, as printf's "%.4f" rounds: the double is m * 2^-shift exactly with
// a 53-bit m and a shift of at least 6, and m * 10^4 (below 2^67) is shifted
// in 128-bit arithmetic with the remainder kept.
std::uint64_t TenThousandths(double metres) {
  const auto bits = std::bit_cast<std::uint64_t>(metres);
  const int biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biasedExponent != 0) mantissa |= std::uint64_t{1} << 52;
  const int shift = 1075 - std::max(biasedExponent, 1);
  // Below half of one ten-thousandth.
  if (shift >= 100) return 0;
  const unsigned __int128 one = 1;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 10000u;
  auto whole = static_cast<std::uint64_t>(scaled >> shift);
  const unsigned __int128 rest = scaled & ((one << shift) - 1);
  const unsigned __int128 half = one << (shift - 1);
  if (rest > half || (rest == half && whole % 2 == 1)) ++whole;
  return whole;
}

char* WriteText(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// CR and LF become blanks and, in a name or code, "," becomes ";" (no trail
// byte of a double-byte character is below 0x40, so no rule cuts one).
constexpr std::array<char, 256> SpanBytes(bool isField) {
  std::array<char, 256> bytes{};
  for (int byte = 0; byte < 256; ++byte) bytes[byte] = static_cast<char>(byte);
  bytes['\r'] = ' ';
  bytes['\n'] = ' ';
  if (isField) bytes[','] = ';';
  return bytes;
}
constexpr std::array<char, 256> kFieldBytes = SpanBytes(true);
constexpr std::array<char, 256> kNoteBytes = SpanBytes(false);

// The text up to the span's first zero byte, each byte through `bytes`.
char* WriteSpanText(char* out, std::string_view span, const std::array<char, 256>& bytes) {
  const void* zero = std::memchr(span.data(), '\0', span.size());
  if (zero) span = span.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - span.data()));
  for (const char c : span) *out++ = bytes[static_cast<unsigned char>(c)];
  return out;
}

template <typename Writer, typename... Args>
std::string TextOf(Writer write, std::size_t room, Args... args) {
  std::string text(room, '\0');
  text.resize(static_cast<std::size_t>(write(text.data(), args...) - text.data()));
  return text;
}

}  // namespace

char* WriteBinaryAngleText(char* out, double seconds) {
  if (std::isnan(seconds)) return WriteText(out, "NAN");
  if (std::isinf(seconds)) return WriteText(out, seconds < 0 ? "-INF" : "INF");
  // Whole seconds, halves away from zero, as the job text rounds them.
  return WriteWholeSecondsText(out, std::round(std::fabs(seconds)), seconds < 0);
}

char* WriteBinaryLengthText(char* out, double metres) {
  if (!(std::fabs(metres) < kExactLengthLimit)) {
    return std::to_chars(out, out + kMaxNumberText, metres, std::chars_format::fixed, 4).ptr;
  }
  const std::uint64_t count = TenThousandths(metres);
  if (std::signbit(metres)) *out++ = '-';
  out = std::to_chars(out, out + kMaxNumberText, count / 10000).ptr;
  *out++ = '.';
  std::uint64_t decimals = count % 10000;
  for (int i = 3; i >= 0; --i, decimals /= 10) out[i] = static_cast<char>('0' + decimals % 10);
  return out + 4;
}

char* WriteBinaryCodeText(char* out, std::string_view span) { return WriteSpanText(out, span, kFieldBytes); }

char* WriteBinaryNoteText(char* out, std::string_view span) { return WriteSpanText(out, span, kNoteBytes); }

char* WriteBinaryNameText(char* out, std::string_view span, std::string_view emptyName) {
  char* end = WriteBinaryCodeText(out, span);
  return end == out ? WriteText(out, emptyName) : end;
}

std::string BinaryAngleText(double seconds) { return TextOf(WriteBinaryAngleText, kMaxNumberText, seconds); }

std::string BinaryLengthText(double metres) { return TextOf(WriteBinaryLengthText, kMaxNumberText, metres); }

std::string BinaryNameText(std::string_view span, std::string_view emptyName) {
  return TextOf(WriteBinaryNameText, std::max(span.size(), emptyName.size()), span, emptyName);
}

std::string BinaryCodeText(std::string_view span) { return TextOf(WriteBinaryCodeText, span.size(), span); }

std::optional<double> AzimuthOf(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return std::nullopt;
  double degrees = std::atan2(x2 - x1, y2 - y1) * 180.0 / std::numbers::pi;
  if (degrees < 0) degrees += 360.0;
  return degrees;
}

}  // namespace velmora
