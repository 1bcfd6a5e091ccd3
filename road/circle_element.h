#pragma once
// A circular-arc element of the horizontal alignment (axes and azimuths as in
// road/plane_geometry.h). The radius is signed: positive turns right, negative
// left.

#include "road/plane_geometry.h"

namespace velmora {

class CircleElement {
 public:
  CircleElement(PlanePoint start, PlanePoint end, double R);

  // The point at arc length l from the start, given the azimuth at the start;
  // its azimuth, not brought into [0, 2*pi) (it grows along a right-turning
  // arc); the side points at offset w (a negative w counts as its magnitude).
  // The end point does not enter. With R = 0 the results are not finite.
  ElementPoint PointAt(double startAzimuth, double l, double w) const;

  // The shorter arc between start and end point; not a number when the chord
  // is longer than the diameter.
  double ArcLength() const;

 private:
  PlanePoint Start;
  PlanePoint End;
  double R;
};

}  // namespace velmora
