/*
 * Addresses a tile by level, column and row within a profile, and steps between parent and child
 * tiles. An invalid key yields an invalid extent and empty relatives, so callers can chain calls
 * and test valid() at the end.
 */
#include <osgEarth/TileKey>

#include <tuple>

namespace osgEarth {

namespace {

// Deeper levels would shift the tile counts out of 32 bits.
constexpr unsigned maxLod = 30;

}

TileKey::TileKey(unsigned lod, unsigned x, unsigned y, const Profile* profile)
  : lod_(lod), x_(x), y_(y), profile_(profile)
{
}

bool TileKey::valid() const
{
  if (!profile_.valid() || lod_ > maxLod)
    return false;
  unsigned wide = 0, high = 0;
  profile_->getNumTiles(lod_, wide, high);
  return x_ < wide && y_ < high;
}

GeoExtent TileKey::getExtent() const
{
  if (!valid())
    return GeoExtent::INVALID;
  return profile_->tileExtent(lod_, x_, y_);
}

TileKey TileKey::createChildKey(unsigned quadrant) const
{
  if (!valid() || lod_ >= maxLod || quadrant > 3)
    return TileKey();
  // Bit 0 of quadrant picks the column and bit 1 the row: tile 2/1/3 with quadrant 2 gives 3/2/7.
  return TileKey(lod_ + 1, x_ * 2 + (quadrant & 1u), y_ * 2 + (quadrant >> 1), profile_.get());
}

TileKey TileKey::createParentKey() const
{
  if (!valid() || lod_ == 0)
    return TileKey();
  // Integer halving undoes createChildKey(): 3/2/7 returns to 2/1/3.
  return TileKey(lod_ - 1, x_ / 2, y_ / 2, profile_.get());
}

std::string TileKey::str() const
{
  return std::to_string(lod_) + "/" + std::to_string(x_) + "/" + std::to_string(y_);
}

bool TileKey::operator==(const TileKey& rhs) const
{
  return lod_ == rhs.lod_ && x_ == rhs.x_ && y_ == rhs.y_ && profile_ == rhs.profile_;
}

bool TileKey::operator<(const TileKey& rhs) const
{
  return std::tie(lod_, x_, y_) < std::tie(rhs.lod_, rhs.x_, rhs.y_);
}

}
