#include "road/alignment.h"

#include <cmath>
#include <utility>

namespace velmora {
namespace {

// A station typed as the first or last mileage that a report prints can miss
// the chain's own end, a sum of lengths in binary, by a few units in the last
// place; it is that end.
constexpr double kEndAllowance = 1e-6;

double OntoTheEnds(double m, double first, double last) {
  if (m < first && first - m <= kEndAllowance) return first;
  if (m > last && m - last <= kEndAllowance) return last;
  return m;
}

}  // namespace

void Alignment::Clear() {
  superelevations_.clear();
  elements_.clear();
  gradeBreaks_.clear();
}

bool Alignment::SetElements(double startMileage, std::vector<Element> elements) {
  elements_ = std::move(elements);
  return InitElements(startMileage);
}

bool Alignment::InitElements(double /*startMileage*/) {
  calcMode_ = 1;
  if (elements_.empty()) return false;
  horizontal_.SetElements(elements_);
  return horizontal_.Check();
}

bool Alignment::SetGradeBreaks(std::vector<GradeBreak> gradeBreaks) {
  gradeBreaks_ = std::move(gradeBreaks);
  return InitGradeBreaks();
}

bool Alignment::InitGradeBreaks() {
  if (gradeBreaks_.empty()) return false;
  vertical_.SetGradeBreaks(gradeBreaks_);
  return vertical_.Check();
}

void Alignment::SetSuperelevations(std::vector<Superelevation> superelevations) {
  superelevations_ = std::move(superelevations);
}

std::optional<StationPoint> Alignment::Calculate(double m, double w) const {
  if (elements_.size() < 2) return std::nullopt;
  m = OntoTheEnds(m, elements_.front().StartMileage, elements_.back().StartMileage);
  if (!(elements_.front().StartMileage <= m && m <= elements_.back().StartMileage)) return std::nullopt;

  const std::optional<AlignmentPoint> point = horizontal_.PointAt(m, w);
  if (!point) return std::nullopt;
  StationPoint station{point->centre, point->left, point->right};
  if (!gradeBreaks_.empty()) {
    const std::optional<double> elevation = vertical_.ElevationAt(m);
    if (elevation && !std::isfinite(*elevation)) return std::nullopt;
    station.elevationFound = elevation.has_value();
    station.elevation = elevation.value_or(0.0);
    station.leftElevation = station.rightElevation = station.elevation;
  }
  if (w == 0.0) station.leftElevation = station.rightElevation = 0.0;
  return station;
}

}  // namespace velmora
