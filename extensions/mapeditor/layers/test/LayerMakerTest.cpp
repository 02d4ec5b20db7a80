/*
 * Pins down how LayerMaker turns a LayerRequest into an osgEarth layer: make() builds the layer,
 * while add() also puts it on a map and answers with an Outcome. Most tests are tables run through
 * one loop, so a new case is usually a new row. The maker remembers the names of added layers and
 * counts up for some suggestions, so within a test the order of calls, and in one table the order
 * of rows, is part of what is expected.
 */
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/LineSymbol>
#include <osgEarth/Map>
#include "extensions/mapeditor/WebMaps.h"
#include "extensions/mapeditor/layers/LayerMaker.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::MapEditor::LayerMaker;
using Orvane::MapEditor::LayerRequest;
using Orvane::MapEditor::MapLayerInfo;
using Orvane::MapEditor::WmsLayerChoice;
using Outcome = LayerMaker::Outcome;
using Values = std::map<std::string, std::string>;

// The numbers LayerRequest::layerType takes, also used as the first value of a MapLayerInfo. They
// agree with LayerMaker::layerTypeName(), which the last test checks from 0 upward.
constexpr int IMAGE = 0;
constexpr int ELEVATION = 1;
constexpr int MODEL = 2;

/// A request whose every driver field holds a value of its own.
LayerRequest everyField()
{
  // Distinct values expose a driver that reads another driver's field: in a TMS row the format
  // must come out as gif, so jpg would betray the MBTiles field and webp the XYZ one.
  LayerRequest request;
  request.gdalInterpolation = 4;  // cubic
  request.gdalMaxDataLevel = 7;
  request.mbTilesFormat = "jpg";
  request.tmsFormat = "gif";
  request.tmsType = "google";
  request.xyzFormat = "webp";
  request.xyzProfile = "spherical-mercator";
  request.xyzInvertY = true;
  // Two layers make the joining visible. The WMS row expects the names as "roads,rivers", the
  // titles as the layer name "Roads, Rivers", and the single style repeated for each layer as
  // "thin,thin".
  request.wmsLayers = {{"roads", "Roads"}, {"rivers", "Rivers"}};
  // Expected in the layer's configuration as plain "png", without the "image/" in front.
  request.wmsFormat = "image/png";
  request.wmsStyle = "thin";
  request.wmsSrs = "EPSG:3857";
  return request;
}

// GoogleTest builds a new fixture object for each test, so taken names and the suggestion counter
// do not carry over from one test to the next.
class LayerMakerTest : public ::testing::Test
{
protected:
  LayerMakerTest()
  {
    // Each title exists under one group, which lets a later test ask a driver for another group's
    // map and expect nothing. This entry is of type ELEVATION: the ReadyMap row requests an image
    // and still expects a TMSElevationLayer, so the predefined map's type wins over the request's.
    webMaps_.addMapLayerInfo("ReadyMap", {ELEVATION, "http://ready/tms", "", "Heights", "", "jpg"});
    webMaps_.addMapLayerInfo("ArcGIS", {IMAGE, "http://arc/MapServer", "streets", "Streets", "", "jpg"});
    webMaps_.addMapLayerInfo("Weather", {IMAGE, "http://weather/wms", "clouds", "Clouds", "", "gif"});
    webMaps_.addMapLayerInfo("User Defined", {IMAGE, "http://mine/wms", "coast", "Coast", "", "jpeg"});
  }

  /// The layer's class, name and the values of the keys in its configuration ("" for a key it lacks).
  static std::string describe(const osgEarth::Layer* layer, const Values& keys)
  {
    // A null layer becomes text so that a table row can expect it, as the GDAL row of kind MODEL
    // does.
    if (!layer)
      return "null";
    std::string text = std::string(layer->className()) + " \"" + layer->getName() + "\"";
    const osgEarth::Config config = layer->getConfig();
    // The map iterates in sorted key order, whatever order the row lists. Keys given as url,
    // interpolation, max_data_level are written as interpolation, max_data_level, url, and a row's
    // expected text has to follow that. A key the configuration lacks still appears, as in
    // "interpolation=".
    for (const auto& [key, value] : keys)
      text += " " + key + "=" + config.value(key);
    return text;
  }

  // Lets a row list bare key names. Each becomes a map entry with an empty value, which the other
  // overload ignores, and a key listed twice is written once.
  static std::string describe(const osgEarth::Layer* layer, const std::vector<std::string>& keys)
  {
    Values values;
    for (const std::string& key : keys)
      values[key];
    return describe(layer, values);
  }

  // Declared ahead of maker_, since members are built in declaration order and maker_ is
  // initialised with it. The constructor body adds the maps after maker_ exists, so the tests rely
  // on the maker seeing later additions.
  Orvane::MapEditor::WebMaps webMaps_;
  LayerMaker maker_{webMaps_};
  kelTest::ScratchDirectory directory_;
};

TEST_F(LayerMakerTest, EachDriverBuildsItsLayerFromTheFieldsItNeeds)
{
  const struct
  {
    LayerMaker::Driver driver;
    int kind;
    const char* source;
    const char* predefined;
    const char* typed;
    std::vector<std::string> keys;
    std::string layer;
  } cases[] = {
    {LayerMaker::DRIVER_GDAL, IMAGE, "/maps/relief.tif", "", "", {"url", "interpolation", "max_data_level"},
      "GDALImageLayer \"relief\" interpolation=cubic max_data_level=7 url=/maps/relief.tif"},
    {LayerMaker::DRIVER_GDAL, ELEVATION, "/maps/heights.sid", "", "Mine", {"interpolation", "max_data_level"},
      "GDALElevationLayer \"Mine\" interpolation= max_data_level=7"},
    {LayerMaker::DRIVER_GDAL, MODEL, "/maps/relief.tif", "", "", {}, "null"},
    {LayerMaker::DRIVER_MBTILES, IMAGE, "/maps/tiles.mbtiles", "", "", {"format"},
      "GDALImageLayer \"tiles\" format=jpg"},
    {LayerMaker::DRIVER_MBTILES, ELEVATION, "/maps/depth.mbtiles", "", "", {"format"},
      "GDALElevationLayer \"depth\" format=jpg"},
    {LayerMaker::DRIVER_DB, ELEVATION, "/maps/set.db", "", "", {"url"}, "ElevationLayer \"set\" url=/maps/set.db"},
    {LayerMaker::DRIVER_TMS, IMAGE, "http://tiles/map.xml", "", "T", {"url", "tms_type", "format"},
      "TMSImageLayer \"T\" format=gif tms_type=google url=http://tiles/map.xml"},
    {LayerMaker::DRIVER_TMS, ELEVATION, "http://tiles/map.xml", "", "T", {"url"},
      "TMSElevationLayer \"T\" url=http://tiles/map.xml"},
    {LayerMaker::DRIVER_XYZ, IMAGE, "http://xyz/{z}/{x}/{y}.png", "", "X", {"format", "invert_y"},
      "XYZImageLayer \"X\" format=webp invert_y=true"},
    {LayerMaker::DRIVER_XYZ, ELEVATION, "http://xyz/{z}/{x}/{y}.png", "", "X", {"format"},
      "XYZElevationLayer \"X\" format=webp"},
    {LayerMaker::DRIVER_READYMAP, IMAGE, "", "Heights", "", {"url"}, "TMSElevationLayer \"Heights\" url=http://ready/tms"},
    {LayerMaker::DRIVER_ARCGIS, IMAGE, "", "Streets", "", {"url", "layers"},
      "ArcGISServerImageLayer \"Streets\" layers=streets url=http://arc/MapServer"},
    {LayerMaker::DRIVER_ARCGIS, IMAGE, "http://own/MapServer", "Streets", "Own", {"url", "layers"},
      "ArcGISServerImageLayer \"Own\" layers= url=http://own/MapServer"},
    {LayerMaker::DRIVER_WEATHER, IMAGE, "", "Clouds", "", {"url", "layers", "format", "srs", "transparent"},
      "WMSImageLayer \"Clouds\" format=gif layers=clouds srs=EPSG:4326 transparent=true url=http://weather/wms"},
    {LayerMaker::DRIVER_USER, IMAGE, "", "Coast", "Shore", {"layers", "format"},
      "WMSImageLayer \"Shore\" format=png layers=coast"},
    {LayerMaker::DRIVER_TILE_PACKAGE, IMAGE, "/packs/world/conf.xml", "", "", {"url"},
      "ArcGISTilePackageImageLayer \"Default Layer\" url=/packs/world"},
    {LayerMaker::DRIVER_WMS, IMAGE, "http://server/wms", "", "", {"url", "layers", "style", "format", "srs"},
      "WMSImageLayer \"Roads, Rivers\" format=png layers=roads,rivers srs=EPSG:3857 style=thin,thin url=http://server/wms"},
  };
  for (const auto& row : cases)
  {
    // Starting from the full request leaves the other drivers' fields filled in, so the row also
    // shows that they do not leak into the layer.
    LayerRequest request = everyField();
    request.layerType = row.kind;
    request.source = row.source;
    request.predefinedMap = row.predefined;
    request.name = row.typed;
    const auto made = maker_.make(row.driver, request);
    // An optional holding a null pointer differs from an empty one. The GDAL row of kind MODEL has
    // what the driver needs, so it must pass here and then be described as "null"; an empty
    // optional is for a request that lacks something.
    ASSERT_TRUE(made.has_value()) << row.layer;
    EXPECT_EQ(row.layer, describe(made->get(), row.keys));
  }
}

TEST_F(LayerMakerTest, ShapeFilesAreFeatureLayersOfTheirStroke)
{
  LayerRequest request = everyField();
  request.layerType = MODEL;
  request.source = "/maps/coast.shp";
  request.lineColor = osg::Vec4f(0.0f, 1.0f, 0.5f, 1.0f);
  request.lineWidth = 3.5f;
  request.lineStipple = 0xF0F0;
  const auto made = maker_.make(LayerMaker::DRIVER_SHP, request);
  ASSERT_TRUE(made.has_value());
  auto* layer = dynamic_cast<osgEarth::FeatureModelLayer*>(made->get());
  ASSERT_NE(nullptr, layer);
  EXPECT_EQ("coast", layer->getName());
  // The file is looked up in the feature source's options, because the shape file is read by that
  // source and the model layer draws what it delivers.
  EXPECT_EQ("/maps/coast.shp", layer->getFeatureSource()->options().getConfig().value("url"));
  const osgEarth::LineSymbol* line = layer->getStyleSheet()->getDefaultStyle()->lineSymbol();
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(osg::Vec4f(0.0f, 1.0f, 0.5f, 1.0f), line->strokeColor());
  EXPECT_EQ(3.5f, line->strokeWidth());
  EXPECT_EQ(0xF0F0, line->strokeStipplePattern());
  // The request sets no factor. With 1, each bit of the 0xF0F0 pattern covers one pixel: four
  // drawn, four left out.
  EXPECT_EQ(1u, line->strokeStippleFactor());
}

TEST_F(LayerMakerTest, ARequestWithoutWhatTheDriverNeedsMakesNothing)
{
  // Each row has one gap: no source, no profile, no WMS layers, or a predefined title that belongs
  // to another group, such as "Streets" for ReadyMap. The profile "p" keeps the XYZ row without a
  // source from lacking two things at once.
  const struct
  {
    LayerMaker::Driver driver;
    const char* source;
    const char* predefined;
    std::string profile;
    std::vector<WmsLayerChoice> wmsLayers;
  } cases[] = {
    {LayerMaker::DRIVER_GDAL, "", "", "p", {}},
    {LayerMaker::DRIVER_MBTILES, "", "", "p", {}},
    {LayerMaker::DRIVER_DB, "", "", "p", {}},
    {LayerMaker::DRIVER_TMS, "", "", "p", {}},
    {LayerMaker::DRIVER_XYZ, "", "", "p", {}},
    {LayerMaker::DRIVER_XYZ, "http://xyz", "", "", {}},
    {LayerMaker::DRIVER_TILE_PACKAGE, "", "", "p", {}},
    {LayerMaker::DRIVER_SHP, "", "", "p", {}},
    {LayerMaker::DRIVER_READYMAP, "", "Streets", "p", {}},
    {LayerMaker::DRIVER_ARCGIS, "", "Heights", "p", {}},
    {LayerMaker::DRIVER_WEATHER, "", "Coast", "p", {}},
    {LayerMaker::DRIVER_USER, "", "Clouds", "p", {}},
    {LayerMaker::DRIVER_WMS, "http://server/wms", "", "p", {}},
  };
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  for (const auto& row : cases)
  {
    SCOPED_TRACE(LayerMaker::driverName(row.driver).toStdString());
    // Made anew for each row, so that messages of earlier rows do not add to the count.
    kelTest::NotifyCapture capture;
    LayerRequest request;
    request.source = row.source;
    request.predefinedMap = row.predefined;
    request.xyzProfile = row.profile;
    request.wmsLayers = row.wmsLayers;
    EXPECT_FALSE(maker_.make(row.driver, request).has_value());
    // SKIPPED is add()'s counterpart to the empty optional of make(). A complete request that
    // yields no layer gives FAILED instead, as the test of failing layers shows.
    EXPECT_EQ(Outcome::SKIPPED, maker_.add(row.driver, request, map.get()));
    // The XYZ row with a source but no profile is the one that reports something. Two messages are
    // expected over the two calls, make() and add(); the other rows stay silent.
    const bool withoutProfile = row.driver == LayerMaker::DRIVER_XYZ && !request.source.isEmpty();
    EXPECT_EQ(withoutProfile ? 2u : 0u, capture.messages().size()) << capture.text();
  }
  EXPECT_EQ(0u, map->getNumLayers());
}

TEST_F(LayerMakerTest, AnAddedLayerIsFinishedByItsKindAndItsNameIsNotSuggestedAgain)
{
  const std::string world = directory_.file("world.tif");
  // A real raster has to be on disk, because add() succeeds only with a layer that opens.
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(world));
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  LayerRequest request;
  request.source = QString::fromStdString(world);
  request.alphaColorFilter = true;
  request.refresh = true;
  request.refreshMinutes = 15;
  ASSERT_EQ("world", maker_.suggestedName(request)) << "a name suggested is not taken yet";
  ASSERT_EQ(Outcome::ADDED, maker_.add(LayerMaker::DRIVER_GDAL, request, map.get()));
  ASSERT_EQ(1u, map->getNumLayers());
  const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(map->getLayerAt(0));
  ASSERT_NE(nullptr, image);
  EXPECT_EQ("world", image->getName());
  EXPECT_EQ(1u, image->getColorFilters().size());
  EXPECT_EQ("15", image->getConfig().value("refresh"));
  // The added layer has taken "world", so the next suggestion for the same file gets a number
  // appended.
  EXPECT_EQ("world1", maker_.suggestedName(request));

  // An elevation layer has no colour filter to take; one without refresh keeps none.
  request.layerType = ELEVATION;
  // Only the flag changes: refreshMinutes is still 15 and alphaColorFilter still true from the
  // first layer. The empty "refresh" below therefore shows that the minutes count for nothing
  // without the flag.
  request.refresh = false;
  request.name = "Heights";
  ASSERT_EQ(Outcome::ADDED, maker_.add(LayerMaker::DRIVER_GDAL, request, map.get()));
  EXPECT_EQ("", map->getLayerAt(1)->getConfig().value("refresh"));
}

TEST_F(LayerMakerTest, ALayerThatFailsIsReportedAndLeavesTheMapAsItWas)
{
  const std::string broken = directory_.write("broken.tif", "not a raster");
  const std::string world = directory_.file("world.tif");
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(world));
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  // The error count separates the cases: the unreadable file is reported with two messages, while
  // an unsupported kind and a missing map give FAILED without a message.
  const struct
  {
    const char* what;
    std::string source;
    int kind;
    bool withMap;
    std::size_t errors;
  } cases[] = {
    {"an unreadable file", broken, IMAGE, true, 2},
    {"a kind the driver does not build", world, MODEL, true, 0},
    {"no map", world, IMAGE, false, 0},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    kelTest::NotifyCapture capture;
    LayerRequest request;
    request.source = QString::fromStdString(row.source);
    request.layerType = row.kind;
    EXPECT_EQ(Outcome::FAILED, maker_.add(LayerMaker::DRIVER_GDAL, request, row.withMap ? map.get() : nullptr));
    EXPECT_EQ(row.errors, capture.messages().size()) << capture.text();
    EXPECT_EQ(0u, map->getNumLayers());
  }
  LayerRequest request;
  request.source = QString::fromStdString(world);
  // Two of the failed rows used this very file, so a name reserved before the add succeeded would
  // show here as "world1".
  EXPECT_EQ("world", maker_.suggestedName(request)) << "no name is taken by a failed add";
}

TEST_F(LayerMakerTest, SuggestedNamesComeFromTheSourceAndCountOnward)
{
  const std::string folder = directory_.path();
  // The order of the rows matters, as they share one maker and its counter. The two web addresses
  // take 1 and 2; the file address has no host, is named by its path and takes no number, so the
  // malformed address gets 3. For a plain file just the last suffix goes: "coast.line.tif" becomes
  // "coast.line".
  const struct
  {
    const char* source;
    bool url;
    int kind;
    std::string name;
  } cases[] = {
    {"/maps/coast.line.tif", false, IMAGE, "coast.line"},
    {"http://tiles.example/map.xml", true, IMAGE, "tiles.example_1"},
    {"http://tiles.example/map.xml", true, IMAGE, "tiles.example_2"},
    {"file:///maps/local.xml", true, ELEVATION, "/maps/local.xml"},
    {"http://[bad", true, ELEVATION, "Elevation_Layer3"},
  };
  for (const auto& row : cases)
  {
    LayerRequest request;
    request.source = row.source;
    request.sourceIsUrl = row.url;
    request.layerType = row.kind;
    EXPECT_EQ(row.name, maker_.suggestedName(request)) << row.source;
  }
  LayerRequest request;
  request.source = QString::fromStdString(folder);
  EXPECT_EQ(folder, maker_.suggestedName(request)) << "a folder keeps its whole path";
  request.name = "Typed";
  EXPECT_EQ("Typed", maker_.layerName(request));
}

TEST_F(LayerMakerTest, DriversAndKindsHaveTheirNames)
{
  const std::pair<LayerMaker::Driver, const char*> drivers[] = {{LayerMaker::DRIVER_DB, "DB"},
    {LayerMaker::DRIVER_WMS, "WMS"}, {LayerMaker::DRIVER_TMS, "TMS"}, {LayerMaker::DRIVER_GDAL, "GDAL"},
    {LayerMaker::DRIVER_MBTILES, "MBTiles"}, {LayerMaker::DRIVER_READYMAP, "ReadyMap"},
    {LayerMaker::DRIVER_ARCGIS, "ArcGIS"}, {LayerMaker::DRIVER_WEATHER, "Weather"}, {LayerMaker::DRIVER_XYZ, "XYZ"},
    {LayerMaker::DRIVER_TILE_PACKAGE, "Tile Package"}, {LayerMaker::DRIVER_SHP, "SHP"},
    {LayerMaker::DRIVER_USER, "User Defined"}};
  for (const auto& [driver, name] : drivers)
    EXPECT_EQ(name, LayerMaker::driverName(driver).toStdString());
  // Failure titles have wording of their own and are not put together from driverName(): "SHP"
  // becomes "Shapefile layer" and "User Defined" becomes "User Layer".
  EXPECT_EQ("Unable to Load Shapefile layer", LayerMaker::failureTitle(LayerMaker::DRIVER_SHP).toStdString());
  EXPECT_EQ("Unable to Load User Layer", LayerMaker::failureTitle(LayerMaker::DRIVER_USER).toStdString());
  // The index is the layer type. Number 3 is "Other", and 4, past the last known type, gives an
  // empty name.
  const char* const kinds[] = {"Image", "Elevation", "Model", "Other", ""};
  for (int kind = 0; kind < 5; ++kind)
    EXPECT_EQ(kinds[kind], LayerMaker::layerTypeName(kind).toStdString());
}

}
