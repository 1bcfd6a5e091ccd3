#include "road/element_chain.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "road/element_group.h"
#include "road/element_layout.h"
#include "road/plane_geometry.h"
#include "road/printed_precision.h"

namespace velmora {

namespace {

bool Is(const Element& element, std::int32_t type) { return element.ElementType == type; }

// A zero-length element of `type` at the start point of `at`, with its azimuth
// and mileage.
Element ZeroLengthAt(std::int32_t type, const Element& at) {
  Element element;
  element.ElementType = type;
  element.StartMileage = at.StartMileage;
  element.East = at.East;
  element.North = at.North;
  element.Azimuth = at.Azimuth;
  element.StartPointEntered = at.StartPointEntered;
  return element;
}

Element EntryClothoidBefore(const Element& arc, const Element& openingLine) {
  Element clothoid = ZeroLengthAt(etClothoid, arc);
  clothoid.Azimuth = openingLine.Azimuth;
  clothoid.EndRadius = arc.StartRadius;
  return clothoid;
}

Element ExitClothoidAfter(const Element& arc, const Element& line) {
  Element clothoid = ZeroLengthAt(etClothoid, line);
  clothoid.StartRadius = arc.StartRadius;
  return clothoid;
}

// The scan that completes the chain in one pass: `out` is the list as extended
// so far, up to the element being examined; the untaken rest of `input`
// follows it. Every insertion falls within the current group at the end of
// `out`, so the group is rewritten there.
class ChainScan {
 public:
  explicit ChainScan(std::vector<Element> input) : input_(std::move(input)) {
    out_.reserve(input_.size() + input_.size() / 2 + 2);
  }

  bool Run(RoadRefusal& refusal) {
    while (next_ < input_.size()) {
      out_.push_back(std::move(input_[next_++]));
      if (!Examine()) {
        refusal = {RefusalKind::kWrongElementType, 0.0, 0.0, {}, {}, {},
                   static_cast<int>(out_.size() - 1), 0.0};
        return false;
      }
    }
    CarryOnAfterLastGroup();
    return true;
  }

  std::vector<Element> TakeList() {
    out_.insert(out_.end(), std::make_move_iterator(input_.begin() + next_),
                std::make_move_iterator(input_.end()));
    return std::move(out_);
  }

 private:
  // The elements of the input not yet taken: 0 the next one.
  const Element* Follower(std::size_t k = 0) const {
    return next_ + k < input_.size() ? &input_[next_ + k] : nullptr;
  }

  bool Examine() {
    const std::size_t i = out_.size() - 1;
    const std::size_t d = i - s_;
    if (d < 2) return true;
    switch (out_[i].ElementType) {
      case etLine:
        return ExamineLine(i, d);
      case etArc:
        return d == 2;
      case etClothoid:
        return ExamineClothoid(i, d);
      default:
        return false;
    }
  }

  bool ExamineLine(std::size_t i, std::size_t d) {
    if (d == 2) {
      if (!Is(out_[i - 1], etArc) || !Is(out_[s_], etLine)) return false;
      const Element& arc = out_[i - 1];
      ReplaceGroup({out_[s_], EntryClothoidBefore(arc, out_[s_]), arc,
                    ExitClothoidAfter(arc, out_[i]), out_[i]});
    } else if (d == 3) {
      if (!Is(out_[i - 1], etClothoid) || !Is(out_[i - 2], etArc)) return false;
      ReplaceGroup({ZeroLengthAt(etLine, out_[s_]), out_[s_], out_[s_ + 1], out_[s_ + 2], out_[i]});
    } else if (d == 4) {
      CloseGroup();
    }
    return true;
  }

  bool ExamineClothoid(std::size_t i, std::size_t d) {
    const Element* follower = Follower();
    if (d == 2) {
      if (!Is(out_[i - 1], etArc) || !Is(out_[s_], etClothoid)) return false;
      if (follower != nullptr && Is(*follower, etArc)) {
        ReplaceGroup({ZeroLengthAt(etLine, out_[s_]), out_[s_], out_[s_ + 1], out_[i],
                      ZeroLengthAt(etLine, *follower)});
      }
      return true;
    }
    if (d == 3) {
      if (!Is(out_[i - 1], etArc) || !Is(out_[i - 2], etClothoid)) return false;
      if (follower != nullptr && Is(*follower, etClothoid)) {
        out_.push_back(ZeroLengthAt(etLine, *follower));
        CloseGroup();
      }
      return true;
    }
    return false;
  }

  // `group` holds copies, taken before the elements from s on are dropped.
  void ReplaceGroup(std::initializer_list<Element> group) {
    out_.resize(s_);
    out_.insert(out_.end(), group.begin(), group.end());
    CloseGroup();
  }

  void CloseGroup() {
    ComputeGroup(out_, s_, Follower(0), Follower(1));
    s_ += 4;
    lastClose_ = s_;
  }

  // Elements after the last group: mileages run on, and each one that the
  // user gave no start point starts where the one before it ends; each leaves
  // in the direction that one ends in (the element dialog gives no azimuth).
  void CarryOnAfterLastGroup() {
    for (std::size_t k = lastClose_ + 1; k < out_.size(); ++k) {
      Element& element = out_[k];
      if (Is(element, etArc)) element.StartRadius = element.EndRadius = SignedRadius(element);
    }
    for (std::size_t k = lastClose_ + 1; k < out_.size(); ++k) {
      Element& element = out_[k];
      element.StartMileage = out_[k - 1].StartMileage + out_[k - 1].Length;
      const std::optional<DirectedPoint> end = LayOutElement(out_, k - 1);
      if (!end) continue;
      if (!element.StartPointEntered) {
        element.North = end->point.north;
        element.East = end->point.east;
      }
      element.Azimuth = NormalizeAzimuth(end->azimuth);
    }
  }

  std::vector<Element> input_;
  std::size_t next_ = 0;  // first element of `input_` not yet taken
  std::vector<Element> out_;
  std::size_t s_ = 0;  // opening line of the current group
  std::size_t lastClose_ = 0;
};

// The first straight points at the second element's given start point.
void TakeStartAzimuthFromSecond(std::vector<Element>& list) {
  Element& first = list[0];
  const Element& second = list[1];
  if (second.StartPointEntered && first.Length != 0.0) {
    first.Azimuth = CalcAzimuth(first.StartPoint(), second.StartPoint());
  }
}

}  // namespace

bool CheckStartPoints(const std::vector<Element>& chain, std::size_t& misfit,
                      RoadRefusal& refusal) {
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const std::optional<DirectedPoint> end = LayOutElement(chain, k - 1);
    if (!end) continue;
    const double gap = CalcDistance(chain[k].StartPoint(), end->point);
    if (gap <= kPrintedPrecision) continue;
    misfit = k;
    refusal = {RefusalKind::kStartPointOff, 0.0, 0.0, {}, {}, {}, static_cast<int>(k + 1), gap};
    return false;
  }
  return true;
}

void ForgetStartPoints(std::vector<Element>& chain, std::size_t from) {
  for (std::size_t k = from; k < chain.size(); ++k) chain[k].StartPointEntered = false;
}

bool CompleteElementChain(std::vector<Element>& chain, RoadRefusal& refusal) {
  if (chain.size() < 5) {
    refusal = {RefusalKind::kTooFewElements, 0.0, 0.0, {}, {}, {}, 0, 0.0};
    return false;
  }
  if (!Is(chain[0], etLine)) {
    refusal = {RefusalKind::kBadFirstElement, 0.0, 0.0, {}, {}, {}, 0, 0.0};
    if (Is(chain[0], etArc)) return false;
  }
  TakeStartAzimuthFromSecond(chain);
  ChainScan scan(std::move(chain));
  const bool built = scan.Run(refusal);
  chain = scan.TakeList();
  return built;
}

bool ComputeElementGroup(std::vector<Element>& chain, int s, int e) {
  if (static_cast<long long>(e) - s != 4 || s < 0 || static_cast<std::size_t>(e) >= chain.size()) {
    return false;
  }
  const auto element = [&chain](std::size_t k) { return k < chain.size() ? &chain[k] : nullptr; };
  const auto close = static_cast<std::size_t>(e);
  ComputeGroup(chain, static_cast<std::size_t>(s), element(close + 1), element(close + 2));
  return true;
}

}  // namespace velmora
