#include "road/chain_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "road/element_layout.h"
#include "road/plane_geometry.h"
#include "road/printed_precision.h"

namespace velmora {
namespace {

constexpr double kUnknown = std::numeric_limits<double>::infinity();

// Two points closer than this give no direction.
constexpr double kMinChordLength = kPrintedPrecision;

class ChainWalk {
 public:
  ChainWalk(std::vector<Element>& chain, std::size_t first, std::size_t last)
      : chain_(chain), first_(first), last_(last) {
    // The first chain element's azimuth is the printed one; a group laid out
    // on its own starts from what its opening line holds.
    uncertainty_ = first == 0 && chain[0].Azimuth == 0.0 ? kUnknown : kPrintedAzimuth;
  }

  std::optional<StartPointMisfit> Run() {
    for (std::size_t k = first_ + 1; k <= last_; ++k) {
      chain_[k].StartMileage = chain_[k - 1].StartMileage + chain_[k - 1].Length;
    }
    std::size_t i = first_;
    while (i < last_) {
      const std::size_t j = NextEntered(i);
      if (j <= last_) Anchor(i, j);
      LayForward(i, std::min(j, last_));
      i = j;
    }
    return misfit_;
  }

 private:
  std::size_t NextEntered(std::size_t i) const {
    std::size_t j = i + 1;
    while (j <= last_ && !chain_[j].StartPointEntered) ++j;
    return j;
  }

  // Elements i to j - 1 laid from the origin heading north: where they end
  // (north the distance along the start direction, east across it).
  std::optional<PlanePoint> LocalEnd(std::size_t i, std::size_t j) const {
    DirectedPoint at;
    for (std::size_t k = i; k < j; ++k) {
      const std::optional<DirectedPoint> end = LayOutElement(chain_, k, at);
      if (!end) return std::nullopt;
      at = *end;
    }
    return at.point;
  }

  // Checks the entered start point of element j against the chain laid
  // forward from the one of element i, then takes the direction at i from
  // their chord where that fixes it better.
  void Anchor(std::size_t i, std::size_t j) {
    const std::optional<PlanePoint> local = LocalEnd(i, j);
    if (!local) return;
    Element& from = chain_[i];
    const PlanePoint start = from.StartPoint();
    const PlanePoint entered = chain_[j].StartPoint();
    if (uncertainty_ != kUnknown) {
      double laid = 0.0;
      for (std::size_t k = i; k < j; ++k) laid += chain_[k].Length;
      const PlanePoint laidTo = FromLocalFrame({local->east, local->north}, from.Azimuth, start);
      const double gap = CalcDistance(entered, laidTo);
      const double allowed = kPrintedPrecision + std::max(uncertainty_, kPrintedAzimuth) * laid;
      if (!(gap <= allowed)) {
        if (!misfit_) misfit_ = StartPointMisfit{j, gap, allowed};
        return;
      }
    }
    const double chord = CalcDistance(start, entered);
    if (!(chord >= kMinChordLength) || !(kPrintedChord / chord < uncertainty_)) return;
    const double chordAngle = std::atan2(local->east, local->north);
    from.Azimuth = NormalizeAzimuth(CalcAzimuth(start, entered) - chordAngle);
    uncertainty_ = kPrintedChord / chord;
  }

  // Elements i to j - 1 laid forward: the start points after them that were
  // not entered, and the azimuths after them.
  void LayForward(std::size_t i, std::size_t j) {
    for (std::size_t k = i; k < j; ++k) {
      const std::optional<DirectedPoint> end =
          LayOutElement(chain_, k, {chain_[k].StartPoint(), chain_[k].Azimuth});
      if (!end) continue;
      Element& next = chain_[k + 1];
      if (!next.StartPointEntered) {
        next.North = end->point.north;
        next.East = end->point.east;
      }
      next.Azimuth = NormalizeAzimuth(end->azimuth);
    }
  }

  std::vector<Element>& chain_;
  std::size_t first_;
  std::size_t last_;
  double uncertainty_;  // of the direction carried forward, radians
  std::optional<StartPointMisfit> misfit_;
};

}  // namespace

std::optional<StartPointMisfit> LayOutChain(std::vector<Element>& chain, std::size_t first,
                                            std::size_t last) {
  if (first >= last || last >= chain.size()) return std::nullopt;
  return ChainWalk(chain, first, last).Run();
}

}  // namespace velmora
