#include "road/MainPileBuilder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "road/Coordcalculate.h"
#include "road/Intersectionpointcalculate.h"
#include "toolkit/core/format.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

std::vector<PlaneInfo> MainPileList;

namespace {

// "线元数量不能少于5个": at least 5 elements are needed.
constexpr const char* kTooFewElements =
    "\xcf\xdf\xd4\xaa\xca\xfd\xc1\xbf\xb2\xbb\xc4\xdc\xc9\xd9\xd3\xda"
    "5\xb8\xf6";
// "不能以缓和曲线或圆开始": the chain cannot start with a clothoid or an arc.
constexpr const char* kBadFirstElement =
    "\xb2\xbb\xc4\xdc\xd2\xd4\xbb\xba\xba\xcd\xc7\xfa\xcf\xdf\xbb\xf2\xd4\xb2\xbf\xaa\xca\xbc";
// "不是直-缓-圆-缓-直!": not a line - clothoid - arc - clothoid - line group.
constexpr const char* kNotAGroup = "\xb2\xbb\xca\xc7\xd6\xb1-\xbb\xba-\xd4\xb2-\xbb\xba-\xd6\xb1!";
constexpr const char* kWrongType = "Data Type is wrong at %d";

// A closing line shorter than this gives no usable chord to the point after it.
constexpr double kMinChordLength = 0.01;

bool HasStartPoint(const PlaneInfo& element) {
  return std::fabs(element.East) >= 1.0 || std::fabs(element.North) >= 1.0;
}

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

// The group of `list` from its opening line s to its closing line s + 4;
// `follower` is the element after the closing line (null at the end of the
// list). Start points are all computed when the closing line has none; else
// only the missing ones are, and the given closing point is where the exit
// clothoid ends.
void ComputeGroup(std::vector<PlaneInfo>& list, std::size_t s, const PlaneInfo* follower) {
  for (std::size_t k = s + 1; k <= s + 4; ++k) {
    list[k].StartMileage = list[k - 1].StartMileage + list[k - 1].Length;
  }
  const PlaneInfo& open = list[s];
  PlaneInfo& entry = list[s + 1];
  PlaneInfo& arc = list[s + 2];
  PlaneInfo& exit = list[s + 3];
  PlaneInfo& close = list[s + 4];
  const bool closeGiven = HasStartPoint(close);
  const auto place = [closeGiven](PlaneInfo& element, double N, double E) {
    if (closeGiven && HasStartPoint(element)) return;
    element.North = N;
    element.East = E;
  };

  const double az0 = open.Azimuth;
  double zhN = open.North;
  double zhE = open.East;
  if (open.Length == 0.0) {
    place(entry, zhN, zhE);
    zhN = entry.North;
    zhE = entry.East;
  } else {
    CalcPolarPoint(open.East, open.North, az0, open.Length, zhE, zhN);
    place(entry, zhN, zhE);
  }
  entry.Azimuth = az0;
  entry.GroupRole = 1;

  const double Ls1 = entry.Length;
  const double Lc = arc.Length;
  const double Ls2 = exit.Length;
  const double R = std::fabs(arc.StartRadius);
  const double sign = arc.TurnDirection == TurnDirection::Left ? -1.0 : 1.0;
  arc.StartRadius = sign * R;
  arc.EndRadius = sign * R;

  if (Ls1 == 0.0) {
    place(arc, entry.North, entry.East);
    arc.Azimuth = entry.Azimuth;
  } else {
    double azimuth = 0.0;
    double N = 0.0;
    double E = 0.0;
    CalcClothoidEnd(zhE, zhN, az0, sign * R, Ls1, azimuth, N, E);
    place(arc, N, E);
    arc.Azimuth = azimuth;
  }
  arc.GroupRole = 0;

  const double turn = (Ls1 / 2.0 + Lc + Ls2 / 2.0) / R;
  double azX = az0 + sign * turn;
  if (azX < 0.0) azX += kTwoPi;
  double azB = azX < kPi ? azX + kPi : azX - kPi;
  if (!closeGiven) {
    double T1 = 0.0;
    double T2 = 0.0;
    CalcTangentLengths(R, Ls1, Ls2, turn, T1, T2);
    double jdE = 0.0;
    double jdN = 0.0;
    CalcPolarPoint(zhE, zhN, az0, T1, jdE, jdN);
    CalcPolarPoint(jdE, jdN, azX, T2, close.East, close.North);
  } else if (follower != nullptr && close.Length >= kMinChordLength && HasStartPoint(*follower)) {
    azX = CalcAzimuth(close.North, close.East, follower->North, follower->East);
    azB = CalcAzimuth(follower->North, follower->East, close.North, close.East);
  }
  close.Azimuth = azX;

  if (Ls2 == 0.0) {
    place(exit, close.North, close.East);
    exit.Azimuth = close.Azimuth;
  } else {
    double backAzimuth = 0.0;
    double N = 0.0;
    double E = 0.0;
    CalcClothoidEnd(close.East, close.North, azB, -sign * R, Ls2, backAzimuth, N, E);
    place(exit, N, E);
    exit.Azimuth = NormalizeAzimuth(backAzimuth + kPi);
  }
  exit.GroupRole = 2;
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
    ComputeGroup(out_, s_, Follower());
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
      if (!HasStartPoint(element)) {
        CalcPolarPoint(before.East, before.North, before.Azimuth, before.Length, element.East,
                       element.North);
      }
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
  if (HasStartPoint(second) && first.Length != 0.0) {
    first.Azimuth = CalcAzimuth(first.North, first.East, second.North, second.East);
  }
}

}  // namespace

bool BuildMainPiles(std::string& error) {
  if (MainPileList.size() < 5) {
    error = kTooFewElements;
    return false;
  }
  if (!Is(MainPileList[0], etLine)) {
    error = kBadFirstElement;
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
    Dialogs().ShowText(kNotAGroup);
    return false;
  }
  const std::size_t follower = static_cast<std::size_t>(e) + 1;
  ComputeGroup(MainPileList, static_cast<std::size_t>(s),
               follower < MainPileList.size() ? &MainPileList[follower] : nullptr);
  return true;
}

}  // namespace velmora
