#include "road/ClothoidSeries.h"

#include <cmath>
#include <limits>

namespace velmora {

// Method: the power series of the Fresnel integrals,
//   x + i*y = l * sum_{n>=0} (i*theta)^n / (n! * (2n + 1)),
// summed until a term no longer changes the sum. Range: the terms peak near
// n = |theta| at about e^|theta| / sqrt(|theta|), so the rounding error relative
// to the chord grows like e^|theta| * 1e-16: at the rounding level up to
// theta = pi/2 (every road transition), about 1e-12 at |theta| = 10. A value
// that is not finite ends the sum after kMaxTerms and gives a non-finite point.
void ClothoidLocalPoint(double l, double A2, double& x, double& y) {
  constexpr int kMaxTerms = 400;
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon() / 4.0;
  const double theta = l * l / (2.0 * A2);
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
  x = l * sumX;
  y = l * sumY;
}

}  // namespace velmora
