/*
 * Lays out one chain element from a given start point and azimuth, using the line, circle and
 * clothoid constructions the stations are evaluated with. EndOf picks the construction by element
 * type, and LayOutElement then drops any result with a non-finite coordinate or azimuth.
 */
#include "road/element_layout.h"

#include <cmath>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/horizontal_alignment.h"

namespace velmora {
namespace {

std::optional<DirectedPoint> EndOf(const std::vector<Element>& chain, std::size_t i, DirectedPoint start) {
  const Element& element = chain[i];
  switch (element.ElementType) {
    case etLine:
      return DirectedPoint{CalcPolarPoint(start.point, start.azimuth, element.Length), start.azimuth};
    case etArc: {
      // The end is still unknown, so the start is given for both circle points; the start azimuth
      // and the length fix the point.
      const ElementPoint end = CircleElement(start.point, start.point, element.StartRadius)
                                   .PointAt(start.azimuth, element.Length, 0.0);
      return DirectedPoint{end.centre, end.azimuth};
    }
    case etClothoid: {
      const double radius = ClothoidRadius(chain, i);
      // An exit clothoid that is the first element has no radius to bend on.
      if (radius == 0.0) return std::nullopt;
      // Entry or exit follows the successor's type, the same rule ClothoidRadius uses to pick the
      // radius.
      const bool entry = i + 1 < chain.size() && chain[i + 1].ElementType == etArc;
      const ElementPoint end = ClothoidElement(start.point, start.azimuth, radius, element.Length,
                                               entry ? ckEntry : ckExit)
                                   .PointAt(element.Length, 0.0);
      return DirectedPoint{end.centre, end.azimuth};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DirectedPoint> LayOutElement(const std::vector<Element>& chain, std::size_t i,
                                           DirectedPoint start) {
  const std::optional<DirectedPoint> end = EndOf(chain, i, start);
  if (!end || !std::isfinite(end->point.north) || !std::isfinite(end->point.east) ||
      !std::isfinite(end->azimuth)) {
    return std::nullopt;
  }
  return end;
}

}  // namespace velmora
