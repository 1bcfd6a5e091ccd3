#pragma once
// A straight element of the horizontal alignment (axes and azimuths as in
// road/plane_geometry.h).

#include "road/plane_geometry.h"

namespace velmora {

class LineElement {
 public:
  LineElement() = default;
  LineElement(PlanePoint start, PlanePoint end);

  // The point at distance l from the start towards the end point (l may run
  // past the end), the straight's azimuth, and the side points at offset w (a
  // negative w counts as its magnitude).
  ElementPoint PointAt(double l, double w) const;

 private:
  PlanePoint Start;
  PlanePoint End;
};

}  // namespace velmora
