#pragma once
// Plane-geometry helpers of the road designer.
//
// The plane axes are north N and east E (road/plane_point.h). An azimuth is
// measured from north, clockwise (east is pi/2); a full-circle azimuth lies in
// [0, 2*pi).

#include "road/plane_point.h"

namespace velmora {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// A point on a line of travel and the azimuth of travel there.
struct DirectedPoint {
  PlanePoint point;
  double azimuth = 0.0;
};

// Where a point lies seen from an origin whose forward axis points along an
// azimuth: `across` is positive to the right of that axis.
struct LocalOffset {
  double across = 0.0;
  double along = 0.0;
};

// The points at offset w to the left and to the right of a centre-line point,
// seen in its direction of travel.
struct SidePoints {
  PlanePoint left;
  PlanePoint right;
};

// A point of an alignment element: the centre-line point, its azimuth and the
// side points at an offset w; with w = 0 the side points are (0, 0).
struct ElementPoint {
  PlanePoint centre;
  double azimuth = 0.0;
  PlanePoint left;
  PlanePoint right;
};

double CalcDistance(PlanePoint a, PlanePoint b);

// Azimuth from a to b in [0, 2*pi); coincident points give 0.
double CalcAzimuth(PlanePoint from, PlanePoint to);

// The point at `distance` along `azimuth` from `from`; a negative distance goes
// the opposite way.
PlanePoint CalcPolarPoint(PlanePoint from, double azimuth, double distance);

// The same direction in [0, 2*pi). A value that is not finite comes back
// unchanged.
double NormalizeAzimuth(double angle);

// The turn a - b from direction b to direction a across the shorter side, in
// [-pi, pi]; positive turns right.
double CalcTurnAngle(double a, double b);

// `point` in the frame with origin `origin` whose forward axis points along
// `azimuth`.
LocalOffset ToLocalFrame(PlanePoint point, double azimuth, PlanePoint origin);

// The point at `offset` in that frame: the inverse of ToLocalFrame.
PlanePoint FromLocalFrame(LocalOffset offset, double azimuth, PlanePoint origin);

// The side points at offset w of `centre` whose direction of travel is
// `azimuth`, both at distance |w|. With w = 0 both are (0, 0).
SidePoints CalcSidePoints(PlanePoint centre, double azimuth, double w);

// `centre` with its azimuth and the side points at offset w. Inline, so that
// each element writes its point where its caller reads it.
inline ElementPoint WithSidePoints(PlanePoint centre, double azimuth, double w) {
  ElementPoint point{centre, azimuth, {}, {}};
  if (w != 0.0) {
    const SidePoints sides = CalcSidePoints(centre, azimuth, w);
    point.left = sides.left;
    point.right = sides.right;
  }
  return point;
}

}  // namespace velmora
