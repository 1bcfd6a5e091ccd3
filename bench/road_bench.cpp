// Station computation over a long road: 10,000 horizontal elements, 1,000
// grade breaks and 1,000,000 stations through the alignment calculation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "road/alignment.h"
#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "tests/support/road_elements.h"

namespace velmora {
namespace {

using test::MakeElement;

constexpr std::size_t kElements = 10000;
constexpr std::size_t kGradeBreaks = 1000;
constexpr std::size_t kStations = 1000000;

// Groups of straight, entry clothoid, arc and exit clothoid, turning right and
// left in turn, then the end record.
std::vector<Element> WindingRoad() {
  // Each group adds four elements and 460 of mileage (200 + 80 + 100 + 80). Because 10,000 is a
  // multiple of four, the loop stops after exactly 2,500 groups, a road 1,150,000 long, and the
  // end record makes the 10,001 reserved.
  const double line = 200, Ls = 80, Lc = 100, radius = 400;
  std::vector<Element> elements;
  elements.reserve(kElements + 1);
  double mileage = 0;
  ElementPoint at;
  for (std::size_t group = 0; elements.size() < kElements; ++group) {
    const double R = group % 2 == 0 ? radius : -radius;
    // Each record carries the mileage, point and azimuth where the previous one ended; a straight
    // advances north by the cosine and east by the sine of the azimuth.
    elements.push_back(MakeElement(etLine, line, 0, "", {mileage, at.centre, at.azimuth}));
    at.centre.north += line * std::cos(at.azimuth);
    at.centre.east += line * std::sin(at.azimuth);
    mileage += line;
    elements.push_back(MakeElement(etClothoid, Ls, 0, "", {mileage, at.centre, at.azimuth}));
    // The next start comes from the element's own geometry at its full length, so each record
    // begins where the last one ends.
    at = ClothoidElement(at.centre, at.azimuth, R, Ls, ckEntry).PointAt(Ls, 0);
    mileage += Ls;
    elements.push_back(MakeElement(etArc, Lc, R, "", {mileage, at.centre, at.azimuth}));
    at = CircleElement(at.centre, {}, R).PointAt(at.azimuth, Lc, 0);
    mileage += Lc;
    elements.push_back(MakeElement(etClothoid, Ls, 0, "", {mileage, at.centre, at.azimuth}));
    at = ClothoidElement(at.centre, at.azimuth, R, Ls, ckExit).PointAt(Ls, 0);
    mileage += Ls;
  }
  // A zero-length end record at the final mileage; its StartMileage serves below as the road's
  // length.
  elements.push_back(MakeElement(etLine, 0, 0, "", {mileage, at.centre, at.azimuth}));
  return elements;
}

// Crests and sags with vertical curves between plain end breaks.
std::vector<GradeBreak> RollingProfile(double length) {
  std::vector<GradeBreak> breaks;
  // The breaks spread evenly from 0 to `length`; with 1,150,000 the step is about 1151.15. Only
  // the first and last breaks get 0 in the second field. Elevation zigzags: after i = 0 (before =
  // -10) it rises by 0.001 × 10 × 1151.15 ≈ 11.51, and after i = 1 it falls back to 100.
  const double step = length / (kGradeBreaks - 1);
  double elevation = 100;
  for (std::size_t i = 0; i < kGradeBreaks; ++i) {
    const bool inner = i > 0 && i + 1 < kGradeBreaks;
    const double before = i % 2 == 0 ? -10 : 10;
    breaks.push_back({i * step, inner ? 1 : 0, elevation, 5000, before, -before});
    elevation += 0.001 * -before * step;
  }
  return breaks;
}

void BM_CalculateStations(benchmark::State& state) {
  Alignment axis;
  const std::vector<Element> road = WindingRoad();
  const double length = road.back().StartMileage;
  if (!axis.SetElements(road) || !axis.SetGradeBreaks(RollingProfile(length))) {
    state.SkipWithError("the road was refused");
    return;
  }
  // The step is 1.15 for this road, so stations run from 0 to 1,149,998.85 and none lies at the
  // end mileage. Every station must come back, or the case fails.
  const double step = length / kStations;
  for (auto _ : state) {
    std::size_t computed = 0;
    for (std::size_t i = 0; i < kStations; ++i) {
      const std::optional<StationPoint> station = axis.Calculate(i * step, 3.5);
      computed += station.has_value();
      benchmark::DoNotOptimize(station);
    }
    if (computed != kStations) state.SkipWithError("a station was refused");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kStations));
}
BENCHMARK(BM_CalculateStations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
