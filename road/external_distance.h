#pragma once
// The external distance of a curve with clothoids of unequal length: the
// nearest distance from the intersection point to the curve. Axes, azimuths
// and the sign of the radius as in road/road_records.h.

namespace velmora {

// One curve between two straights, given by its three main points with the
// azimuths there: the entry clothoid from ZH to HY, the arc of signed radius R
// to YH, the exit clothoid to HZ.
struct CurveGroup {
  double zhN = 0.0, zhE = 0.0, zhAzimuth = 0.0;
  double hyN = 0.0, hyE = 0.0, hyAzimuth = 0.0;
  double yhN = 0.0, yhE = 0.0, yhAzimuth = 0.0;
  double R = 0.0;
  double Ls1 = 0.0;
  double Lc = 0.0;
  double Ls2 = 0.0;
};

// The nearest distance from (N, E) to the curve. Method: the curve sampled at
// kSamples points, then a golden-section search between the neighbours of the
// nearest sample; the distance at a minimum is flat, so it comes out to the
// rounding level. Range: a point on the outer side of a curve that turns by
// less than half a turn, where the distance has one minimum along the curve.
double NearestDistanceToCurve(const CurveGroup& curve, double N, double E);

}  // namespace velmora
