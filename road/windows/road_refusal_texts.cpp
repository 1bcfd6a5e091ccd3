/*
 * Words each road refusal kind through the translation table. Where a kind carries detail, its
 * names, row, mileages or gap fill the key's printf format. Kinds without detail, such as kNoInput
 * or kTooFewPoints, map to a key alone, and several kinds share one plain message.
 */
#include "road/windows/road_refusal_texts.h"

#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

// The gap to the millimetre, as the report prints; to a tenth of a millimetre
// where that would read as the tolerance it exceeds.
std::string GapText(double gap, double tolerance) {
  // Example with tolerance 0.010: a gap of 0.0104 rounds to "0.010", the tolerance's own text, so
  // it prints as "0.0104"; a gap of 0.0126 prints as "0.013".
  const std::string text = Sprintf("%.3f", gap);
  return text == Sprintf("%.3f", tolerance) ? Sprintf("%.4f", gap) : text;
}

// The key's format takes the element row as its one integer.
std::string RowText(TextKey key, int row) { return Sprintf(UiText(key).c_str(), row); }

}  // namespace

std::string RefusalText(const RoadRefusal& refusal) {
  switch (refusal.Kind) {
    case RefusalKind::kNone:
      return {};
    case RefusalKind::kNoInput:
      return UiText(TextKey::data_empty);
    // Both kinds share the wrong-format text and carry no detail.
    case RefusalKind::kClothoidTooLong:
    case RefusalKind::kStartValueNotANumber:
      return UiText(TextKey::wrong_format);
    case RefusalKind::kChainNotEvaluable:
      return UiText(TextKey::plane_refused);
    case RefusalKind::kProfileNotEvaluable:
      return UiText(TextKey::slopes_refused);
    case RefusalKind::kTooFewPoints:
      return UiText(TextKey::too_few_points);
    case RefusalKind::kPointsTooClose:
      return UiText(TextKey::points_too_close);
    case RefusalKind::kLegsInLine:
      // The second name fills two of the format's four places.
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
    case RefusalKind::kTwoStraights:
      return RowText(TextKey::two_straights, refusal.Element);
    case RefusalKind::kArcAfterArc:
      return RowText(TextKey::arc_after_arc, refusal.Element);
    case RefusalKind::kClothoidWithoutArc:
      return RowText(TextKey::clothoid_without_arc, refusal.Element);
    case RefusalKind::kClothoidBetweenArcs:
      return RowText(TextKey::clothoid_between_arcs, refusal.Element);
    case RefusalKind::kStartPointOff:
      // The row, then the gap as text from GapText, then the tolerance as a double.
      return Sprintf(UiText(TextKey::start_point_off).c_str(), refusal.Element,
                     GapText(refusal.Gap, refusal.Tolerance).c_str(), refusal.Tolerance);
    case RefusalKind::kCurvesOverlap:
      // The two breaks are named by their mileages, as text from FloatToStr.
      return Sprintf(UiText(TextKey::curves_overlap).c_str(), FloatToStr(refusal.FirstMileage).c_str(),
                     FloatToStr(refusal.SecondMileage).c_str());
    case RefusalKind::kCurvePastTheEnds:
      return Sprintf(UiText(TextKey::curve_past_the_ends).c_str(),
                     FloatToStr(refusal.FirstMileage).c_str());
  }
  // Reached only for a Kind value outside the listed cases.
  return {};
}

}  // namespace velmora
