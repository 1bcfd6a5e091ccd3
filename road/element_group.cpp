/*
 * Marks one five-element group: role 0 for both lines and the arc, 1 and 2 for the clothoids, and
 * the arc's radii become the magnitude of StartRadius signed by its turn.
 */
#include "road/element_group.h"

#include <cmath>

namespace velmora {

double SignedRadius(const Element& arc) {
  const double R = std::fabs(arc.StartRadius);
  return arc.TurnDirection == TurnDirection::Left ? -R : R;
}

void MarkGroup(std::vector<Element>& list, std::size_t s) {
  Element& arc = list[s + 2];
  arc.StartRadius = arc.EndRadius = SignedRadius(arc);
  list[s].GroupRole = 0;
  list[s + 1].GroupRole = 1;
  arc.GroupRole = 0;
  list[s + 3].GroupRole = 2;
  list[s + 4].GroupRole = 0;
}

}  // namespace velmora
