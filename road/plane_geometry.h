#pragma once
// Plane-geometry helpers of the road designer.
//
// The plane axes are north N and east E. An azimuth is measured from north,
// clockwise (east is pi/2); a full-circle azimuth lies in [0, 2*pi). Mind the
// argument order of each function: `CalcDistance` and `CalcAzimuth` take N
// first, `CalcPolarPoint` takes E first and the azimuth before the distance.

namespace velmora {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

double CalcDistance(double N1, double E1, double N2, double E2);

// Azimuth from point 1 to point 2 in [0, 2*pi); coincident points give 0.
double CalcAzimuth(double N1, double E1, double N2, double E2);

// The point at `distance` along `azimuth` from (N0, E0); a negative distance
// goes the opposite way. Always true.
bool CalcPolarPoint(double E0, double N0, double azimuth, double distance, double& E, double& N);

// The same direction in [0, 2*pi). A value that is not finite comes back
// unchanged.
double NormalizeAzimuth(double angle);

// The turn a - b from direction b to direction a across the shorter side, in
// [-pi, pi]; positive turns right.
double CalcTurnAngle(double a, double b);

// (N, E, Z) in the frame with origin (N0, E0, Z0) whose forward axis points
// along `azimuth`: `across` is positive to the right of that axis.
void ToLocalFrame(double N, double E, double Z, double azimuth, double N0, double E0, double Z0,
                  double& across, double& along, double& dZ);

// The side points at offset w of the centre-line point (N, E) whose direction
// of travel is `azimuth`: left lies to the left of that direction, right to the
// right, both at distance |w|. With w = 0 nothing is written.
void CalcSidePoints(double N, double E, double azimuth, double w, double& leftN, double& leftE,
                    double& rightN, double& rightE);

}  // namespace velmora
