/*
 * Checks the circle, polygon and volume filters: what the factory makes, which positions they
 * hold, how vertices are validated and what counts as equal. Test positions lie around one origin
 * in steps of D and DE, so their factors read as distances in units of D. A polygon needs its
 * origin, then its vertices, then validatePolygon; a volume ends with createVolume instead. Until
 * that last call succeeds, and again once vertices change, they hold every position, so a true
 * from inRegion means something only after the call has returned 0. Refusals are checked by return
 * code and by the text written to standard error.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include "utils/geofilters/GeoFilter2DPolygonImpl.h"
#include "utils/geofilters/GeoFilter3DVolumeImpl.h"
#include "utils/geofilters/GeoFilterCircleImpl.h"
#include "utils/geofilters/GeoFilterFactory.h"
#include "core/geodesy/Geodesy.h"

namespace
{

using namespace UTILS;

// Angles are in radians: 0.5 is about 28.6 degrees north and -1.2 about 68.8 degrees west.
constexpr double LAT = 0.5;
constexpr double LON = -1.2;
/// About 6.4 km north, and the longitude step of the same distance east at LAT.
constexpr double D = 0.001;
// Meridians draw together by the cosine of the latitude, so an equal distance east needs a larger
// angle: 0.001 / cos(0.5) is about 0.00114.
const double DE = D / std::cos(LAT);

/// Runs f with standard error captured and returns what it wrote.
template <typename F>
std::string stderrOf(F f)
{
  // The capture is global to the process, so f must not start one of its own. It runs once,
  // between the two calls, and hands back results through what it captures by reference.
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

/// A square of side 2D around (LAT, LON), clockwise or counter-clockwise.
std::unique_ptr<GeoFilter2DPolygonImpl> square(bool clockwise)
{
  auto polygon = std::make_unique<GeoFilter2DPolygonImpl>("square");
  // Has to come before the vertices, which a polygon without an origin refuses.
  polygon->setOrigin(LAT, LON, 0.0);
  // South-west, south-east, north-east, north-west: counter-clockwise seen from above. Reading the
  // table backwards, k = 3, 2, 1, 0, gives the clockwise square, which therefore starts at the
  // north-west corner.
  const double corners[4][2] = {{LAT - D, LON - DE}, {LAT - D, LON + DE}, {LAT + D, LON + DE}, {LAT + D, LON - DE}};
  for (int i = 0; i < 4; ++i)
  {
    const int k = clockwise ? 3 - i : i;
    polygon->addVertex(corners[k][0], corners[k][1]);
  }
  return polygon;
}

TEST(GeoFilterShapes, FactoryMakesDefaultFiltersOfTheThreeShapes)
{
  std::unique_ptr<GeoFilter> circle(GeoFilterFactory::createFilter(GeoFilter::CIRCLE));
  ASSERT_NE(nullptr, dynamic_cast<GeoFilterCircleImpl*>(circle.get()));
  EXPECT_EQ(10000.0, dynamic_cast<GeoFilterCircle&>(*circle).getRadius());
  EXPECT_EQ("", circle->getName());
  EXPECT_TRUE(circle->getInsideRegion());
  EXPECT_TRUE(circle->isVisible());
  EXPECT_EQ(0xFFFFFFFFu, circle->getColor());
  EXPECT_EQ(2.0, circle->getWidth());
  EXPECT_EQ(GeoFilter::CIRCLE, circle->getType());

  std::unique_ptr<GeoFilter> polygon(GeoFilterFactory::createFilter(GeoFilter::POLYGON_2D));
  ASSERT_NE(nullptr, dynamic_cast<GeoFilter2DPolygonImpl*>(polygon.get()));
  EXPECT_EQ(GeoFilter::POLYGON_2D, polygon->getType());
  std::unique_ptr<GeoFilter> volume(GeoFilterFactory::createFilter(GeoFilter::VOLUME_3D));
  ASSERT_NE(nullptr, dynamic_cast<GeoFilter3DVolumeImpl*>(volume.get()));
  EXPECT_EQ(GeoFilter::VOLUME_3D, volume->getType());

  // A value that names no shape gives null, not a default filter.
  EXPECT_EQ(nullptr, GeoFilterFactory::createFilter(static_cast<GeoFilter::GeoFilterType_t>(3)));
}

TEST(GeoFilterShapes, CircleHoldsPositionsUpToItsRadiusIncluded)
{
  GeoFilterCircleImpl circle("c");
  circle.setOrigin(LAT, LON, 5000.0);
  // The altitude given to setOrigin is dropped: a circle has no vertical extent, and the position
  // 1e6 high below is still inside.
  EXPECT_EQ(0.0, circle.getRefAlt());
  const double distance = kelCore::sodanoInverse(LAT, LON, 0.0, LAT + D, LON, nullptr, nullptr);
  // Puts the radius exactly at the test position, so the next check decides whether the edge
  // belongs to the circle.
  circle.setRadius(distance);
  EXPECT_TRUE(circle.inRegion(LAT + D, LON, 1e6));
  EXPECT_TRUE(circle.inRegion(LAT, LON, 0.0));
  // One thousandth of D further out, about 6 m.
  EXPECT_FALSE(circle.inRegion(LAT + 1.001 * D, LON, 0.0));
  EXPECT_TRUE(circle.passesFilter(LAT, LON, 0.0));
  // passesFilter now wants positions outside, so the answers at the centre and beyond the edge
  // swap.
  circle.setInsideRegion(false);
  EXPECT_FALSE(circle.passesFilter(LAT, LON, 0.0));
  EXPECT_TRUE(circle.passesFilter(LAT + 2 * D, LON, 0.0));
}

TEST(GeoFilterShapes, CircleWithoutRadiusHoldsEverything)
{
  GeoFilterCircleImpl circle("c");
  circle.setOrigin(LAT, LON, 0.0);
  // A radius of zero means no limit, not a single point. With the region inverted, nothing passes.
  circle.setRadius(0.0);
  EXPECT_TRUE(circle.passesFilter(-1.0, 2.0, 0.0));
  circle.setInsideRegion(false);
  EXPECT_FALSE(circle.passesFilter(-1.0, 2.0, 0.0));
}

TEST(GeoFilterShapes, PolygonNeedsItsOriginBeforeVertices)
{
  GeoFilter2DPolygonImpl polygon("p");
  // The refusal shows only on standard error and in the vertex list, which stays empty.
  EXPECT_EQ("\nInvalid geo-filter polygon:  \n\t\tReference origin must be specified before adding vertices\n\n",
    stderrOf([&] { polygon.addVertex(LAT, LON); }));
  EXPECT_TRUE(polygon.getVertices().empty());
}

TEST(GeoFilterShapes, PolygonWithTwoVerticesIsRefusedAndHoldsEverything)
{
  GeoFilter2DPolygonImpl polygon("p");
  polygon.setOrigin(LAT, LON, 0.0);
  polygon.addVertex(LAT, LON);
  polygon.addVertex(LAT + D, LON);
  // Starts at a value the call is not expected to return, so the check below cannot pass on a
  // leftover.
  int result = -1;
  EXPECT_EQ("\nInvalid geo-filter polygon:  \n\t\tPolygon must contain at least 3 vertices\n\n",
    stderrOf([&] { result = polygon.validatePolygon(-0.01f); }));
  EXPECT_EQ(1, result);
  // An invalid polygon does not filter at all: even a position far away counts as inside.
  EXPECT_TRUE(polygon.inRegion(-1.0, 2.0, 0.0));
}

TEST(GeoFilterShapes, SquareGivenEitherWayHoldsTheSamePositions)
{
  for (bool clockwise : {true, false})
  {
    auto polygon = square(clockwise);
    EXPECT_EQ(0, polygon->validatePolygon(-0.01f));
    EXPECT_EQ(clockwise, polygon->areVerticesClockwise());
    // Validation may work on another order internally, but the getter returns the caller's: the
    // clockwise square starts in the north at LAT + D, the other in the south at LAT - D.
    EXPECT_NEAR(clockwise ? LAT + D : LAT - D, polygon->getVertices()[0].x(), 1e-15) << "kept in the order given";
    EXPECT_EQ(0.0, polygon->getVertices()[0].z());
    EXPECT_TRUE(polygon->inRegion(LAT, LON, 1e5));
    // Just inside the north-west corner; the next two lie just beyond the north and the east edge.
    EXPECT_TRUE(polygon->inRegion(LAT + 0.9 * D, LON - 0.9 * DE, 0.0));
    EXPECT_FALSE(polygon->inRegion(LAT + 1.1 * D, LON, 0.0));
    EXPECT_FALSE(polygon->inRegion(LAT, LON + 1.1 * DE, 0.0));
    // The far side of the earth projects into the square but lies far below the plane.
    EXPECT_FALSE(polygon->inRegion(-LAT, LON + M_PI, 0.0));
  }
}

TEST(GeoFilterShapes, ThreeVerticesOnALineLeaveTheSenseToTheOutline)
{
  // Clockwise outlines around (LAT, LON) with a vertex on the east edge: first, so that the first three lie on
  // one meridian, or last, so that the first three of the order an earlier validation reversed do; and a
  // counter-clockwise one whose first three lie on that meridian. Each keeps its sense however often it is
  // validated or grows.
  const std::pair<double, double> north{LAT + D, LON + DE}, east{LAT, LON + DE}, south{LAT - D, LON + DE},
    southWest{LAT - D, LON - DE}, northWest{LAT + D, LON - DE};
  // Each with the vertex that a third round adds, bulging out between its last vertex and its first.
  const struct
  {
    std::vector<std::pair<double, double>> outline;
    std::pair<double, double> added;
    bool clockwise;
  } outlines[] = {
    {{north, east, south, southWest, northWest}, {LAT + 1.5 * D, LON}, true},
    {{southWest, northWest, north, east, south}, {LAT - 1.5 * D, LON}, true},
    {{south, east, north, northWest, southWest}, {LAT - 1.5 * D, LON}, false}};
  for (const auto& [outline, added, clockwise] : outlines)
  {
    GeoFilter2DPolygonImpl polygon("p");
    polygon.setOrigin(LAT, LON, 0.0);
    for (const auto& [lat, lon] : outline)
      polygon.addVertex(lat, lon);
    // Round 0 validates a new outline, round 1 validates the same vertices again, and round 2 does
    // so after one more vertex. Any state left by an earlier validation would show as a flipped
    // sense.
    for (int round = 0; round < 3; ++round)
    {
      SCOPED_TRACE(testing::Message() << "first vertex at " << outline[0].first << ", " << outline[0].second
                                      << ", round " << round);
      if (round == 2)
        polygon.addVertex(added.first, added.second);
      // Stops the test on failure, because an unvalidated polygon would pass the check at the
      // centre for the wrong reason.
      ASSERT_EQ(0, polygon.validatePolygon(-0.01f));
      EXPECT_EQ(clockwise, polygon.areVerticesClockwise());
      EXPECT_TRUE(polygon.inRegion(LAT, LON, 0.0));
      // Beyond the east edge, where the three vertices in line lie.
      EXPECT_FALSE(polygon.inRegion(LAT, LON + 1.1 * DE, 0.0));
    }
  }
}

TEST(GeoFilterShapes, PolygonThatIsNotConvexIsRefused)
{
  GeoFilter2DPolygonImpl polygon("p");
  polygon.setOrigin(LAT, LON, 0.0);
  // South-west, north-east, south-east, north-west: a bow tie whose edges cross. It turns right at
  // the second and third vertex and left at the other two, and such a mix of turns is not convex.
  // Only the first pair names its type; the loop takes the element type from it.
  for (const auto& [lat, lon] : {std::pair{LAT, LON}, {LAT + D, LON + DE}, {LAT, LON + DE}, {LAT + D, LON}})
    polygon.addVertex(lat, lon);
  int result = -1;
  EXPECT_EQ("\nInvalid geo-filter polygon:  \n\t\tPolygon failed convex test\n\n",
    stderrOf([&] { result = polygon.validatePolygon(-0.01f); }));
  // Distinct from 1, which stands for too few vertices.
  EXPECT_EQ(2, result);
  EXPECT_TRUE(polygon.inRegion(-1.0, 2.0, 0.0));
}

TEST(GeoFilterShapes, AddingOrClearingVerticesInvalidatesThePolygon)
{
  auto polygon = square(true);
  ASSERT_EQ(0, polygon->validatePolygon(-0.01f));
  polygon->clearVertices();
  // The square was clockwise; without vertices the sense falls back to false.
  EXPECT_FALSE(polygon->areVerticesClockwise());
  EXPECT_TRUE(polygon->getVertices().empty());
  EXPECT_TRUE(polygon->inRegion(-1.0, 2.0, 0.0));
}

/// A volume over the right triangle (origin, east, north) between altitudes 0 and 1000 m.
std::unique_ptr<GeoFilter3DVolumeImpl> triangularPrism()
{
  auto volume = std::make_unique<GeoFilter3DVolumeImpl>("prism");
  volume->setOrigin(LAT, LON, 0.0);
  // createVolume reads the first half of the vertices as one face and the last half as the other,
  // so the bottom triangle must be complete before the top one starts, with the corners in the
  // same order.
  for (double alt : {0.0, 1000.0})
  {
    volume->addVertex(LAT, LON, alt);
    volume->addVertex(LAT, LON + DE, alt);
    volume->addVertex(LAT + D, LON, alt);
  }
  return volume;
}

TEST(GeoFilterShapes, VolumeTestsPositionsAgainstItsFittedBox)
{
  auto volume = triangularPrism();
  EXPECT_TRUE(volume->inRegion(LAT - 1.0, LON, 0.0)) << "not yet created";
  ASSERT_EQ(0, volume->createVolume());
  // Inside the triangle, since 0.2 + 0.2 is less than 1, and halfway up. The next two are 500 m
  // above and 500 m below the prism.
  EXPECT_TRUE(volume->inRegion(LAT + 0.2 * D, LON + 0.2 * DE, 500.0));
  EXPECT_FALSE(volume->inRegion(LAT + 0.2 * D, LON + 0.2 * DE, 1500.0));
  EXPECT_FALSE(volume->inRegion(LAT + 0.2 * D, LON + 0.2 * DE, -500.0));
  // South-east of the triangle's corner: outside the prism, inside the box turned along its diagonal.
  EXPECT_TRUE(volume->inRegion(LAT - 0.35 * D, LON + 0.45 * DE, 500.0));
  volume->setInsideRegion(false);
  EXPECT_FALSE(volume->passesFilter(LAT + 0.2 * D, LON + 0.2 * DE, 500.0));
  // Repeating an existing corner is enough: any added vertex makes createVolume necessary again.
  volume->addVertex(LAT, LON, 0.0);
  EXPECT_TRUE(volume->inRegion(LAT - 1.0, LON, 0.0)) << "a new vertex invalidates it";
}

TEST(GeoFilterShapes, VolumeChecksRunInTheirOrder)
{
  struct Case
  {
    int vertices;
    bool origin;
    int result;
    const char* message;
  };
  // The first case lacks both vertices and an origin and reports the vertices, so the count is
  // checked before the origin. The last one shows that a volume, unlike a polygon, accepts
  // vertices without an origin and objects only in createVolume.
  const Case cases[] = {
    {4, false, 1, "\nInvalid geo-filter volume:  \n\t\tVolume must contain at least 6 vertices\n\n"},
    {7, true, 2, "\nInvalid geo-filter volume:  \n\t\tVolume must have an even # of points\n\n"},
    {6, false, 6, "\nInvalid geo-filter volume:  \n\t\tNo reference origin specified\n\n"},
  };
  for (const Case& c : cases)
  {
    GeoFilter3DVolumeImpl volume("v");
    if (c.origin)
      volume.setOrigin(LAT, LON, 0.0);
    for (int i = 0; i < c.vertices; ++i)
      volume.addVertex(LAT + i * D, LON, 0.0);
    int result = -1;
    EXPECT_EQ(c.message, stderrOf([&] { result = volume.createVolume(); }));
    EXPECT_EQ(c.result, result);
  }
}

TEST(GeoFilterShapes, VolumeFacesMustBeConvex)
{
  const char* notConvex = "\nInvalid geo-filter polygon:  \n\t\tPolygon failed convex test\n\n";
  for (int badFace : {0, 1})
  {
    GeoFilter3DVolumeImpl volume("v");
    volume.setOrigin(LAT, LON, 0.0);
    for (int face = 0; face < 2; ++face)
    {
      // A bow tie for the bad face, a square for the other.
      const double lats[4] = {LAT, LAT + D, LAT + D, LAT};
      const double lons[4] = {LON, LON, LON + DE, LON + DE};
      // Row 0 follows the square's edges; row 1 swaps the middle two corners, so the outline
      // crosses itself. The comparison below picks row 1 for the bad face.
      const int order[2][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}};
      for (int k : order[face == badFace])
        volume.addVertex(lats[k], lons[k], face * 100.0);
    }
    int result = -1;
    const std::string written = stderrOf([&] { result = volume.createVolume(); });
    // 3 for the first half, 4 for the last half.
    EXPECT_EQ(3 + badFace, result);
    // Two messages in a fixed order: the face is tested as a polygon, which reports first, and
    // then the volume says which half it was. A good first face writes nothing.
    EXPECT_EQ(std::string(notConvex) +
                (badFace == 0 ? "\nInvalid geo-filter volume:  \n\t\tVolume face defined by first half of vertices failed convex test\n\n"
                              : "\nInvalid geo-filter volume:  \n\t\tVolume face defined by last half of vertices failed convex test\n\n"),
      written);
  }
}

TEST(GeoFilterShapes, EqualityIgnoresTheDrawingFlags)
{
  GeoFilterCircleImpl a("c");
  a.setOrigin(LAT, LON, 0.0);
  a.setRadius(0.5);
  std::unique_ptr<GeoFilter> b(a.clone());
  b->setWidth(7.0);
  b->setVisible(false);
  b->setInsideRegion(false);
  EXPECT_TRUE(a.areEqual(b.get()));
  // A radius off by 0.0099 still counts as equal, while 0.01 in the check after it does not.
  dynamic_cast<GeoFilterCircle&>(*b).setRadius(0.5099);
  EXPECT_TRUE(a.areEqual(b.get()));
  dynamic_cast<GeoFilterCircle&>(*b).setRadius(0.51);
  EXPECT_FALSE(a.areEqual(b.get()));
  EXPECT_FALSE(a.areEqual(nullptr));

  GeoFilterCircleImpl renamed("C");
  renamed.setOrigin(LAT, LON, 0.0);
  renamed.setRadius(0.5);
  EXPECT_FALSE(a.areEqual(&renamed)) << "names compare by their bytes";
  // From here each step undoes the last difference before making a new one, so every refusal has a
  // single cause: the name, then the colour, then the origin.
  renamed.setName("c");
  renamed.setColor(0xff0000ff);
  EXPECT_FALSE(a.areEqual(&renamed));
  renamed.setColor(a.getColor());
  // 2e-10 radians is a little over 1 mm on the ground, and already makes another origin.
  renamed.setOrigin(LAT + 2e-10, LON, 0.0);
  EXPECT_FALSE(a.areEqual(&renamed));
}

TEST(GeoFilterShapes, FiltersWithoutOriginAreEqualToTheirCopies)
{
  std::unique_ptr<GeoFilter> circle(GeoFilterFactory::createFilter(GeoFilter::CIRCLE));
  std::unique_ptr<GeoFilter> copy(circle->clone());
  // Both latitudes read as infinity here, and infinity minus infinity is not a number, so a
  // comparison that relied only on a small difference would find a filter unequal to its own copy.
  EXPECT_TRUE(circle->areEqual(copy.get()));
  copy->setOrigin(LAT, LON, 0.0);
  EXPECT_FALSE(circle->areEqual(copy.get()));
  // Asked from both sides, because either filter may be the one without an origin.
  EXPECT_FALSE(copy->areEqual(circle.get()));
}

TEST(GeoFilterShapes, AFilterWithoutOriginIsNotEqualToOneWhoseOriginIsZero)
{
  // Without an origin the reference getters read the converter's unset latitude and longitude, +infinity, which
  // no origin of a filter equals: (0, 0, 0) is an origin like any other.
  for (const GeoFilter::GeoFilterType_t type : {GeoFilter::CIRCLE, GeoFilter::POLYGON_2D, GeoFilter::VOLUME_3D})
  {
    std::unique_ptr<GeoFilter> unset(GeoFilterFactory::createFilter(type));
    // Cloned from the other filter, so that the origin set next is the only difference between
    // them.
    std::unique_ptr<GeoFilter> zero(unset->clone());
    zero->setOrigin(0.0, 0.0, 0.0);
    EXPECT_EQ(std::numeric_limits<double>::infinity(), unset->getRefLat()) << type;
    EXPECT_EQ(std::numeric_limits<double>::infinity(), unset->getRefLon()) << type;
    EXPECT_EQ(0.0, zero->getRefLat()) << type;
    EXPECT_FALSE(unset->areEqual(zero.get())) << type;
    EXPECT_FALSE(zero->areEqual(unset.get())) << type;
    std::unique_ptr<GeoFilter> unsetCopy(unset->clone());
    EXPECT_TRUE(unset->areEqual(unsetCopy.get())) << type;
    std::unique_ptr<GeoFilter> zeroCopy(zero->clone());
    EXPECT_TRUE(zero->areEqual(zeroCopy.get())) << type;
  }
}

TEST(GeoFilterShapes, PolygonsAndVolumesAreNeverEqual)
{
  // Name, origin and vertex are all alike, so only the shape can make the two unequal.
  GeoFilter2DPolygonImpl polygon("same");
  GeoFilter3DVolumeImpl volume("same");
  polygon.setOrigin(LAT, LON, 0.0);
  volume.setOrigin(LAT, LON, 0.0);
  polygon.addVertex(LAT, LON);
  volume.addVertex(LAT, LON, 0.0);
  EXPECT_FALSE(polygon.areEqual(&volume));
  EXPECT_FALSE(volume.areEqual(&polygon));
  std::unique_ptr<GeoFilter> copy(polygon.clone());
  // Shows that the polygon does compare equal to one of its own shape.
  EXPECT_TRUE(polygon.areEqual(copy.get()));
}

TEST(GeoFilterShapes, ClonesCarryTheValidatedState)
{
  auto polygon = square(true);
  ASSERT_EQ(0, polygon->validatePolygon(-0.01f));
  std::unique_ptr<GeoFilter> copy(polygon->clone());
  EXPECT_TRUE(dynamic_cast<GeoFilter2DPolygon&>(*copy).areVerticesClockwise());
  // This position is outside the square, and a polygon not validated would hold it, so false
  // proves that the copy needs no validation of its own.
  EXPECT_FALSE(copy->inRegion(LAT + 1.1 * D, LON, 0.0)) << "a copy of a valid polygon is valid";
  EXPECT_NEAR(LAT, copy->getRefLat(), 1e-15);

  auto volume = triangularPrism();
  ASSERT_EQ(0, volume->createVolume());
  std::unique_ptr<GeoFilter> volumeCopy(volume->clone());
  // The same proof for a volume: 1500 m is above the top face at 1000 m, and only a created volume
  // refuses it.
  EXPECT_FALSE(volumeCopy->inRegion(LAT, LON, 1500.0));
}

}
