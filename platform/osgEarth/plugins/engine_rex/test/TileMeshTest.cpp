/*
 * Builds tile meshes for chosen keys of the global geodetic profile and checks their geometry
 * against the WGS84 ellipsoid. Each mesh goes through partsOf, which exposes its arrays and the
 * translation of its node; adding that translation to a vertex gives geocentric coordinates. The
 * expected sizes follow from TileDetail's cells per side, and the tests rely on the grid's points
 * and triangles coming before the skirt's in the arrays.
 */
#include "TileMesh.h"

#include "TileDetail.h"

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osgEarth/Profile>

using osgEarth::Rex::TileMesh;

namespace {

/// The arrays of a mesh; holds the mesh's node, so that the arrays outlive a temporary mesh.
struct MeshParts
{
  osg::ref_ptr<const osg::MatrixTransform> node;
  osg::Vec3d origin;
  // The three array pointers own nothing: they point into the geometry below node and are valid
  // only while node is held.
  const osg::Vec3Array* vertices;
  const osg::Vec2Array* texCoords;
  const osg::DrawElementsUShort* triangles;
};

MeshParts partsOf(const TileMesh& mesh)
{
  // The mesh must keep its geometry as the node's first child, and the static casts below rely on
  // the exact array types; neither is checked here.
  const osg::Geometry* geometry = mesh.node->getChild(0)->asGeometry();
  return MeshParts{mesh.node, mesh.node->getMatrix().getTrans(),
    static_cast<const osg::Vec3Array*>(geometry->getVertexArray()),
    static_cast<const osg::Vec2Array*>(geometry->getTexCoordArray(0)),
    static_cast<const osg::DrawElementsUShort*>(geometry->getPrimitiveSet(0))};
}

// A side of n cells has n + 1 points, so 16 cells give 17 * 17 = 289 grid points.
unsigned gridPoints(const osgEarth::TileKey& key)
{
  const unsigned cells = osgEarth::Rex::TileDetail(key.getLOD()).cells;
  return (cells + 1) * (cells + 1);
}

}

class TileMeshTest : public ::testing::Test
{
protected:
  const osgEarth::Ellipsoid wgs84;
  const osgEarth::Profile* profile = osgEarth::Profile::create("global-geodetic");
};

TEST_F(TileMeshTest, PutsTheGridOnTheEllipsoidOverTheTileWithTextureFromTheSouthWest)
{
  // Level 6, column 80, row 31 from the north: longitudes 45..47.8125, latitudes 0..2.8125.
  const osgEarth::TileKey key(6, 80, 31, profile);
  const double size = 2.8125;
  const TileMesh mesh(key, wgs84);
  const MeshParts parts = partsOf(mesh);
  const unsigned kGridPoints = gridPoints(key);
  ASSERT_EQ(kGridPoints, 17u * 17u);
  ASSERT_GE(parts.vertices->size(), kGridPoints);
  EXPECT_EQ(mesh.node->getName(), "6/80/31");

  for (unsigned i = 0; i < kGridPoints; ++i)
  {
    // Vertices are floats relative to the node's translation; the sum is made in doubles, so that
    // the large geocentric offset costs no precision.
    const osg::Vec3d lonLatHeight = wgs84.geocentricToGeodetic(osg::Vec3d((*parts.vertices)[i]) + parts.origin);
    const osg::Vec2f st = (*parts.texCoords)[i];
    EXPECT_NEAR(lonLatHeight.x(), 45.0 + size * st.x(), 1e-7);
    EXPECT_NEAR(lonLatHeight.y(), 0.0 + size * st.y(), 1e-7);
    EXPECT_NEAR(lonLatHeight.z(), 0.0, 0.02);
  }
  // These two corners fix the order of the points: the grid starts in the south-west and ends in
  // the north-east.
  EXPECT_EQ((*parts.texCoords)[0], osg::Vec2f(0.0f, 0.0f));
  EXPECT_EQ((*parts.texCoords)[kGridPoints - 1], osg::Vec2f(1.0f, 1.0f));
}

TEST_F(TileMeshTest, HangsTheSkirtBelowTheEdgesAndBoundsEveryPoint)
{
  const osgEarth::TileKey key(3, 2, 2, profile);
  const TileMesh mesh(key, wgs84);
  const MeshParts parts = partsOf(mesh);
  const unsigned kGridPoints = gridPoints(key);
  // The skirt adds one point per cell on each of the four sides: 289 + 64 = 353 vertices at this
  // level.
  ASSERT_EQ(parts.vertices->size(), kGridPoints + 4 * 16);
  for (unsigned i = 0; i < parts.vertices->size(); ++i)
  {
    const osg::Vec3d point = osg::Vec3d((*parts.vertices)[i]) + parts.origin;
    EXPECT_LE((point - mesh.bound.center()).length(), mesh.bound.radius() + 1.0);  // float vertices
    if (i >= kGridPoints)
    {
      // Points after the grid belong to the skirt, which must reach more than 1000 m below the
      // ellipsoid at level 3.
      EXPECT_LT(wgs84.geocentricToGeodetic(point).z(), -1000.0);
    }
  }
}

TEST_F(TileMeshTest, FacesEveryTriangleOutwards)
{
  // Tiles of levels 0 and 1 are large enough that a wrong winding would show against the radial direction.
  for (const osgEarth::TileKey& key : {osgEarth::TileKey(0, 1, 0, profile), osgEarth::TileKey(1, 0, 0, profile),
         osgEarth::TileKey(1, 3, 1, profile)})
  {
    const MeshParts parts = partsOf(TileMesh(key, wgs84));
    const auto& t = *parts.triangles;
    const unsigned cells = osgEarth::Rex::TileDetail(key.getLOD()).cells;
    const unsigned gridTriangles = 2 * cells * cells;
    // Two triangles per grid cell and two per cell along each side: with 16 cells that is 512 +
    // 128 = 640 triangles, or 1920 indices.
    ASSERT_EQ(t.size(), 3 * (gridTriangles + 2 * 4 * cells));
    for (unsigned i = 0; i < t.size(); i += 3)
    {
      const osg::Vec3d a = osg::Vec3d((*parts.vertices)[t[i]]) + parts.origin;
      const osg::Vec3d b = osg::Vec3d((*parts.vertices)[t[i + 1]]) + parts.origin;
      const osg::Vec3d c = osg::Vec3d((*parts.vertices)[t[i + 2]]) + parts.origin;
      // The cross product points to the side from which a, b, c run counter-clockwise, so its sign
      // against an outward direction shows the winding.
      const osg::Vec3d normal = (b - a) ^ (c - a);
      if (normal.length2() == 0.0)
        continue;  // collapsed at a pole
      const osg::Vec3d centroid = (a + b + c) / 3.0;
      // Seen from the earth's centre, a grid triangle's centroid is itself the outward direction;
      // skirt walls stand nearly along it, so they are measured from the tile's origin instead.
      if (i / 3 < gridTriangles)
        EXPECT_GT(normal * centroid, 0.0) << "grid triangle " << i / 3;
      else  // a skirt faces away from the tile's centre
        EXPECT_GT(normal * (centroid - parts.origin), 0.0) << "skirt triangle " << i / 3;
    }
  }
}

TEST_F(TileMeshTest, GivesTheRootTilesTwiceTheCellsAcross)
{
  const osgEarth::TileKey root(0, 0, 0, profile);
  const MeshParts parts = partsOf(TileMesh(root, wgs84));
  EXPECT_EQ(parts.vertices->size(), 33u * 33u + 4 * 32u);
  // Cells of 5.625 degrees: the chords sag by a(1 - cos(2.8125 degrees)).
  EXPECT_NEAR(TileMesh(root, wgs84).error, 7682.7, 0.1);
  // A level 1 tile spans 90 degrees with 16 cells and a root tile 180 degrees with 32, so both
  // have cells of 5.625 degrees and the same error.
  EXPECT_NEAR(TileMesh(osgEarth::TileKey(1, 0, 0, profile), wgs84).error, 7682.7, 0.1);
}
