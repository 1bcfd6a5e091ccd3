#pragma once
// A straight element of the horizontal alignment (axes and azimuths as in
// road/plane_geometry.h).

namespace velmora {

class LineElement {
 public:
  LineElement() = default;
  // E before N, as the records store them.
  LineElement(double startE, double startN, double endE, double endN);

  // The point at distance l from the start towards the end point (l may run
  // past the end), the straight's azimuth, and the side points at offset w
  // (written only when w is not 0; a negative w counts as its magnitude).
  void PointAt(double l, double w, double& azimuth, double& N, double& E, double& leftN,
               double& leftE, double& rightN, double& rightE) const;

 private:
  double StartN = 0.0;
  double StartE = 0.0;
  double EndN = 0.0;
  double EndE = 0.0;
};

}  // namespace velmora
