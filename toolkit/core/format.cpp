#include "toolkit/core/format.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace velmora {
namespace {

// The "C" locale made active on the calling thread for as long as it lives,
// so LC_NUMERIC of the process (Qt sets it from the environment) never reaches
// the formatted text.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
  }
  locale_t previous_;
};

// Most formatted pieces are short; they are written straight into `out` when
// they fit this much room, else formatted a second time at their full size.
constexpr std::size_t kFirstTryRoom = 256;

}  // namespace

void AppendVSprintf(std::string& out, const char* format, va_list args) {
  CLocaleScope cLocale;
  const std::size_t start = out.size();
  va_list retry;
  va_copy(retry, args);
  out.resize(start + kFirstTryRoom);
  int length = std::vsnprintf(out.data() + start, kFirstTryRoom + 1, format, args);
  if (length < 0) {
    out.resize(start);
  } else if (static_cast<std::size_t>(length) <= kFirstTryRoom) {
    out.resize(start + static_cast<std::size_t>(length));
  } else {
    out.resize(start + static_cast<std::size_t>(length));
    std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, retry);
  }
  va_end(retry);
}

void AppendSprintf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  AppendVSprintf(out, format, args);
  va_end(args);
}

std::string Sprintf(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  AppendVSprintf(out, format, args);
  va_end(args);
  return out;
}

}  // namespace velmora
