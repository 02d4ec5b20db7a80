/*
 * Carries a layer request from the driver table to the map. LayerMaker::make() looks up the
 * driver's row in DRIVERS, asks its ready function whether the request holds enough, and only then
 * calls its build function, so the builders use what ready checked without testing it again.
 * LayerMaker::add() sorts the result by its class, sets the options of that class and hands it to
 * openAndAdd_(), which opens it, adds it and records its name. Those recorded names and one
 * running counter, both kept in the maker, feed suggestedName(), which most builders reach through
 * layerName().
 */
#include "extensions/mapeditor/layers/LayerMaker.h"

#include <iterator>
#include <map>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <osgEarth/ArcGISServer>
#include <osgEarth/ArcGISTilePackage>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/TMS>
#include <osgEarth/WMSImageLayer>
#include <osgEarth/XYZ>
#include "core/text/FileUtils.h"
#include "extensions/mapeditor/WebMaps.h"
#include "kelNotify/Notify.h"
#include "kelUtil/LayerFactory.h"
#include "kelUtil/ShapeFileLayerFactory.h"
#include "kelVis/AlphaColorFilter.h"
#include "qttoolkit/mapdata/MapDataModel.h"

namespace Orvane::MapEditor
{

namespace
{

using Layer = osg::ref_ptr<osgEarth::Layer>;
using MapLayers = std::map<std::string, MapLayerInfo>;
// The kinds under short names, for comparison with the plain int that requests and predefined maps
// carry.
constexpr int IMAGE = kelQt::MapDataModel::IMAGE;
constexpr int ELEVATION = kelQt::MapDataModel::ELEVATION;

/// The layer of the kind: what image() or elevation() makes; null for another kind.
template <class Image, class Elevation>
Layer ofKind(int kind, Image image, Elevation elevation)
{
  // The two makers are callables, not finished layers, so only the one for the kind asked runs and
  // no layer of the other kind is ever created.
  if (kind == IMAGE)
    return image();
  if (kind == ELEVATION)
    return elevation();
  return nullptr;
}

/// The predefined map the request chose among the maps; null when it is none of them.
const MapLayerInfo* chosenMap(const MapLayers& maps, const LayerRequest& request)
{
  // The pointer returned points into the map itself, so it holds only as long as that entry stays
  // in place. A name that matches no entry, such as one chosen from another driver's list, gives
  // null.
  const auto found = maps.find(request.predefinedMap.toStdString());
  return found == maps.end() ? nullptr : &found->second;
}

// What a request must hold for a driver.

bool hasSource(LayerMaker&, const LayerRequest& request)
{
  return !request.source.isEmpty();
}

// The list is a template argument, not a parameter, so that each instance has the plain signature
// that DriverRow::ready takes.
template <MapLayers WebMaps::*Maps>
bool hasChosenMap(LayerMaker& maker, const LayerRequest& request)
{
  return chosenMap(maker.webMaps().*Maps, request) != nullptr;
}

// Either one is enough. The source is tested first, and arcGisLayer() prefers it in the same way
// when both are present.
bool hasSourceOrChosenArcGisMap(LayerMaker& maker, const LayerRequest& request)
{
  return hasSource(maker, request) || hasChosenMap<&WebMaps::arcGisLayers>(maker, request);
}

bool hasSourceAndProfile(LayerMaker& maker, const LayerRequest& request)
{
  // A missing source is turned down silently. The message about the profile appears only once a
  // source has been entered.
  if (!hasSource(maker, request))
    return false;
  if (!request.xyzProfile.empty())
    return true;
  kelNotify::notify(kelNotify::NOTIFY_ERROR)
    << "Profile must be specified when loading an XYZ layer (e.g. global-mercator, spherical-mercator)\n";
  return false;
}

// The chosen layers alone decide here. wmsLayer() relies on this test when it takes the front
// element of the list.
bool hasWmsLayers(LayerMaker&, const LayerRequest& request)
{
  return !request.wmsLayers.empty();
}

// How each driver builds its layer.

Layer gdalLayer(LayerMaker& maker, const LayerRequest& request)
{
  // The path, name and extension are worked out once, ahead of the branch on the kind, and the
  // lambdas below capture them by reference. They run before this function returns, so the
  // references stay valid.
  const std::string path = request.source.toStdString();
  const std::string name = maker.layerName(request);
  const std::string extension = kelCore::getExtension(path, true);
  // These formats carry their own resampling.
  const bool keepInterpolation = extension == ".jp2" || extension == ".sid";
  // Generic, because the image and elevation layers are different types that each have these
  // setters. The null test comes first since the factory may come back without a layer, and null
  // is then passed on to the caller.
  const auto configure = [&](auto layer) -> Layer {
    if (!layer)
      return nullptr;
    layer->setName(name);
    // Zero means that no limit was asked, so the layer keeps its own highest level.
    if (request.gdalMaxDataLevel > 0)
      layer->setMaxDataLevel(request.gdalMaxDataLevel);
    if (!keepInterpolation)
      layer->setInterpolation(static_cast<osgEarth::GDAL::RasterInterpolation>(request.gdalInterpolation));
    return layer;
  };
  const kelUtil::LayerFactory factory;
  return ofKind(request.layerType, [&] { return configure(factory.newGdalImageLayer(path)); },
    [&] { return configure(factory.newGdalElevationLayer(path)); });
}

/// The layer of the request's kind that the file factory makes of the source, named.
template <auto Image, auto Elevation>
Layer fileLayer(LayerMaker& maker, const LayerRequest& request)
{
  // The two factory methods are template arguments, which lets the DB and MBTiles drivers share
  // this body while each instance still fits DriverRow::build.
  const std::string path = request.source.toStdString();
  // The name is settled before the layer exists, so a suggested name can use up a counter number
  // even when no layer comes of it.
  const std::string name = maker.layerName(request);
  const kelUtil::LayerFactory factory;
  const Layer layer =
    ofKind(request.layerType, [&] { return (factory.*Image)(path); }, [&] { return (factory.*Elevation)(path); });
  if (layer)
    layer->setName(name);
  return layer;
}

/// An MBTiles file is read through GDAL's MBTiles driver, which takes the tile format asked.
Layer mbTilesLayer(LayerMaker& maker, const LayerRequest& request)
{
  const Layer layer =
    fileLayer<&kelUtil::LayerFactory::newMbTilesImageLayer, &kelUtil::LayerFactory::newMbTilesElevationLayer>(maker,
      request);
  // Without a layer there is nothing to set, and an empty format leaves the layer as the factory
  // made it.
  if (!layer || request.mbTilesFormat.empty())
    return layer;
  // The common Layer type has no format setter, so the concrete class has to be found first. A
  // layer of neither class is returned unchanged.
  if (auto* image = dynamic_cast<osgEarth::GDALImageLayer*>(layer.get()))
    image->setFormat(request.mbTilesFormat);
  else if (auto* elevation = dynamic_cast<osgEarth::GDALElevationLayer*>(layer.get()))
    elevation->setFormat(request.mbTilesFormat);
  return layer;
}

Layer tmsLayer(LayerMaker& maker, const LayerRequest& request)
{
  const std::string name = maker.layerName(request);
  // Takes a raw pointer to a fresh layer. Returning it as a Layer wraps it in the ref_ptr that
  // owns it from then on.
  const auto configure = [&](auto* layer) -> Layer {
    layer->setURL(osgEarth::URI(request.source.toStdString()));
    layer->setName(name);
    if (!request.tmsType.empty())
      layer->setTMSType(request.tmsType);
    if (!request.tmsFormat.empty())
      layer->setFormat(request.tmsFormat);
    return layer;
  };
  return ofKind(request.layerType, [&] { return configure(new osgEarth::TMSImageLayer); },
    [&] { return configure(new osgEarth::TMSElevationLayer); });
}

Layer xyzLayer(LayerMaker& maker, const LayerRequest& request)
{
  const std::string name = maker.layerName(request);
  const auto configure = [&](auto* layer) -> Layer {
    layer->setURL(osgEarth::URI(request.source.toStdString()));
    layer->setName(name);
    // The profile text is never empty here, because hasSourceAndProfile() turned such requests
    // down before this builder was called.
    layer->setProfile(osgEarth::Profile::create(request.xyzProfile));
    if (!request.xyzFormat.empty())
      layer->setFormat(request.xyzFormat);
    layer->setInvertY(request.xyzInvertY);
    return layer;
  };
  return ofKind(request.layerType, [&] { return configure(new osgEarth::XYZImageLayer); },
    [&] { return configure(new osgEarth::XYZElevationLayer); });
}

/// A predefined ReadyMap map is a TMS service of the map's own kind.
Layer readyMapLayer(LayerMaker& maker, const LayerRequest& request)
{
  // Dereferenced without a test: hasChosenMap() in the driver's row has already found this entry.
  // Calling the builder other than through make() would need the same check first.
  const MapLayerInfo& info = *chosenMap(maker.webMaps().readyMapLayers, request);
  const auto configure = [&](auto* layer) -> Layer {
    layer->setURL(osgEarth::URI(info.url));
    layer->setName(LayerMaker::layerName(request, request.predefinedMap.toStdString()));
    return layer;
  };
  // The kind comes from the map's entry and not from the request, so choosing an elevation map
  // gives an elevation layer even if the request says image.
  return ofKind(info.layerType, [&] { return configure(new osgEarth::TMSImageLayer); },
    [&] { return configure(new osgEarth::TMSElevationLayer); });
}

/// The service at the URL entered, or else the predefined map chosen.
Layer arcGisLayer(LayerMaker& maker, const LayerRequest& request)
{
  osg::ref_ptr<osgEarth::ArcGISServerImageLayer> layer = new osgEarth::ArcGISServerImageLayer;
  std::string fallback;
  // An entered URL wins over a chosen map. In the other branch the source is empty, so
  // hasSourceOrChosenArcGisMap() can only have passed because the chosen map was found, which
  // makes the dereference there valid.
  if (!request.source.isEmpty())
  {
    layer->setURL(osgEarth::URI(request.source.toStdString()));
    fallback = maker.suggestedName(request);
  }
  else
  {
    const MapLayerInfo& info = *chosenMap(maker.webMaps().arcGisLayers, request);
    layer->setURL(osgEarth::URI(info.url));
    // An entry without a layer list leaves the service's own choice of layers in place.
    if (!info.layers.empty())
      layer->setLayers(info.layers);
    fallback = request.predefinedMap.toStdString();
  }
  layer->setName(LayerMaker::layerName(request, fallback));
  return layer;
}

/// A transparent WMS layer of the predefined map in geographic coordinates, in png unless the format
/// names another.
Layer predefinedWmsLayer(const LayerRequest& request, const MapLayerInfo& info, const std::string& format)
{
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setName(LayerMaker::layerName(request, info.name));
  layer->setTransparent(true);
  layer->setURL(osgEarth::URI(info.url));
  layer->setLayers(info.layers);
  // An empty format becomes png, which is how userLayer() gets its format.
  layer->setFormat(format.empty() ? "png" : format);
  layer->setSRS("EPSG:4326");
  return layer;
}

/// A weather map comes in the format its entry names.
Layer weatherLayer(LayerMaker& maker, const LayerRequest& request)
{
  const MapLayerInfo& info = *chosenMap(maker.webMaps().weatherLayers, request);
  return predefinedWmsLayer(request, info, info.format);
}

/// A map of the user's own comes in png.
Layer userLayer(LayerMaker& maker, const LayerRequest& request)
{
  return predefinedWmsLayer(request, *chosenMap(maker.webMaps().userDefinedLayers, request), std::string());
}

/// A tile package is read from the folder of its configuration file.
Layer tilePackageLayer(LayerMaker&, const LayerRequest& request)
{
  osg::ref_ptr<osgEarth::ArcGISTilePackageImageLayer> layer = new osgEarth::ArcGISTilePackageImageLayer;
  layer->setName(LayerMaker::layerName(request, LayerMaker::tr("Default Layer").toStdString()));
  // For a source of /maps/area/conf.xml the URL set is /maps/area.
  layer->setURL(osgEarth::URI(QFileInfo(request.source).absoluteDir().absolutePath().toStdString()));
  return layer;
}

// Builds a feature layer whatever kind the request names. The stroke must be given to the factory
// before configureOptions(), which applies it to the layer. The stipple pattern is used with a
// factor of 1.
Layer shapeFileLayer(LayerMaker& maker, const LayerRequest& request)
{
  kelUtil::ShapeFileLayerFactory factory;
  factory.setLineColor(request.lineColor);
  factory.setLineWidth(request.lineWidth);
  factory.setStipple(request.lineStipple, 1);
  osg::ref_ptr<osgEarth::FeatureModelLayer> layer = new osgEarth::FeatureModelLayer;
  factory.configureOptions(request.source.toStdString(), layer.get());
  layer->setName(maker.layerName(request));
  return layer;
}

/// The server's layers chosen, as one transparent layer named after their titles, each drawn in the
/// style chosen.
Layer wmsLayer(LayerMaker&, const LayerRequest& request)
{
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setURL(osgEarth::URI(request.source.toStdString()));
  QString format = request.wmsFormat;
  // Drops the six characters of the prefix, so "image/png" and "png" both end up as "png".
  if (format.startsWith(QStringLiteral("image/")))
    format = format.mid(6);
  layer->setFormat(format.toStdString());
  if (!request.wmsSrs.isEmpty())
    layer->setSRS(request.wmsSrs.toStdString());
  layer->setTransparent(true);

  const QString& style = request.wmsStyle;
  // The first layer starts all three texts and the loop adds the others from index 1, so no
  // separator has to be taken off the front. The list has a first element because hasWmsLayers()
  // required one.
  QString layers = request.wmsLayers.front().name;
  QString styles = style;
  QString title = request.wmsLayers.front().title;
  for (std::size_t i = 1; i < request.wmsLayers.size(); ++i)
  {
    // The layer and style lists must stay equally long, as WMS pairs them by position. Layers
    // "roads" and "rivers" in style "thin" give "roads,rivers" and "thin,thin".
    layers += QLatin1Char(',') + request.wmsLayers[i].name;
    // One style per layer.
    if (!style.isEmpty())
      styles += QLatin1Char(',') + style;
    const QString& itemTitle = request.wmsLayers[i].title;
    // A separator goes in only between two texts that are not empty. The titles "Roads", "" and
    // "Rivers" give "Roads, Rivers".
    if (!title.isEmpty() && !itemTitle.isEmpty())
      title += QStringLiteral(", ");
    title += itemTitle;
  }
  layer->setLayers(layers.toStdString());
  // With no style chosen nothing is set, which leaves the drawing to the server's default.
  if (!styles.isEmpty())
    layer->setStyle(styles.toStdString());
  if (title.isEmpty())
    title = LayerMaker::tr("Default Layer");
  layer->setName(LayerMaker::layerName(request, title.toStdString()));
  return layer;
}

/// One driver: its name, the title of the box that tells of its failure, what a request must hold for
/// it, and how it builds its layer.
struct DriverRow
{
  LayerMaker::Driver driver;
  const char* name;
  const char* failureTitle;
  bool (*ready)(LayerMaker&, const LayerRequest&);
  Layer (*build)(LayerMaker&, const LayerRequest&);
};

// The row's position is its driver's enum value, so a new driver needs its enumerator and its row
// at the same place. The strings are only marked for translation here; driverName() and
// failureTitle() translate them when called.
constexpr DriverRow DRIVERS[] = {
  {LayerMaker::DRIVER_DB, QT_TRANSLATE_NOOP("QObject", "DB"), QT_TR_NOOP("Unable to Load DB Layer"), hasSource,
    fileLayer<&kelUtil::LayerFactory::newDbImageLayer, &kelUtil::LayerFactory::newDbElevationLayer>},
  {LayerMaker::DRIVER_WMS, QT_TRANSLATE_NOOP("QObject", "WMS"), QT_TR_NOOP("Unable to Load WMS Layer"), hasWmsLayers,
    wmsLayer},
  {LayerMaker::DRIVER_TMS, QT_TRANSLATE_NOOP("QObject", "TMS"), QT_TR_NOOP("Unable to Load TMS Layer"), hasSource,
    tmsLayer},
  {LayerMaker::DRIVER_GDAL, QT_TRANSLATE_NOOP("QObject", "GDAL"), QT_TR_NOOP("Unable to Load GDAL Layer"), hasSource,
    gdalLayer},
  {LayerMaker::DRIVER_MBTILES, QT_TRANSLATE_NOOP("QObject", "MBTiles"), QT_TR_NOOP("Unable to Load MBTiles Layer"),
    hasSource, mbTilesLayer},
  {LayerMaker::DRIVER_READYMAP, QT_TRANSLATE_NOOP("QObject", "ReadyMap"), QT_TR_NOOP("Unable to Load ReadyMap Layer"),
    hasChosenMap<&WebMaps::readyMapLayers>, readyMapLayer},
  {LayerMaker::DRIVER_ARCGIS, QT_TRANSLATE_NOOP("QObject", "ArcGIS"), QT_TR_NOOP("Unable to Load ArcGIS Layer"),
    hasSourceOrChosenArcGisMap, arcGisLayer},
  {LayerMaker::DRIVER_WEATHER, QT_TRANSLATE_NOOP("QObject", "Weather"), QT_TR_NOOP("Unable to Load Weather Layer"),
    hasChosenMap<&WebMaps::weatherLayers>, weatherLayer},
  {LayerMaker::DRIVER_XYZ, QT_TRANSLATE_NOOP("QObject", "XYZ"), QT_TR_NOOP("Unable to Load XYZ Layer"),
    hasSourceAndProfile, xyzLayer},
  {LayerMaker::DRIVER_TILE_PACKAGE, QT_TRANSLATE_NOOP("QObject", "Tile Package"),
    QT_TR_NOOP("Unable to Load Tile Package Layer"), hasSource, tilePackageLayer},
  {LayerMaker::DRIVER_SHP, QT_TRANSLATE_NOOP("QObject", "SHP"), QT_TR_NOOP("Unable to Load Shapefile layer"), hasSource,
    shapeFileLayer},
  {LayerMaker::DRIVER_USER, QT_TRANSLATE_NOOP("QObject", "User Defined"), QT_TR_NOOP("Unable to Load User Layer"),
    hasChosenMap<&WebMaps::userDefinedLayers>, userLayer},
};

// Evaluated at compile time by the assertion below. It compares each row's driver with the row's
// own index.
constexpr bool inDriverOrder()
{
  for (std::size_t i = 0; i < std::size(DRIVERS); ++i)
  {
    if (DRIVERS[i].driver != static_cast<LayerMaker::Driver>(i))
      return false;
  }
  return true;
}
// The size is tested against the last enumerator plus one, so a driver appended after DRIVER_USER
// must also replace it here.
static_assert(std::size(DRIVERS) == LayerMaker::DRIVER_USER + 1 && inDriverOrder(), "one row per driver, in their order");

const DriverRow& row(LayerMaker::Driver driver)
{
  // Plain indexing without a range test. It is right only for the enumerators, which the assertion
  // above ties to the rows.
  return DRIVERS[driver];
}

/// Reports a layer that failed in the two lines of the console: what failed, then the kind of failure and why.
void reportFailure(const char* kindText, const osgEarth::Layer& layer, const char* what)
{
  const osgEarth::Status& status = layer.getStatus();
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << kindText << " layer \"" << layer.getName() << "\" could not be " << what
    << ".\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Source: " << status.codeName() << " | Message: " << status.message() << "\n";
}

/// Makes a tile layer fetch its data again at the interval asked.
void setRefresh(osgEarth::Layer& layer, const LayerRequest& request)
{
  // Without a refresh asked, the options are left untouched and the minutes are ignored.
  if (!request.refresh)
    return;
  osgEarth::Config refresh;
  refresh.set("refresh", request.refreshMinutes);
  layer.options().merge(osgEarth::ConfigOptions(refresh));
}

}

LayerMaker::LayerMaker(const WebMaps& webMaps) : webMaps_(webMaps)
{
}

QString LayerMaker::driverName(Driver driver)
{
  return QObject::tr(row(driver).name);
}

QString LayerMaker::failureTitle(Driver driver)
{
  return tr(row(driver).failureTitle);
}

QString LayerMaker::layerTypeName(int layerType)
{
  // Another value gives an empty text instead of a guess.
  switch (layerType)
  {
  case kelQt::MapDataModel::IMAGE: return tr("Image");
  case kelQt::MapDataModel::ELEVATION: return tr("Elevation");
  case kelQt::MapDataModel::FEATURE: return tr("Model");
  case kelQt::MapDataModel::OTHER: return tr("Other");
  default: return QString();
  }
}

// The two empty results mean different things. No value says that the request was incomplete and
// nothing was built; a value holding null says that the driver ran but had no layer to give, as
// when the TMS driver is asked for a feature layer.
std::optional<osg::ref_ptr<osgEarth::Layer>> LayerMaker::make(Driver driver, const LayerRequest& request)
{
  const DriverRow& driverRow = row(driver);
  if (!driverRow.ready(*this, request))
    return std::nullopt;
  return driverRow.build(*this, request);
}

LayerMaker::Outcome LayerMaker::add(Driver driver, const LayerRequest& request, osgEarth::Map* map)
{
  // Holds a reference to the layer until this method returns, so the layer outlives its removal
  // from the map in openAndAdd_().
  const std::optional<osg::ref_ptr<osgEarth::Layer>> made = make(driver, request);
  if (!made)
    return Outcome::SKIPPED;
  // Tested after the request, so an incomplete request counts as SKIPPED even when there is no
  // map.
  if (!map)
    return Outcome::FAILED;
  // A null layer needs no test of its own: each dynamic_cast of null gives null, and control falls
  // through to FAILED at the end. The options of each class are set before the layer is opened.
  if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(made->get()))
  {
    if (request.alphaColorFilter)
      image->addColorFilter(new kelVis::AlphaColorFilter);
    setRefresh(*image, request);
    return openAndAdd_(*image, *map, "Image");
  }
  if (auto* elevation = dynamic_cast<osgEarth::ElevationLayer*>(made->get()))
  {
    setRefresh(*elevation, request);
    return openAndAdd_(*elevation, *map, "Elevation");
  }
  if (auto* feature = dynamic_cast<osgEarth::FeatureModelLayer*>(made->get()))
  {
    feature->setCachePolicy(request.cachePolicy);
    return openAndAdd_(*feature, *map, "Feature");
  }
  return Outcome::FAILED;
}

LayerMaker::Outcome LayerMaker::openAndAdd_(osgEarth::Layer& layer, osgEarth::Map& map, const char* kindText)
{
  // Opened ahead of the add, so a layer that cannot open never reaches the map.
  if (layer.open().isError())
  {
    reportFailure(kindText, layer, "opened");
    return Outcome::FAILED;
  }
  map.addLayer(&layer);
  // Adding to the map can still put an opened layer into an error state, hence the second look at
  // its status.
  if (layer.getStatus().isError())
  {
    reportFailure(kindText, layer, "created");
    // Taken out again, so that trying once more does not leave a second copy in the map.
    map.removeLayer(&layer);
    return Outcome::FAILED;
  }
  // Recorded only after success, so the name of a failed layer is still free when the user tries
  // again.
  usedNames_.insert(layer.getName());
  return Outcome::ADDED;
}

std::string LayerMaker::suggestedName(const LayerRequest& request)
{
  QString name;
  if (!request.sourceIsUrl)
  {
    const QFileInfo info(request.source);
    // A folder gives its whole path as entered, and a file loses its last suffix only:
    // "dem.v2.tif" becomes "dem.v2".
    name = info.isDir() ? request.source : info.completeBaseName();
    // The number is appended to what is already there. With a counter at 0 and "dem" taken, the
    // next try is "dem1", and if that is taken too, "dem12". The counter is shared by all names
    // and never goes back, so numbers can be skipped.
    while (usedNames_.count(name.toStdString()))
      name += QString::number(++nameCounter_);
    return name.toStdString();
  }
  const QUrl url(request.source);
  const QString host = url.host(QUrl::FullyDecoded);
  // An image source that is no valid URL gives "Image_Layer1" on a fresh counter. A host always
  // gets a number, even on its first use, while a bare path is taken as it is.
  if (!url.isValid())
    name = QStringLiteral("%1_Layer%2").arg(layerTypeName(request.layerType)).arg(++nameCounter_);
  else if (!host.isEmpty())
    name = QStringLiteral("%1_%2").arg(host).arg(++nameCounter_);
  else
    name = url.path(QUrl::FullyDecoded);
  while (usedNames_.count(name.toStdString()))
    name = QStringLiteral("%1_%2").arg(host).arg(++nameCounter_);
  return name.toStdString();
}

std::string LayerMaker::layerName(const LayerRequest& request)
{
  // The suggestion is made only when nothing was typed, so a typed name does not move the counter.
  // A typed name is not compared with those in use.
  return request.name.isEmpty() ? suggestedName(request) : request.name.toStdString();
}

std::string LayerMaker::layerName(const LayerRequest& request, const std::string& fallback)
{
  // Needs no maker, as the counter and the used names play no part. The fallback is returned as
  // given, even if a layer already has that name.
  return request.name.isEmpty() ? fallback : request.name.toStdString();
}

const WebMaps& LayerMaker::webMaps() const
{
  return webMaps_;
}

}
