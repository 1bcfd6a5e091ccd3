#include "road/circle_element.h"

#include <cmath>

#include "road/plane_geometry.h"

namespace velmora {

CircleElement::CircleElement(double startE, double startN, double endE, double endN, double R)
    : StartE(startE), StartN(startN), EndE(endE), EndN(endN), R(R) {}

void CircleElement::PointAt(double startAzimuth, double l, double w, double& azimuth, double& N,
                            double& E, double& leftN, double& leftE, double& rightN,
                            double& rightE) const {
  const double turn = l / R;
  N = StartN + R * (std::sin(startAzimuth + turn) - std::sin(startAzimuth));
  E = StartE - R * (std::cos(startAzimuth + turn) - std::cos(startAzimuth));
  azimuth = startAzimuth + turn;
  CalcSidePoints(N, E, azimuth, w, leftN, leftE, rightN, rightE);
}

double CircleElement::ArcLength() const {
  const double chord = CalcDistance(StartN, StartE, EndN, EndE);
  const double radius = std::fabs(R);
  return 2.0 * radius * std::asin(chord / (2.0 * radius));
}

}  // namespace velmora
