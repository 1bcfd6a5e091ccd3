#include "road/element_layout.h"

#include <cmath>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/plane_geometry.h"

namespace velmora {

bool LayOutElement(const std::vector<Element>& chain, std::size_t i, ElementEnd& end) {
  const Element& element = chain[i];
  double unused = 0.0;
  switch (element.ElementType) {
    case etLine:
      CalcPolarPoint(element.East, element.North, element.Azimuth, element.Length, end.E, end.N);
      end.Azimuth = element.Azimuth;
      break;
    case etArc:
      CircleElement(element.East, element.North, element.East, element.North, element.StartRadius)
          .PointAt(element.Azimuth, element.Length, 0.0, end.Azimuth, end.N, end.E, unused, unused,
                   unused, unused);
      break;
    case etClothoid: {
      const bool entry = i + 1 < chain.size() && chain[i + 1].ElementType == etArc;
      if (!entry && i == 0) return false;
      const double radius = entry ? chain[i + 1].StartRadius : chain[i - 1].StartRadius;
      ClothoidElement(element.East, element.North, element.Azimuth, radius, element.Length,
                      entry ? ckEntry : ckExit)
          .PointAt(element.Length, 0.0, end.Azimuth, end.N, end.E, unused, unused, unused, unused);
      break;
    }
    default:
      return false;
  }
  return std::isfinite(end.N) && std::isfinite(end.E) && std::isfinite(end.Azimuth);
}

}  // namespace velmora
