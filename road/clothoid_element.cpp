#include "road/clothoid_element.h"

#include <cmath>

#include "road/clothoid_local_point.h"
#include "road/plane_geometry.h"

namespace velmora {

ClothoidElement::ClothoidElement(double E0, double N0, double azimuth0, double R, double L,
                                 std::int32_t kind)
    : E0(E0), N0(N0), Azimuth0(azimuth0), R(R), L(L), Kind(kind) {}

void ClothoidElement::PointAt(double l, double w, double& azimuth, double& N, double& E,
                              double& leftN, double& leftE, double& rightN, double& rightE) const {
  double x = 0.0;
  double y = 0.0;
  azimuth = Azimuth0;
  if (l != 0.0 && Kind == ckEntry) {
    ClothoidLocalPoint(l, R * L, x, y);
    azimuth = Azimuth0 + l * l / (2.0 * R * L);
  } else if (l != 0.0) {
    // The exit clothoid is the entry clothoid of the same R and L run backwards
    // from its end: its point at l is the entry's chord from L - l to L,
    // mirrored and turned by the entry's full turn L/(2R). So it ends exactly on
    // the tangent of the straight that follows.
    double endX = 0.0;
    double endY = 0.0;
    double backX = 0.0;
    double backY = 0.0;
    ClothoidLocalPoint(L, R * L, endX, endY);
    ClothoidLocalPoint(L - l, R * L, backX, backY);
    const double chordX = endX - backX;
    const double chordY = endY - backY;
    const double turn = L / (2.0 * R);
    x = chordX * std::cos(turn) + chordY * std::sin(turn);
    y = chordX * std::sin(turn) - chordY * std::cos(turn);
    azimuth = Azimuth0 + l / R - l * l / (2.0 * R * L);
  }
  N = N0 + x * std::cos(Azimuth0) - y * std::sin(Azimuth0);
  E = E0 + x * std::sin(Azimuth0) + y * std::cos(Azimuth0);
  CalcSidePoints(N, E, azimuth, w, leftN, leftE, rightN, rightE);
}

}  // namespace velmora
