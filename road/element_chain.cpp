#include "road/element_chain.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/intersection_points.h"
#include "road/plane_geometry.h"
#include "road/road_messages.h"
#include "toolkit/core/format.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

std::vector<PlaneInfo> MainPileList;

namespace {

constexpr const char* kWrongType = "Data Type is wrong at %d";

// An entered start point may lie this far from the computed curve.
constexpr double kStartPointTolerance = 0.001;

bool Is(const PlaneInfo& element, std::int32_t type) { return element.ElementType == type; }

// A zero-length element of `type` at the start point of `at`, with its azimuth
// and mileage.
PlaneInfo ZeroLengthAt(std::int32_t type, const PlaneInfo& at) {
  PlaneInfo element;
  element.ElementType = type;
  element.StartMileage = at.StartMileage;
  element.East = at.East;
  element.North = at.North;
  element.Azimuth = at.Azimuth;
  return element;
}

PlaneInfo EntryClothoidBefore(const PlaneInfo& arc, const PlaneInfo& openingLine) {
  PlaneInfo clothoid = ZeroLengthAt(etClothoid, arc);
  clothoid.Azimuth = openingLine.Azimuth;
  clothoid.EndRadius = arc.StartRadius;
  return clothoid;
}

PlaneInfo ExitClothoidAfter(const PlaneInfo& arc, const PlaneInfo& line) {
  PlaneInfo clothoid = ZeroLengthAt(etClothoid, line);
  clothoid.StartRadius = arc.StartRadius;
  return clothoid;
}

// Writes a computed start point unless the user entered one.
void Place(PlaneInfo& element, double N, double E) {
  if (element.StartPointEntered) return;
  element.North = N;
  element.East = E;
}

// The group of `list` from its opening line s to its closing line s + 4, laid
// out forward from the start point of each element to the next: every turn,
// a half turn or more included, is the curve itself and needs no tangent
// lengths. An entered start point stays (CheckEnteredStartPoints tells how
// far it lies from the computed curve) and the next element goes on from it.
void ComputeGroup(std::vector<PlaneInfo>& list, std::size_t s) {
  for (std::size_t k = s + 1; k <= s + 4; ++k) {
    list[k].StartMileage = list[k - 1].StartMileage + list[k - 1].Length;
  }
  const PlaneInfo& open = list[s];
  PlaneInfo& entry = list[s + 1];
  PlaneInfo& arc = list[s + 2];
  PlaneInfo& exit = list[s + 3];
  PlaneInfo& close = list[s + 4];

  const double az0 = open.Azimuth;
  double N = 0.0;
  double E = 0.0;
  CalcPolarPoint(open.East, open.North, az0, open.Length, E, N);
  Place(entry, N, E);
  entry.Azimuth = az0;
  entry.GroupRole = 1;

  const double R = std::fabs(arc.StartRadius);
  const double sign = arc.TurnDirection == TurnDirection::Left ? -1.0 : 1.0;
  arc.StartRadius = sign * R;
  arc.EndRadius = sign * R;

  double azimuth = az0;
  CalcClothoidEnd(entry.East, entry.North, az0, sign * R, entry.Length, azimuth, N, E);
  Place(arc, N, E);
  arc.Azimuth = azimuth;
  arc.GroupRole = 0;

  double unused = 0.0;
  CircleElement(arc.East, arc.North, arc.East, arc.North, arc.StartRadius)
      .PointAt(arc.Azimuth, arc.Length, 0.0, azimuth, N, E, unused, unused, unused, unused);
  Place(exit, N, E);
  exit.Azimuth = NormalizeAzimuth(azimuth);
  exit.GroupRole = 2;

  ClothoidElement(exit.East, exit.North, exit.Azimuth, arc.StartRadius, exit.Length, ckExit)
      .PointAt(exit.Length, 0.0, azimuth, N, E, unused, unused, unused, unused);
  Place(close, N, E);
  double azX = az0 + sign * (entry.Length / 2.0 + arc.Length + exit.Length / 2.0) / R;
  if (azX < 0.0) azX += kTwoPi;
  close.Azimuth = azX;
}

// The scan that completes the chain in one pass: `out` is the list as extended
// so far, up to the element being examined; the untaken rest of `input`
// follows it. Every insertion falls within the current group at the end of
// `out`, so the group is rewritten there.
class ChainScan {
 public:
  explicit ChainScan(std::vector<PlaneInfo> input) : input_(std::move(input)) {
    out_.reserve(input_.size() + input_.size() / 2 + 2);
  }

  bool Run(std::string& error) {
    while (next_ < input_.size()) {
      out_.push_back(std::move(input_[next_++]));
      if (!Examine()) {
        error = Sprintf(kWrongType, static_cast<int>(out_.size() - 1));
        return false;
      }
    }
    CarryOnAfterLastGroup();
    return true;
  }

  std::vector<PlaneInfo> TakeList() {
    out_.insert(out_.end(), std::make_move_iterator(input_.begin() + next_),
                std::make_move_iterator(input_.end()));
    return std::move(out_);
  }

 private:
  const PlaneInfo* Follower() const { return next_ < input_.size() ? &input_[next_] : nullptr; }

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
      const PlaneInfo& arc = out_[i - 1];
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
    const PlaneInfo* follower = Follower();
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
  void ReplaceGroup(std::initializer_list<PlaneInfo> group) {
    out_.resize(s_);
    out_.insert(out_.end(), group.begin(), group.end());
    CloseGroup();
  }

  void CloseGroup() {
    ComputeGroup(out_, s_);
    s_ += 4;
    lastClose_ = s_;
  }

  // Stations past the last HZ: mileages run on, and an element after a
  // straight leaves along it, starting where it ends unless its start point is
  // given (the element dialog gives no azimuth).
  void CarryOnAfterLastGroup() {
    for (std::size_t k = lastClose_ + 1; k < out_.size(); ++k) {
      const PlaneInfo& before = out_[k - 1];
      PlaneInfo& element = out_[k];
      element.StartMileage = before.StartMileage + before.Length;
      if (!Is(before, etLine)) continue;
      double N = 0.0;
      double E = 0.0;
      CalcPolarPoint(before.East, before.North, before.Azimuth, before.Length, E, N);
      Place(element, N, E);
      element.Azimuth = before.Azimuth;
    }
  }

  std::vector<PlaneInfo> input_;
  std::size_t next_ = 0;  // first element of `input_` not yet taken
  std::vector<PlaneInfo> out_;
  std::size_t s_ = 0;  // opening line of the current group
  std::size_t lastClose_ = 0;
};

// The first straight points at the second element's given start point.
void TakeStartAzimuthFromSecond(std::vector<PlaneInfo>& list) {
  PlaneInfo& first = list[0];
  const PlaneInfo& second = list[1];
  if (second.StartPointEntered && first.Length != 0.0) {
    first.Azimuth = CalcAzimuth(first.North, first.East, second.North, second.East);
  }
}

// Where element i of a built chain ends, laid out from its own start point and
// azimuth as the stations are; false when it cannot be laid out.
bool ElementEnd(const std::vector<PlaneInfo>& chain, std::size_t i, double& N, double& E) {
  const PlaneInfo& element = chain[i];
  double azimuth = 0.0;
  double unused = 0.0;
  switch (element.ElementType) {
    case etLine:
      CalcPolarPoint(element.East, element.North, element.Azimuth, element.Length, E, N);
      break;
    case etArc:
      CircleElement(element.East, element.North, element.East, element.North, element.StartRadius)
          .PointAt(element.Azimuth, element.Length, 0.0, azimuth, N, E, unused, unused, unused,
                   unused);
      break;
    case etClothoid: {
      const bool entry = i + 1 < chain.size() && Is(chain[i + 1], etArc);
      if (!entry && i == 0) return false;
      const double radius = entry ? chain[i + 1].StartRadius : chain[i - 1].StartRadius;
      ClothoidElement(element.East, element.North, element.Azimuth, radius, element.Length,
                      entry ? ckEntry : ckExit)
          .PointAt(element.Length, 0.0, azimuth, N, E, unused, unused, unused, unused);
      break;
    }
    default:
      return false;
  }
  return std::isfinite(N) && std::isfinite(E);
}

}  // namespace

bool CheckEnteredStartPoints(const std::vector<PlaneInfo>& chain, std::string& error) {
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const PlaneInfo& element = chain[k];
    double N = 0.0;
    double E = 0.0;
    if (!element.StartPointEntered || !ElementEnd(chain, k - 1, N, E)) continue;
    const double distance = CalcDistance(element.North, element.East, N, E);
    if (distance > kStartPointTolerance) {
      error = Sprintf(RoadMessageFormat(road_message::kStartPointOff), static_cast<int>(k + 1), distance);
      return false;
    }
  }
  return true;
}

bool BuildMainPiles(std::string& error) {
  if (MainPileList.size() < 5) {
    error = RoadMessageFormat(road_message::kTooFewElements);
    return false;
  }
  if (!Is(MainPileList[0], etLine)) {
    error = RoadMessageFormat(road_message::kBadFirstElement);
    if (Is(MainPileList[0], etArc)) return false;
  }
  TakeStartAzimuthFromSecond(MainPileList);
  ChainScan scan(std::move(MainPileList));
  const bool built = scan.Run(error);
  MainPileList = scan.TakeList();
  return built;
}

bool CalcMainPileGroup(int s, int e) {
  if (static_cast<long long>(e) - s != 4 || s < 0 ||
      static_cast<std::size_t>(e) >= MainPileList.size()) {
    Dialogs().ShowText(RoadMessageFormat(road_message::kNotAGroup));
    return false;
  }
  ComputeGroup(MainPileList, static_cast<std::size_t>(s));
  return true;
}

}  // namespace velmora
