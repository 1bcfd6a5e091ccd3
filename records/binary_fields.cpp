#include "records/binary_fields.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "toolkit/core/format.h"

namespace velmora {

void AppendBinaryAngleText(std::string& out, double seconds) {
  if (std::isnan(seconds)) {
    out += "NAN";
    return;
  }
  if (std::isinf(seconds)) {
    out += seconds < 0 ? "-INF" : "INF";
    return;
  }
  // The half is added in extended precision, where it is exact.
  const long double whole = std::trunc(std::fabs(static_cast<long double>(seconds)) + 0.5L);
  const char* sign = seconds < 0 && whole > 0 ? "-" : "";
  if (whole < 0x1p63L) {
    AppendSprintf(out, "%s%lld", sign, static_cast<long long>(whole));
  } else {
    AppendSprintf(out, "%s%.0Lf", sign, whole);
  }
}

void AppendBinaryLengthText(std::string& out, double metres) { AppendSprintf(out, "%.4f", metres); }

namespace {

// The text up to the span's first zero byte, with CR and LF made blanks and,
// in a name or code, "," made ";" (no trail byte of a double-byte character
// is below 0x40, so neither rule cuts one).
void AppendSpanText(std::string& out, std::string_view span, bool isField) {
  const void* zero = std::memchr(span.data(), '\0', span.size());
  if (zero) span = span.substr(0, static_cast<const char*>(zero) - span.data());
  const std::size_t start = out.size();
  out += span;
  for (auto c = out.begin() + static_cast<std::ptrdiff_t>(start); c != out.end(); ++c) {
    if (*c == '\r' || *c == '\n') {
      *c = ' ';
    } else if (*c == ',' && isField) {
      *c = ';';
    }
  }
}

}  // namespace

void AppendBinaryCodeText(std::string& out, std::string_view span) { AppendSpanText(out, span, true); }

void AppendBinaryNoteText(std::string& out, std::string_view span) { AppendSpanText(out, span, false); }

void AppendBinaryNameText(std::string& out, std::string_view span, std::string_view emptyName) {
  const std::size_t start = out.size();
  AppendBinaryCodeText(out, span);
  if (out.size() == start) out += emptyName;
}

std::string BinaryAngleText(double seconds) {
  std::string text;
  AppendBinaryAngleText(text, seconds);
  return text;
}

std::string BinaryLengthText(double metres) {
  std::string text;
  AppendBinaryLengthText(text, metres);
  return text;
}

std::string BinaryNameText(std::string_view span, std::string_view emptyName) {
  std::string text;
  AppendBinaryNameText(text, span, emptyName);
  return text;
}

std::string BinaryCodeText(std::string_view span) {
  std::string text;
  AppendBinaryCodeText(text, span);
  return text;
}

int AzimuthOf(double x1, double y1, double x2, double y2, double& azimuth) {
  if (x1 == x2 && y1 == y2) return -1;
  double degrees = std::atan2(x2 - x1, y2 - y1) * 180.0 / std::numbers::pi;
  if (degrees < 0) degrees += 360.0;
  azimuth = degrees;
  return 0;
}

}  // namespace velmora
