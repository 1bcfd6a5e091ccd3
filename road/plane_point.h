#pragma once
// A point of the plane: north N and east E in metres.

namespace velmora {

struct PlanePoint {
  double north = 0.0;
  double east = 0.0;
};

}  // namespace velmora
