#pragma once
// The one entry point through which stake-out stations are computed: it hands
// the element chain to its horizontal alignment (road/horizontal_alignment.h)
// and the grade breaks to its vertical profile (road/vertical_profile.h), and
// answers for a mileage and offset the centre-line point and the left and right
// side points with their elevations. Conventions in road/road_records.h.

#include <optional>
#include <vector>

#include "road/horizontal_alignment.h"
#include "road/plane_point.h"
#include "road/road_records.h"
#include "road/road_refusal.h"
#include "road/vertical_profile.h"
#include "toolkit/core/expected.h"

namespace velmora {

// One computed station. With offset 0 the side points and their elevations are
// 0. Where the profile gives no elevation, `elevationFound` is false and every
// elevation is 0.
struct StationPoint {
  PlanePoint centre;
  PlanePoint left;
  PlanePoint right;
  double elevation = 0.0;
  double leftElevation = 0.0;
  double rightElevation = 0.0;
  bool elevationFound = true;
};

inline constexpr double kSumOfLengthsReach = 1e-6;  // metres

class Alignment {
 public:
  Alignment() = default;

  // Empties the lists; every `Calculate` answers nothing until a chain is
  // handed over again.
  void Clear();

  // Keeps a copy of the chain and passes it on, each element with its own
  // start mileage; refused (kChainNotEvaluable) when the chain check fails or
  // the chain is empty, which an empty chain keeps from reaching the
  // evaluation.
  Expected<void, RoadRefusal> SetElements(std::vector<Element> elements);
  Expected<void, RoadRefusal> InitElements();

  // Keeps a copy of the grade breaks and passes them on; refused
  // (kProfileNotEvaluable) when the order check fails or the list is empty.
  // An empty list is kept all the same: every elevation is then 0.
  Expected<void, RoadRefusal> SetGradeBreaks(std::vector<GradeBreak> gradeBreaks);
  Expected<void, RoadRefusal> InitGradeBreaks();

  // How far before the first or after the last mileage of the chain a
  // station is still computed, on the end straight extended or else at the
  // end (HorizontalAlignment::PointNear). Unless set, kSumOfLengthsReach: a
  // mileage typed as the printed end misses a sum of lengths in binary by a
  // few units in the last place.
  void SetEndReach(double metres) { endReach_ = metres; }

  // One station at mileage m and offset w (a negative w counts as its
  // magnitude). Without grade breaks every elevation is 0 and counts as found.
  // A station within the end reach past an end of the chain takes the
  // elevation at its own mileage where the profile has one, else at that end.
  // Nothing for a mileage outside the chain, an element that cannot be
  // evaluated or a result that is not finite.
  std::optional<StationPoint> Calculate(double m, double w) const;

  const std::vector<Element>& Elements() const { return elements_; }
  const std::vector<GradeBreak>& GradeBreaks() const { return gradeBreaks_; }

 private:
  double endReach_ = kSumOfLengthsReach;
  std::vector<Element> elements_;
  std::vector<GradeBreak> gradeBreaks_;
  HorizontalAlignment horizontal_;  // the last chain handed over
  VerticalProfile vertical_;        // the last grade breaks handed over
};

}  // namespace velmora
