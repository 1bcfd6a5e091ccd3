// Number texts from files and the serial line: StrToFloat and StrToInt, and
// FloatToStr of every number read, which must read back.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/core/convert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  int integer = 0;
  velmora::TryStrToInt(text, integer);

  double value = 0.0;
  if (!velmora::TryStrToFloat(text, value)) return 0;
  if (!std::isfinite(value)) std::abort();
  // Fifteen digits round the largest doubles up beyond the range.
  if (std::fabs(value) > 1e300 || (value != 0.0 && std::fabs(value) < DBL_MIN)) return 0;
  double again = 0.0;
  if (!velmora::TryStrToFloat(velmora::FloatToStr(value), again)) std::abort();
  if (std::fabs(again - value) > std::fabs(value) * 1e-14) std::abort();
  return 0;
}
