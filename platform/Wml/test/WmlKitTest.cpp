/*
 * Checks the Wml geometry templates in double precision on small shapes whose answers can be
 * worked out by hand. The polygon tests share one counter-clockwise unit square, which the
 * half-space test also takes reversed and the point test needs in that order. The box test builds
 * corners from known axes and extents, fits a box to them, then probes it with points on either
 * side of its faces.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "Wml/ContBox3.h"
#include "Wml/ContPointInPolygon2.h"
#include "Wml/ConvexHull2.h"
#include "Wml/ConvexPolygon2.h"

namespace
{

using V2 = Wml::Vector2<double>;
using V3 = Wml::Vector3<double>;

const std::vector<V2> UNIT_SQUARE_CCW = {V2(0, 0), V2(1, 0), V2(1, 1), V2(0, 1)};

TEST(WmlKit, HalfSpaceTestAcceptsConvexPolygonsInEitherOrder)
{
  EXPECT_TRUE(Wml::ConvexPolygon2<double>(UNIT_SQUARE_CCW).ValidateHalfSpaceProperty(-0.01));
  const std::vector<V2> clockwise(UNIT_SQUARE_CCW.rbegin(), UNIT_SQUARE_CCW.rend());
  EXPECT_TRUE(Wml::ConvexPolygon2<double>(clockwise).ValidateHalfSpaceProperty(-0.01));
}

TEST(WmlKit, HalfSpaceTestRefusesDentsBeyondTheTolerance)
{
  // The fourth vertex lies 0.005 inside the line through its neighbours: a dent of 5 mm in a 1 m square.
  const std::vector<V2> dented = {V2(0, 0), V2(1, 0), V2(1, 1), V2(0.5, 0.995), V2(0, 1)};
  // The margin is thin: the line from (1, 1) through the dent passes (0, 1) at 0.005 / 0.500025,
  // about 0.0099995, so a slightly deeper dent would fail at -0.01.
  EXPECT_TRUE(Wml::ConvexPolygon2<double>(dented).ValidateHalfSpaceProperty(-0.01));
  EXPECT_FALSE(Wml::ConvexPolygon2<double>(dented).ValidateHalfSpaceProperty(-0.001));
  const std::vector<V2> bowTie = {V2(0, 0), V2(1, 1), V2(1, 0), V2(0, 1)};
  // The first edge runs along the diagonal, with (1, 0) and (0, 1) about 0.707 away on opposite
  // sides, so one of them fails whichever way the normal points.
  EXPECT_FALSE(Wml::ConvexPolygon2<double>(bowTie).ValidateHalfSpaceProperty(-0.01));
  const std::vector<V2> repeated = {V2(0, 0), V2(0, 0), V2(1, 0), V2(0, 1)};
  EXPECT_FALSE(Wml::ConvexPolygon2<double>(repeated).ValidateHalfSpaceProperty(-0.01));
}

TEST(WmlKit, PointInConvexPolygonIncludesTheBoundary)
{
  struct Case
  {
    double x, y;
    bool inside;
  };
  const Case cases[] = {{0.5, 0.5, true}, {0, 0, true}, {1, 0.5, true}, {0.5, 1, true}, {1.0001, 0.5, false},
                        {-0.1, 0.5, false}, {0.5, -0.1, false}, {2, 2, false}, {0.01, 0.99, true}};
  const std::vector<V2> octagon = {V2(1, 0), V2(2, 0), V2(3, 1), V2(3, 2), V2(2, 3), V2(1, 3), V2(0, 2), V2(0, 1)};
  for (const Case& c : cases)
    EXPECT_EQ(c.inside, Wml::PointInConvexOrderLogN(4, UNIT_SQUARE_CCW.data(), c.x, c.y)) << c.x << ", " << c.y;
  EXPECT_TRUE(Wml::PointInConvexOrderLogN(8, octagon.data(), 1.5, 1.5));
  EXPECT_TRUE(Wml::PointInConvexOrderLogN(8, octagon.data(), 2.9, 1.5));
  // Refused by the wedge check at vertex 0; the next point passes that check and fails only at the
  // edge from (3, 2) to (2, 3).
  EXPECT_FALSE(Wml::PointInConvexOrderLogN(8, octagon.data(), 0.2, 0.2));
  EXPECT_FALSE(Wml::PointInConvexOrderLogN(8, octagon.data(), 2.9, 2.9));
  // The point equals a vertex, yet two vertices hold nothing.
  EXPECT_FALSE(Wml::PointInConvexOrderLogN(2, UNIT_SQUARE_CCW.data(), 0.0, 0.0));
}

TEST(WmlKit, OrientedBoxFollowsThePrincipalAxesAndSpansThePoints)
{
  // A 4 x 2 x 1 box turned by 45 degrees about z, centred at (10, 20, 30).
  const double h = 0.70710678118654752;
  std::vector<V3> corners;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1})
      {
        const double u = 2.0 * sx, v = 1.0 * sy, w = 0.5 * sz;
        // u runs along (h, h, 0) and v along (-h, h, 0), both unit vectors.
        corners.emplace_back(10 + h * (u - v), 20 + h * (u + v), 30 + w);
      }
  const Wml::Box3<double> box = Wml::ContOrientedBox(static_cast<int>(corners.size()), corners.data());
  EXPECT_NEAR(10.0, box.Center().X(), 1e-9);
  EXPECT_NEAR(20.0, box.Center().Y(), 1e-9);
  EXPECT_NEAR(30.0, box.Center().Z(), 1e-9);
  std::vector<double> extents = {box.Extent(0), box.Extent(1), box.Extent(2)};
  // The fit promises no order of axes, so extents are compared sorted.
  std::sort(extents.begin(), extents.end());
  EXPECT_NEAR(0.5, extents[0], 1e-9);
  EXPECT_NEAR(1.0, extents[1], 1e-9);
  EXPECT_NEAR(2.0, extents[2], 1e-9);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(1.0, box.Axis(i).Length(), 1e-12);
  for (const V3& corner : corners)
    EXPECT_TRUE(Wml::InBox(corner, box, 1e-9));
  // This is 1.9 along the long axis, within its half-extent of 2.
  EXPECT_TRUE(Wml::InBox(V3(10 + h * 1.9, 20 + h * 1.9, 30), box, 0.0));
  // Inside the axis-aligned hull of the corners but outside the turned box.
  EXPECT_FALSE(Wml::InBox(V3(10 + 1.9, 20 - 1.9, 30), box, 0.0));
  EXPECT_FALSE(Wml::InBox(V3(10, 20, 30.6), box, 0.0));
  EXPECT_TRUE(Wml::InBox(V3(10, 20, 30.6), box, 0.2));
}

TEST(WmlKit, CollinearEpsilonIsOneMillionth)
{
  EXPECT_EQ(1e-6, Wml::ConvexHull2<double>::COLLINEAR_EPSILON);
}

}
