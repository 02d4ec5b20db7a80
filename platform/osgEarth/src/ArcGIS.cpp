/*
 * Serves image tiles from an ArcGIS map service and from a tile package folder, through two layers
 * that register themselves as drivers. Opening a layer reads a description, JSON for the service
 * and Conf.xml for the package, and takes from it the profile and the deepest level. It then
 * publishes a RemoteTiles object that turns a tile's level, column and row into an address or into
 * bytes read from bundle files. Image creation only loads that shared object atomically, so it
 * yields no image until an open has succeeded.
 */
#include <osgEarth/ArcGISServer>
#include <osgEarth/ArcGISTilePackage>

#include <atomic>
#include <cstdio>
#include <cpl_json.h>
#include <expat.h>
#include "RemoteTiles.h"
#include "core/text/RegularFile.h"

namespace osgEarth {

namespace {

// The comma expression runs the registration while the program's static objects are initialised;
// the constant itself is just true.
const bool registeredServer = (Layer::registerDriver("image", "arcgis",
                                                     [](const Config& conf) {
                                                       return new ArcGISServerImageLayer(
                                                         ArcGISServerImageLayer::Options(conf));
                                                     }),
                               true);
const bool registeredPackage = (Layer::registerDriver("image", "arcgistilepackage",
                                                      [](const Config& conf) {
                                                        return new ArcGISTilePackageImageLayer(
                                                          ArcGISTilePackageImageLayer::Options(conf));
                                                      }),
                                true);

/// The tiling of a spatial reference's WKID; null for one not served.
const Profile* profileOfWkid(int wkid)
{
  // These four codes all name the same web Mercator tiling.
  if (wkid == 102100 || wkid == 102113 || wkid == 3857 || wkid == 900913)
    return Profile::create("spherical-mercator");
  if (wkid == 4326)
    return Profile::create("global-geodetic");
  return nullptr;
}

std::string withQuery(const std::string& address, const std::string& query)
{
  // An address that already has a query is extended with an ampersand, since a second question
  // mark would not start a new parameter.
  return address + (address.find('?') == std::string::npos ? "?" : "&") + query;
}

/// The cache description of a tile package: the WKID of its spatial reference and its deepest level.
struct PackageParse
{
  // Names of the open elements, root first; the element being closed is still the last entry while
  // onEnd looks up its parent.
  std::vector<std::string> path;
  // Character data since the latest start tag, which is enough because only elements without
  // children are read.
  std::string text;
  int wkid = 0;
  // Stays -1 when no level is named, which openImplementation reports as an error.
  int maxLevel = -1;
  bool refused = false;
};

void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char**)
{
  auto* parse = static_cast<PackageParse*>(user);
  parse->path.emplace_back(name);
  parse->text.clear();
}

void XMLCALL onEnd(void* user, const XML_Char* name)
{
  auto* parse = static_cast<PackageParse*>(user);
  const std::string element(name);
  const std::string parent = parse->path.size() >= 2 ? parse->path[parse->path.size() - 2] : std::string();
  // The first non-zero WKID wins and later ones are ignored. Levels may come in any order, as the
  // largest is kept, capped at 30.
  if (element == "WKID" && parent == "SpatialReference" && parse->wkid == 0)
    parse->wkid = std::atoi(parse->text.c_str());
  else if (element == "LevelID" && parent == "LODInfo")
    parse->maxLevel = std::max(parse->maxLevel, std::min(30, std::atoi(parse->text.c_str())));
  parse->path.pop_back();
}

void XMLCALL onText(void* user, const XML_Char* text, int length)
{
  // The parser may deliver one run of text in several calls, so the pieces are appended: "1021"
  // and "00" become "102100".
  static_cast<PackageParse*>(user)->text.append(text, static_cast<std::size_t>(length));
}

/// Entity declarations are refused, so that a description cannot make the parser expand entities.
void XMLCALL onEntity(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                      const XML_Char*, const XML_Char*)
{
  static_cast<PackageParse*>(user)->refused = true;
}

/// The little-endian number of the bytes.
std::uint64_t littleEndian(const unsigned char* bytes, int count)
{
  std::uint64_t value = 0;
  // Starts at the last, most significant byte: 01 02 gives (2 << 8) | 1 = 513. Up to eight bytes
  // fit the result.
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | bytes[i];
  return value;
}

}

ArcGISServerImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  Options::readConfig(conf_);
}

void ArcGISServerImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  // The address is paired with the referrer of its own config element, which gives a relative
  // address its context.
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
  conf.get("token", token);
  conf.get("layers", layers);
  conf.get("format", format);
}

Config ArcGISServerImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  conf.set("driver", std::string("arcgis"));
  if (url.isSet())
    conf.set("url", url->base());
  conf.set("token", token);
  conf.set("layers", layers);
  conf.set("format", format);
  return conf;
}

ArcGISServerImageLayer::ArcGISServerImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

ArcGISServerImageLayer::~ArcGISServerImageLayer() = default;

std::string ArcGISServerImageLayer::descriptionRequest() const
{
  const std::string& token = options().token.get();
  return withQuery(getURL().full(), "f=json" + (token.empty() ? std::string() : "&token=" + token));
}

namespace {

/// The address of a tile of the service at the address, with the token when there is one.
std::string serviceTile(std::string address, const std::string& token, unsigned lod, unsigned x, unsigned y)
{
  // The query is split off first because the tile path belongs before it. Address
  // "maps/MapServer/?a=1" with token T, level 3, x 5 and y 2 becomes
  // "maps/MapServer/tile/3/2/5?a=1&token=T"; the row comes before the column.
  std::string query;
  const std::size_t mark = address.find('?');
  if (mark != std::string::npos)
  {
    query = address.substr(mark + 1);
    address.erase(mark);
  }
  if (!token.empty())
    query += (query.empty() ? "" : "&") + std::string("token=") + token;
  while (!address.empty() && address.back() == '/')
    address.pop_back();
  address += "/tile/" + std::to_string(lod) + "/" + std::to_string(y) + "/" + std::to_string(x);
  return query.empty() ? address : address + "?" + query;
}

}

std::string ArcGISServerImageLayer::tileRequest(unsigned lod, unsigned x, unsigned y) const
{
  return serviceTile(getURL().full(), options().token.get(), lod, x, y);
}

Status ArcGISServerImageLayer::openImplementation()
{
  if (getURL().empty())
    return Status(Status::ConfigurationError, "no map service address");
  std::string description, error;
  if (!fetchLocation(descriptionRequest(), MAX_TILE_BYTES, description, error))
    return Status(Status::ResourceUnavailable, "Unable to read the map service " + getURL().full() + ": " + error);
  CPLJSONDocument document;
  if (!document.LoadMemory(description))
    return Status(Status::ResourceUnavailable, "The map service " + getURL().full() + " gave no JSON description");
  const CPLJSONObject tileInfo = document.GetRoot().GetObj("tileInfo");
  if (!tileInfo.IsValid() || tileInfo.GetType() != CPLJSONObject::Type::Object)
    return Status(Status::ServiceUnavailable, "The map service " + getURL().full() + " serves no tiles");
  const CPLJSONObject reference = tileInfo.GetObj("spatialReference");
  // Prefers the newer code and falls back to wkid when latestWkid is absent.
  const int wkid = reference.GetInteger("latestWkid", reference.GetInteger("wkid", 0));
  // The service may name a newer code that profileOfWkid does not know beside an older one that it
  // does, so wkid gets a second try.
  const Profile* profile = profileOfWkid(wkid) ? profileOfWkid(wkid) : profileOfWkid(reference.GetInteger("wkid", 0));
  if (!profile)
    return Status(Status::ServiceUnavailable, "The map service's tiling (WKID " + std::to_string(wkid) + ") is not supported");
  // Takes the levels as numbered from 0 without gaps: 20 entries make 19 the deepest. An empty
  // list leaves level 0 alone, and the cap is 30.
  const int levels = tileInfo.GetArray("lods").Size();
  const unsigned maxLevel = levels > 0 ? static_cast<unsigned>(std::min(levels - 1, 30)) : 0u;
  setProfile(profile);
  // The callback holds its own copies of address and token, so it needs nothing from the layer
  // when it runs. Storing the finished object atomically lets other threads see either the
  // previous one or the complete new one.
  std::atomic_store(&tiles_, std::make_shared<const RemoteTiles>(profile, maxLevel,
    RemoteTiles::Address([url = getURL().full(), token = options().token.get()](unsigned lod, unsigned x, unsigned y) {
      return serviceTile(url, token, lod, x, y);
    })));
  return Status::OK;
}

osg::ref_ptr<osg::Image> ArcGISServerImageLayer::createImageImplementation(const TileKey& key) const
{
  // The local shared pointer keeps the tiles alive through the call even if the layer is opened
  // again meanwhile.
  const std::shared_ptr<const RemoteTiles> tiles = std::atomic_load(&tiles_);
  return tiles ? tiles->image(key, getTileSize()) : nullptr;
}

ArcGISTilePackageImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  Options::readConfig(conf_);
}

void ArcGISTilePackageImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
}

Config ArcGISTilePackageImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  conf.set("driver", std::string("arcgistilepackage"));
  if (url.isSet())
    conf.set("url", url->base());
  return conf;
}

ArcGISTilePackageImageLayer::ArcGISTilePackageImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

ArcGISTilePackageImageLayer::~ArcGISTilePackageImageLayer() = default;

// Finds a tile in two steps: the .bundlx index gives an offset into the .bundle file, where a
// 4-byte length precedes the image bytes. A missing file, a short read or an unusable length
// returns false; bytes may already have been resized by then.
bool ArcGISTilePackageImageLayer::readTile(const std::string& folder, unsigned lod, unsigned x, unsigned y,
                                           std::string& bytes)
{
  constexpr unsigned BUNDLE = 128;
  // Integer division rounds down to the bundle's first row and column. Level 9, x 300, y 130 gives
  // col0 256 and row0 128, written in hexadecimal as L09/R0080C0100.
  const unsigned row0 = y / BUNDLE * BUNDLE, col0 = x / BUNDLE * BUNDLE;
  char name[64];
  std::snprintf(name, sizeof(name), "/_alllayers/L%02u/R%04xC%04x", lod, row0, col0);
  const std::string base = folder + name;
  // The index: a 16-byte header, then a 5-byte offset per tile, column by column.
  // The cache's files are read only when they are regular files: a FIFO would hold the map's loading.
  kelCore::RegularFileStream index(base + ".bundlx");
  // For x 300, y 130 the tile is number 44 * 128 + 2 = 5634 in its bundle, so its entry starts at
  // 16 + 5 * 5634 = 28186.
  const std::streamoff entry = 16 + 5 * std::streamoff((x - col0) * BUNDLE + (y - row0));
  unsigned char offset[5];
  if (!index.seekg(entry) || !index.read(reinterpret_cast<char*>(offset), 5))
    return false;
  kelCore::RegularFileStream bundle(base + ".bundle");
  unsigned char length[4];
  if (!bundle.seekg(static_cast<std::streamoff>(littleEndian(offset, 5))) ||
      !bundle.read(reinterpret_cast<char*>(length), 4))
    return false;
  const std::uint64_t size = littleEndian(length, 4);
  // Checked before the buffer is sized, so that a damaged length cannot ask for a huge allocation.
  if (size == 0 || size > MAX_TILE_BYTES)
    return false;
  bytes.resize(static_cast<std::size_t>(size));
  return static_cast<bool>(bundle.read(&bytes[0], static_cast<std::streamsize>(size)));
}

Status ArcGISTilePackageImageLayer::openImplementation()
{
  if (getURL().empty())
    return Status(Status::ConfigurationError, "no tile package folder");
  std::string folder = getURL().full();
  // Trailing slashes go, but a lone "/" stays, as it names the root folder.
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  std::string description, error;
  // The second spelling is tried only after the first fails; it matters where file names are
  // case-sensitive.
  if (!fetchLocation(folder + "/Conf.xml", MAX_TILE_BYTES, description, error) &&
      !fetchLocation(folder + "/conf.xml", MAX_TILE_BYTES, description, error))
    return Status(Status::ResourceUnavailable, "Unable to read the tile package's Conf.xml in " + folder);
  PackageParse parse;
  XML_Parser xml = XML_ParserCreate(nullptr);
  if (!xml)
    return Status(Status::AssertionFailure, "no XML parser");
  // The handlers receive this pointer as their user argument, so it must be set before parsing,
  // and parse must outlive the parser's work.
  XML_SetUserData(xml, &parse);
  XML_SetElementHandler(xml, onStart, onEnd);
  XML_SetCharacterDataHandler(xml, onText);
  XML_SetEntityDeclHandler(xml, onEntity);
  const bool parsed =
    XML_Parse(xml, description.data(), static_cast<int>(description.size()), XML_TRUE) == XML_STATUS_OK;
  // The error and line are copied out here because the parser can no longer be asked once it is
  // freed.
  const std::string xmlError = parsed ? std::string() : XML_ErrorString(XML_GetErrorCode(xml));
  const unsigned long line = XML_GetCurrentLineNumber(xml);
  XML_ParserFree(xml);
  if (!parsed || parse.refused)
    return Status(Status::ResourceUnavailable,
                  folder + "/Conf.xml, line " + std::to_string(line) + ": " + (parsed ? "refused" : xmlError));
  // A description without a usable WKID leaves 0, which has no profile and is reported as
  // unsupported.
  const Profile* profile = profileOfWkid(parse.wkid);
  if (!profile)
    return Status(Status::ServiceUnavailable,
                  "The tile package's tiling (WKID " + std::to_string(parse.wkid) + ") is not supported");
  if (parse.maxLevel < 0)
    return Status(Status::ResourceUnavailable, folder + "/Conf.xml names no levels");
  setProfile(profile);
  // The callback copies the folder and calls the static readTile, so tile reads do not depend on
  // the layer object.
  std::atomic_store(&tiles_, std::make_shared<const RemoteTiles>(profile, static_cast<unsigned>(parse.maxLevel),
    RemoteTiles::Fetch([folder](unsigned lod, unsigned x, unsigned y, std::string& bytes) {
      return readTile(folder, lod, x, y, bytes);
    })));
  return Status::OK;
}

osg::ref_ptr<osg::Image> ArcGISTilePackageImageLayer::createImageImplementation(const TileKey& key) const
{
  const std::shared_ptr<const RemoteTiles> tiles = std::atomic_load(&tiles_);
  return tiles ? tiles->image(key, getTileSize()) : nullptr;
}

}
