// Completing an element chain of 10,000 entered elements, with the clothoids
// entered and with every clothoid left for the builder to insert, and with
// every start point entered, each checked where the chain puts it.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "road/element_chain.h"
#include "tests/support/road_elements.h"

namespace velmora {
namespace {

using test::MakeElement;

// Curves alternating right and left, each after a straight.
std::vector<Element> EnteredChain(std::size_t count, bool withClothoids) {
  std::vector<Element> list = {MakeElement(etLine, 80, 0, "")};
  list[0].North = 1000;
  list[0].East = 1000;
  const std::size_t perCurve = withClothoids ? 4 : 2;
  for (std::size_t curve = 0; list.size() + perCurve <= count; ++curve) {
    const char* side = curve % 2 == 0 ? "R" : "L";
    if (withClothoids) list.push_back(MakeElement(etClothoid, 40, 0, side));
    list.push_back(MakeElement(etArc, 60, 250, side));
    if (withClothoids) list.push_back(MakeElement(etClothoid, 30, 0, side));
    list.push_back(MakeElement(etLine, 80, 0, ""));
  }
  return list;
}

// The chain with every start point entered where the builder puts it.
std::vector<Element> WithEveryStartPoint(std::vector<Element> list) {
  std::vector<Element> completed = list;
  if (!CompleteElementChain(completed)) return list;
  for (std::size_t k = 1; k < list.size() && k < completed.size(); ++k) {
    list[k].North = completed[k].North;
    list[k].East = completed[k].East;
    list[k].StartPointEntered = true;
  }
  return list;
}

void BM_CompleteElementChain(benchmark::State& state) {
  std::vector<Element> entered = EnteredChain(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  if (state.range(2) != 0) entered = WithEveryStartPoint(std::move(entered));
  std::vector<Element> elements;
  for (auto _ : state) {
    state.PauseTiming();
    elements = entered;
    state.ResumeTiming();
    if (!CompleteElementChain(elements)) {
      state.SkipWithError("the chain was refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entered.size()));
}
BENCHMARK(BM_CompleteElementChain)
    ->ArgNames({"elements", "clothoids", "points"})
    ->Args({10000, 1, 0})
    ->Args({10000, 0, 0})
    ->Args({10000, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
