#pragma once
// The vertical profile: the grade breaks that give the stations their
// elevations. Records and conventions in road/road_records.h; grades are per
// mille.

#include <optional>
#include <vector>

#include "road/road_records.h"
#include "road/road_refusal.h"
#include "toolkit/core/expected.h"

namespace velmora {

// Refused, naming the breaks by their mileages, when the vertical
// curves of two neighbouring breaks overlap, or a curve reaches before the
// first break or past the last one: the profile would jump there, or have no
// elevation. Curves that touch in the design pass as printed: grades to
// 0.001 % make two tangents overlap by up to 0.00001 times the sum of their
// radii, and a curve reach past an end by 0.00001 times its radius; the
// profile then hands over in the middle of the overlap.
Expected<void, RoadRefusal> CheckVerticalCurves(const std::vector<GradeBreak>& points);

// True when the list has at least two breaks in non-decreasing mileage order.
bool CheckGradeBreakOrder(const std::vector<GradeBreak>& points);

// The vertical curve at a grade break: its radius, start mileage and
// elevation, end mileage and elevation.
struct VerticalCurve {
  double R = 0.0;
  double Ms = 0.0;
  double Hs = 0.0;
  double Me = 0.0;
  double He = 0.0;
};
VerticalCurve CalcVerticalCurve(const GradeBreak& Q);

// Elevation on a vertical curve at distance x from its start (fromStart, H0 the
// start elevation) or from its end (H0 the end elevation). ga and gb are the
// grades before and after the break as ratios (per mille times 0.001).
double CalcVerticalCurveElevation(bool fromStart, double H0, double ga, double gb, double R,
                                  double x);

class VerticalProfile {
 public:
  // Replaces the profile by a copy of `points`.
  void SetGradeBreaks(const std::vector<GradeBreak>& points);

  // The order check and CheckVerticalCurves on the profile.
  bool Check() const;

  // The design elevation at mileage m, the same across the road. A mileage
  // equal to a break's belongs to the segment before it. Where two curves
  // overlap, each serves up to the middle of the overlap. Nothing outside the
  // profile or on a segment that needs a vertical curve on the first or last
  // break.
  std::optional<double> ElevationAt(double m) const;

 private:
  std::vector<GradeBreak> Points;
  bool Ascending = true;  // as MileagesAscend answers for Points
};

}  // namespace velmora
