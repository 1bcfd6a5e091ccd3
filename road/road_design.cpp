#include "road/road_design.h"

#include <algorithm>
#include <utility>

#include "road/element_chain.h"
#include "road/plane_geometry.h"
#include "road/printed_precision.h"

namespace velmora {
namespace {

template <class Record>
void InsertInto(std::vector<Record>& list, std::size_t index, Record record) {
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(record));
}

template <class Record>
void EraseFrom(std::vector<Record>& list, std::size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// A clothoid cannot be longer than half the circle it leads into (with 0.1 m
// of slack); the radius is taken with its sign, as entered.
bool ClothoidsFit(const IntersectionPoint& point) {
  const double limit = kPi * point.Radius + 0.1;
  return !(point.EntryClothoidLength > limit || point.ExitClothoidLength > limit);
}

// A start value of the first element from the start block, only where the
// element has none; whether it took one.
Expected<bool, RoadRefusal> TakeStartValue(double& value, const StartValue& typed) {
  if (value != 0.0 || !typed.typed) return false;
  if (!typed.number) return Unexpected{Refusal(RefusalKind::kStartValueNotANumber)};
  value = *typed.number;
  return value != 0.0;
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

void RoadDesign::SetInputMode(RoadInputMode mode) {
  inputMode_ = mode;
  elementsChecked_ = false;
}

void RoadDesign::Insert(std::size_t index, IntersectionPoint point) {
  InsertInto(intersections_, index, std::move(point));
  elementsChecked_ = false;
}

void RoadDesign::Insert(std::size_t index, Element element) {
  InsertInto(elements_, index, std::move(element));
  elementsChecked_ = false;
}

void RoadDesign::Insert(std::size_t index, GradeBreak gradeBreak) {
  InsertInto(gradeBreaks_, index, gradeBreak);
  gradeBreaksChanged_ = true;
}

void RoadDesign::Insert(std::size_t index, Station station) { InsertInto(stations_, index, station); }

void RoadDesign::Erase(RoadTable table, std::size_t index) {
  switch (table) {
    case RoadTable::Intersections:
      EraseFrom(intersections_, index);
      elementsChecked_ = false;
      break;
    case RoadTable::Elements:
      EraseFrom(elements_, index);
      elementsChecked_ = false;
      break;
    case RoadTable::GradeBreaks:
      EraseFrom(gradeBreaks_, index);
      gradeBreaksChanged_ = true;
      break;
    case RoadTable::Stations:
      EraseFrom(stations_, index);
      break;
  }
}

void RoadDesign::SetIntersections(std::vector<IntersectionPoint> points) {
  intersections_ = std::move(points);
  elementsChecked_ = false;
}

void RoadDesign::SetElements(std::vector<Element> elements) {
  elements_ = std::move(elements);
  elementsChecked_ = false;
}

void RoadDesign::SetGradeBreaks(std::vector<GradeBreak> gradeBreaks) {
  gradeBreaks_ = std::move(gradeBreaks);
  gradeBreaksChanged_ = true;
}

void RoadDesign::SetStations(std::vector<Station> stations) { stations_ = std::move(stations); }

// The alignment keeps alignmentReady_: the next calculation loads it again
// before it computes anything.
void RoadDesign::Clear() {
  inputMode_ = rimNone;
  intersections_.clear();
  elements_.clear();
  gradeBreaks_.clear();
  stations_.clear();
  elementsChecked_ = false;
  gradeBreaksChanged_ = false;
  alignment_.Clear();
  asMisfit_.reset();
}

Expected<StationCounts, RoadRefusal> RoadDesign::Calculate(const RoadStart& start) {
  const bool answeringMisfit = std::exchange(answeringMisfit_, false);
  const Expected<void, RoadRefusal> loaded =
      inputMode_ == rimIntersections ? LoadFromIntersections(start.mileage) : LoadFromElements(start, answeringMisfit);
  if (!loaded) return Unexpected{loaded.error()};
  return ComputeStations(start.offset);
}

void RoadDesign::ComputeStartPointsFrom(int element) {
  if (element < 1) return;
  ForgetStartPoints(elements_, static_cast<std::size_t>(element - 1));
  answeringMisfit_ = true;
}

void RoadDesign::KeepEnteredStartPoints() {
  if (asMisfit_) elements_ = std::move(*asMisfit_);
  asMisfit_.reset();
}

std::optional<StationPoint> RoadDesign::StationAt(double mileage, double offset) const {
  if (!alignmentReady_) return std::nullopt;
  return alignment_.Calculate(mileage, offset);
}

Expected<void, RoadRefusal> RoadDesign::LoadFromIntersections(double startMileage) {
  if (intersections_.empty()) return Unexpected{Refusal(RefusalKind::kNoInput)};
  for (const IntersectionPoint& point : intersections_) {
    if (!ClothoidsFit(point)) return Unexpected{RoadRefusal{.Kind = RefusalKind::kClothoidTooLong, .FirstName = point.Name}};
  }
  alignmentReady_ = false;
  // A checked chain is reused only while it starts where the start block says.
  const bool startMoved = !elements_.empty() && elements_.front().StartMileage != startMileage;
  if (!elementsChecked_ || startMoved) {
    Expected<std::vector<Element>, RoadRefusal> chain = ConvertIntersectionsToPlanes(startMileage, intersections_);
    if (!chain) return Unexpected{chain.error()};
    elements_ = std::move(*chain);
  }
  // The route's end is rebuilt from rounded points: a station typed as the
  // printed end may lie just past it, on the end straight.
  alignment_.SetEndReach(kPrintedPrecision);
  if (Expected<void, RoadRefusal> handedOver = alignment_.SetElements(elements_); !handedOver) return handedOver;
  if (Expected<void, RoadRefusal> handedOver = HandOverGradeBreaks(); !handedOver) return handedOver;
  alignmentReady_ = true;
  elementsChecked_ = true;
  return {};
}

// The start block is what the user sees: every calculation starts the chain
// at its mileage, and a start value taken from it lays the chain out afresh.
// A refused chain or profile would leave the alignment of an earlier
// calculation in place: it stops as the intersection-point path does.
Expected<void, RoadRefusal> RoadDesign::LoadFromElements(const RoadStart& start, bool answeringMisfit) {
  if (elements_.empty()) return Unexpected{Refusal(RefusalKind::kNoInput)};
  SetChainStartMileage(elements_, start.mileage);
  Element& first = elements_.front();
  bool startTaken = false;
  for (auto [value, typed] : {std::pair{&first.North, &start.north}, {&first.East, &start.east},
                              {&first.Azimuth, &start.azimuth}}) {
    const Expected<bool, RoadRefusal> taken = TakeStartValue(*value, *typed);
    if (!taken) return Unexpected{taken.error()};
    startTaken = *taken || startTaken;
  }
  if (startTaken) elementsChecked_ = false;
  if (!elementsChecked_) {
    if (Expected<void, RoadRefusal> completed = CompleteChain(answeringMisfit); !completed) return completed;
  }
  elementsChecked_ = true;
  alignmentReady_ = false;
  alignment_.SetEndReach(kSumOfLengthsReach);
  if (Expected<void, RoadRefusal> handedOver = alignment_.SetElements(elements_); !handedOver) return handedOver;
  if (Expected<void, RoadRefusal> handedOver = HandOverGradeBreaks(); !handedOver) return handedOver;
  alignmentReady_ = true;
  return {};
}

// A start point that does not fit leaves the completed chain for the user to
// see; the list as the first such refusal left it stays aside until the user
// has answered.
Expected<void, RoadRefusal> RoadDesign::CompleteChain(bool answeringMisfit) {
  Expected<void, RoadRefusal> completed = CompleteElementChain(elements_);
  if (completed || completed.error().Kind != RefusalKind::kStartPointOff) {
    asMisfit_.reset();
  } else if (!answeringMisfit || !asMisfit_) {
    asMisfit_ = elements_;
  }
  return completed;
}

// The grade breaks go to the alignment when they changed since the last
// time; an emptied list is handed over too, so no deleted profile stays in
// use (the alignment refuses it as no profile, and every elevation is 0).
Expected<void, RoadRefusal> RoadDesign::HandOverGradeBreaks() {
  if (!gradeBreaksChanged_) return {};
  if (gradeBreaks_.empty()) {
    static_cast<void>(alignment_.SetGradeBreaks({}));
  } else if (!CheckGradeBreakOrder(gradeBreaks_)) {
    return Unexpected{Refusal(RefusalKind::kProfileNotEvaluable)};
  } else if (Expected<void, RoadRefusal> curves = CheckVerticalCurves(gradeBreaks_); !curves) {
    return curves;
  } else if (Expected<void, RoadRefusal> handedOver = alignment_.SetGradeBreaks(gradeBreaks_); !handedOver) {
    return handedOver;
  }
  gradeBreaksChanged_ = false;
  return {};
}

// A station that cannot be placed loses every result of an earlier
// calculation; one that the profile does not reach keeps its points without
// elevations.
StationCounts RoadDesign::ComputeStations(double offset) {
  StationCounts counts;
  for (Station& station : stations_) {
    const std::optional<StationPoint> point = StationAt(station.Mileage, offset);
    if (!point) {
      station = Station{station.Mileage};
      station.HasPosition = false;
      station.HasElevation = false;
      ++counts.withoutPosition;
      continue;
    }
    station = ToStation(station.Mileage, *point);
    if (!point->elevationFound) ++counts.withoutElevation;
  }
  return counts;
}

}  // namespace velmora
