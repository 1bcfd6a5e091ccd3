// The road window's table files at scale: 1,000,000 stations and 10,000
// elements, intersection points and grade breaks written as text and read
// back from it; reports records per second. A damaged station list reports
// its peak memory.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "road/road_table_files.h"

namespace velmora {
namespace {

constexpr std::size_t kStations = 1'000'000;
constexpr std::size_t kRecords = 10'000;

// The same three header cells go to every writer, whatever the table.
const Cells kHeaders = {"Mileage", "N", "E"};

// Mileage starts at 1000 in steps of 0.5, so the last is 500,999.5. The left and right points lie
// 3.5 north and south of the centre, at the same east.
std::vector<Station> Stations() {
  std::vector<Station> stations(kStations);
  for (std::size_t i = 0; i < kStations; ++i) {
    Station& station = stations[i];
    station.Mileage = 1000.0 + 0.5 * static_cast<double>(i);
    station.North = 2500000.125 + 0.25 * static_cast<double>(i);
    station.East = 500000.375 - 0.125 * static_cast<double>(i);
    station.Elevation = 12.5;
    station.LeftNorth = station.North + 3.5;
    station.LeftEast = station.East;
    station.RightNorth = station.North - 3.5;
    station.RightEast = station.East;
  }
  return stations;
}

std::vector<Element> Elements() {
  std::vector<Element> elements(kRecords);
  for (std::size_t i = 0; i < kRecords; ++i) {
    Element& element = elements[i];
    element.StartMileage = 100.0 * static_cast<double>(i);
    // Types cycle through 0, 1 and 2; only etLine gets radius 0, and the others get 300. Elements
    // start 100 apart and are 100 long, so they join end to end; odd indices turn Left and even
    // ones Right.
    element.ElementType = static_cast<std::int32_t>(i % 3);
    element.North = 1000.0 + element.StartMileage;
    element.East = 2000.0;
    element.StartRadius = element.ElementType == etLine ? 0.0 : 300.0;
    element.EndRadius = element.StartRadius;
    element.Length = 100.0;
    element.TurnDirection = std::string(i % 2 ? TurnDirection::Left : TurnDirection::Right);
  }
  return elements;
}

std::vector<IntersectionPoint> Intersections() {
  std::vector<IntersectionPoint> points(kRecords);
  for (std::size_t i = 0; i < kRecords; ++i) {
    // Names run JD0, JD1 and so on. The points lie 400 apart in north and alternate between east
    // 1000 and east 1300.
    points[i].Name = "JD" + std::to_string(i);
    points[i].North = 1000.0 + 400.0 * static_cast<double>(i);
    points[i].East = 1000.0 + 300.0 * static_cast<double>(i % 2);
    points[i].Radius = 300.0;
    points[i].EntryClothoidLength = 100.0;
    points[i].ExitClothoidLength = 60.0;
  }
  return points;
}

std::vector<GradeBreak> GradeBreaks() {
  std::vector<GradeBreak> gradeBreaks(kRecords);
  for (std::size_t i = 0; i < kRecords; ++i) {
    gradeBreaks[i].Mileage = 100.0 * static_cast<double>(i);
    // A break falls every 100 of mileage, with elevation cycling from 50 to 56 by the index mod 7,
    // grades of 10 and -10, and a curve of radius 2000 at each break.
    gradeBreaks[i].Elevation = 50.0 + static_cast<double>(i % 7);
    gradeBreaks[i].Grade1 = 10.0;
    gradeBreaks[i].Grade2 = -10.0;
    gradeBreaks[i].Radius = 2000.0;
    gradeBreaks[i].HasCurve = 1;
  }
  return gradeBreaks;
}

// Each iteration writes the records as text and reads that text back, and both steps are timed; a
// read that comes back false fails the case. Items are records per iteration, so the rate counts
// each record once for the whole write-and-read pair.
template <class Record, class Write, class Read>
void WriteAndRead(benchmark::State& state, const std::vector<Record>& records, Write write, Read read) {
  for (auto _ : state) {
    const std::string text = write(kHeaders, records);
    const auto again = read(TextLines::OfText(text));
    if (!again) state.SkipWithError("the written table did not read back");
    benchmark::DoNotOptimize(&again);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records.size()));
}

// A damaged station list: one line of 20 MB of commas under the header. The
// reader refuses it; `peak_mb` is the process's peak resident size, so this
// case runs first, before the large tables are built.
void BM_DamagedStationLine(benchmark::State& state) {
  // 20u << 20 is 20,971,520 commas on one line after a header line. A read that succeeds fails the
  // case, and the bytes processed count only the damaged line, not the header.
  const std::string damaged(20u << 20, ',');
  const std::string text = "Mileage\r\n" + damaged;
  for (auto _ : state) {
    const auto stations = ReadStationLines(TextLines::OfText(text));
    if (stations) state.SkipWithError("the damaged line was read");
    benchmark::DoNotOptimize(&stations);
  }
  // Read after the loop, so it holds the highest resident size the process has reached so far, not
  // that of this case alone.
  state.counters["peak_mb"] = bench::PeakMegabytes();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * damaged.size()));
}
BENCHMARK(BM_DamagedStationLine)->Unit(benchmark::kMillisecond);

void BM_StationList(benchmark::State& state) {
  // Built on the first run of this case and kept for the life of the process.
  static const std::vector<Station> stations = Stations();
  WriteAndRead(state, stations, StationFileText, ReadStationLines);
}
BENCHMARK(BM_StationList)->Unit(benchmark::kMillisecond);

// The reader alone, on the text of the station list written once.
void BM_StationListRead(benchmark::State& state) {
  // Built once from a fresh Stations() list, so the loop times only TextLines::OfText and the
  // reader. Bytes are the whole text per iteration.
  static const std::string text = StationFileText(kHeaders, Stations());
  for (auto _ : state) {
    const auto stations = ReadStationLines(TextLines::OfText(text));
    if (!stations) state.SkipWithError("the station list did not read");
    benchmark::DoNotOptimize(&stations);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kStations));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_StationListRead)->Unit(benchmark::kMillisecond);

void BM_IntersectionPoints(benchmark::State& state) {
  static const std::vector<IntersectionPoint> points = Intersections();
  WriteAndRead(state, points, IntersectionFileText, ReadIntersectionLines);
}
BENCHMARK(BM_IntersectionPoints)->Unit(benchmark::kMillisecond);

void BM_GradeBreaks(benchmark::State& state) {
  static const std::vector<GradeBreak> gradeBreaks = GradeBreaks();
  WriteAndRead(state, gradeBreaks, GradeBreakFileText, ReadGradeBreakLines);
}
BENCHMARK(BM_GradeBreaks)->Unit(benchmark::kMillisecond);

void BM_Elements(benchmark::State& state) {
  static const std::vector<Element> elements = Elements();
  WriteAndRead(state, elements, ElementFileText, ReadElementLines);
}
BENCHMARK(BM_Elements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
