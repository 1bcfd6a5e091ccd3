/*
 * Computes a station through reference parameters from the chain and grade breaks handed over.
 * Calculate snaps a mileage within kEndAllowance of a chain end onto that end. It asks the
 * horizontal alignment for the centre and side points and the vertical profile for the three
 * elevations, then writes the outputs only after every step succeeded.
 */
#include "road/design_axis.h"

#include <cmath>
#include <initializer_list>
#include <utility>


namespace velmora {
namespace {

// A station typed as the first or last mileage that a report prints can miss
// the chain's own end, a sum of lengths in binary, by a few units in the last
// place; it is that end.
constexpr double kEndAllowance = 1e-6;

// Only mileages within the allowance are moved. With first 0, m = -0.0000005 gives 0, while m =
// -0.01 stays and is refused by the range check in Calculate.
double OntoTheEnds(double m, double first, double last) {
  if (m < first && first - m <= kEndAllowance) return first;
  if (m > last && m - last <= kEndAllowance) return last;
  return m;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

void Alignment::Clear() {
  Superelevations.clear();
  Planes.clear();
  Slopes.clear();
}

bool Alignment::SetElements(double startMileage, std::vector<Element> planes) {
  CalcMode = 1;
  Planes = std::move(planes);
  return InitElements(startMileage);
}

bool Alignment::InitElements(double /*startMileage*/) {
  CalcMode = 1;
  if (Planes.empty()) return false;
  Horizontal.SetElements(Planes);
  return Horizontal.Check();
}

bool Alignment::SetGradeBreaks(std::vector<GradeBreak> slopes) {
  Slopes = std::move(slopes);
  return InitGradeBreaks();
}

bool Alignment::InitGradeBreaks() {
  // The empty list is kept but refused; Calculate then gives every elevation 0.
  if (Slopes.empty()) return false;
  Vertical.SetGradeBreaks(Slopes);
  return Vertical.Check();
}

bool Alignment::Calculate(double m, double w, double& N, double& E, double& Z,
                                    double& leftN, double& leftE, double& leftZ, double& rightN,
                                    double& rightE, double& rightZ) {
  // The flag is dropped, so callers of this form cannot tell computed elevations from kept ones.
  bool elevationFound = false;
  return Calculate(m, w, N, E, Z, leftN, leftE, leftZ, rightN, rightE, rightZ, elevationFound);
}

bool Alignment::Calculate(double m, double w, double& N, double& E, double& Z,
                                    double& leftN, double& leftE, double& leftZ, double& rightN,
                                    double& rightE, double& rightZ, bool& elevationFound) {
  if (Planes.size() < 2) return false;
  m = OntoTheEnds(m, Planes.front().StartMileage, Planes.back().StartMileage);
  if (!(Planes.front().StartMileage <= m && m <= Planes.back().StartMileage)) return false;

  std::int32_t type = etLine;
  double azimuth = 0.0;
  double pointN = 0.0;
  double pointE = 0.0;
  // Seeded with the caller's side points, which reach the outputs only when w is not 0.
  double sideLeftN = leftN;
  double sideLeftE = leftE;
  double sideRightN = rightN;
  double sideRightE = rightE;
  if (!Horizontal.PointAt(m, w, type, azimuth, pointN, pointE, sideLeftN, sideLeftE, sideRightN,
                      sideRightE)) {
    return false;
  }

  // A profile that does not cover m leaves the caller's elevations in place.
  double elevation = Z;
  double leftElevation = leftZ;
  double rightElevation = rightZ;
  bool found = true;
  if (Slopes.empty()) {
    elevation = leftElevation = rightElevation = 0.0;
  } else {
    found = Vertical.ElevationAt(m, elevation, leftElevation, rightElevation);
    // Only computed elevations are checked; the caller's own values pass through unchecked.
    if (found && !AllFinite({elevation, leftElevation, rightElevation})) return false;
  }
  // Applied after the profile, so with w = 0 even found side elevations become 0.
  if (w == 0.0) leftElevation = rightElevation = 0.0;

  // All outputs are written here, after every check, so a false answer leaves every argument as
  // passed in.
  N = pointN;
  E = pointE;
  Z = elevation;
  leftZ = leftElevation;
  rightZ = rightElevation;
  elevationFound = found;
  if (w != 0.0) {
    leftN = sideLeftN;
    leftE = sideLeftE;
    rightN = sideRightN;
    rightE = sideRightE;
  }
  return true;
}

}  // namespace velmora
