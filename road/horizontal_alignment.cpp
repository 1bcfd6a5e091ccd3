#include "road/horizontal_alignment.h"

#include <cmath>
#include <cstddef>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/line_element.h"
#include "road/mileage_search.h"

namespace velmora {
namespace {

double StartMileageOf(const Element& element) { return element.StartMileage; }

struct PlanePoint {
  double Azimuth = 0.0;
  double N = 0.0;
  double E = 0.0;
  double LeftN = 0.0;
  double LeftE = 0.0;
  double RightN = 0.0;
  double RightE = 0.0;
};

// Evaluates element i of the chain at distance l into it; false when it cannot
// be evaluated.
bool EvaluateElement(const std::vector<Element>& elements, std::size_t i, double l, double w,
                     PlanePoint& p) {
  const Element& element = elements[i];
  const Element& next = elements[i + 1];
  switch (element.ElementType) {
    case etLine:
      LineElement(element.East, element.North, next.East, next.North)
          .PointAt(l, w, p.Azimuth, p.N, p.E, p.LeftN, p.LeftE, p.RightN, p.RightE);
      return true;
    case etArc:
      if (element.StartRadius == 0.0) return false;
      CircleElement(element.East, element.North, next.East, next.North, element.StartRadius)
          .PointAt(element.Azimuth, l, w, p.Azimuth, p.N, p.E, p.LeftN, p.LeftE, p.RightN,
                   p.RightE);
      return true;
    case etClothoid: {
      // An entry clothoid takes the radius of the arc after it, an exit
      // clothoid that of the element before it, whatever that element is.
      const bool entry = next.ElementType == etArc;
      if (!entry && i == 0) return false;
      const double radius = entry ? next.StartRadius : elements[i - 1].StartRadius;
      if (radius == 0.0) return false;
      ClothoidElement(element.East, element.North, element.Azimuth, radius, element.Length,
                      entry ? ckEntry : ckExit)
          .PointAt(l, w, p.Azimuth, p.N, p.E, p.LeftN, p.LeftE, p.RightN, p.RightE);
      return true;
    }
    default:
      return false;
  }
}

bool IsFinite(const PlanePoint& p, bool withSides) {
  if (!std::isfinite(p.Azimuth) || !std::isfinite(p.N) || !std::isfinite(p.E)) return false;
  return !withSides || (std::isfinite(p.LeftN) && std::isfinite(p.LeftE) &&
                        std::isfinite(p.RightN) && std::isfinite(p.RightE));
}

}  // namespace

void HorizontalAlignment::SetElements(const std::vector<Element>& elements) {
  Elements = elements;
  Ascending = MileagesAscend(Elements, StartMileageOf);
}

bool HorizontalAlignment::Check() const { return CheckPlaneElements(Elements); }

bool CheckPlaneElements(const std::vector<Element>& elements) {
  if (elements.size() < 2) return false;
  for (const Element& element : elements) {
    if (element.ElementType == etArc && element.StartRadius == 0.0) return false;
  }
  const auto isLineOrArc = [](const Element& e) {
    return e.ElementType == etLine || e.ElementType == etArc;
  };
  if (!isLineOrArc(elements.front())) return false;
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    if (elements[i].ElementType == etClothoid && !isLineOrArc(elements[i + 1])) return false;
  }
  return true;
}

bool HorizontalAlignment::PointAt(double m, double w, std::int32_t& type, double& azimuth,
                                  double& N, double& E, double& leftN, double& leftE,
                                  double& rightN, double& rightE) const {
  const auto found = FindSegment(Elements, Ascending, m, StartMileageOf);
  if (!found) return false;
  const std::size_t i = *found;
  PlanePoint p{azimuth, N, E, leftN, leftE, rightN, rightE};
  if (!EvaluateElement(Elements, i, m - Elements[i].StartMileage, w, p)) return false;
  if (!IsFinite(p, w != 0.0)) return false;
  type = Elements[i].ElementType;
  azimuth = p.Azimuth;
  N = p.N;
  E = p.E;
  leftN = p.LeftN;
  leftE = p.LeftE;
  rightN = p.RightN;
  rightE = p.RightE;
  return true;
}

}  // namespace velmora
