#pragma once
// One road as it is designed: the horizontal alignment entered either as
// intersection points or as an element chain, the grade breaks of the
// vertical profile, the stations to stake out, and the alignment that the
// last calculation loaded from them. Records and conventions in
// road/road_records.h.

#include <cstdint>
#include <vector>

#include "road/alignment.h"
#include "road/intersection_points.h"
#include "road/road_records.h"

namespace velmora {

// Which kind of horizontal input the design holds.
enum RoadInputMode : std::int32_t {
  rimNone = -1,
  rimIntersections = 0,
  rimElements = 1,
};

struct RoadDesign {
  RoadInputMode InputMode = rimNone;
  std::vector<IntersectionPoint> Intersections;
  // In route order; the intersection-point method and the element chain
  // builder rewrite it.
  std::vector<Element> Elements;
  std::vector<GradeBreak> GradeBreaks;
  std::vector<Station> Stations;
  std::vector<Superelevation> Superelevations;  // nothing fills it
  // Elements is complete and valid; the next calculation uses it as it is.
  bool ElementsChecked = false;
  // GradeBreaks changed since it was last handed to Axis.
  bool GradeBreaksChanged = false;
  Alignment Axis;
  // Axis has been loaded by a calculation; stations are computed only while
  // it is set.
  bool AxisReady = false;
};

}  // namespace velmora
