#include "road/windows/road_window_texts.h"

#include <QString>

#include "settings/language_index.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

struct TextPair {
  const char* chinese;  // UTF-8 here; handed out in code page 936
  const char* english;
};

QString Pick(const TextPair& pair) { return QString::fromUtf8(LanguageIndex == 0 ? pair.chinese : pair.english); }

constexpr TextPair kNegativeValue{"数据不能为负数，请重新输入！", "Negative value. Please enter 0 or more!"};
constexpr TextPair kCommaInName{"名称中不能含有逗号！", "The name must not contain a comma!"};
constexpr TextPair kNoElevation{"%1个桩号超出纵断面范围，无法计算高程！",
                                "%1 stations lie outside the profile and have no elevation!"};

}  // namespace

std::string RoadText_negative_value() { return FromDisplay(Pick(kNegativeValue)); }

std::string RoadText_comma_in_name() { return FromDisplay(Pick(kCommaInName)); }

std::string RoadText_no_elevation(int count) { return FromDisplay(Pick(kNoElevation).arg(count)); }

}  // namespace velmora
