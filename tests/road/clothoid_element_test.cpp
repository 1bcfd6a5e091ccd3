/*
 * Checks ClothoidElement, built from a start point, a start azimuth, a signed radius R, a length L
 * and a kind. PointAt(l, offset) gives the centre point, azimuth and side points at distance l
 * from the start. An entry clothoid's curvature grows from 0 at its start to 1/R at L, while an
 * exit clothoid's falls from 1/R to 0. Any kind other than ckEntry behaves as an exit. Points are
 * checked against an independent quadrature, for continuity at the hand-over, for symmetry when
 * run in reverse, and for zero radius or length.
 */
#include "road/clothoid_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "road/circle_element.h"
#include "road/plane_geometry.h"

namespace velmora {
namespace {

ElementPoint At(const ClothoidElement& clothoid, double l, double w = 0) {
  return clothoid.PointAt(l, w);
}

// Reference points from adaptive quadrature of cos and sin of the heading at
// 40 significant digits, independent of the series under test.
TEST(ClothoidElement, MatchesTheQuadratureReference) {
  // Each case gives the kind, start point, start azimuth, R, L and distance l, then the expected
  // point and azimuth. The azimuth is azimuth0 + l²/(2RL) for an entry and azimuth0 + l/R −
  // l²/(2RL) for an exit. For example, R 200, L 50, l 50 gives 2500/20000 = 0.125 for an entry and
  // 0.25 − 0.125 = 0.125 for an exit. A negative l reaches behind the start.
  struct Case {
    std::int32_t kind;
    double N0, E0, azimuth0, R, L, l;
    double N, E, azimuth;
  } cases[] = {
      {ckEntry, 0, 0, 0, 200, 50, 50, 49.9219314936603, 2.08100934017736, 0.125},
      {ckExit, 0, 0, 0, 200, 50, 50, 49.7918732562509, 4.15923088624127, 0.125},
      {ckEntry, 0, 0, 0, 20, 60, 60, 47.8354318402742, 25.5105105772486, 1.5},
      {ckExit, 0, 0, 0, 20, 60, 60, 28.8303509954623, 45.9110613113646, 1.5},
      {ckEntry, 0, 0, 0, -15, 40, 33, 30.3839377798098, -9.41044337993738, -0.9075},
      {ckEntry, 200, 100, 0.3, 150, 60, 30, 228.50519675964, 109.34097300825, 0.35},
      {ckExit, 200, 100, 0.3, 150, 60, 30, 227.796387833325, 111.209911628791, 0.45},
      {ckEntry, 0, 0, 0, 100, 100 * kPi, 100 * kPi, 245.010737720699, 137.683171781006, kPi / 2},
      {ckExit, 0, 0, 0, 100, 100 * kPi, 100 * kPi, 137.683171781006, 245.010737720699, kPi / 2},
      {ckExit, 0, 0, 0, -100, 100 * kPi, 37, 36.2333109595448, -6.50896601958846,
       -0.34821168829072},
      {ckEntry, 0, 0, 0, 100, 100, 100, 97.5287688200345, 16.3714047375701, 0.5},
      {ckExit, 0, 0, 0, 100, 100, 100, 93.4384163331167, 32.3905232096089, 0.5},
      {ckExit, 0, 0, 0, 100, 100, 25, 24.7864947961569, 2.85271892602787, 0.21875},
      {ckEntry, 0, 0, 5.5, -250, 80, 61, 41.8577517418465, -44.3403576836052, 5.406975},
      {ckEntry, 0, 0, 0, 100, 100, -40, -39.974407584065, -1.06617914690492, 0.08},
      // A turn of 10 rad, far beyond any road, still within a micrometre.
      {ckEntry, 0, 0, 0, 10, 200, 200, 34.6366232384436, 48.2286406881207, 10},
      {ckExit, 0, 0, 0, 10, 200, 200, -55.3000031065616, 21.6242250358256, 10},
      // Turns of tens of radians, where the series alone would be metres off.
      {ckEntry, 0, 0, 0, 10, 800, 800, 86.7973774006137, 85.8398941836737, 40},
      {ckEntry, 0, 0, 0, 10, 800, 500, 81.0913437755688, 95.1223224732416, 15.625},
      {ckExit, 0, 0, 0, 10, 800, 800, 6.07196021034486, 121.923760835585, 40},
      {ckExit, 0, 0, 0, 10, 800, 300, -10.7220304853729, -1.9391639827119, 24.375},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " R " << c.R << " L " << c.L << " l "
                                    << c.l << " from azimuth " << c.azimuth0);
    const ElementPoint p = At(ClothoidElement({c.N0, c.E0}, c.azimuth0, c.R, c.L, c.kind), c.l);
    EXPECT_NEAR(p.centre.north, c.N, 1e-9);
    EXPECT_NEAR(p.centre.east, c.E, 1e-9);
    // Expected azimuths such as 10 and 40 are not folded into one turn, so the azimuth comes back
    // unwrapped.
    EXPECT_NEAR(p.azimuth, c.azimuth, 1e-12);
  }
}

// The local points come from a series up to a turn of 3 rad and from
// quadrature beyond; the two meet without a step, for either kind and side.
TEST(ClothoidElement, IsContinuousWhereItsSeriesHandsOverToQuadrature) {
  struct Case {
    std::int32_t kind;
    double R, L;
  } cases[] = {
      {ckEntry, 20, 150}, {ckEntry, -300, 2000}, {ckEntry, 2000, 15000},
      {ckExit, 20, 150},  {ckExit, -300, 2000},  {ckExit, 2000, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " R " << c.R << " L " << c.L);
    const ClothoidElement clothoid({4000, 3000}, 0.7, c.R, c.L, c.kind);
    // Where the turn from the point of zero curvature reaches 3 rad.
    const double handOver = std::sqrt(6 * std::fabs(c.R * c.L));
    // The side is passed as the offset, so the left points are compared as well as the centre.
    for (double side : {-1.0, 1.0}) {
      SCOPED_TRACE(side);
      // Scaling by 1 ± 1e-14 puts the two stations at most about 3e-10 m apart. For R 20, L 150
      // the hand-over is √18000 ≈ 134.2 m, so the gap is about 2.7e-12 m. Any difference beyond
      // 1e-9 is therefore a step, not travel.
      const double below = handOver * (1 - 1e-14);
      const double above = handOver * (1 + 1e-14);
      // An exit clothoid's curvature is 0 at its end.
      const ElementPoint a = At(clothoid, c.kind == ckEntry ? below : c.L - below, side);
      const ElementPoint b = At(clothoid, c.kind == ckEntry ? above : c.L - above, side);
      EXPECT_NEAR(a.centre.north, b.centre.north, 1e-9);
      EXPECT_NEAR(a.centre.east, b.centre.east, 1e-9);
      EXPECT_NEAR(a.left.north, b.left.north, 1e-9);
      EXPECT_NEAR(a.left.east, b.left.east, 1e-9);
    }
  }
}

TEST(ClothoidElement, EndsOfR300L100InTheFrameOfTheirStart) {
  // Heading east, the local x runs along E and y (to the right) along -N.
  const ElementPoint entry = At(ClothoidElement({}, kPi / 2, 300, 100, ckEntry), 100);
  EXPECT_NEAR(entry.centre.east, 99.7225792, 1e-7);
  EXPECT_NEAR(-entry.centre.north, 5.5445424, 1e-7);
  const ElementPoint exit = At(ClothoidElement({}, kPi / 2, 300, 100, ckExit), 100);
  EXPECT_NEAR(exit.centre.east, 99.2605647, 1e-7);
  EXPECT_NEAR(-exit.centre.north, 11.0758773, 1e-7);
}

TEST(ClothoidElement, RunBackwardsFromItsEndEachKindRetracesTheOther) {
  for (double R : {300.0, -300.0, 25.0}) {
    SCOPED_TRACE(R);
    const double L = 100;
    const ClothoidElement entry({2000, 1000}, 0.7, R, L, ckEntry);
    const ElementPoint end = At(entry, L);
    // The reverse of an entry clothoid is an exit clothoid bending the other way.
    const ClothoidElement back(end.centre, end.azimuth + kPi, -R, L, ckExit);
    for (double s : {0.0, 13.0, 50.0, 99.0, 100.0}) {
      const ElementPoint forward = At(entry, s);
      // Distance L − s on the reversed clothoid gives the same point as distance s on the entry
      // clothoid, and its azimuth is the forward azimuth plus π.
      const ElementPoint backward = At(back, L - s);
      EXPECT_NEAR(backward.centre.north, forward.centre.north, 1e-9);
      EXPECT_NEAR(backward.centre.east, forward.centre.east, 1e-9);
      EXPECT_NEAR(backward.azimuth - kPi, forward.azimuth, 1e-12);
    }
  }
}

TEST(ClothoidElement, ExitLeavesAlongTheArcBeforeIt) {
  // Near its start an exit clothoid follows the arc of radius R to third order
  // in the distance.
  const double R = -180;
  const double L = 90;
  const ClothoidElement exit({20, 10}, 2.0, R, L, ckExit);
  const ElementPoint onArc = CircleElement({20, 10}, {}, R).PointAt(2.0, 0.01, 0);
  const ElementPoint onExit = At(exit, 0.01);
  // The two paths differ by about l³/(6·|R|·L). At l = 0.01 that is 1e-6/97200 ≈ 1e-11, inside the
  // 1e-10 tolerance.
  EXPECT_NEAR(onExit.centre.north, onArc.centre.north, 1e-10);
  EXPECT_NEAR(onExit.centre.east, onArc.centre.east, 1e-10);
}

TEST(ClothoidElement, HugeRadiusIsAStraight) {
  for (std::int32_t kind : {ckEntry, ckExit}) {
    // With R 1e12 and L 80, the turn at 50 m is 2500/(2·1e12·80) ≈ 1.6e-11 rad. The sideways drift
    // is about 125000/(6·1e12·80) ≈ 2.6e-10 m, below the 1e-9 tolerance.
    const ElementPoint p = At(ClothoidElement({200, 100}, kPi / 4, 1e12, 80, kind), 50);
    EXPECT_NEAR(p.centre.north, 200 + 50 * std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(p.centre.east, 100 + 50 * std::sin(kPi / 4), 1e-9);
  }
}

TEST(ClothoidElement, SidePointsAtTheStartAndForEitherSignOfTheOffset) {
  const ClothoidElement clothoid({200, 100}, 0.3, 150, 60, ckEntry);
  for (double w : {5.0, -5.0}) {
    SCOPED_TRACE(w);
    const ElementPoint p = At(clothoid, 0, w);
    EXPECT_EQ(p.centre.north, 200);
    EXPECT_EQ(p.centre.east, 100);
    EXPECT_EQ(p.azimuth, 0.3);
    // At l = 0 the side points lie square to azimuth 0.3. The left point is N 200 + 5·sin 0.3 ≈
    // 201.4776, E 100 − 5·cos 0.3 ≈ 95.2233, and the right point is mirrored, for w = 5 and w = −5
    // alike.
    EXPECT_NEAR(p.left.north, 201.477601033307, 1e-9);
    EXPECT_NEAR(p.left.east, 95.223317554372, 1e-9);
    EXPECT_NEAR(p.right.north, 198.522398966693, 1e-9);
    EXPECT_NEAR(p.right.east, 104.776682445628, 1e-9);
  }
  const ElementPoint centreOnly = At(clothoid, 30, 0);
  for (PlanePoint side : {centreOnly.left, centreOnly.right}) {
    EXPECT_EQ(side.north, 0);
    EXPECT_EQ(side.east, 0);
  }
}

TEST(ClothoidElement, AnyKindButEntryIsAnExit) {
  const ElementPoint exit = At(ClothoidElement({200, 100}, 0.3, 150, 60, ckExit), 30);
  // Kind 3 gives exactly the ckExit point and azimuth.
  const ElementPoint other = At(ClothoidElement({200, 100}, 0.3, 150, 60, 3), 30);
  EXPECT_EQ(other.centre.north, exit.centre.north);
  EXPECT_EQ(other.centre.east, exit.centre.east);
  EXPECT_EQ(other.azimuth, exit.azimuth);
}

TEST(ClothoidElement, ZeroRadiusOrLengthGivesNoFinitePointExceptAtTheStart) {
  struct Case {
    double R, L;
    std::int32_t kind;
  } cases[] = {{0, 60, ckEntry}, {0, 60, ckExit}, {150, 0, ckEntry}, {150, 0, ckExit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "R " << c.R << " L " << c.L << " kind " << c.kind);
    const ClothoidElement clothoid({200, 100}, 0.3, c.R, c.L, c.kind);
    // A zero R or L leaves the point at l = 10 not fully finite, while l = 0 still returns the
    // start point and azimuth exactly.
    const ElementPoint p = At(clothoid, 10);
    EXPECT_FALSE(std::isfinite(p.centre.north) && std::isfinite(p.centre.east) && std::isfinite(p.azimuth));
    const ElementPoint start = At(clothoid, 0);
    EXPECT_EQ(start.centre.north, 200);
    EXPECT_EQ(start.centre.east, 100);
    EXPECT_EQ(start.azimuth, 0.3);
  }
}

}  // namespace
}  // namespace velmora
