#include "road/windows/road_window.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "road/element_chain.h"
#include "road/plane_geometry.h"
#include "road/printed_precision.h"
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
// the element has none; true when it took one.
bool TakeStartValue(double& value, const TEdit& edit) {
  if (value != 0.0 || edit.Text().empty()) return false;
  value = StrToFloat(edit.Text());
  return value != 0.0;
}

// Hands the grade breaks to the axis when they changed since the last time;
// an emptied list is handed over too, so no deleted profile stays in use.
bool HandOverGradeBreaks(Alignment& axis, const std::vector<GradeBreak>& gradeBreaks,
                        bool& changed, std::string& refusal) {
  if (!changed) return true;
  if (gradeBreaks.empty()) {
    axis.SetGradeBreaks({});
  } else if (!CheckGradeBreakOrder(gradeBreaks)) {
    refusal = UiText(TextKey::slopes_refused);
    return false;
  } else if (RoadRefusal curves; !CheckVerticalCurves(gradeBreaks, curves)) {
    refusal = RefusalText(curves);
    return false;
  } else if (!axis.SetGradeBreaks(gradeBreaks)) {
    refusal = UiText(TextKey::slopes_refused);
    return false;
  }
  changed = false;
  return true;
}

// The record the station grid shows and the table file saves.
Station ToStation(double mileage, const StationPoint& point) {
  Station station{mileage};
  station.North = point.centre.north;
  station.East = point.centre.east;
  station.Elevation = point.elevation;
  station.LeftNorth = point.left.north;
  station.LeftEast = point.left.east;
  station.LeftElevation = point.leftElevation;
  station.RightNorth = point.right.north;
  station.RightEast = point.right.east;
  station.RightElevation = point.rightElevation;
  station.HasElevation = point.elevationFound;
  return station;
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
  if (!BuildAxisFromIntersections(startMileage, error)) {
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
  // The start block is what the user sees: every calculation starts the
  // chain at its mileage, and a start value taken from it lays the chain out
  // afresh.
  SetChainStartMileage(design.Elements, startMileage);
  Element& first = design.Elements.front();
  bool startTaken = TakeStartValue(first.North, startNorthEdit);
  startTaken = TakeStartValue(first.East, startEastEdit) || startTaken;
  startTaken = TakeStartValue(first.Azimuth, startAzimuthEdit) || startTaken;
  if (startTaken) design.ElementsChecked = false;
  if (!design.ElementsChecked && !BuildElementChain()) return false;
  design.ElementsChecked = true;
  // A refused chain or profile would leave the axis of an earlier calculation
  // in place: stop as the intersection-point path does.
  design.AxisReady = false;
  design.Axis.SetEndReach(kSumOfLengthsReach);
  if (!design.Axis.SetElements(startMileage, design.Elements)) {
    ShowNotice(TextKey::plane_refused);
    return false;
  }
  std::string refusal;
  if (!HandOverGradeBreaks(design.Axis, design.GradeBreaks, design.GradeBreaksChanged, refusal)) {
    Dialogs().ShowText(refusal);
    return false;
  }
  design.Axis.SetSuperelevations(design.Superelevations);
  design.AxisReady = true;
  CalculateStations(offset);
  return true;
}

// A chain that makes no groups is told by the row at fault, which the grid
// selects. A start point that does not fit is told by its row, which the
// refilled grid selects, and the user may have it computed with every later
// one. After that only an earlier start point can misfit, so the questions
// end. Cancel leaves the list as the first refusal left it.
bool RoadWindow::BuildElementChain() {
  RoadRefusal refusal;
  std::vector<Element> asRefused;
  while (!CompleteElementChain(design.Elements, refusal)) {
    if (refusal.Kind != RefusalKind::kStartPointOff) {
      SelectElementRow(refusal.Element);
      Dialogs().ShowText(RefusalText(refusal));
      return false;
    }
    if (asRefused.empty()) asRefused = design.Elements;
    ShowElements();
    SelectElementRow(refusal.Element);
    Dialogs().ShowText(RefusalText(refusal));
    const std::string question = Sprintf(UiText(TextKey::compute_start_points).c_str(), refusal.Element);
    if (Dialogs().AskText(question, UiText(TextKey::compute_start_points_title)) != AnswerConfirm) {
      design.Elements = std::move(asRefused);
      ShowElements();
      SelectElementRow(refusal.Element);
      return false;
    }
    ForgetStartPoints(design.Elements, static_cast<std::size_t>(refusal.Element - 1));
  }
  return true;
}

bool RoadWindow::BuildAxisFromIntersections(double startMileage, std::string& error) {
  std::vector<IntersectionPoint>& points = design.Intersections;
  std::vector<Element>& elements = design.Elements;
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
  // The route's end is rebuilt from rounded points: a station typed as the
  // printed end may lie just past it, on the end straight.
  design.Axis.SetEndReach(kPrintedPrecision);
  if (!design.Axis.SetElements(startMileage, elements)) {
    error = UiText(TextKey::plane_refused);
    return false;
  }
  if (!HandOverGradeBreaks(design.Axis, design.GradeBreaks, design.GradeBreaksChanged, error)) {
    return false;
  }
  design.Axis.SetSuperelevations(design.Superelevations);
  design.AxisReady = true;
  return true;
}

std::optional<StationPoint> RoadWindow::CalculateStation(double mileage, double offset) const {
  if (!design.AxisReady) return std::nullopt;
  return design.Axis.Calculate(mileage, offset);
}

// A station that cannot be placed loses every result of an earlier
// calculation; one that the profile does not reach keeps its points without
// elevations. Each kind is told once, after the last station.
void RoadWindow::CalculateStations(double offset) {
  bool anyFailed = false;
  int withoutElevation = 0;
  for (Station& station : design.Stations) {
    const std::optional<StationPoint> point = CalculateStation(station.Mileage, offset);
    if (!point) {
      station = Station{station.Mileage};
      station.HasPosition = false;
      station.HasElevation = false;
      anyFailed = true;
      continue;
    }
    station = ToStation(station.Mileage, *point);
    if (!point->elevationFound) ++withoutElevation;
  }
  if (anyFailed) ShowNotice(TextKey::Data_OutLimit);
  if (withoutElevation > 0) Dialogs().ShowText(Sprintf(UiText(TextKey::no_elevation).c_str(), withoutElevation));
}

}  // namespace velmora
