#pragma once
// The external distance of a curve with clothoids of unequal length: the
// nearest distance from the intersection point to the curve. Axes, azimuths
// and the sign of the radius as in road/road_records.h.

#include "road/plane_geometry.h"

namespace velmora {

// One curve between two straights, given by its three main points with the
// azimuths there: the entry clothoid from ZH to HY, the arc of signed radius R
// to YH, the exit clothoid to HZ.
struct CurveGroup {
  DirectedPoint zh;
  DirectedPoint hy;
  DirectedPoint yh;
  double R = 0.0;
  double Ls1 = 0.0;
  double Lc = 0.0;
  double Ls2 = 0.0;
};

// The nearest distance from `point` to the curve. Method: the curve sampled at
// kSamples points, then a golden-section search between the neighbours of the
// nearest sample; the distance at a minimum is flat, so it comes out to the
// rounding level. Range: a point on the outer side of a curve that turns by
// less than half a turn, where the distance has one minimum along the curve.
double NearestDistanceToCurve(const CurveGroup& curve, PlanePoint point);

}  // namespace velmora
