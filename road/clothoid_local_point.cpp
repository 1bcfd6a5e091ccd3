#include "road/clothoid_local_point.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace velmora {
namespace {

// Beyond this turn the series below loses more than about 1e-15 of the chord.
constexpr double kSeriesTurnLimit = 3.0;

// Method: the power series of the Fresnel integrals,
//   x + i*y = l * sum_{n>=0} (i*theta)^n / (n! * (2n + 1)),
// summed until a term no longer changes the sum. Range: the terms peak near
// n = |theta| at about e^|theta| / sqrt(|theta|), so the rounding error relative
// to the chord grows like e^|theta| * 1e-16: at the rounding level up to
// kSeriesTurnLimit, which holds every road transition. A value that is not
// finite ends the sum after kMaxTerms and gives a non-finite point.
LocalPoint SeriesPoint(double l, double theta) {
  constexpr int kMaxTerms = 400;
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon() / 4.0;
  double sumX = 1.0;
  double sumY = 0.0;
  double power = 1.0;  // theta^n / n!
  for (int n = 1; n <= kMaxTerms; ++n) {
    power *= theta / n;
    const double term = power / (2 * n + 1);
    switch (n % 4) {
      case 0: sumX += term; break;
      case 1: sumY += term; break;
      case 2: sumX -= term; break;
      default: sumY -= term; break;
    }
    if (n > std::fabs(theta) && std::fabs(term) <= kEpsilon * std::hypot(sumX, sumY)) break;
  }
  return {l * sumX, l * sumY};
}

// Method: x + i*y = integral of exp(i*theta*(s/l)^2) ds from 0 to l, by
// 8-point Gauss-Legendre on pieces over which the heading grows by at most
// kPieceTurn; the rule is exact for polynomials of degree 15, and the integrand
// changes over a piece like a polynomial whose next term is below kPieceTurn^16
// / 16!, so every piece is at the rounding level. Range: any turn; the cost
// grows with it (2*|theta| pieces).
LocalPoint QuadraturePoint(double l, double theta) {
  constexpr double kPieceTurn = 0.5;
  constexpr double kNodes[4] = {0.18343464249564980494, 0.52553240991632898582,
                                0.79666647741362673959, 0.96028985649753623168};
  constexpr double kWeights[4] = {0.36268378337836198297, 0.31370664587788728734,
                                  0.22238103445337447054, 0.10122853629037625915};
  const int pieces = static_cast<int>(std::ceil(std::fabs(theta) / kPieceTurn));
  double sumX = 0.0;
  double sumY = 0.0;
  // Pieces of equal heading growth: u_k = sqrt(k / pieces) of the length.
  double from = 0.0;
  for (int k = 1; k <= pieces; ++k) {
    const double to = std::sqrt(static_cast<double>(k) / pieces);
    const double middle = 0.5 * (from + to);
    const double half = 0.5 * (to - from);
    for (int i = 0; i < 4; ++i) {
      for (double node : {middle - half * kNodes[i], middle + half * kNodes[i]}) {
        const double heading = theta * node * node;
        sumX += half * kWeights[i] * std::cos(heading);
        sumY += half * kWeights[i] * std::sin(heading);
      }
    }
    from = to;
  }
  return {l * sumX, l * sumY};
}

}  // namespace

LocalPoint ClothoidLocalPoint(double l, double A2) {
  const double theta = l * l / (2.0 * A2);
  if (std::isfinite(theta) && std::fabs(theta) > kSeriesTurnLimit) return QuadraturePoint(l, theta);
  return SeriesPoint(l, theta);
}

}  // namespace velmora
