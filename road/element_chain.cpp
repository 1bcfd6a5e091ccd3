#include "road/element_chain.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "road/chain_layout.h"
#include "road/element_group.h"

namespace velmora {

namespace {

bool Is(const Element* element, std::int32_t type) { return element != nullptr && element->ElementType == type; }

// A zero-length element of `type` at the start point of `at`, with its azimuth
// and mileage; without `at`, one that starts where the chain puts it.
Element ZeroLengthAt(std::int32_t type, const Element* at) {
  Element element;
  element.ElementType = type;
  if (at == nullptr) return element;
  element.StartMileage = at->StartMileage;
  element.East = at->East;
  element.North = at->North;
  element.Azimuth = at->Azimuth;
  element.StartPointEntered = at->StartPointEntered;
  return element;
}

Element EntryClothoidBefore(const Element& arc, const Element& openingLine) {
  Element clothoid = ZeroLengthAt(etClothoid, &arc);
  clothoid.Azimuth = openingLine.Azimuth;
  clothoid.EndRadius = arc.StartRadius;
  return clothoid;
}

Element ExitClothoidAfter(const Element& arc, const Element* follower) {
  Element clothoid = ZeroLengthAt(etClothoid, follower);
  clothoid.StartRadius = arc.StartRadius;
  return clothoid;
}

// Which arc the one clothoid between two arcs belongs to, by its radii.
enum class ClothoidSide { kExitOfTheFirst, kEntryOfTheSecond, kUntold };

ClothoidSide SideBetweenArcs(const Element& clothoid) {
  if (clothoid.StartRadius != 0.0 && clothoid.EndRadius == 0.0) return ClothoidSide::kExitOfTheFirst;
  if (clothoid.StartRadius == 0.0 && clothoid.EndRadius != 0.0) return ClothoidSide::kEntryOfTheSecond;
  return ClothoidSide::kUntold;
}

// The scan that completes the chain in one pass: the entered rows are read
// in order and the completed chain is built aside, group by group, so a
// refused chain is left as it was.
class ChainScan {
 public:
  explicit ChainScan(const std::vector<Element>& entered) : in_(entered) {
    out_.reserve(entered.size() + entered.size() / 2 + 3);
  }

  Expected<void, RoadRefusal> Run() {
    if (in_.size() < 5) return Refuse(RefusalKind::kTooFewElements, 0);
    if (Is(Row(0), etLine)) {
      out_.push_back(in_[next_++]);
    } else if (Is(Row(0), etClothoid) && !Is(Row(1), etArc)) {
      return Refuse(RefusalKind::kClothoidWithoutArc, 0);
    } else {
      out_.push_back(ZeroLengthAt(etLine, Row(0)));
    }
    while (next_ < in_.size()) {
      if (Is(Row(next_), etLine)) {
        if (!IsEndRow(next_)) return Refuse(RefusalKind::kTwoStraights, next_);
        out_.push_back(in_[next_++]);
      } else if (Expected<void, RoadRefusal> curve = TakeCurve(); !curve) {
        return curve;
      }
    }
    if (out_.back().Length != 0.0) out_.push_back(ZeroLengthAt(etLine, nullptr));
    return {};
  }

  std::vector<Element> TakeList() { return std::move(out_); }

 private:
  const Element* Row(std::size_t k) const { return k < in_.size() ? &in_[k] : nullptr; }

  // The last row, a line of length 0, may follow the line that closes the
  // last curve.
  bool IsEndRow(std::size_t k) const { return k + 1 == in_.size() && in_[k].Length == 0.0; }

  static Unexpected<RoadRefusal> Refuse(RefusalKind kind, std::size_t row) {
    return Unexpected{
        RoadRefusal{.Kind = kind, .Element = kind == RefusalKind::kTooFewElements ? 0 : static_cast<int>(row + 1)}};
  }

  // One curve from the row `next_` on, with the line that closes it.
  Expected<void, RoadRefusal> TakeCurve() {
    const std::size_t s = out_.size() - 1;
    Element entry;
    if (Is(Row(next_), etClothoid)) {
      if (!Is(Row(next_ + 1), etArc)) return Refuse(RefusalKind::kClothoidWithoutArc, next_);
      entry = in_[next_++];
    } else {
      entry = EntryClothoidBefore(in_[next_], out_[s]);
    }
    const Element arc = in_[next_++];
    if (Is(Row(next_), etArc)) return Refuse(RefusalKind::kArcAfterArc, next_);

    Element exit;
    bool exitEntered = Is(Row(next_), etClothoid);
    if (exitEntered && Is(Row(next_ + 1), etArc)) {
      const ClothoidSide side = SideBetweenArcs(in_[next_]);
      if (side == ClothoidSide::kUntold) return Refuse(RefusalKind::kClothoidBetweenArcs, next_);
      exitEntered = side == ClothoidSide::kExitOfTheFirst;
    }
    exit = exitEntered ? in_[next_++] : ExitClothoidAfter(arc, Row(next_));

    const Element* follower = Row(next_);
    const Element close = Is(follower, etLine) ? in_[next_++] : ZeroLengthAt(etLine, follower);
    out_.push_back(std::move(entry));
    out_.push_back(arc);
    out_.push_back(std::move(exit));
    out_.push_back(close);
    MarkGroup(out_, s);
    return {};
  }

  const std::vector<Element>& in_;
  std::size_t next_ = 0;  // the first row not yet taken
  std::vector<Element> out_;
};

}  // namespace

void ForgetStartPoints(std::vector<Element>& chain, std::size_t from) {
  for (std::size_t k = from; k < chain.size(); ++k) chain[k].StartPointEntered = false;
}

void SetChainStartMileage(std::vector<Element>& chain, double startMileage) {
  if (chain.empty()) return;
  chain[0].StartMileage = startMileage;
  for (std::size_t k = 1; k < chain.size(); ++k) {
    chain[k].StartMileage = chain[k - 1].StartMileage + chain[k - 1].Length;
  }
}

Expected<void, RoadRefusal> CompleteElementChain(std::vector<Element>& chain) {
  ChainScan scan(chain);
  if (Expected<void, RoadRefusal> scanned = scan.Run(); !scanned) return scanned;
  chain = scan.TakeList();
  const std::optional<StartPointMisfit> misfit = LayOutChain(chain, 0, chain.size() - 1);
  if (!misfit) return {};
  return Unexpected{RoadRefusal{.Kind = RefusalKind::kStartPointOff,
                                .Element = static_cast<int>(misfit->element + 1),
                                .Gap = misfit->gap,
                                .Tolerance = misfit->allowed}};
}

}  // namespace velmora
