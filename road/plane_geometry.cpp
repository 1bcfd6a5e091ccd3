#include "road/plane_geometry.h"

#include <cmath>

namespace velmora {

double CalcDistance(double N1, double E1, double N2, double E2) {
  return std::hypot(N1 - N2, E1 - E2);
}

double CalcAzimuth(double N1, double E1, double N2, double E2) {
  const double dN = N2 - N1;
  const double dE = E2 - E1;
  if (dN == 0.0 && dE == 0.0) return 0.0;
  double azimuth = std::atan2(dE, dN);
  // Due north (either sign of zero) folds onto 0, never 2*pi.
  if (azimuth <= 0.0) azimuth += kTwoPi;
  return azimuth >= kTwoPi ? 0.0 : azimuth;
}

bool CalcPolarPoint(double E0, double N0, double azimuth, double distance, double& E, double& N) {
  N = N0 + distance * std::cos(azimuth);
  E = E0 + distance * std::sin(azimuth);
  return true;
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
  if (d > kPi) return d - kTwoPi;
  if (d < -kPi) return d + kTwoPi;
  return d;
}

void ToLocalFrame(double N, double E, double Z, double azimuth, double N0, double E0, double Z0,
                  double& across, double& along, double& dZ) {
  const double dN = N - N0;
  const double dE = E - E0;
  const double s = std::sin(azimuth);
  const double c = std::cos(azimuth);
  across = -dN * s + dE * c;
  along = dN * c + dE * s;
  dZ = Z - Z0;
}

void CalcSidePoints(double N, double E, double azimuth, double w, double& leftN, double& leftE,
                    double& rightN, double& rightE) {
  if (w == 0.0) return;
  const double offset = std::fabs(w);
  CalcPolarPoint(E, N, NormalizeAzimuth(azimuth - kPi / 2.0), offset, leftE, leftN);
  CalcPolarPoint(E, N, NormalizeAzimuth(azimuth + kPi / 2.0), offset, rightE, rightN);
}

}  // namespace velmora
