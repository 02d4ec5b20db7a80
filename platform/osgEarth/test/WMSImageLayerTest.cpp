/*
 * Checks the WMS image layer from its options to the finished tile. Options go through a Config
 * and back, the request texts are compared without any server, and a loopback server then plays
 * the part of a real one. Opening the layer reads the capabilities, which supply the data extents;
 * after that createImage asks for a map and fits it to the tile size. When the capabilities cannot
 * be read, the open itself fails.
 */
#include <gtest/gtest.h>
#include <osgEarth/Profile>
#include <osgEarth/TileKey>
#include <osgEarth/WMSImageLayer>
#include "platform/osgEarth/test/LoopbackServer.h"
#include "platform/osgEarth/test/TileFixtures.h"

namespace
{

using osgEarth::WMSImageLayer;

// The bounds run from -20 to 30 in longitude and from -10 to 40 in latitude. The four values
// differ, so a swapped axis or side shows in the tests.
const char* const CAPABILITIES = R"(<WMT_MS_Capabilities version="1.1.1">
  <Capability>
    <Request><GetMap><Format>image/png</Format></GetMap></Request>
    <Layer><Title>Top</Title>
      <Layer><Name>sea</Name><Title>Sea</Title><LatLonBoundingBox minx="-20" miny="-10" maxx="30" maxy="40"/></Layer>
    </Layer>
  </Capability>
</WMT_MS_Capabilities>)";

TEST(WMSImageLayerTest, OptionsSurviveTheirConfig)
{
  osgEarth::Config conf("image");
  conf.set("driver", std::string("wms"));
  conf.set("url", std::string("http://127.0.0.1/wms"));
  conf.set("layers", std::string("sea,land"));
  conf.set("format", std::string("png"));
  conf.set("transparent", false);
  conf.set("times", std::string("2024-01-01,2024-01-02"));
  const osgEarth::WMS::WMSImageLayerOptions options = osgEarth::WMS::WMSImageLayerOptions::fromConfig(conf);
  EXPECT_EQ("sea,land", options.layers.get());
  // A set of options that was never given a version falls back to 1.1.1.
  EXPECT_EQ("1.1.1", osgEarth::WMS::WMSImageLayerOptions().wmsVersion.get());
  EXPECT_FALSE(options.transparent.get());
  // The driver entry "wms" chooses the class of the layer, and the cast below gives null if
  // another class was made.
  osg::ref_ptr<osgEarth::Layer> layer = osgEarth::Layer::create(osgEarth::ConfigOptions(conf));
  auto* wms = dynamic_cast<WMSImageLayer*>(layer.get());
  ASSERT_NE(nullptr, wms) << "the driver makes WMS layers";
  EXPECT_EQ("WMS", wms->getConfigKey());
  const osgEarth::Config back = wms->getConfig();
  EXPECT_EQ("wms", back.value("driver"));
  EXPECT_EQ("sea,land", back.value("layers"));
  EXPECT_EQ("http://127.0.0.1/wms", back.value("url"));
  EXPECT_EQ("2024-01-01,2024-01-02", back.value("times"));
}

// Builds the requests without opening the layer, so nothing has to listen at the address.
TEST(WMSImageLayerTest, RequestsAskForTheTileInTheVersionsAxisOrder)
{
  osg::ref_ptr<WMSImageLayer> layer = new WMSImageLayer;
  // The address already has a query, so the parameters must be joined with "&" and not with a
  // second "?".
  layer->setURL(osgEarth::URI("http://127.0.0.1/wms?MAP=sea"));
  layer->setLayers("sea");
  layer->setWMSFormat("image/png; mode=8bit");
  layer->setTimes("2024-01-01,2024-01-02");
  const osgEarth::GeoExtent extent(osgEarth::SpatialReference::create("wgs84"), -20, -10, 30, 40);
  EXPECT_EQ("http://127.0.0.1/wms?MAP=sea&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities", layer->capabilitiesRequest());
  // Of the two times just the first is asked for. Version 1.1.1 names the system SRS and puts
  // longitude first: west, south, east, north.
  EXPECT_EQ("http://127.0.0.1/wms?MAP=sea&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetMap&LAYERS=sea&STYLES=&FORMAT=image/png; "
            "mode=8bit&TRANSPARENT=TRUE&WIDTH=256&HEIGHT=256&SRS=EPSG:4326&BBOX=-20,-10,30,40&TIME=2024-01-01",
    layer->mapRequest(extent, 256));
  layer->setWMSVersion("1.3.0");
  layer->setTransparent(false);
  // Version 1.3.0 names it CRS and follows the axis order of EPSG:4326, latitude first, so
  // -20,-10,30,40 turns into -10,-20,40,30.
  EXPECT_NE(std::string::npos, layer->mapRequest(extent, 64).find("TRANSPARENT=FALSE&WIDTH=64&HEIGHT=64&CRS=EPSG:4326&BBOX=-10,-20,40,30"));
}

TEST(WMSImageLayerTest, OpensFromTheServersCapabilitiesAndDrawsItsImages)
{
  // The image is 32 pixels wide and the tile below 16, so the layer has to scale what it receives.
  const std::string image = osgEarthTest::pngTile(osg::Vec4ub(0, 0, 255, 255), 32, 32);
  ASSERT_FALSE(image.empty()) << "no PNG writer";
  // One server answers both kinds of request, told apart by the request text. The lambda refers to
  // image, which is declared before the server and so outlives it.
  osgEarthTest::LoopbackServer server([&image](const std::string& request) {
    return request.find("REQUEST=GetCapabilities") != std::string::npos ? std::string(CAPABILITIES) : image;
  });
  osg::ref_ptr<WMSImageLayer> layer = new WMSImageLayer;
  layer->setURL(osgEarth::URI(server.url("/wms")));
  layer->setLayers("sea");
  layer->setTileSize(16);
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  ASSERT_EQ(1u, layer->getDataExtents().size());
  // These are the bounds of "sea" in the capabilities, which the test sets nowhere else.
  EXPECT_EQ(-20, layer->getDataExtents()[0].west());
  EXPECT_EQ(40, layer->getDataExtents()[0].north());

  const osgEarth::TileKey key(0, 0, 0, layer->getProfile());
  osg::ref_ptr<osg::Image> tile = layer->createImage(key);
  ASSERT_TRUE(tile.valid());
  EXPECT_EQ(16, tile->s());
  EXPECT_EQ(16, tile->t());
  // The bytes 0, 0, 255, 255 come back as 0, 0, 1, 1, since getColor scales them to the range 0 to
  // 1.
  EXPECT_EQ(osg::Vec4(0, 0, 1, 1), tile->getColor(8, 8));
  // The last request must be the one for the map, sent after the capabilities were read. The test
  // sets no format and expects image/png, the one that the capabilities offer.
  EXPECT_NE(std::string::npos, server.requestLine().find("REQUEST=GetMap&LAYERS=sea")) << server.requestLine();
  EXPECT_NE(std::string::npos, server.requestLine().find("FORMAT=image/png")) << server.requestLine();
}

TEST(WMSImageLayerTest, AServerThatCannotBeReachedFailsTheOpen)
{
  const osgEarthTest::ClosedPort port;
  osg::ref_ptr<WMSImageLayer> layer = new WMSImageLayer;
  layer->setURL(osgEarth::URI(port.url("/wms")));
  layer->setLayers("sea");
  const osgEarth::Status status = layer->open();
  EXPECT_EQ(osgEarth::Status::ResourceUnavailable, status.code());
  // The message names the address that was given and not the full capabilities request with its
  // parameters.
  EXPECT_EQ("Unable to read the WMS capabilities of " + port.url("/wms"), status.message());
}

}
