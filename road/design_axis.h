#pragma once
// The one entry point through which stake-out stations are computed: it hands
// the element chain to its horizontal alignment (road/horizontal_alignment.h)
// and the grade breaks to its vertical profile (road/vertical_profile.h), and
// answers for a mileage and offset the centre-line point and the left and right
// side points with their elevations. Conventions in road/road_records.h.

#include <cstdint>
#include <vector>

#include "road/horizontal_alignment.h"
#include "road/road_records.h"
#include "road/vertical_profile.h"

namespace velmora {

class Alignment {
 public:
  Alignment() = default;

  // Empties the lists; every `Calculate` answers false until a chain is
  // handed over again.
  void Clear();

  // Keeps a copy of the chain and passes it on; the answer is the chain check.
  bool SetElements(double startMileage, std::vector<Element> planes);
  bool InitElements(double startMileage);

  // Keeps a copy of the grade breaks and passes them on; the answer is the
  // order check.
  bool SetGradeBreaks(std::vector<GradeBreak> slopes);
  bool InitGradeBreaks();

  // One station at mileage m and offset w (a negative w counts as its
  // magnitude). The side points are written only when w is not 0. Without grade
  // breaks every elevation is 0; where the profile gives no elevation, Z,
  // leftZ and rightZ keep the caller's values; with w = 0, leftZ and rightZ
  // become 0. A mileage within 1e-6 m of the chain's first or last mileage is
  // computed there. False, with nothing written, for a mileage outside the
  // chain, an element that cannot be evaluated or a result that is not finite.
  bool Calculate(double m, double w, double& N, double& E, double& Z, double& leftN, double& leftE,
                 double& leftZ, double& rightN, double& rightE, double& rightZ);
  // The same, telling in `elevationFound` whether the elevations were
  // computed: false where the profile gives none, so Z, leftZ and rightZ are
  // the caller's values; true without grade breaks (every elevation 0).
  bool Calculate(double m, double w, double& N, double& E, double& Z, double& leftN, double& leftE,
                 double& leftZ, double& rightN, double& rightE, double& rightZ, bool& elevationFound);

  std::int32_t CalcMode = 0;  // set to 1 before stations are computed; no result depends on it
  std::vector<Superelevation> Superelevations;  // carried, never read
  std::vector<Element> Planes;
  std::vector<GradeBreak> Slopes;

 private:
  HorizontalAlignment Horizontal;  // the last chain handed over
  VerticalProfile Vertical;        // the last grade breaks handed over
};

}  // namespace velmora
