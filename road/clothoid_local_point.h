#pragma once
// Points of a clothoid in its own frame.

namespace velmora {

// The point at arc length l of the clothoid that leaves the origin along +x
// with curvature 0, its heading growing as theta = l^2 / (2*A2): x forward, y
// to the right (y > 0 for A2 > 0). A2 = R*L, signed like R.
void ClothoidLocalPoint(double l, double A2, double& x, double& y);

}  // namespace velmora
