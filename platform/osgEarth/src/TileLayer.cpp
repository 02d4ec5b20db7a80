/*
 * Holds the settings shared by tiled layers, converts them to and from configuration, and decides
 * which tiles and values are usable. Options does the reading and writing; the layer's setters
 * change the same options, so a configuration written later reflects them. isKeyInLegalRange() and
 * isValidValue() are the filters, the first using the extents given to setDataExtents().
 */
#include <osgEarth/TileLayer>

#include <cmath>

namespace osgEarth {

TileLayer::Options::Options(const Config& conf) : VisibleLayer::Options(conf)
{
  Options::readConfig(conf_);
}

void TileLayer::Options::readConfig(const Config& conf)
{
  VisibleLayer::Options::readConfig(conf);
  conf.get("tile_size", tileSize);
  conf.get("nodata_value", noDataValue);
  conf.get("min_valid_value", minValidValue);
  conf.get("max_valid_value", maxValidValue);
  conf.get("min_level", minLevel);
  conf.get("max_level", maxLevel);
  conf.get("max_data_level", maxDataLevel);
  conf.get("min_resolution", minResolution);
  conf.get("max_resolution", maxResolution);
  conf.get("profile", profile);
  // A tile has at least 2 x 2 pixels (heights are sampled at both edges).
  if (tileSize.get() < 2u)
    tileSize.unset();
}

Config TileLayer::Options::getConfig() const
{
  Config conf = VisibleLayer::Options::getConfig();
  conf.set("tile_size", tileSize);
  conf.set("nodata_value", noDataValue);
  conf.set("min_valid_value", minValidValue);
  conf.set("max_valid_value", maxValidValue);
  conf.set("min_level", minLevel);
  conf.set("max_level", maxLevel);
  conf.set("max_data_level", maxDataLevel);
  conf.set("min_resolution", minResolution);
  conf.set("max_resolution", maxResolution);
  conf.set("profile", profile);
  return conf;
}

TileLayer::TileLayer(const Options& options) : VisibleLayer(new Options(options)) {}

const Profile* TileLayer::getProfile() const
{
  // A profile given to setProfile() wins, then the one named in the options, and global-geodetic
  // serves when that name creates nothing.
  if (profile_.valid())
    return profile_.get();
  const Profile* named = Profile::create(options().profile.get());
  return named ? named : Profile::create("global-geodetic");
}

void TileLayer::setProfile(const Profile* profile)
{
  profile_ = profile;
  // Clearing with null keeps the name in the options, so getProfile() then creates the profile
  // from that name again.
  if (profile)
    mutableOptions().profile = profile->getName();
}

void TileLayer::setTileSize(unsigned size)
{
  if (size >= 2)
    mutableOptions().tileSize = size;
}

void TileLayer::setNoDataValue(float value) { mutableOptions().noDataValue = value; }
void TileLayer::setMinValidValue(float value) { mutableOptions().minValidValue = value; }
void TileLayer::setMaxValidValue(float value) { mutableOptions().maxValidValue = value; }
void TileLayer::setMaxDataLevel(unsigned level) { mutableOptions().maxDataLevel = level; }

bool TileLayer::isKeyInLegalRange(const TileKey& key) const
{
  if (!key.valid() || key.getLOD() < options().minLevel.get() || key.getLOD() > options().maxLevel.get())
    return false;
  // No extents means no restriction by area, not an empty layer.
  if (dataExtents_.empty())
    return true;
  const GeoExtent extent = key.getExtent();
  // One extent that overlaps the tile is enough. If that extent sets a minimum level of 5, it does
  // not admit a key at level 4.
  for (const DataExtent& data : dataExtents_)
    if (data.intersects(extent) && (!data.minLevel().isSet() || key.getLOD() >= data.minLevel().get()))
      return true;
  return false;
}

bool TileLayer::isValidValue(float value) const
{
  // The limits are inclusive, and NAN is refused outright.
  return !std::isnan(value) && value != getNoDataValue() && value >= getMinValidValue() &&
         value <= getMaxValidValue();
}

void TileLayer::setDataExtents(const std::vector<DataExtent>& extents)
{
  // The extents are stored before the callbacks run, so a listener that asks for them sees the new
  // ones.
  dataExtents_ = extents;
  fireCallback<TileLayerCallback>([this](TileLayerCallback* c) { c->onDataExtentsChanged(this); });
}

DataExtent TileLayer::getDataExtentsUnion() const
{
  GeoExtent all;
  for (const DataExtent& data : dataExtents_)
    all.expandToInclude(data);
  return DataExtent(all);
}

}
