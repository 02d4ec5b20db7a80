#pragma once

namespace osgEarth { namespace Rex {

/// How much detail a terrain tile carries for its level. A tile's texture holds its layers' tiles of a
/// deeper level side by side, and its mesh has as many cells across as those layer tiles have 16ths:
/// the root tiles hold two levels more (4 × 4 layer tiles, 32 × 32 cells), every other tile one level
/// more (2 × 2, 16 × 16). One draw and one texture thus cover what would otherwise be four or sixteen,
/// and the whole globe seen from afar is two tiles.
struct TileDetail
{
  explicit constexpr TileDetail(unsigned lod) : depth(lod == 0 ? 2 : 1), cells(8u << depth) {}

  /// How many levels deeper the texture's detail is.
  unsigned depth;
  /// Cells along each side of the mesh.
  unsigned cells;
};

} }
