#include "road/windows/road_refusal_texts.h"

#include "road/road_messages.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"

namespace velmora {
namespace {

// Mileages as text.
constexpr RoadMessage kCurvesOverlap{"里程%s与%s处的竖曲线重叠!",
                                     "The vertical curves at mileages %s and %s overlap!"};
// A mileage as text.
constexpr RoadMessage kCurvePastTheEnds{
    "里程%s处的竖曲线超出了首末变坡点!",
    "The vertical curve at mileage %s reaches past the first or last grade break!"};

}  // namespace

std::string RefusalText(const RoadRefusal& refusal) {
  switch (refusal.Kind) {
    case RefusalKind::kNone:
      return {};
    case RefusalKind::kCurvesOverlap:
      return Sprintf(RoadMessageFormat(kCurvesOverlap), FloatToStr(refusal.FirstMileage).c_str(),
                     FloatToStr(refusal.SecondMileage).c_str());
    case RefusalKind::kCurvePastTheEnds:
      return Sprintf(RoadMessageFormat(kCurvePastTheEnds),
                     FloatToStr(refusal.FirstMileage).c_str());
  }
  return {};
}

}  // namespace velmora
