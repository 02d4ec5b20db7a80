/*
 * Registers image and elevation layers under the driver name "xyz" whose tiles come from an
 * address pattern holding {z}, {x} and {y}. Both layers delegate to an XYZSource: opening checks
 * the options and publishes a RemoteTiles built around a function that turns a tile's numbers into
 * its address, and a tile request loads that shared pointer and asks it for an image or a height
 * field. While no RemoteTiles has been published, requests give null. The pointer is stored and
 * loaded atomically, so a request that overlaps a reopen keeps working on the object it loaded.
 */
#include <osgEarth/XYZ>

#include <atomic>
#include "RemoteTiles.h"

namespace osgEarth {

namespace {

// The comma operator discards what registerDriver gives and yields true, so the constant exists
// only to run the registration during static initialisation.
const bool registeredXyzImage = (Layer::registerDriver("image", "xyz",
                                                       [](const Config& conf) {
                                                         return new XYZImageLayer(XYZImageLayer::Options(conf));
                                                       }),
                                 true);
const bool registeredXyzElevation = (Layer::registerDriver("elevation", "xyz",
                                                           [](const Config& conf) {
                                                             return new XYZElevationLayer(XYZElevationLayer::Options(conf));
                                                           }),
                                     true);

void replaceAll(std::string& text, const std::string& what, const std::string& with)
{
  // The search goes on after the inserted text, so a replacement that itself contains the searched
  // text is not replaced again. The searched text must not be empty.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}

void XYZ::Options::readConfig(const Config& conf)
{
  // The referrer of the url element goes into the URI, so that a relative address is resolved
  // against the place the config came from.
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
  conf.get("invert_y", invertY);
  conf.get("format", format);
}

void XYZ::Options::writeConfig(Config& conf) const
{
  conf.set("driver", std::string("xyz"));
  if (url.isSet())
    conf.set("url", url->base());
  conf.set("invert_y", invertY);
  conf.set("format", format);
}

// The pattern "t/{z}/{x}/{y}.png" with lod 3, x 5 and y 2 gives "t/3/5/2.png". A token may occur
// more than once or not at all.
std::string XYZ::tileAddress(const std::string& pattern, unsigned lod, unsigned x, unsigned y)
{
  std::string address = pattern;
  replaceAll(address, "{z}", std::to_string(lod));
  replaceAll(address, "{x}", std::to_string(x));
  replaceAll(address, "{y}", std::to_string(y));
  return address;
}

Status XYZSource::open(const XYZ::Options& options, TileLayer& layer)
{
  if (!options.url.isSet() || options.url->empty())
    return Status(Status::ConfigurationError, "no XYZ tile address");
  if (!layer.options().profile.isSet())
    return Status(Status::ConfigurationError, "an XYZ layer needs a profile");
  const Profile* profile = layer.getProfile();
  if (!profile || !Profile::create(layer.options().profile.get()))
    return Status(Status::ConfigurationError, "unknown profile \"" + layer.options().profile.get() + "\"");
  const std::string pattern = options.url->full();
  const bool invertY = options.invertY.get();
  osg::ref_ptr<const Profile> tiling = profile;
  // The function holds copies of the pattern and the flag and a counted reference to the profile,
  // so it does not depend on the options outliving this call. The checks above return before the
  // store, so a failed open leaves an earlier object in place.
  std::atomic_store(&tiles_, std::make_shared<const RemoteTiles>(profile, layer.getMaxDataLevel(),
    [pattern, invertY, tiling](unsigned lod, unsigned x, unsigned y) {
      unsigned wide = 0, high = 0;
      // The flip needs the number of rows at this level: with 4 rows, row 0 becomes 4 - 1 - 0 = 3.
      tiling->getNumTiles(lod, wide, high);
      return XYZ::tileAddress(pattern, lod, x, invertY ? high - 1 - y : y);
    }));
  return Status::OK;
}

std::shared_ptr<const RemoteTiles> XYZSource::tiles() const
{
  return std::atomic_load(&tiles_);
}

XYZImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  // The base constructor runs before this class's members exist and cannot reach this override, so
  // the values are read here.
  Options::readConfig(conf_);
}

void XYZImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  XYZ::Options::readConfig(conf);
}

Config XYZImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  writeConfig(conf);
  return conf;
}

XYZImageLayer::XYZImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

XYZImageLayer::~XYZImageLayer() = default;

Status XYZImageLayer::openImplementation()
{
  return source_.open(options(), *this);
}

osg::ref_ptr<osg::Image> XYZImageLayer::createImageImplementation(const TileKey& key) const
{
  // The local shared pointer keeps the object alive until the call ends, even if another thread
  // opens the layer again.
  const std::shared_ptr<const RemoteTiles> tiles = source_.tiles();
  return tiles ? tiles->image(key, getTileSize()) : nullptr;
}

XYZElevationLayer::Options::Options(const Config& conf) : ElevationLayer::Options(conf)
{
  Options::readConfig(conf_);
}

void XYZElevationLayer::Options::readConfig(const Config& conf)
{
  ElevationLayer::Options::readConfig(conf);
  XYZ::Options::readConfig(conf);
}

Config XYZElevationLayer::Options::getConfig() const
{
  Config conf = ElevationLayer::Options::getConfig();
  writeConfig(conf);
  return conf;
}

XYZElevationLayer::XYZElevationLayer(const Options& options) : ElevationLayer(new Options(options)) {}

XYZElevationLayer::~XYZElevationLayer() = default;

Status XYZElevationLayer::openImplementation()
{
  return source_.open(options(), *this);
}

osg::ref_ptr<osg::HeightField> XYZElevationLayer::createHeightFieldImplementation(const TileKey& key) const
{
  const std::shared_ptr<const RemoteTiles> tiles = source_.tiles();
  return tiles ? tiles->heights(key, getTileSize(), getNoDataValue(), [this](float h) { return isValidValue(h); })
               : nullptr;
}

}
