#include "road/element_layout.h"

#include <cmath>

#include "road/circle_element.h"
#include "road/clothoid_element.h"

namespace velmora {
namespace {

std::optional<DirectedPoint> EndOf(const std::vector<Element>& chain, std::size_t i) {
  const Element& element = chain[i];
  switch (element.ElementType) {
    case etLine:
      return DirectedPoint{CalcPolarPoint(element.StartPoint(), element.Azimuth, element.Length),
                           element.Azimuth};
    case etArc: {
      const ElementPoint end =
          CircleElement(element.StartPoint(), element.StartPoint(), element.StartRadius)
              .PointAt(element.Azimuth, element.Length, 0.0);
      return DirectedPoint{end.centre, end.azimuth};
    }
    case etClothoid: {
      const bool entry = i + 1 < chain.size() && chain[i + 1].ElementType == etArc;
      if (!entry && i == 0) return std::nullopt;
      const double radius = entry ? chain[i + 1].StartRadius : chain[i - 1].StartRadius;
      const ElementPoint end = ClothoidElement(element.StartPoint(), element.Azimuth, radius,
                                               element.Length, entry ? ckEntry : ckExit)
                                   .PointAt(element.Length, 0.0);
      return DirectedPoint{end.centre, end.azimuth};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DirectedPoint> LayOutElement(const std::vector<Element>& chain, std::size_t i) {
  const std::optional<DirectedPoint> end = EndOf(chain, i);
  if (!end || !std::isfinite(end->point.north) || !std::isfinite(end->point.east) ||
      !std::isfinite(end->azimuth)) {
    return std::nullopt;
  }
  return end;
}

}  // namespace velmora
