#include "records/binary_fields.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "toolkit/core/format.h"

namespace velmora {

std::string BinaryAngleText(double seconds) {
  if (std::isnan(seconds)) return "NAN";
  if (std::isinf(seconds)) return seconds < 0 ? "-INF" : "INF";
  // The half is added in extended precision, where it is exact.
  const long double whole = std::trunc(std::fabs(static_cast<long double>(seconds)) + 0.5L);
  const char* sign = seconds < 0 && whole > 0 ? "-" : "";
  if (whole < 0x1p63L) return Sprintf("%s%lld", sign, static_cast<long long>(whole));
  return Sprintf("%s%.0Lf", sign, whole);
}

std::string BinaryLengthText(double metres) { return Sprintf("%.4f", metres); }

std::string BinaryCodeText(std::string_view span) {
  const void* zero = std::memchr(span.data(), '\0', span.size());
  if (zero) span = span.substr(0, static_cast<const char*>(zero) - span.data());
  std::string text(span);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

std::string BinaryNameText(std::string_view span, std::string_view emptyName) {
  std::string text = BinaryCodeText(span);
  if (text.empty()) text = emptyName;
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
