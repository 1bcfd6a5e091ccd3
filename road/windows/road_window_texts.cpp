/*
 * Builds the road window's own notices from the message formats of road_messages, filling a count
 * or row number into the two that take one through Sprintf.
 */
#include "road/windows/road_window_texts.h"

#include "road/road_messages.h"
#include "toolkit/core/format.h"

namespace velmora {

std::string RoadText_negative_value() { return RoadMessageFormat(road_message::kNegativeValue); }

std::string RoadText_comma_in_name() { return RoadMessageFormat(road_message::kCommaInName); }

std::string RoadText_no_elevation(int count) {
  return Sprintf(RoadMessageFormat(road_message::kNoElevation), count);
}

std::string RoadText_compute_start_points(int row) {
  return Sprintf(RoadMessageFormat(road_message::kComputeStartPoints), row);
}

std::string RoadText_compute_start_points_title() {
  return RoadMessageFormat(road_message::kComputeStartPointsTitle);
}

}  // namespace velmora
