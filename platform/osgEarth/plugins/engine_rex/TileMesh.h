#pragma once

#include <osg/BoundingSphere>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>
#include <osgEarth/Ellipsoid>
#include <osgEarth/TileKey>

namespace osgEarth { namespace Rex {

/// The drawable of one terrain tile: a grid of points on the ellipsoid over the tile's extent (the
/// cells of TileDetail), with a skirt that hangs down from its four edges so that no crack shows next
/// to a tile up to two levels coarser. Points are stored relative to the tile's centre (under a
/// translation): single-precision vertices are then off by at most about 1e-7 of the tile's size (2 cm
/// at level 6, 1 cm at level 7) instead of half a metre at the earth's radius. Texture coordinates run
/// from the west (s = 0) and from the south (t = 0) edge, like the rows of ImageLayer tiles.
struct TileMesh
{
  /// Builds the mesh of the key's extent.
  TileMesh(const TileKey& key, const Ellipsoid& ellipsoid);

  /// The translation to the tile's centre, holding the mesh.
  osg::ref_ptr<osg::MatrixTransform> node;
  /// The bounding sphere of every point of the mesh, in geocentric metres.
  osg::BoundingSphered bound;
  /// How far, at most, the mesh's flat cells lie below the ellipsoid, in metres: a(1 - cos(θ / 2))
  /// for the widest cell angle θ.
  double error;
};

} }
