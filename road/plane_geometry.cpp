/*
 * Implements the plane helpers on north/east coordinates, with azimuths clockwise from north:
 * distances, azimuths and polar steps, folding angles into [0, 2*pi), signed turns, and rotation
 * into and out of a frame along an azimuth. Side points are polar steps at the azimuth minus and
 * plus pi/2.
 */
#include "road/plane_geometry.h"

#include <cmath>

namespace velmora {

double CalcDistance(PlanePoint a, PlanePoint b) {
  return std::hypot(a.north - b.north, a.east - b.east);
}

double CalcAzimuth(PlanePoint from, PlanePoint to) {
  const double dN = to.north - from.north;
  const double dE = to.east - from.east;
  if (dN == 0.0 && dE == 0.0) return 0.0;
  // East goes first into atan2, so due east gives pi/2 and the angle grows clockwise from north.
  double azimuth = std::atan2(dE, dN);
  // Due north (either sign of zero) folds onto 0, never 2*pi.
  if (azimuth <= 0.0) azimuth += kTwoPi;
  return azimuth >= kTwoPi ? 0.0 : azimuth;
}

PlanePoint CalcPolarPoint(PlanePoint from, double azimuth, double distance) {
  return {from.north + distance * std::cos(azimuth), from.east + distance * std::sin(azimuth)};
}

double NormalizeAzimuth(double angle) {
  if (!std::isfinite(angle)) return angle;
  if (angle >= 0.0 && angle < kTwoPi) return angle;
  double folded = std::fmod(angle, kTwoPi);
  if (folded < 0.0) folded += kTwoPi;
  // A tiny negative remainder plus 2*pi rounds to 2*pi itself.
  return folded >= kTwoPi ? 0.0 : folded;
}

double CalcTurnAngle(double a, double b) {
  const double d = NormalizeAzimuth(a) - NormalizeAzimuth(b);
  // Example: a = 0.1, b = 6.2 gives d = -6.1, below -pi, so the turn is -6.1 + 2*pi, about 0.18: a
  // small right turn.
  if (d > kPi) return d - kTwoPi;
  if (d < -kPi) return d + kTwoPi;
  return d;
}

LocalOffset ToLocalFrame(PlanePoint point, double azimuth, PlanePoint origin) {
  const double dN = point.north - origin.north;
  const double dE = point.east - origin.east;
  const double s = std::sin(azimuth);
  const double c = std::cos(azimuth);
  // With azimuth 0, sin is 0 and cos is 1, so across = dE and along = dN: a point due east lies to
  // the right.
  return {-dN * s + dE * c, dN * c + dE * s};
}

PlanePoint FromLocalFrame(LocalOffset offset, double azimuth, PlanePoint origin) {
  const double s = std::sin(azimuth);
  const double c = std::cos(azimuth);
  return {origin.north + offset.along * c - offset.across * s, origin.east + offset.along * s + offset.across * c};
}

SidePoints CalcSidePoints(PlanePoint centre, double azimuth, double w) {
  if (w == 0.0) return {};
  const double offset = std::fabs(w);
  return {CalcPolarPoint(centre, NormalizeAzimuth(azimuth - kPi / 2.0), offset),
          CalcPolarPoint(centre, NormalizeAzimuth(azimuth + kPi / 2.0), offset)};
}

}  // namespace velmora
