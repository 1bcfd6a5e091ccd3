/*
 * Evaluates a circular arc from its start point and signed radius, and measures the shorter arc
 * between the stored start and end.
 */
#include "road/circle_element.h"

#include <cmath>

namespace velmora {

CircleElement::CircleElement(PlanePoint start, PlanePoint end, double R)
    : Start(start), End(end), R(R) {}

ElementPoint CircleElement::PointAt(double startAzimuth, double l, double w) const {
  const double turn = l / R;
  const PlanePoint centre{
      Start.north + R * (std::sin(startAzimuth + turn) - std::sin(startAzimuth)),
      Start.east - R * (std::cos(startAzimuth + turn) - std::cos(startAzimuth))};
  return WithSidePoints(centre, startAzimuth + turn, w);
}

double CircleElement::ArcLength() const {
  const double chord = CalcDistance(Start, End);
  const double radius = std::fabs(R);
  // With chord 100 and radius 100 this is 200 * asin(0.5), about 104.72.
  return 2.0 * radius * std::asin(chord / (2.0 * radius));
}

}  // namespace velmora
