#include "road/line_element.h"

#include "road/plane_geometry.h"

namespace velmora {

LineElement::LineElement(double startE, double startN, double endE, double endN)
    : StartN(startN), StartE(startE), EndN(endN), EndE(endE) {}

void LineElement::PointAt(double l, double w, double& azimuth, double& N, double& E, double& leftN,
                          double& leftE, double& rightN, double& rightE) const {
  azimuth = CalcAzimuth(StartN, StartE, EndN, EndE);
  CalcPolarPoint(StartE, StartN, azimuth, l, E, N);
  CalcSidePoints(N, E, azimuth, w, leftN, leftE, rightN, rightE);
}

}  // namespace velmora
