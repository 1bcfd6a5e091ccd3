#pragma once
// A circular-arc element of the horizontal alignment (axes and azimuths as in
// road/plane_geometry.h). The radius is signed: positive turns right, negative
// left.

namespace velmora {

class CircleElement {
 public:
  // E before N, as the records store them.
  CircleElement(double startE, double startN, double endE, double endN, double R);

  // The point at arc length l from the start, given the azimuth at the start;
  // its azimuth, not brought into [0, 2*pi) (it grows along a right-turning
  // arc); the side points at offset w (written only when w is not 0; a negative
  // w counts as its magnitude). The end point does not enter. With R = 0 the
  // results are not finite.
  void PointAt(double startAzimuth, double l, double w, double& azimuth, double& N, double& E,
               double& leftN, double& leftE, double& rightN, double& rightE) const;

  // The shorter arc between start and end point; not a number when the chord
  // is longer than the diameter.
  double ArcLength() const;

 private:
  double StartE;
  double StartN;
  double EndE;
  double EndN;
  double R;
};

}  // namespace velmora
