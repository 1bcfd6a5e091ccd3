#include "road/windows/road_refusal_texts.h"

#include "road/printed_precision.h"
#include "road/windows/road_messages.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"

namespace velmora {
namespace {

constexpr RoadMessage kTooFewPoints{"交点数量不能少于3个", nullptr};
constexpr RoadMessage kPointsTooClose{"两交点之间距离偏小,请检查是否输入有误", nullptr};
// Point names: the two legs have the same azimuth, not a valid intersection point.
constexpr RoadMessage kLegsInLine{"%s→%s与%s→%s的方位角一致,并非合法的交点!", nullptr};
// Point name.
constexpr RoadMessage kDeflectionTooSmall{
    "%s的偏角过小,缓和曲线无法设置,请检查半径和缓和曲线长度!", nullptr};
// Point name.
constexpr RoadMessage kDeflectionHalfTurn{"%s的偏角不能大于或等于180度!", nullptr};
// Point names.
constexpr RoadMessage kTangentsOverlap{
    "%s与%s之间的切线长度之和大于两交点之间的距离,曲线重叠!", nullptr};
constexpr RoadMessage kTooFewElements{"线元数量不能少于5个", nullptr};
constexpr RoadMessage kBadFirstElement{"不能以缓和曲线或圆开始", nullptr};
// Element index; the same in every language.
constexpr const char* kWrongElementType = "Data Type is wrong at %d";
// Element row, the gap in metres as text, the largest gap taken in metres.
constexpr RoadMessage kStartPointOff{
    "第%d个线元的起点与前一线元的终点相距%s米,超过%.3f米!",
    "The start point of element %d is %s m from the end of the element before it, more than "
    "%.3f m!"};
// Mileages as text.
constexpr RoadMessage kCurvesOverlap{"里程%s与%s处的竖曲线重叠!",
                                     "The vertical curves at mileages %s and %s overlap!"};
// A mileage as text.
constexpr RoadMessage kCurvePastTheEnds{
    "里程%s处的竖曲线超出了首末变坡点!",
    "The vertical curve at mileage %s reaches past the first or last grade break!"};

// The gap to the millimetre, as the report prints; to a tenth of a millimetre
// where that would read as the tolerance it exceeds.
std::string GapText(double gap) {
  const std::string text = Sprintf("%.3f", gap);
  return text == Sprintf("%.3f", kPrintedPrecision) ? Sprintf("%.4f", gap) : text;
}

}  // namespace

std::string RefusalText(const RoadRefusal& refusal) {
  switch (refusal.Kind) {
    case RefusalKind::kNone:
      return {};
    case RefusalKind::kTooFewPoints:
      return RoadMessageFormat(kTooFewPoints);
    case RefusalKind::kPointsTooClose:
      return RoadMessageFormat(kPointsTooClose);
    case RefusalKind::kLegsInLine:
      return Sprintf(RoadMessageFormat(kLegsInLine), refusal.FirstName.c_str(),
                     refusal.SecondName.c_str(), refusal.SecondName.c_str(),
                     refusal.ThirdName.c_str());
    case RefusalKind::kDeflectionTooSmall:
      return Sprintf(RoadMessageFormat(kDeflectionTooSmall), refusal.FirstName.c_str());
    case RefusalKind::kDeflectionHalfTurn:
      return Sprintf(RoadMessageFormat(kDeflectionHalfTurn), refusal.FirstName.c_str());
    case RefusalKind::kTangentsOverlap:
      return Sprintf(RoadMessageFormat(kTangentsOverlap), refusal.FirstName.c_str(),
                     refusal.SecondName.c_str());
    case RefusalKind::kTooFewElements:
      return RoadMessageFormat(kTooFewElements);
    case RefusalKind::kBadFirstElement:
      return RoadMessageFormat(kBadFirstElement);
    case RefusalKind::kWrongElementType:
      return Sprintf(kWrongElementType, refusal.Element);
    case RefusalKind::kStartPointOff:
      return Sprintf(RoadMessageFormat(kStartPointOff), refusal.Element,
                     GapText(refusal.Gap).c_str(), kPrintedPrecision);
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
