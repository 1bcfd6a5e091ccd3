#pragma once
// A known point for the main window's suites.

#include "records/record_model.h"

namespace velmora::test {

inline coord_item KnownPoint(const char* name, const char* code, double n, double e, double z) {
  coord_item point{};
  StoreFieldText(point.name, name);
  StoreFieldText(point.code, code);
  point.n = n;
  point.e = e;
  point.z = z;
  return point;
}

}  // namespace velmora::test
