#include "road/clothoid_element.h"

#include <cmath>

#include "road/clothoid_local_point.h"

namespace velmora {

ClothoidElement::ClothoidElement(PlanePoint start, double azimuth0, double R, double L,
                                 std::int32_t kind)
    : Start(start), Azimuth0(azimuth0), R(R), L(L), Kind(kind) {}

ElementPoint ClothoidElement::PointAt(double l, double w) const {
  LocalPoint local;
  double azimuth = Azimuth0;
  if (l != 0.0 && Kind == ckEntry) {
    local = ClothoidLocalPoint(l, R * L);
    azimuth = Azimuth0 + l * l / (2.0 * R * L);
  } else if (l != 0.0) {
    // The exit clothoid is the entry clothoid of the same R and L run backwards
    // from its end: its point at l is the entry's chord from L - l to L,
    // mirrored and turned by the entry's full turn L/(2R). So it ends exactly on
    // the tangent of the straight that follows.
    const LocalPoint end = ClothoidLocalPoint(L, R * L);
    const LocalPoint back = ClothoidLocalPoint(L - l, R * L);
    const double chordX = end.x - back.x;
    const double chordY = end.y - back.y;
    const double turn = L / (2.0 * R);
    local = {chordX * std::cos(turn) + chordY * std::sin(turn),
             chordX * std::sin(turn) - chordY * std::cos(turn)};
    azimuth = Azimuth0 + l / R - l * l / (2.0 * R * L);
  }
  return WithSidePoints(FromLocalFrame({local.y, local.x}, Azimuth0, Start), azimuth, w);
}

}  // namespace velmora
