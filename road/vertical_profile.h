#pragma once
// The vertical profile: the grade breaks that give the stations their
// elevations. Records and conventions in road/road_records.h; grades are per
// mille.

#include <vector>

#include "road/road_records.h"
#include "road/road_refusal.h"

namespace velmora {

// False, with `refusal` naming the breaks by their mileages, when the vertical
// curves of two neighbouring breaks overlap, or a curve reaches before the
// first break or past the last one: the profile would jump there, or have no
// elevation. Curves that just meet pass.
bool CheckVerticalCurves(const std::vector<GradeBreak>& points, RoadRefusal& refusal);

// True when the list has at least two breaks in non-decreasing mileage order.
bool CheckGradeBreakOrder(const std::vector<GradeBreak>& points);

// The vertical curve at break Q: its radius, start mileage and elevation, end
// mileage and elevation.
void CalcVerticalCurve(const GradeBreak& Q, double& R, double& Ms, double& Hs, double& Me,
                       double& He);

// Elevation on a vertical curve at distance x from its start (fromStart, H0 the
// start elevation) or from its end (H0 the end elevation). ga and gb are the
// grades before and after the break as ratios (per mille times 0.001). Always
// true.
bool CalcVerticalCurveElevation(bool fromStart, double H0, double ga, double gb, double R, double x,
                                double& H);

class VerticalProfile {
 public:
  // Replaces the profile by a copy of `points`.
  void SetGradeBreaks(const std::vector<GradeBreak>& points);

  // The order check and CheckVerticalCurves on the profile.
  bool Check() const;

  // The design elevation at mileage m; the side points get the same
  // elevation. A mileage equal to a break's belongs to the segment before it.
  // False, with nothing written, outside the profile or on a segment that
  // needs a vertical curve on the first or last break.
  bool ElevationAt(double m, double& Z, double& leftZ, double& rightZ) const;

 private:
  std::vector<GradeBreak> Points;
  bool Ascending = true;  // as MileagesAscend answers for Points
};

}  // namespace velmora
