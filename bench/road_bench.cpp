// Station computation over a long road: 10,000 horizontal elements, 1,000
// grade breaks and 1,000,000 stations through the alignment calculation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/design_axis.h"

namespace velmora {
namespace {

constexpr std::size_t kElements = 10000;
constexpr std::size_t kGradeBreaks = 1000;
constexpr std::size_t kStations = 1000000;

Element MakeElement(double mileage, std::int32_t type, double N, double E, double azimuth,
                  double radius, double length) {
  Element element;
  element.StartMileage = mileage;
  element.ElementType = type;
  element.North = N;
  element.East = E;
  element.Azimuth = azimuth;
  element.StartRadius = radius;
  element.Length = length;
  return element;
}

// Groups of straight, entry clothoid, arc and exit clothoid, turning right and
// left in turn, then the end record.
std::vector<Element> WindingRoad() {
  const double line = 200, Ls = 80, Lc = 100, radius = 400;
  std::vector<Element> elements;
  elements.reserve(kElements + 1);
  double mileage = 0, N = 0, E = 0, azimuth = 0;
  double unused = 0;
  for (std::size_t group = 0; elements.size() < kElements; ++group) {
    const double R = group % 2 == 0 ? radius : -radius;
    elements.push_back(MakeElement(mileage, etLine, N, E, azimuth, 0, line));
    N += line * std::cos(azimuth);
    E += line * std::sin(azimuth);
    mileage += line;
    elements.push_back(MakeElement(mileage, etClothoid, N, E, azimuth, 0, Ls));
    ClothoidElement(E, N, azimuth, R, Ls, ckEntry)
        .PointAt(Ls, 0, azimuth, N, E, unused, unused, unused, unused);
    mileage += Ls;
    elements.push_back(MakeElement(mileage, etArc, N, E, azimuth, R, Lc));
    CircleElement(E, N, 0, 0, R).PointAt(azimuth, Lc, 0, azimuth, N, E, unused, unused, unused,
                                         unused);
    mileage += Lc;
    elements.push_back(MakeElement(mileage, etClothoid, N, E, azimuth, 0, Ls));
    ClothoidElement(E, N, azimuth, R, Ls, ckExit)
        .PointAt(Ls, 0, azimuth, N, E, unused, unused, unused, unused);
    mileage += Ls;
  }
  elements.push_back(MakeElement(mileage, etLine, N, E, azimuth, 0, 0));
  return elements;
}

// Crests and sags with vertical curves between plain end breaks.
std::vector<GradeBreak> RollingProfile(double length) {
  std::vector<GradeBreak> breaks;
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
  axis.SetElements(0, road);
  axis.SetGradeBreaks(RollingProfile(length));
  const double step = length / kStations;
  for (auto _ : state) {
    std::size_t computed = 0;
    for (std::size_t i = 0; i < kStations; ++i) {
      double N = 0, E = 0, Z = 0, leftN = 0, leftE = 0, leftZ = 0, rightN = 0, rightE = 0,
             rightZ = 0;
      computed += axis.Calculate(i * step, 3.5, N, E, Z, leftN, leftE, leftZ, rightN, rightE,
                                 rightZ);
      benchmark::DoNotOptimize(N);
      benchmark::DoNotOptimize(rightZ);
    }
    if (computed != kStations) state.SkipWithError("a station was refused");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kStations));
}
BENCHMARK(BM_CalculateStations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
