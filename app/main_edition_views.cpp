// The columns of the grid views only one edition has: points with extra
// values and the road tables.

#include "app/main_form.h"
#include "app/main_grid_rows.h"
#include "app/main_texts.h"

namespace velmora {

void TForm1::SetEditionColumns(int mode, const std::string& first, const std::string& second) {
  if (!edition_.hasRoadAndExtraPointViews) return;
  switch (mode) {
    case dmCoords3:
      SetColumns(StrGrid,
                 {MainText(strgrid_num), MainText(strgrid_ptno), first, second, MainText(strgrid_Z),
                  MainText(strgrid_DH), MainText(strgrid_DO), MainText(strgrid_DV), MainText(strgrid_code)},
                 {50, 85, 85, 85, 85, 85, 85, 85, 60});
      break;
    case dmPhiRows:
      SetColumns(StrGrid,
                 {"#1", MainText(JD_CODE), MainText(strgrid_N), MainText(strgrid_E), MainText(Mileage),
                  MainText(Radius), MainText(ClothoidLength) + "1", MainText(ClothoidLength) + "2"},
                 {50, 80, 110, 110, 110, 80, 80, 80});
      break;
    case dmSecRows:
      SetColumns(StrGrid,
                 {"#1", MainText(LineType), MainText(strgrid_Start) + MainText(Radius),
                  MainText(strgrid_End) + MainText(Radius), MainText(strgrid_Length), MainText(Direction),
                  MainText(strgrid_N), MainText(strgrid_E), MainText(Mileage), MainText(AzimuthAngle)},
                 {50, 50, 80, 80, 100, 50, 110, 110, 110, 110});
      break;
    case dmPviRows:
      SetColumns(StrGrid,
                 {"#1", MainText(Mileage), MainText(Height), MainText(Slope_i) + "1", MainText(Slope_i) + "2",
                  MainText(Radius)},
                 {50, 120, 120, 120, 120, 100});
      break;
    case dmStations:
      SetColumns(StrGrid, {"#1", MainText(Mileage)}, {50, 120});
      break;
    default:
      break;
  }
}

}  // namespace velmora
