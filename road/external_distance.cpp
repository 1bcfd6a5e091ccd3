#include "road/external_distance.h"

#include <algorithm>
#include <cmath>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/plane_geometry.h"

namespace velmora {
namespace {

constexpr int kSamples = 256;
constexpr int kGoldenSteps = 120;

// The point at distance s from ZH along the curve, s in [0, Ls1 + Lc + Ls2].
void CurvePointAt(const CurveGroup& c, double s, double& N, double& E) {
  double azimuth = 0.0;
  double unused = 0.0;
  if (s <= c.Ls1) {
    ClothoidElement(c.zhE, c.zhN, c.zhAzimuth, c.R, c.Ls1, ckEntry)
        .PointAt(s, 0.0, azimuth, N, E, unused, unused, unused, unused);
  } else if (s <= c.Ls1 + c.Lc) {
    CircleElement(c.hyE, c.hyN, c.hyE, c.hyN, c.R)
        .PointAt(c.hyAzimuth, s - c.Ls1, 0.0, azimuth, N, E, unused, unused, unused, unused);
  } else {
    ClothoidElement(c.yhE, c.yhN, c.yhAzimuth, c.R, c.Ls2, ckExit)
        .PointAt(s - c.Ls1 - c.Lc, 0.0, azimuth, N, E, unused, unused, unused, unused);
  }
}

}  // namespace

double NearestDistanceToCurve(const CurveGroup& curve, double N, double E) {
  const double total = curve.Ls1 + curve.Lc + curve.Ls2;
  const auto distanceAt = [&](double s) {
    double pointN = 0.0;
    double pointE = 0.0;
    CurvePointAt(curve, s, pointN, pointE);
    return CalcDistance(N, E, pointN, pointE);
  };
  int nearest = 0;
  double best = distanceAt(0.0);
  for (int k = 1; k <= kSamples; ++k) {
    const double d = distanceAt(total * k / kSamples);
    if (d < best) {
      best = d;
      nearest = k;
    }
  }
  double a = total * std::max(nearest - 1, 0) / kSamples;
  double b = total * std::min(nearest + 1, kSamples) / kSamples;
  const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
  double x1 = b - ratio * (b - a);
  double x2 = a + ratio * (b - a);
  double d1 = distanceAt(x1);
  double d2 = distanceAt(x2);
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
  return std::min({best, d1, d2});
}

}  // namespace velmora
