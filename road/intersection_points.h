#pragma once
// The intersection-point method: a route given by its start point, the points
// where two straight legs meet (each with a circular curve and the clothoids
// that lead into and out of it) and its end point, turned into the element
// chain of the horizontal alignment. Records and conventions in
// road/road_records.h; the turn side of a curve is the sign of its radius
// (positive right, negative left).
//
// Main points of a curve, in route order: ZH (the entry clothoid leaves the
// straight), HY (it meets the circle), YH (the circle meets the exit clothoid),
// HZ (the exit clothoid joins the next straight).

#include <string>
#include <vector>

#include "road/plane_geometry.h"
#include "road/road_records.h"
#include "road/road_refusal.h"
#include "toolkit/core/expected.h"

namespace velmora {

// One intersection point. The first seven fields are entered; the rest are
// computed for interior points only (neither the first nor the last point).
struct IntersectionPoint {
  std::string Name;
  double East = 0.0;
  double North = 0.0;
  double Radius = 0.0;               // only its magnitude is used
  double EntryClothoidLength = 0.0;  // Ls1; 0 means none
  double ExitClothoidLength = 0.0;   // Ls2; 0 means none
  double Mileage = 0.0;              // recomputed for interior points: ZH + T1
  std::string TurnDirection;         // "L" or "R"; empty until computed
  double DeflectionAngle = 0.0;
  double TangentLength1 = 0.0;  // T1, from ZH to the point
  double TangentLength2 = 0.0;  // T2, from the point to HZ
  double CurveLength = 0.0;     // HZ - ZH
  double ExternalLength = 0.0;
  double ZH = 0.0;  // mileages of the four main points
  double HY = 0.0;
  double YH = 0.0;
  double HZ = 0.0;

  PlanePoint Point() const { return {North, East}; }
};

// Shift p of the circle away from the straight and offset q of the clothoid's
// start along the straight, for a clothoid of length Ls that leads into a
// circle of radius |R|. Exact for the clothoid as the elements evaluate it:
// p = Y - R(1 - cos b), q = X - R sin b with b = Ls/(2R) and (X, Y) the
// clothoid's end point. Ls = 0 gives p = q = 0.
struct ClothoidShift {
  double p = 0.0;
  double q = 0.0;
};
ClothoidShift CalcClothoidShift(double R, double Ls);

// Tangent lengths T1 (ZH to the intersection point) and T2 (the intersection
// point to HZ) of a curve of radius |R| with clothoids Ls1 and Ls2 that turns by
// the whole deflection alpha. With Ls1 != Ls2 the two differ by more than
// q1 - q2: the circle shifts by p1 from one leg and by p2 from the other.
struct TangentLengths {
  double T1 = 0.0;
  double T2 = 0.0;
};
TangentLengths CalcTangentLengths(double R, double Ls1, double Ls2, double alpha);

// Tangent length of a curve of radius |R| with a clothoid Ls on both sides
// turning by alpha, and its external distance (R + p)/cos(alpha/2) - R.
struct TangentAndExternal {
  double tangent = 0.0;
  double external = 0.0;
};
TangentAndExternal CalcTangentAndExternal(double R, double Ls, double alpha);

// End point and azimuth (not brought into [0, 2*pi)) of the entry clothoid of
// signed radius R and length L that leaves `start` along `azimuth0`; the start
// itself when L is 0. A clothoid walked backwards from its end is the entry
// clothoid of radius -R leaving along the reversed azimuth.
DirectedPoint CalcClothoidEnd(PlanePoint start, double azimuth0, double R, double L);

// The four elements of interior point j (entry clothoid, arc, exit clothoid and
// the straight that leaves HZ, whose length the caller sets), given the mileage
// and position `from` where the element before the curve starts. Writes the
// computed fields of points[j]. Refused, with nothing written, when the curve
// cannot exist: the two legs run the same way, the deflection is
// not larger than the turn of the two clothoids (a plain circle takes any
// deflection), or it is half a turn or more. The external distance is that of
// `CalcTangentAndExternal` with equal clothoids, else the nearest distance from
// the point to the curve.
Expected<std::vector<Element>, RoadRefusal> CalcIntersectionCurve(std::vector<IntersectionPoint>& points, int j,
                                                                  IntersectionPoint prev, IntersectionPoint cur,
                                                                  IntersectionPoint next, double mileage,
                                                                  PlanePoint from);

// The element chain of the route: the straight from the first point, four
// elements per interior point, and a zero-length line at the last point
// (4n - 6 elements for n points); the first element starts at `startMileage`.
// Writes the computed fields of the interior points. Refused, with `points`
// left as they were, for fewer than 3 points, two consecutive points less than
// 0.00001 m apart, a curve that cannot exist, or two tangents that overlap on a
// leg by more than kPrintedPrecision (road/printed_precision.h); a smaller
// overlap is a straight of length 0.
Expected<std::vector<Element>, RoadRefusal> ConvertIntersectionsToPlanes(double startMileage,
                                                                         std::vector<IntersectionPoint>& points);

}  // namespace velmora
