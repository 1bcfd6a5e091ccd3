// The columns of the grid views only one edition has: points with extra
// values and the road tables.

#include "app/main_grid_rows.h"
#include "app/main_window.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

void MainWindow::SetEditionColumns(int mode, const std::string& first, const std::string& second) {
  // An edition without these views leaves the grid's columns as they are.
  if (!edition_.hasRoadAndExtraPointViews) return;
  switch (mode) {
    case dmCoords3:
      // The header list and the width list line up one to one; here there are nine each, and the
      // caller supplies the third and fourth headers.
      SetColumns(dataGrid,
                 {UiText(TextKey::strgrid_num), UiText(TextKey::strgrid_ptno), first, second, UiText(TextKey::strgrid_Z),
                  UiText(TextKey::strgrid_DH), UiText(TextKey::strgrid_DO), UiText(TextKey::strgrid_DV), UiText(TextKey::strgrid_code)},
                 {50, 85, 85, 85, 85, 85, 85, 85, 60});
      break;
    case dmPhiRows:
      // Eight headers and eight widths; the two clothoid-length columns share a label and differ
      // only by the appended 1 and 2.
      SetColumns(dataGrid,
                 {"#1", UiText(TextKey::JD_CODE), UiText(TextKey::strgrid_N), UiText(TextKey::strgrid_E), UiText(TextKey::Mileage),
                  UiText(TextKey::Radius), UiText(TextKey::ClothoidLength) + "1", UiText(TextKey::ClothoidLength) + "2"},
                 {50, 80, 110, 110, 110, 80, 80, 80});
      break;
    case dmSecRows:
      // Start and end radius headers are built by joining two texts; ten headers match ten widths.
      SetColumns(dataGrid,
                 {"#1", UiText(TextKey::LineType), UiText(TextKey::strgrid_Start) + UiText(TextKey::Radius),
                  UiText(TextKey::strgrid_End) + UiText(TextKey::Radius), UiText(TextKey::strgrid_Length), UiText(TextKey::Direction),
                  UiText(TextKey::strgrid_N), UiText(TextKey::strgrid_E), UiText(TextKey::Mileage), UiText(TextKey::AzimuthAngle)},
                 {50, 50, 80, 80, 100, 50, 110, 110, 110, 110});
      break;
    case dmPviRows:
      // The two slope columns are told apart by a 1 or 2 suffix, as in the curve table.
      SetColumns(dataGrid,
                 {"#1", UiText(TextKey::Mileage), UiText(TextKey::Height), UiText(TextKey::Slope_i) + "1", UiText(TextKey::Slope_i) + "2",
                  UiText(TextKey::Radius)},
                 {50, 120, 120, 120, 120, 100});
      break;
    case dmStations:
      // The station view has only a row number and a mileage.
      SetColumns(dataGrid, {"#1", UiText(TextKey::Mileage)}, {50, 120});
      break;
    // Modes shared by both editions get their columns elsewhere.
    default:
      break;
  }
}

}  // namespace velmora
