#include "records/binary_fields.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "toolkit/core/format.h"

namespace velmora {

std::string BinaryAngleText(double seconds) {
  if (std::isnan(seconds)) return "nan";
  if (std::isinf(seconds)) return seconds > 0 ? "inf" : "-inf";
  // Adding the half in extended precision keeps it exact; the integer part
  // toward zero then rounds like the job text's seconds.
  const long double shifted = static_cast<long double>(seconds) + 0.5L;
  if (std::fabs(shifted) < 0x1p62L) return Sprintf("%lld", static_cast<long long>(shifted));
  // A double this large is a whole number already.
  return Sprintf("%.0f", seconds);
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
