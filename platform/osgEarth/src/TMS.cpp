/*
 * Reads a tile map document, works out its tiling and tile addresses, and serves them to an image
 * and an elevation layer. TMSSource::open() has TileMap::read() fetch the text and parse() run it
 * through expat, whose callbacks fill a TileMapParse; parse() then picks the profile and bounds.
 * From that, open() publishes a RemoteTiles object whose lambda builds each tile's address, and
 * the layers' create methods load it and ask it for pictures or heights. Until a first opening
 * succeeds, the layers give null.
 */
#include <osgEarth/TMS>

#include <atomic>
#include <cmath>
#include <sstream>
#include <expat.h>
#include <osg/Math>
#include <osgEarth/StringUtils>
#include "RemoteTiles.h"

namespace osgEarth {

namespace {

// The comma expression exists for its side effect: initialising the constant at load time
// registers the driver, and the value is just true.
const bool registeredTmsImage = (Layer::registerDriver("image", "tms",
                                                       [](const Config& conf) {
                                                         return new TMSImageLayer(TMSImageLayer::Options(conf));
                                                       }),
                                 true);
const bool registeredTmsElevation = (Layer::registerDriver("elevation", "tms",
                                                           [](const Config& conf) {
                                                             return new TMSElevationLayer(TMSElevationLayer::Options(conf));
                                                           }),
                                     true);

/// The radius of the spherical mercator projection, in metres.
constexpr double MERCATOR_RADIUS = 6378137.0;

// Missing, empty or unreadable text becomes NAN, which fails the range tests in the callbacks, so
// callers need no separate error path. The classic locale keeps the decimal point a dot whatever
// the user's locale.
double number(const char* text)
{
  std::istringstream in(text ? text : "");
  in.imbue(std::locale::classic());
  double value = NAN;
  in >> value;
  return in.fail() ? NAN : value;
}

/// The tile map being read: the element path and the attributes met.
struct TileMapParse
{
  TMS::TileMap* map;
  std::vector<std::string> path;
  std::string text;
  std::string srs;
  std::string tileSetProfile;
  double box[4] = {NAN, NAN, NAN, NAN};
  bool rootSeen = false;
  bool refused = false;
  std::string base;
  bool remote = false;
};

std::string attribute(const XML_Char** attributes, const char* name)
{
  for (int i = 0; attributes[i]; i += 2)
    if (std::string(attributes[i]) == name)
      return attributes[i + 1];
  return std::string();
}

void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char** attributes)
{
  auto* parse = static_cast<TileMapParse*>(user);
  const std::string element(name);
  if (parse->path.empty())
  {
    parse->rootSeen = element == "TileMap";
    parse->refused = !parse->rootSeen;
  }
  else if (element == "BoundingBox")
  {
    const char* keys[] = {"minx", "miny", "maxx", "maxy"};
    for (int i = 0; i < 4; ++i)
      parse->box[i] = number(attribute(attributes, keys[i]).c_str());
  }
  else if (element == "TileFormat")
  {
    parse->map->extension = attribute(attributes, "extension");
    const double width = number(attribute(attributes, "width").c_str());
    // Out-of-range and NAN widths leave the map's own default in place. Testing before the cast
    // matters, since converting NAN or an oversized double to unsigned is undefined.
    if (width >= 1.0 && width <= 65536.0)
      parse->map->tileWidth = static_cast<unsigned>(width);
  }
  else if (element == "TileSets")
  {
    parse->tileSetProfile = Util::toLower(attribute(attributes, "profile"));
  }
  else if (element == "TileSet")
  {
    const double order = number(attribute(attributes, "order").c_str());
    const std::string href = attribute(attributes, "href");
    // A tile map from the network may not send its tiles' reading to local files.
    const bool local = URI::isAbsolute(href) && !URI::isRemote(href);
    // Levels 0 to 30 are taken; a missing order is NAN and drops out. With a base of
    // "maps/world/", the href "3" becomes "maps/world/3". An href that starts with a slash counts
    // as local, so a remote map's tile set of that form is skipped.
    if (order >= 0.0 && order <= 30.0 && !href.empty() && !(local && parse->remote))
      parse->map->levels[static_cast<unsigned>(order)] = URI::isAbsolute(href) ? href : parse->base + href;
  }
  parse->path.push_back(element);
  parse->text.clear();
}

void XMLCALL onEnd(void* user, const XML_Char*)
{
  auto* parse = static_cast<TileMapParse*>(user);
  // A depth of two means SRS is a direct child of the root. The text was cleared at the last start
  // tag, so it holds what followed that tag, possibly gathered over several onText() calls.
  if (parse->path.size() == 2 && parse->path.back() == "SRS")
    parse->srs = Util::toLower(Util::trim(parse->text));
  parse->path.pop_back();
}

void XMLCALL onText(void* user, const XML_Char* text, int length)
{
  static_cast<TileMapParse*>(user)->text.append(text, static_cast<std::size_t>(length));
}

/// Entity declarations are refused, so that a document cannot make the parser expand entities.
void XMLCALL onEntity(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                      const XML_Char*, const XML_Char*)
{
  auto* parse = static_cast<TileMapParse*>(user);
  parse->refused = true;
}

}

void TMS::Options::readConfig(const Config& conf)
{
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
  conf.get("tms_type", tmsType);
  conf.get("format", format);
}

void TMS::Options::writeConfig(Config& conf) const
{
  conf.set("driver", std::string("tms"));
  if (url.isSet())
    conf.set("url", url->base());
  conf.set("tms_type", tmsType);
  conf.set("format", format);
}

bool TMS::TileMap::read(const std::string& location, std::string& error)
{
  std::string document;
  return fetchLocation(location, MAX_TILE_BYTES, document, error) && parse(document, location, error);
}

bool TMS::TileMap::parse(const std::string& document, const std::string& location, std::string& error)
{
  // rfind() gives npos when there is no slash, and npos + 1 wraps to 0, leaving an empty base;
  // otherwise the base keeps its final slash.
  TileMapParse parse{this, {}, {}, {}, {}, {}, false, false, location.substr(0, location.rfind('/') + 1),
                     URI::isRemote(location)};
  XML_Parser xml = XML_ParserCreate(nullptr);
  if (!xml)
  {
    error = "no XML parser";
    return false;
  }
  XML_SetUserData(xml, &parse);
  XML_SetElementHandler(xml, onStart, onEnd);
  XML_SetCharacterDataHandler(xml, onText);
  XML_SetEntityDeclHandler(xml, onEntity);
  const bool parsed = XML_Parse(xml, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
  // The error text and line number are taken while the parser still exists, before
  // XML_ParserFree().
  const std::string xmlError = parsed ? std::string() : XML_ErrorString(XML_GetErrorCode(xml));
  const unsigned long line = XML_GetCurrentLineNumber(xml);
  XML_ParserFree(xml);
  if (!parsed || parse.refused || !parse.rootSeen)
  {
    error = location + (parsed ? " is no tile map document" : ", line " + std::to_string(line) + ": " + xmlError);
    return false;
  }
  const std::string& kind = parse.tileSetProfile;
  // A recognised tiling profile outweighs the SRS: "global-mercator" with epsg:4326 still gives
  // spherical mercator. The SRS decides when the profile is absent or unknown.
  if (kind == "global-geodetic" || (kind != "global-mercator" && parse.srs == "epsg:4326"))
    profile = Profile::create("global-geodetic");
  else if (kind == "global-mercator" || parse.srs == "epsg:3857" || parse.srs == "epsg:900913" ||
           parse.srs == "osgeo:41001")
    profile = Profile::create("spherical-mercator");
  if (!profile)
  {
    error = location + ": the tiling \"" + (kind.empty() ? parse.srs : kind) + "\" is not supported";
    return false;
  }
  if (levels.empty())
  {
    error = location + " has no tile sets";
    return false;
  }
  // NAN spreads through the sum, so a single missing edge leaves bounds as it was.
  if (!std::isnan(parse.box[0] + parse.box[1] + parse.box[2] + parse.box[3]))
  {
    double* box = parse.box;
    if (profile->isMercator())
    {
      // Metres become degrees: x = 20037508.34 gives longitude 180, and the same y gives latitude
      // about 85.05 through the inverse mercator formula.
      for (int i = 0; i < 4; i += 2)
      {
        box[i] = osg::RadiansToDegrees(box[i] / MERCATOR_RADIUS);
        box[i + 1] = osg::RadiansToDegrees(std::atan(std::sinh(box[i + 1] / MERCATOR_RADIUS)));
      }
    }
    const GeoExtent& whole = profile->getExtent();
    bounds = GeoExtent(whole.getSRS(), std::max(box[0], whole.west()), std::max(box[1], whole.south()),
                       std::min(box[2], whole.east()), std::min(box[3], whole.north()));
  }
  return true;
}

Status TMSSource::open(const TMS::Options& options, TileLayer& layer)
{
  if (!options.url.isSet() || options.url->empty())
    return Status(Status::ConfigurationError, "no tile map address");
  auto map = std::make_shared<TMS::TileMap>();
  std::string error;
  if (!map->read(options.url->full(), error))
    return Status(Status::ResourceUnavailable, "Unable to read the tile map: " + error);
  // A format set in the options outranks the extension from the document; an empty one counts as
  // unset.
  const std::string extension = options.format.isSet() && !options.format->empty() ? options.format.get()
                                                                                   : map->extension;
  // "google" tiling counts rows from the north, the service's own from the south.
  const bool fromNorth = Util::toLower(options.tmsType.get()) == "google";
  const Profile* profile = map->profile;
  // The set is published atomically because tiles() may load it on other threads; a reader keeps
  // its own shared_ptr, so a reopening does not destroy the object under it. The lambda shares
  // ownership of map, so the levels outlive this call. rbegin() gives the deepest level and is
  // valid because parse() refuses a map without levels.
  std::atomic_store(&tiles_, std::make_shared<const RemoteTiles>(profile, map->levels.rbegin()->first,
    [map, extension, fromNorth, profile](unsigned lod, unsigned x, unsigned y) {
      // A level without a tile set has no tiles.
      const auto level = map->levels.find(lod);
      if (level == map->levels.end())
        return std::string();
      unsigned wide = 0, high = 0;
      profile->getNumTiles(lod, wide, high);
      // Keys count rows from the north, so the service's own order needs flipping: with 4 rows, y
      // = 0 becomes row 3.
      const unsigned row = fromNorth ? y : high - 1 - y;
      return level->second + "/" + std::to_string(x) + "/" + std::to_string(row) + "." + extension;
    }));
  layer.setProfile(profile);
  std::vector<DataExtent> extents;
  if (map->bounds.isValid())
    extents.push_back(DataExtent(map->bounds));
  layer.setDataExtents(extents);
  return Status::OK;
}

std::shared_ptr<const RemoteTiles> TMSSource::tiles() const
{
  return std::atomic_load(&tiles_);
}

TMSImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  // The base constructor cannot reach this class's members, so reading happens here, once they
  // exist, and the qualified name selects this class's readConfig().
  Options::readConfig(conf_);
}

void TMSImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  TMS::Options::readConfig(conf);
}

Config TMSImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  writeConfig(conf);
  return conf;
}

TMSImageLayer::TMSImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

TMSImageLayer::~TMSImageLayer() = default;

Status TMSImageLayer::openImplementation()
{
  return source_.open(options(), *this);
}

osg::ref_ptr<osg::Image> TMSImageLayer::createImageImplementation(const TileKey& key) const
{
  const std::shared_ptr<const RemoteTiles> tiles = source_.tiles();
  return tiles ? tiles->image(key, getTileSize()) : nullptr;
}

TMSElevationLayer::Options::Options(const Config& conf) : ElevationLayer::Options(conf)
{
  Options::readConfig(conf_);
}

void TMSElevationLayer::Options::readConfig(const Config& conf)
{
  ElevationLayer::Options::readConfig(conf);
  TMS::Options::readConfig(conf);
}

Config TMSElevationLayer::Options::getConfig() const
{
  Config conf = ElevationLayer::Options::getConfig();
  writeConfig(conf);
  return conf;
}

TMSElevationLayer::TMSElevationLayer(const Options& options) : ElevationLayer(new Options(options)) {}

TMSElevationLayer::~TMSElevationLayer() = default;

Status TMSElevationLayer::openImplementation()
{
  return source_.open(options(), *this);
}

osg::ref_ptr<osg::HeightField> TMSElevationLayer::createHeightFieldImplementation(const TileKey& key) const
{
  const std::shared_ptr<const RemoteTiles> tiles = source_.tiles();
  // The predicate lends RemoteTiles this layer's own validity test, so the limits set on the layer
  // apply to the heights read.
  return tiles ? tiles->heights(key, getTileSize(), getNoDataValue(), [this](float h) { return isValidValue(h); })
               : nullptr;
}

}
