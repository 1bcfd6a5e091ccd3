#pragma once
// One road as it is designed: the horizontal alignment entered either as
// intersection points or as an element chain, the grade breaks of the
// vertical profile and the stations to stake out; and its calculation, which
// builds the element chain, loads the alignment with it and the grade breaks,
// and computes every station. Records and conventions in
// road/road_records.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "road/alignment.h"
#include "road/intersection_points.h"
#include "road/road_records.h"
#include "road/road_refusal.h"
#include "toolkit/core/expected.h"
#include "toolkit/core/road_table_lines.h"

namespace velmora {

// Which kind of horizontal input the design holds.
enum RoadInputMode : std::int32_t {
  rimNone = -1,
  rimIntersections = 0,
  rimElements = 1,
};

// A value of the start block as its edit holds it: nothing typed, or the
// typed text's number, or no number for a text that is none.
struct StartValue {
  bool typed = false;
  std::optional<double> number{};
};

// The start block as read from the window. The start mileage and the side
// offset are numbers (an empty edit reads 0). The first element's start point
// and azimuth are taken only where that element has none, so they come as
// typed, and a text that is no number is refused only when it is taken.
struct RoadStart {
  double mileage = 0.0;
  double offset = 0.0;  // with its sign, as entered
  StartValue north{};
  StartValue east{};
  StartValue azimuth{};  // radians
};

// What a calculation did to the stations beyond computing them: those it
// could not place lost every result of an earlier calculation, those beyond
// the profile hold their points without elevations.
struct StationCounts {
  int withoutPosition = 0;
  int withoutElevation = 0;
};

class RoadDesign {
 public:
  RoadInputMode InputMode() const { return inputMode_; }
  // In route order; the calculation writes the computed fields of the
  // intersection points, rebuilds the element list as the chain it
  // completed, and writes the stations' results.
  const std::vector<IntersectionPoint>& Intersections() const { return intersections_; }
  const std::vector<Element>& Elements() const { return elements_; }
  const std::vector<GradeBreak>& GradeBreaks() const { return gradeBreaks_; }
  const std::vector<Station>& Stations() const { return stations_; }

  // Edits. Choosing the input kind and every edit of the intersection points
  // or the elements make the next calculation build the chain anew; every
  // edit of the grade breaks makes it hand them to the alignment again. An
  // index past the end of a table inserts at its end and erases nothing.
  void SetInputMode(RoadInputMode mode);
  void Insert(std::size_t index, IntersectionPoint point);
  void Insert(std::size_t index, Element element);
  void Insert(std::size_t index, GradeBreak gradeBreak);
  void Insert(std::size_t index, Station station);
  void Erase(RoadTable table, std::size_t index);
  // A whole table replaced, as a table file loads it.
  void SetIntersections(std::vector<IntersectionPoint> points);
  void SetElements(std::vector<Element> elements);
  void SetGradeBreaks(std::vector<GradeBreak> gradeBreaks);
  void SetStations(std::vector<Station> stations);
  // Every table emptied, no input kind, the alignment emptied.
  void Clear();

  // Builds the chain from the input kind's table unless the last
  // calculation left it checked (and, for intersection points, starting at
  // the start mileage), loads the alignment and computes every station at
  // the start block's offset. A start value is taken into the first element
  // only where that element has none, and then the chain is built anew.
  // Refused before any station is computed when the table is empty, a
  // clothoid of an intersection point is longer than half its circle, a
  // start value that is taken is no number, the chain or profile cannot be
  // built, or the alignment refuses them. A start point that does not fit
  // (kStartPointOff) leaves the chain completed and laid out; the answer to
  // it is ComputeStartPointsFrom and another calculation, or
  // KeepEnteredStartPoints.
  Expected<StationCounts, RoadRefusal> Calculate(const RoadStart& start);
  // From element `element` (its row, from 1) on, every start point counts as
  // not entered, so the next calculation computes them from the elements
  // before; that calculation goes on answering the misfit.
  void ComputeStartPointsFrom(int element);
  // The element list back as the first misfit of the calculation left it.
  void KeepEnteredStartPoints();

  // One station as the loaded alignment computes it; nothing while no
  // calculation has loaded it.
  std::optional<StationPoint> StationAt(double mileage, double offset) const;

  // The calculation's own state, to look at.
  // The element list is the complete chain that the next calculation takes
  // as it is.
  bool ElementsChecked() const { return elementsChecked_; }
  // The grade breaks changed since they were last handed to the alignment.
  bool GradeBreaksChanged() const { return gradeBreaksChanged_; }
  // The last calculation loaded the alignment.
  bool AlignmentReady() const { return alignmentReady_; }
  const Alignment& LoadedAlignment() const { return alignment_; }

 private:
  Expected<void, RoadRefusal> LoadFromIntersections(double startMileage);
  Expected<void, RoadRefusal> LoadFromElements(const RoadStart& start, bool answeringMisfit);
  Expected<void, RoadRefusal> CompleteChain(bool answeringMisfit);
  Expected<void, RoadRefusal> HandOverGradeBreaks();
  StationCounts ComputeStations(double offset);

  RoadInputMode inputMode_ = rimNone;
  std::vector<IntersectionPoint> intersections_;
  std::vector<Element> elements_;
  std::vector<GradeBreak> gradeBreaks_;
  std::vector<Station> stations_;
  bool elementsChecked_ = false;
  bool gradeBreaksChanged_ = false;
  Alignment alignment_;
  bool alignmentReady_ = false;
  // The element list as the first misfit start point of a calculation left
  // it, while the user answers; the next calculation goes on answering.
  std::optional<std::vector<Element>> asMisfit_;
  bool answeringMisfit_ = false;
};

}  // namespace velmora
