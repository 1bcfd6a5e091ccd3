#pragma once
// The horizontal alignment: one working element list for the program, filled
// by the alignment calculation. Records and conventions in road/road_records.h.

#include <cstdint>
#include <vector>

#include "road/road_records.h"

namespace velmora {

// Replaces the working list by a copy of `elements`. `startMileage` is not
// read: each element carries its own start mileage.
void SetPlaneData(double startMileage, const std::vector<Element>& elements);

bool CheckPlaneData();

// False for a chain the evaluation cannot take: fewer than 2 records, an arc
// of radius 0, a first record that is neither line nor arc, or a clothoid
// followed by anything but a line or an arc.
bool CheckPlaneElements(const std::vector<Element>& elements);

// The centre-line point at mileage m of the working list, its azimuth, the
// side points at offset w (written only when w is not 0; a negative w counts as
// its magnitude) and the type of the element used. A mileage on the boundary of
// two elements belongs to the earlier one. False, with nothing written, for a
// mileage outside the list, an element that cannot be evaluated (an arc of
// radius 0, a clothoid without a neighbouring radius) or a result that is not
// finite.
bool CalcPlanePoint(double m, double w, std::int32_t& type, double& azimuth, double& N, double& E,
                    double& leftN, double& leftE, double& rightN, double& rightE);

}  // namespace velmora
