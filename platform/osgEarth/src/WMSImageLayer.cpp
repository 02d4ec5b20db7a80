/*
 * Draws image tiles from a WMS server. Opening the layer reads the server's capabilities, settles
 * the image format and derives the data extents from the named layers. After that each tile key
 * becomes one GetMap request, whose answer is decoded by the osgDB reader for that format and
 * resampled to an RGBA image of the tile size. The format chosen on opening is shared by the
 * request and the decoding, so the layer has to be opened before tiles are created.
 */
#include <osgEarth/WMSImageLayer>

#include <sstream>
#include <osg/Image>
#include <osgDB/ReaderWriter>
#include <osgDB/Registry>
#include <osgEarth/HTTPClient>
#include <osgEarth/StringUtils>
#include <osgEarth/TileKey>

namespace osgEarth {

namespace {

// Registers the driver during static initialisation. The comma expression discards the result of
// the call and gives the constant its value.
const bool registeredWmsImage = (Layer::registerDriver("image", "wms",
                                                       [](const Config& conf) {
                                                         return new WMSImageLayer(WMSImageLayer::Options(conf));
                                                       }),
                                 true);

/// The most bytes one image or capabilities answer may have.
constexpr std::size_t MAX_ANSWER = WMS::CapabilitiesReader::MAX_DOCUMENT_SIZE;

/// The address followed by the query: after "&" when it already has a query, else after "?".
std::string withQuery(const std::string& address, const std::string& query)
{
  return address + (address.find('?') == std::string::npos ? "?" : "&") + query;
}

std::string number(double value)
{
  std::ostringstream out;
  // A decimal comma or digit grouping from the global locale would break the comma-separated BBOX.
  // With 12 significant digits, -123.456789012345 becomes "-123.456789012".
  out.imbue(std::locale::classic());
  out.precision(12);
  out << value;
  return out.str();
}

}

WMSImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  // The fields of this class do not exist yet while the base constructor runs, so they are read
  // here.
  Options::readConfig(conf_);
}

WMSImageLayer::Options WMSImageLayer::Options::fromConfig(const Config& conf)
{
  return Options(conf);
}

void WMSImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  // Built by hand rather than with conf.get, so that the address keeps the referrer of its config
  // entry as context.
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
  conf.get("layers", layers);
  conf.get("style", style);
  conf.get("format", format);
  conf.get("wms_format", wmsFormat);
  conf.get("wms_version", wmsVersion);
  conf.get("srs", srs);
  conf.get("crs", crs);
  conf.get("transparent", transparent);
  conf.get("times", times);
  conf.get("seconds_per_frame", secondsPerFrame);
}

Config WMSImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  // The same name as in the registration above, so that a saved config leads back to this class.
  conf.set("driver", std::string("wms"));
  if (url.isSet())
    conf.set("url", url->base());
  conf.set("layers", layers);
  conf.set("style", style);
  conf.set("format", format);
  conf.set("wms_format", wmsFormat);
  conf.set("wms_version", wmsVersion);
  conf.set("srs", srs);
  conf.set("crs", crs);
  conf.set("transparent", transparent);
  conf.set("times", times);
  conf.set("seconds_per_frame", secondsPerFrame);
  return conf;
}

WMSImageLayer::WMSImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

WMSImageLayer::~WMSImageLayer() = default;

std::string WMSImageLayer::capabilitiesRequest() const
{
  return withQuery(getURL().full(), "SERVICE=WMS&VERSION=" + options().wmsVersion.get() + "&REQUEST=GetCapabilities");
}

std::string WMSImageLayer::mapRequest(const GeoExtent& extent, unsigned size) const
{
  // Decides both the parameter name and the axis order. With the default EPSG:4326, a tile from
  // west 0, south 45 to east 45, north 90 gives CRS and BBOX=45,0,90,45 for 1.3.0, but SRS and
  // BBOX=0,45,45,90 for other versions.
  const bool version13 = options().wmsVersion.get() == "1.3.0";
  std::string query = "SERVICE=WMS&VERSION=" + options().wmsVersion.get() + "&REQUEST=GetMap&LAYERS=" +
    getLayers() + "&STYLES=" + options().style.get() + "&FORMAT=" + requestFormat_() + "&TRANSPARENT=" +
    (getTransparent() ? "TRUE" : "FALSE") + "&WIDTH=" + std::to_string(size) + "&HEIGHT=" + std::to_string(size);
  if (version13)
  {
    // WMS 1.3.0 gives EPSG:4326 bounds latitude first.
    const std::string crs = options().crs.isSet() ? options().crs.get() : std::string("EPSG:4326");
    query += "&CRS=" + crs + "&BBOX=" + number(extent.south()) + "," + number(extent.west()) + "," +
      number(extent.north()) + "," + number(extent.east());
  }
  else
  {
    const std::string srs = options().srs.isSet() ? options().srs.get() : std::string("EPSG:4326");
    query += "&SRS=" + srs + "&BBOX=" + number(extent.west()) + "," + number(extent.south()) + "," +
      number(extent.east()) + "," + number(extent.north());
  }
  const std::string& times = options().times.get();
  // Only the first entry of the comma-separated list is requested; without a comma, find gives
  // npos and the whole text is used.
  if (!times.empty())
    query += "&TIME=" + times.substr(0, times.find(','));
  return withQuery(getURL().full(), query);
}

std::string WMSImageLayer::requestFormat_() const
{
  // A configured wms_format is sent as it stands. The fallback needs imageFormat_, which is empty
  // until openImplementation has set it.
  return options().wmsFormat.isSet() && !options().wmsFormat->empty() ? options().wmsFormat.get()
                                                                       : "image/" + imageFormat_;
}

Status WMSImageLayer::openImplementation()
{
  if (getURL().empty())
    return Status(Status::ConfigurationError, "no WMS server address");
  // The reader hands over the object without a reference; the ref_ptr takes the first one and
  // frees the tree when this method returns. The layer pointers used below are valid only that
  // long.
  osg::ref_ptr<WMS::Capabilities> capabilities = WMS::CapabilitiesReader::read(URI(capabilitiesRequest()), nullptr);
  if (!capabilities.valid())
    return Status(Status::ResourceUnavailable, "Unable to read the WMS capabilities of " + getURL().full());
  // The configured format wins, then the first usable one the server offers, then "png".
  imageFormat_ = options().format.isSet() && !options().format->empty() ? options().format.get()
                                                                         : capabilities->suggestExtension();
  if (imageFormat_.empty())
    imageFormat_ = "png";
  // Checked here so that a format nobody can decode fails the opening instead of each tile.
  if (!osgDB::Registry::instance()->getReaderWriterForExtension(imageFormat_))
    return Status(Status::ServiceUnavailable, "no image reader for the format " + imageFormat_);
  // The bounds of the named layers that the server gives are where the layer has data.
  std::vector<DataExtent> extents;
  std::istringstream names(getLayers());
  std::string name;
  while (std::getline(names, name, ','))
  {
    const WMS::Layer* layer = capabilities->getLayerByName(name);
    // The box starts inside out. A layer that is unknown or has no extents leaves it so, -180 >
    // 180 is false, and no extent is added.
    double west = 180, south = 90, east = -180, north = -90;
    if (layer)
      layer->getLatLonExtents(west, south, east, north);
    if (east > west && north > south)
      extents.push_back(DataExtent(GeoExtent(SpatialReference::create("wgs84"), west, south, east, north)));
  }
  setDataExtents(extents);
  return Status::OK;
}

osg::ref_ptr<osg::Image> WMSImageLayer::createImageImplementation(const TileKey& key) const
{
  const unsigned size = getTileSize();
  const Util::HTTPResponse response = Util::HTTPClient::get(mapRequest(key.getExtent(), size), MAX_ANSWER);
  osgDB::ReaderWriter* reader = osgDB::Registry::instance()->getReaderWriterForExtension(imageFormat_);
  // A null image reports failure, be it in the download, the reader lookup or the decoding below.
  if (!response.isOK() || !reader)
    return nullptr;
  std::istringstream in(response.body);
  osgDB::ReaderWriter::ReadResult read = reader->readImage(in);
  osg::ref_ptr<const osg::Image> answer = read.getImage();
  // An empty image has no pixel to sample, so it is refused before the loops.
  if (!answer.valid() || answer->s() <= 0 || answer->t() <= 0)
    return nullptr;
  // The reader gives row 0 at the image's bottom, which is the tile's south edge; the tile is RGBA
  // of the tile size, whatever size and layout the server sent.
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(static_cast<int>(size), static_cast<int>(size), 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (unsigned row = 0; row < size; ++row)
  {
    unsigned char* to = image->data(0, static_cast<int>(row));
    for (unsigned col = 0; col < size; ++col, to += 4)
    {
      // Takes the nearest lower source pixel by integer division. With a source 100 wide and a
      // tile of 256, column 255 reads 25500 / 256 = 99, the last one, so the index stays below the
      // source size.
      const osg::Vec4 color = answer->getColor(static_cast<int>(col * answer->s() / size),
        static_cast<int>(row * answer->t() / size));
      // Clamped first, because converting a float outside the range of a byte is undefined. Adding
      // 0.5 rounds to the nearest value: 0.5 gives 127.5 + 0.5 = 128.
      for (int c = 0; c < 4; ++c)
        to[c] = static_cast<unsigned char>(osg::clampBetween(color[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return image;
}

}
