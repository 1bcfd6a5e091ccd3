#include "road/windows/road_window.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "road/plane_geometry.h"
#include "road/road_messages.h"
#include "road/vertical_profile.h"
#include "road/windows/road_window_texts.h"
#include "settings/lang_accessors.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/text.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// A clothoid cannot be longer than half the circle it leads into (with 0.1 m
// of slack); the radius is taken with its sign, as entered.
bool ClothoidsFit(const IntersectionPointInfo& point) {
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
bool HandOverLongSlopes(DesignAxisCalculate& axis, const std::vector<LongSlopesInfo>& slopes,
                        bool& changed, std::string& refusal) {
  if (!changed) return true;
  if (slopes.empty()) {
    axis.SetLongSlopesInfo({});
  } else if (!CheckLongSlopesOrder(slopes)) {
    refusal = RoadMessageFormat(road_message::kSlopesRefused);
    return false;
  } else if (!CheckVerticalCurves(slopes, refusal)) {
    return false;
  } else if (!axis.SetLongSlopesInfo(slopes)) {
    refusal = RoadMessageFormat(road_message::kSlopesRefused);
    return false;
  }
  changed = false;
  return true;
}

}  // namespace

void TFormRoadCalculate::BtnCalculateClick() {
  const double startMileage = Edit1.Text().empty() ? 0.0 : StrToFloat(Edit1.Text());
  const double offset = Trim(Edit5.Text()).empty() ? 0.0 : StrToFloat(Edit5.Text());
  try {
    if (InputMode == rimIntersections) {
      if (!CalculateByIntersections(startMileage, offset)) return;
      ShowIntersections();
    } else if (!CalculateByElements(startMileage, offset)) {
      return;
    }
    ShowMainPiles();
    ShowPiles();
  } catch (const std::exception&) {
    LangShow_wrong_format();
  }
}

bool TFormRoadCalculate::CalculateByIntersections(double startMileage, double offset) {
  if (Intersections.empty()) {
    ShowText(Lang_data_empty());
    return false;
  }
  for (const IntersectionPointInfo& point : Intersections) {
    if (!ClothoidsFit(point)) {
      LangShow_wrong_format();
      return false;
    }
  }
  std::string error;
  if (!BuildAxisFromIntersections(startMileage, Intersections, LongSlopes, Superelevations, 1, MainPileList,
                                  error)) {
    ShowText(error);
    return false;
  }
  CalculatePiles(offset);
  MainPilesChecked = true;
  return true;
}

bool TFormRoadCalculate::CalculateByElements(double startMileage, double offset) {
  if (MainPileList.empty()) {
    ShowText(Lang_data_empty());
    return false;
  }
  PlaneInfo& first = MainPileList.front();
  // The chain's mileages follow from its first element, so the start mileage
  // of the start block reaches the stations only through it.
  if (first.StartMileage == 0.0) first.StartMileage = startMileage;
  TakeStartValue(first.North, Edit2);
  TakeStartValue(first.East, Edit3);
  TakeStartValue(first.Azimuth, Edit4);
  if (!MainPilesChecked && !BuildElementChain()) return false;
  MainPilesChecked = true;
  // A refused chain or profile would leave the axis of an earlier calculation
  // in place: stop as the intersection-point path does.
  AxisReady = false;
  if (!DesignAxis->SetPlaneInfo(startMileage, MainPileList)) {
    ShowText(RoadMessageFormat(road_message::kPlaneRefused));
    return false;
  }
  std::string refusal;
  if (!HandOverLongSlopes(*DesignAxis, LongSlopes, LongSlopesChanged, refusal)) {
    ShowText(refusal);
    return false;
  }
  DesignAxis->Superelevations = Superelevations;
  DesignAxis->CalcMode = 1;
  AxisReady = true;
  CalculatePiles(offset);
  return true;
}

// A start point that does not fit is told by its row, which the refilled grid
// shows, and the user may have it computed with every later one. After that
// only an earlier start point can misfit, so the questions end. Cancel leaves
// the list as the first refusal left it.
bool TFormRoadCalculate::BuildElementChain() {
  std::string error;
  if (!BuildMainPiles(error)) {
    LangShow_wrong_format();
    return false;
  }
  std::vector<PlaneInfo> asRefused;
  std::size_t misfit = 0;
  while (!CheckStartPoints(MainPileList, misfit, error)) {
    if (asRefused.empty()) asRefused = MainPileList;
    ShowMainPiles();
    ShowText(error);
    const int row = static_cast<int>(misfit + 1);
    if (AskText(RoadText_compute_start_points(row), RoadText_compute_start_points_title()) != AnswerConfirm) {
      MainPileList = std::move(asRefused);
      ShowMainPiles();
      return false;
    }
    ForgetStartPoints(MainPileList, misfit);
    if (!BuildMainPiles(error)) {
      LangShow_wrong_format();
      return false;
    }
  }
  return true;
}

bool TFormRoadCalculate::BuildAxisFromIntersections(double startMileage, std::vector<IntersectionPointInfo>& points,
                                                    const std::vector<LongSlopesInfo>& slopes,
                                                    std::vector<SuperelevationInfo> superelevations, int calcMode,
                                                    std::vector<PlaneInfo>& elements, std::string& error) {
  AxisReady = false;
  // A checked chain is reused only while it starts where the start block says.
  const bool startMoved = !elements.empty() && elements.front().StartMileage != startMileage;
  if ((!MainPilesChecked || startMoved) && !points.empty()) {
    if (!ConvertIntersectionsToPlanes(startMileage, points, elements, error)) return false;
  }
  if (elements.empty()) return false;
  if (!DesignAxis->SetPlaneInfo(startMileage, elements)) {
    error = RoadMessageFormat(road_message::kPlaneRefused);
    return false;
  }
  if (!HandOverLongSlopes(*DesignAxis, slopes, LongSlopesChanged, error)) return false;
  DesignAxis->Superelevations = std::move(superelevations);
  DesignAxis->CalcMode = calcMode;
  AxisReady = true;
  return true;
}

bool TFormRoadCalculate::CalculatePile(double mileage, double offset, double& N, double& E, double& Z,
                                       double& leftN, double& leftE, double& leftZ, double& rightN,
                                       double& rightE, double& rightZ, bool& elevationFound) {
  if (!AxisReady) return false;
  return DesignAxis->Calculate(mileage, offset, N, E, Z, leftN, leftE, leftZ, rightN, rightE, rightZ,
                               elevationFound);
}

// A station that cannot be placed loses every result of an earlier
// calculation; one that the profile does not reach keeps its points without
// elevations. Each kind is told once, after the last station.
void TFormRoadCalculate::CalculatePiles(double offset) {
  bool anyFailed = false;
  int withoutElevation = 0;
  for (Pile& pile : Piles) {
    Pile result{pile.Mileage};
    bool elevationFound = false;
    if (!CalculatePile(pile.Mileage, offset, result.North, result.East, result.Elevation, result.LeftNorth,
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
  if (anyFailed) ShowText(Lang_Data_OutLimit());
  if (withoutElevation > 0) ShowText(RoadText_no_elevation(withoutElevation));
}

}  // namespace velmora
