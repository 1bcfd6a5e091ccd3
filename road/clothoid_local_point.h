#pragma once
// Points of a clothoid in its own frame.

namespace velmora {

// x forward along the clothoid's start direction, y to the right of it.
struct LocalPoint {
  double x = 0.0;
  double y = 0.0;
};

// The point at arc length l of the clothoid that leaves the origin along +x
// with curvature 0, its heading growing as theta = l^2 / (2*A2) (y > 0 for
// A2 > 0). A2 = R*L, signed like R.
LocalPoint ClothoidLocalPoint(double l, double A2);

}  // namespace velmora
