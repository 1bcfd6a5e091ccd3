#pragma once
// A clothoid (transition curve) element: its curvature changes linearly with
// the distance along it. Axes and azimuths as in road/plane_geometry.h.
//
// Local frame of the element: x runs forward along the start azimuth, y to the
// right of it. R is signed: positive, the curve bends right (y > 0); negative,
// left.

#include <cstdint>

#include "road/plane_geometry.h"

namespace velmora {

enum ClothoidKind : std::int32_t {
  ckEntry = 1,  // curvature grows from 0 at the start to 1/R at l = L
  ckExit = 2,   // curvature falls from 1/R at the start to 0 at l = L; any kind but 1
};

class ClothoidElement {
 public:
  ClothoidElement(PlanePoint start, double azimuth0, double R, double L, std::int32_t kind);

  // The point at distance l from the start (l is not limited to [0, L]), its
  // azimuth, not brought into [0, 2*pi), and the side points at offset w (a
  // negative w counts as its magnitude). Both kinds turn by L/(2R) over their
  // full length. With R = 0 or L = 0 the results at l != 0 are not finite.
  ElementPoint PointAt(double l, double w) const;

 private:
  PlanePoint Start;
  double Azimuth0;
  double R;
  double L;
  std::int32_t Kind;
};

}  // namespace velmora
