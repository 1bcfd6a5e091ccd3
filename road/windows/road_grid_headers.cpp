/*
 * Builds the header rows of the road grids from the current language's texts. Each call looks
 * every text up again, so a language change shows at the next call.
 */
#include "road/windows/road_grid_headers.h"

#include "toolkit/core/ui_texts.h"

namespace velmora {

Cells IntersectionHeaders() {
  // Seventeen columns: first the seven fields of the intersection dialog in its row order. Then
  // come direction, deflection, the two tangent lengths, curve and external length, and four point
  // columns.
  return {UiText(TextKey::JD_CODE),
          UiText(TextKey::strgrid_N),
          UiText(TextKey::strgrid_E),
          UiText(TextKey::Mileage),
          UiText(TextKey::Radius),
          UiText(TextKey::ClothoidLength) + "1",
          UiText(TextKey::ClothoidLength) + "2",
          UiText(TextKey::Direction),
          UiText(TextKey::DeflectionAngle),
          UiText(TextKey::TangentLength) + "1",
          UiText(TextKey::TangentLength) + "2",
          UiText(TextKey::CurveLength),
          UiText(TextKey::ExternalLength),
          UiText(TextKey::strgrid_ZH),
          UiText(TextKey::strgrid_HY),
          UiText(TextKey::strgrid_YH),
          UiText(TextKey::strgrid_HZ)};
}

Cells ElementHeaders() {
  // Nine columns: the element dialog's seven fields in its row order, then mileage and azimuth.
  return {UiText(TextKey::LineType),
          UiText(TextKey::strgrid_Start) + UiText(TextKey::Radius),
          UiText(TextKey::strgrid_End) + UiText(TextKey::Radius),
          UiText(TextKey::strgrid_Length),
          UiText(TextKey::Direction),
          UiText(TextKey::strgrid_N),
          UiText(TextKey::strgrid_E),
          UiText(TextKey::Mileage),
          UiText(TextKey::AzimuthAngle)};
}

Cells GradeBreakHeaders() {
  // Radius comes last here, while the grade break dialog puts it third.
  return {UiText(TextKey::Mileage), UiText(TextKey::Height), UiText(TextKey::Slope_i) + "1", UiText(TextKey::Slope_i) + "2", UiText(TextKey::Radius)};
}

Cells StationHeaders() {
  // Ten columns: the mileage, then north, east and Z for the middle, left and right piles in turn.
  return {UiText(TextKey::Mileage),
          UiText(TextKey::MiddlePile) + UiText(TextKey::strgrid_N),
          UiText(TextKey::MiddlePile) + UiText(TextKey::strgrid_E),
          UiText(TextKey::MiddlePile) + UiText(TextKey::strgrid_Z),
          UiText(TextKey::LeftPile) + UiText(TextKey::strgrid_N),
          UiText(TextKey::LeftPile) + UiText(TextKey::strgrid_E),
          UiText(TextKey::LeftPile) + UiText(TextKey::strgrid_Z),
          UiText(TextKey::RightPile) + UiText(TextKey::strgrid_N),
          UiText(TextKey::RightPile) + UiText(TextKey::strgrid_E),
          UiText(TextKey::RightPile) + UiText(TextKey::strgrid_Z)};
}

}  // namespace velmora
