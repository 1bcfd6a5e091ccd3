#include "road/windows/road_grid_headers.h"

#include "settings/lang_accessors.h"

namespace velmora {

Cells IntersectionHeaders() {
  return {Lang_JD_CODE(),
          Lang_strgrid_N(),
          Lang_strgrid_E(),
          Lang_Mileage(),
          Lang_Radius(),
          Lang_ClothoidLength() + "1",
          Lang_ClothoidLength() + "2",
          Lang_Direction(),
          Lang_DeflectionAngle(),
          Lang_TangentLength() + "1",
          Lang_TangentLength() + "2",
          Lang_CurveLength(),
          Lang_ExternalLength(),
          Lang_strgrid_ZH(),
          Lang_strgrid_HY(),
          Lang_strgrid_YH(),
          Lang_strgrid_HZ()};
}

Cells ElementHeaders() {
  return {Lang_LineType(),
          Lang_strgrid_Start() + Lang_Radius(),
          Lang_strgrid_End() + Lang_Radius(),
          Lang_strgrid_Length(),
          Lang_Direction(),
          Lang_strgrid_N(),
          Lang_strgrid_E(),
          Lang_Mileage(),
          Lang_AzimuthAngle()};
}

Cells GradeBreakHeaders() {
  return {Lang_Mileage(), Lang_Height(), Lang_Slope_i() + "1", Lang_Slope_i() + "2", Lang_Radius()};
}

Cells StationHeaders() {
  return {Lang_Mileage(),
          Lang_MiddlePile() + Lang_strgrid_N(),
          Lang_MiddlePile() + Lang_strgrid_E(),
          Lang_MiddlePile() + Lang_strgrid_Z(),
          Lang_LeftPile() + Lang_strgrid_N(),
          Lang_LeftPile() + Lang_strgrid_E(),
          Lang_LeftPile() + Lang_strgrid_Z(),
          Lang_RightPile() + Lang_strgrid_N(),
          Lang_RightPile() + Lang_strgrid_E(),
          Lang_RightPile() + Lang_strgrid_Z()};
}

}  // namespace velmora
