#include "road/windows/road_refusal_texts.h"

#include "road/printed_precision.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

// Element index; the same in every language.
constexpr const char* kWrongElementType = "Data Type is wrong at %d";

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
      return UiText(TextKey::too_few_points);
    case RefusalKind::kPointsTooClose:
      return UiText(TextKey::points_too_close);
    case RefusalKind::kLegsInLine:
      return Sprintf(UiText(TextKey::legs_in_line).c_str(), refusal.FirstName.c_str(),
                     refusal.SecondName.c_str(), refusal.SecondName.c_str(),
                     refusal.ThirdName.c_str());
    case RefusalKind::kDeflectionTooSmall:
      return Sprintf(UiText(TextKey::deflection_too_small).c_str(), refusal.FirstName.c_str());
    case RefusalKind::kDeflectionHalfTurn:
      return Sprintf(UiText(TextKey::deflection_half_turn).c_str(), refusal.FirstName.c_str());
    case RefusalKind::kTangentsOverlap:
      return Sprintf(UiText(TextKey::tangents_overlap).c_str(), refusal.FirstName.c_str(),
                     refusal.SecondName.c_str());
    case RefusalKind::kTooFewElements:
      return UiText(TextKey::too_few_elements);
    case RefusalKind::kBadFirstElement:
      return UiText(TextKey::bad_first_element);
    case RefusalKind::kWrongElementType:
      return Sprintf(kWrongElementType, refusal.Element);
    case RefusalKind::kStartPointOff:
      return Sprintf(UiText(TextKey::start_point_off).c_str(), refusal.Element,
                     GapText(refusal.Gap).c_str(), kPrintedPrecision);
    case RefusalKind::kCurvesOverlap:
      return Sprintf(UiText(TextKey::curves_overlap).c_str(), FloatToStr(refusal.FirstMileage).c_str(),
                     FloatToStr(refusal.SecondMileage).c_str());
    case RefusalKind::kCurvePastTheEnds:
      return Sprintf(UiText(TextKey::curve_past_the_ends).c_str(),
                     FloatToStr(refusal.FirstMileage).c_str());
  }
  return {};
}

}  // namespace velmora
