/*
 * Keeps the element chain and grade breaks, hands them to the horizontal alignment and the
 * vertical profile, and joins their answers into one station. Calculate asks the horizontal
 * alignment for the three points within the end reach, then the profile for one elevation that all
 * three points share.
 */
#include "road/alignment.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

// Clamps m into [first, last] at any distance: m = 1005 with last 1000 gives 1000.
double OntoTheEnds(double m, double first, double last) { return std::min(std::max(m, first), last); }

}  // namespace

void Alignment::Clear() {
  elements_.clear();
  gradeBreaks_.clear();
}

Expected<void, RoadRefusal> Alignment::SetElements(std::vector<Element> elements) {
  elements_ = std::move(elements);
  return InitElements();
}

Expected<void, RoadRefusal> Alignment::InitElements() {
  // The empty chain is refused before the horizontal alignment sees it.
  if (elements_.empty()) return Unexpected{Refusal(RefusalKind::kChainNotEvaluable)};
  horizontal_.SetElements(elements_);
  if (!horizontal_.Check()) return Unexpected{Refusal(RefusalKind::kChainNotEvaluable)};
  return {};
}

Expected<void, RoadRefusal> Alignment::SetGradeBreaks(std::vector<GradeBreak> gradeBreaks) {
  gradeBreaks_ = std::move(gradeBreaks);
  return InitGradeBreaks();
}

Expected<void, RoadRefusal> Alignment::InitGradeBreaks() {
  if (gradeBreaks_.empty()) return Unexpected{Refusal(RefusalKind::kProfileNotEvaluable)};
  vertical_.SetGradeBreaks(gradeBreaks_);
  if (!vertical_.Check()) return Unexpected{Refusal(RefusalKind::kProfileNotEvaluable)};
  return {};
}

std::optional<StationPoint> Alignment::Calculate(double m, double w) const {
  // Fewer than two elements, as after Clear, give nothing.
  if (elements_.size() < 2) return std::nullopt;
  const std::optional<AlignmentPoint> point = horizontal_.PointNear(m, w, endReach_);
  if (!point) return std::nullopt;
  StationPoint station{point->centre, point->left, point->right};
  if (!gradeBreaks_.empty()) {
    std::optional<double> elevation = vertical_.ElevationAt(m);
    if (!elevation) {
      // Past the profile's coverage, the elevation is taken at the chain end that m lies beyond.
      // With a chain from 0 to 1000, m = 1000.0000004 is looked up at 1000. If clamping leaves m
      // unchanged, m is inside the chain and no elevation is found.
      const double end = OntoTheEnds(m, elements_.front().StartMileage, elements_.back().StartMileage);
      if (end != m) elevation = vertical_.ElevationAt(end);
    }
    // A missing elevation still gives a station; only a computed one that is not finite refuses
    // it.
    if (elevation && !std::isfinite(*elevation)) return std::nullopt;
    station.elevationFound = elevation.has_value();
    station.elevation = elevation.value_or(0.0);
    // The side elevations copy the centre's; no cross slope is applied here.
    station.leftElevation = station.rightElevation = station.elevation;
  }
  // Applied after the profile, so it overrides found elevations too.
  if (w == 0.0) station.leftElevation = station.rightElevation = 0.0;
  return station;
}

}  // namespace velmora
