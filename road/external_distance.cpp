/*
 * Finds the nearest distance from a point to a clothoid-arc-clothoid curve. CurvePointAt maps a
 * distance along the curve to a point on whichever of the three pieces holds it.
 * NearestDistanceToCurve samples that map evenly, then refines around the best sample by
 * golden-section search.
 */
#include "road/external_distance.h"

#include <algorithm>
#include <cmath>

#include "road/circle_element.h"
#include "road/clothoid_element.h"

namespace velmora {
namespace {

constexpr int kSamples = 256;
constexpr int kGoldenSteps = 120;

// The point at distance s from ZH along the curve, s in [0, Ls1 + Lc + Ls2].
PlanePoint CurvePointAt(const CurveGroup& c, double s) {
  // A distance on a piece boundary goes to the earlier piece.
  if (s <= c.Ls1) {
    return ClothoidElement(c.zh.point, c.zh.azimuth, c.R, c.Ls1, ckEntry).PointAt(s, 0.0).centre;
  }
  if (s <= c.Ls1 + c.Lc) {
    return CircleElement(c.hy.point, c.hy.point, c.R).PointAt(c.hy.azimuth, s - c.Ls1, 0.0).centre;
  }
  return ClothoidElement(c.yh.point, c.yh.azimuth, c.R, c.Ls2, ckExit)
      .PointAt(s - c.Ls1 - c.Lc, 0.0)
      .centre;
}

}  // namespace

double NearestDistanceToCurve(const CurveGroup& curve, PlanePoint point) {
  const double total = curve.Ls1 + curve.Lc + curve.Ls2;
  const auto distanceAt = [&](double s) { return CalcDistance(point, CurvePointAt(curve, s)); };
  int nearest = 0;
  double best = distanceAt(0.0);
  for (int k = 1; k <= kSamples; ++k) {
    const double d = distanceAt(total * k / kSamples);
    if (d < best) {
      best = d;
      nearest = k;
    }
  }
  // The bracket spans one sample on each side of the nearest, clamped to the curve's ends; e.g.
  // nearest = 0 gives [0, total/256].
  double a = total * std::max(nearest - 1, 0) / kSamples;
  double b = total * std::min(nearest + 1, kSamples) / kSamples;
  const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
  double x1 = b - ratio * (b - a);
  double x2 = a + ratio * (b - a);
  double d1 = distanceAt(x1);
  double d2 = distanceAt(x2);
  // Each step reuses one interior distance, so it costs one new evaluation; a bracket of width 0
  // (total 0) stops at once.
  for (int step = 0; step < kGoldenSteps && b - a > 0.0; ++step) {
    if (d1 < d2) {
      b = x2;
      x2 = x1;
      d2 = d1;
      x1 = b - ratio * (b - a);
      d1 = distanceAt(x1);
    } else {
      a = x1;
      x1 = x2;
      d1 = d2;
      x2 = a + ratio * (b - a);
      d2 = distanceAt(x2);
    }
  }
  // Keeping the sampled best means the result is never worse than the coarse scan.
  return std::min({best, d1, d2});
}

}  // namespace velmora
