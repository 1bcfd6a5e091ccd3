/*
 * Evaluates a straight element by stepping l from its start along the start-to-end azimuth.
 */
#include "road/line_element.h"

namespace velmora {

LineElement::LineElement(PlanePoint start, PlanePoint end) : Start(start), End(end) {}

ElementPoint LineElement::PointAt(double l, double w) const {
  // The azimuth is recomputed on every call; coincident endpoints give azimuth 0, due north.
  const double azimuth = CalcAzimuth(Start, End);
  return WithSidePoints(CalcPolarPoint(Start, azimuth, l), azimuth, w);
}

}  // namespace velmora
