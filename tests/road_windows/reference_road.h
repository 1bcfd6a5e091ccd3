#pragma once
// One road worked out here, apart from the designer: four intersection points
// with a right-turning curve (radius 300, clothoids of 80 on both sides) at
// JD1 and a left-turning circular curve without clothoids (radius 400) at JD2,
// starting at mileage 1000; and a profile with a crest curve and a sag curve.
// Straights and circles use their closed forms; only the clothoids and their
// shift come from the geometry layer, the exit clothoid walked backwards from
// its end as an entry clothoid, not the way the alignment evaluates it.

#include <cmath>
#include <vector>

#include "road/clothoid_element.h"
#include "road/intersection_points.h"
#include "road/plane_geometry.h"

namespace velmora::test {

struct RoadPoint {
  double N = 0.0;
  double E = 0.0;
  double Azimuth = 0.0;  // direction of travel
};

class ReferenceRoad {
 public:
  static constexpr double kStart = 1000.0;
  static constexpr double R1 = 300.0;  // JD1 turns right
  static constexpr double Ls = 80.0;   // both clothoids of JD1
  static constexpr double R2 = 400.0;  // JD2 turns left
  static constexpr RoadPoint JD[4] = {{1000, 1000}, {1400, 1300}, {1450, 1800}, {1900, 2300}};

  ReferenceRoad() {
    for (int i = 0; i < 3; ++i) {
      leg[i] = std::hypot(JD[i + 1].N - JD[i].N, JD[i + 1].E - JD[i].E);
      az[i] = std::atan2(JD[i + 1].E - JD[i].E, JD[i + 1].N - JD[i].N);
    }
    alpha1 = az[1] - az[0];  // positive: right
    alpha2 = az[1] - az[2];  // positive: left
    const ClothoidShift shift = CalcClothoidShift(R1, Ls);
    T1 = (R1 + shift.p) * std::tan(alpha1 / 2) + shift.q;
    T2 = R2 * std::tan(alpha2 / 2);
    ZH = kStart + leg[0] - T1;
    HY = ZH + Ls;
    YH = HY + R1 * alpha1 - Ls;
    HZ = YH + Ls;
    ZY = HZ + leg[1] - T1 - T2;
    YZ = ZY + R2 * alpha2;
    End = YZ + leg[2] - T2;
  }

  RoadPoint At(double m) const {
    if (m <= ZH) return Along(JD[0], az[0], m - kStart);
    if (m <= HY) return EntryClothoid(m - ZH);
    if (m <= YH) {
      const RoadPoint hy = EntryClothoid(Ls);
      return OnCircle(hy, R1, m - HY);
    }
    if (m <= HZ) return ExitClothoidBackwards(HZ - m);
    if (m <= ZY) return Along(JD[2], az[1], m - ZY - T2);
    if (m <= YZ) return OnCircle(Along(JD[2], az[1], -T2), -R2, m - ZY);
    return Along(JD[2], az[2], T2 + m - YZ);
  }

  // Left and right of the direction of travel at distance w.
  static RoadPoint Side(const RoadPoint& p, double w, bool left) {
    return Along(p, p.Azimuth + (left ? -kPi / 2 : kPi / 2), w);
  }

  // Centre of the circle that the point lies on (signed radius as entered).
  static RoadPoint Centre(const RoadPoint& p, double R) { return Along(p, p.Azimuth + kPi / 2, R); }

  // The crest at 1500 (20 to -15 per mille, radius 5000) and the sag at 2200
  // (-15 to 10, radius 4000) on grade lines through the four breaks.
  static double Elevation(double m) {
    if (std::abs(m - 1500) <= 87.5) return 62 + 0.020 * (m - 1500) - (m - 1412.5) * (m - 1412.5) / 10000;
    if (std::abs(m - 2200) <= 50) return 51.5 - 0.015 * (m - 2200) + (m - 2150) * (m - 2150) / 8000;
    if (m <= 1500) return 50 + 0.020 * (m - 900);
    if (m <= 2200) return 62 - 0.015 * (m - 1500);
    return 51.5 + 0.010 * (m - 2200);
  }

  double leg[3];
  double az[3];
  double alpha1, alpha2;
  double T1, T2;
  double ZH, HY, YH, HZ, ZY, YZ, End;

 private:
  static RoadPoint Along(const RoadPoint& from, double azimuth, double distance) {
    return {from.N + distance * std::cos(azimuth), from.E + distance * std::sin(azimuth), azimuth};
  }

  RoadPoint EntryClothoid(double l) const {
    const RoadPoint zh = Along(JD[1], az[0], -T1);
    return OnClothoid(zh, R1, l);
  }

  RoadPoint ExitClothoidBackwards(double back) const {
    RoadPoint p = OnClothoid(Along(JD[1], az[1] + kPi, -T1), -R1, back);
    p.Azimuth -= kPi;
    return p;
  }

  // The point at length l from `start` on the entry clothoid of length Ls
  // that reaches the signed radius R.
  static RoadPoint OnClothoid(const RoadPoint& start, double R, double l) {
    const ElementPoint p =
        ClothoidElement({start.N, start.E}, start.Azimuth, R, Ls, ckEntry).PointAt(l, 0.0);
    return {p.centre.north, p.centre.east, p.azimuth};
  }

  // The point at arc length s from `start` on the circle of signed radius R.
  static RoadPoint OnCircle(const RoadPoint& start, double R, double s) {
    RoadPoint p = Along(Centre(start, R), start.Azimuth + s / R - kPi / 2, R);
    p.Azimuth = start.Azimuth + s / R;
    return p;
  }
};

}  // namespace velmora::test
