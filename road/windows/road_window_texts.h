#pragma once
// The road window's own notices that the translation table has no key for,
// in the current language (road/road_messages.h).

#include <string>

namespace velmora {

// An entry dialog refuses a negative radius or length.
std::string RoadText_negative_value();
// The intersection-point dialog refuses a name holding ",", the field
// separator of the table file.
std::string RoadText_comma_in_name();
// After a calculation: `count` stations have their plan position but no
// elevation.
std::string RoadText_no_elevation(int count);
// The question and its caption after a chain was refused at element `row`
// (from 1): compute the start points of that element and every later one?
std::string RoadText_compute_start_points(int row);
std::string RoadText_compute_start_points_title();

}  // namespace velmora
