#include "TileMesh.h"

#include "TileDetail.h"

#include <osg/Geometry>
#include <osg/Math>

#include <algorithm>
#include <cmath>
#include <vector>

namespace osgEarth { namespace Rex {

namespace {

/// The sag below the ellipsoid of a straight chord spanning the angle.
double sag(const Ellipsoid& ellipsoid, double angle)
{
  return ellipsoid.getRadiusEquator() * (1.0 - std::cos(0.5 * angle));
}

}

TileMesh::TileMesh(const TileKey& key, const Ellipsoid& ellipsoid)
{
  const GeoExtent extent = key.getExtent();
  const unsigned cells = TileDetail(key.getLOD()).cells, side = cells + 1;
  const double cellAngle = osg::DegreesToRadians(std::max(extent.width(), extent.height())) / cells;
  error = sag(ellipsoid, cellAngle);
  // Where a neighbour is two levels coarser, its edge sags like a chord four of these cells long.
  const double skirt = sag(ellipsoid, 4.0 * cellAngle);

  // Grid points row by row from the south-west, then the skirt's lower points in the order of the
  // boundary walk below.
  std::vector<osg::Vec3d> points;
  std::vector<osg::Vec2f> texCoords;
  points.reserve(side * side + 4 * cells);
  auto addPoint = [&](unsigned column, unsigned row, double height) {
    const double s = double(column) / cells, t = double(row) / cells;
    points.push_back(ellipsoid.geodeticToGeocentric(
      osg::Vec3d(extent.west() + s * extent.width(), extent.south() + t * extent.height(), height)));
    texCoords.emplace_back(float(s), float(t));
  };
  for (unsigned row = 0; row < side; ++row)
    for (unsigned column = 0; column < side; ++column)
      addPoint(column, row, 0.0);

  // The boundary counter-clockwise seen from above: south edge west to east, east edge south to north,
  // north edge east to west, west edge north to south.
  std::vector<unsigned> boundary;
  for (unsigned i = 0; i < cells; ++i) boundary.push_back(i);
  for (unsigned i = 0; i < cells; ++i) boundary.push_back(i * side + cells);
  for (unsigned i = cells; i > 0; --i) boundary.push_back(cells * side + i);
  for (unsigned i = cells; i > 0; --i) boundary.push_back(i * side);
  const unsigned skirtStart = unsigned(points.size());
  for (unsigned index : boundary)
    addPoint(index % side, index / side, -skirt);

  osg::BoundingBoxd box;
  for (const osg::Vec3d& point : points)
    box.expandBy(point);
  const osg::Vec3d centre = box.center();
  bound = osg::BoundingSphered(centre, 0.0);
  for (const osg::Vec3d& point : points)
    bound.radius() = std::max(bound.radius(), (point - centre).length());

  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const osg::Vec3d& point : points)
    vertices->push_back(osg::Vec3(point - centre));
  osg::ref_ptr<osg::Vec2Array> coords = new osg::Vec2Array(texCoords.begin(), texCoords.end());

  // Counter-clockwise seen from outside the ellipsoid, so that back faces can be culled.
  osg::ref_ptr<osg::DrawElementsUShort> triangles = new osg::DrawElementsUShort(GL_TRIANGLES);
  triangles->reserve(6 * (cells * cells + boundary.size()));
  auto addTriangle = [&triangles](unsigned a, unsigned b, unsigned c) {
    triangles->push_back(GLushort(a));
    triangles->push_back(GLushort(b));
    triangles->push_back(GLushort(c));
  };
  for (unsigned row = 0; row < cells; ++row)
    for (unsigned column = 0; column < cells; ++column)
    {
      const unsigned sw = row * side + column, se = sw + 1, nw = sw + side, ne = nw + 1;
      addTriangle(sw, se, ne);
      addTriangle(sw, ne, nw);
    }
  // Each skirt quad faces away from the tile, towards the crack it covers.
  for (unsigned i = 0; i < boundary.size(); ++i)
  {
    const unsigned j = (i + 1) % boundary.size();
    const unsigned top0 = boundary[i], top1 = boundary[j], low0 = skirtStart + i, low1 = skirtStart + j;
    addTriangle(top0, low0, low1);
    addTriangle(top0, low1, top1);
  }

  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setName(key.str());
  geometry->setUseDisplayList(false);
  geometry->setUseVertexBufferObjects(true);
  geometry->setVertexArray(vertices);
  geometry->setTexCoordArray(0, coords, osg::Array::BIND_PER_VERTEX);
  // White, so that shader functions drawing a shaded layer start from the layer's own colours.
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(triangles);

  node = new osg::MatrixTransform(osg::Matrixd::translate(centre));
  node->setName(key.str());
  node->addChild(geometry);
}

} }
