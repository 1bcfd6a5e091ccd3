#include "road/windows/road_window.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "road/element_chain.h"
#include "road/plane_geometry.h"
#include "road/vertical_profile.h"
#include "road/windows/road_refusal_texts.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// A clothoid cannot be longer than half the circle it leads into (with 0.1 m
// of slack); the radius is taken with its sign, as entered.
bool ClothoidsFit(const IntersectionPoint& point) {
  const double limit = kPi * point.Radius + 0.1;
  return !(point.EntryClothoidLength > limit || point.ExitClothoidLength > limit);
}

// The start value of the first element from a start-block edit, only where
// the element has none.
void TakeStartValue(double& value, const TEdit& edit) {
  if (value == 0.0 && !edit.Text().empty()) value = StrToFloat(edit.Text());
}

// Hands the grade breaks to the axis when they changed since the last time;
// an emptied list is handed over too, so no deleted profile stays in use.
bool HandOverGradeBreaks(Alignment& axis, const std::vector<GradeBreak>& slopes,
                        bool& changed, std::string& refusal) {
  if (!changed) return true;
  if (slopes.empty()) {
    axis.SetGradeBreaks({});
  } else if (!CheckGradeBreakOrder(slopes)) {
    refusal = UiText(TextKey::slopes_refused);
    return false;
  } else if (RoadRefusal curves; !CheckVerticalCurves(slopes, curves)) {
    refusal = RefusalText(curves);
    return false;
  } else if (!axis.SetGradeBreaks(slopes)) {
    refusal = UiText(TextKey::slopes_refused);
    return false;
  }
  changed = false;
  return true;
}

}  // namespace

void RoadWindow::CalculateButtonClick() {
  const double startMileage = startMileageEdit.Text().empty() ? 0.0 : StrToFloat(startMileageEdit.Text());
  const double offset = Trim(offsetEdit.Text()).empty() ? 0.0 : StrToFloat(offsetEdit.Text());
  try {
    if (design.InputMode == rimIntersections) {
      if (!CalculateByIntersections(startMileage, offset)) return;
      ShowIntersections();
    } else if (!CalculateByElements(startMileage, offset)) {
      return;
    }
    ShowElements();
    ShowStations();
  } catch (const std::exception&) {
    ShowNotice(TextKey::wrong_format);
  }
}

bool RoadWindow::CalculateByIntersections(double startMileage, double offset) {
  if (design.Intersections.empty()) {
    ShowNotice(TextKey::data_empty);
    return false;
  }
  for (const IntersectionPoint& point : design.Intersections) {
    if (!ClothoidsFit(point)) {
      ShowNotice(TextKey::wrong_format);
      return false;
    }
  }
  std::string error;
  if (!BuildAxisFromIntersections(startMileage, design.Intersections, design.GradeBreaks, design.Superelevations, 1, design.Elements,
                                  error)) {
    Dialogs().ShowText(error);
    return false;
  }
  CalculateStations(offset);
  design.ElementsChecked = true;
  return true;
}

bool RoadWindow::CalculateByElements(double startMileage, double offset) {
  if (design.Elements.empty()) {
    ShowNotice(TextKey::data_empty);
    return false;
  }
  Element& first = design.Elements.front();
  // The chain's mileages follow from its first element, so the start mileage
  // of the start block reaches the stations only through it.
  if (first.StartMileage == 0.0) first.StartMileage = startMileage;
  TakeStartValue(first.North, startNorthEdit);
  TakeStartValue(first.East, startEastEdit);
  TakeStartValue(first.Azimuth, startAzimuthEdit);
  if (!design.ElementsChecked && !BuildElementChain()) return false;
  design.ElementsChecked = true;
  // A refused chain or profile would leave the axis of an earlier calculation
  // in place: stop as the intersection-point path does.
  design.AxisReady = false;
  if (!design.Axis.SetElements(startMileage, design.Elements)) {
    ShowNotice(TextKey::plane_refused);
    return false;
  }
  std::string refusal;
  if (!HandOverGradeBreaks(design.Axis, design.GradeBreaks, design.GradeBreaksChanged, refusal)) {
    Dialogs().ShowText(refusal);
    return false;
  }
  design.Axis.Superelevations = design.Superelevations;
  design.Axis.CalcMode = 1;
  design.AxisReady = true;
  CalculateStations(offset);
  return true;
}

// A start point that does not fit is told by its row, which the refilled grid
// shows, and the user may have it computed with every later one. After that
// only an earlier start point can misfit, so the questions end. Cancel leaves
// the list as the first refusal left it.
bool RoadWindow::BuildElementChain() {
  RoadRefusal refusal;
  if (!CompleteElementChain(design.Elements, refusal)) {
    ShowNotice(TextKey::wrong_format);
    return false;
  }
  std::vector<Element> asRefused;
  std::size_t misfit = 0;
  while (!CheckStartPoints(design.Elements, misfit, refusal)) {
    if (asRefused.empty()) asRefused = design.Elements;
    ShowElements();
    Dialogs().ShowText(RefusalText(refusal));
    const int row = static_cast<int>(misfit + 1);
    if (Dialogs().AskText(Sprintf(UiText(TextKey::compute_start_points).c_str(), row), UiText(TextKey::compute_start_points_title)) != AnswerConfirm) {
      design.Elements = std::move(asRefused);
      ShowElements();
      return false;
    }
    ForgetStartPoints(design.Elements, misfit);
    if (!CompleteElementChain(design.Elements, refusal)) {
      ShowNotice(TextKey::wrong_format);
      return false;
    }
  }
  return true;
}

bool RoadWindow::BuildAxisFromIntersections(double startMileage, std::vector<IntersectionPoint>& points,
                                                    const std::vector<GradeBreak>& slopes,
                                                    std::vector<Superelevation> superelevations, int calcMode,
                                                    std::vector<Element>& elements, std::string& error) {
  design.AxisReady = false;
  // A checked chain is reused only while it starts where the start block says.
  const bool startMoved = !elements.empty() && elements.front().StartMileage != startMileage;
  if ((!design.ElementsChecked || startMoved) && !points.empty()) {
    if (RoadRefusal refusal; !ConvertIntersectionsToPlanes(startMileage, points, elements, refusal)) {
      error = RefusalText(refusal);
      return false;
    }
  }
  if (elements.empty()) return false;
  if (!design.Axis.SetElements(startMileage, elements)) {
    error = UiText(TextKey::plane_refused);
    return false;
  }
  if (!HandOverGradeBreaks(design.Axis, slopes, design.GradeBreaksChanged, error)) return false;
  design.Axis.Superelevations = std::move(superelevations);
  design.Axis.CalcMode = calcMode;
  design.AxisReady = true;
  return true;
}

bool RoadWindow::CalculateStation(double mileage, double offset, double& N, double& E, double& Z,
                                       double& leftN, double& leftE, double& leftZ, double& rightN,
                                       double& rightE, double& rightZ, bool& elevationFound) {
  if (!design.AxisReady) return false;
  return design.Axis.Calculate(mileage, offset, N, E, Z, leftN, leftE, leftZ, rightN, rightE, rightZ,
                               elevationFound);
}

// A station that cannot be placed loses every result of an earlier
// calculation; one that the profile does not reach keeps its points without
// elevations. Each kind is told once, after the last station.
void RoadWindow::CalculateStations(double offset) {
  bool anyFailed = false;
  int withoutElevation = 0;
  for (Station& pile : design.Stations) {
    Station result{pile.Mileage};
    bool elevationFound = false;
    if (!CalculateStation(pile.Mileage, offset, result.North, result.East, result.Elevation, result.LeftNorth,
                       result.LeftEast, result.LeftElevation, result.RightNorth, result.RightEast,
                       result.RightElevation, elevationFound)) {
      result.HasPosition = false;
      result.HasElevation = false;
      anyFailed = true;
    } else if (!elevationFound) {
      result.Elevation = result.LeftElevation = result.RightElevation = 0.0;
      result.HasElevation = false;
      ++withoutElevation;
    }
    pile = result;
  }
  if (anyFailed) ShowNotice(TextKey::Data_OutLimit);
  if (withoutElevation > 0) Dialogs().ShowText(Sprintf(UiText(TextKey::no_elevation).c_str(), withoutElevation));
}

}  // namespace velmora
