/*
 * Checks the reading of WMS capabilities documents from strings, from a local HTTP server and from
 * places that give no usable answer. Two sample documents, one for each supported form, go through
 * CapabilitiesReader::read, and the tests walk the resulting tree of layers. Input that cannot be
 * used gives null, and the overload that takes a URI can also report the reason as text. The last
 * test covers the time-outs of the HTTP client, which are shared by the whole process.
 */
#include <gtest/gtest.h>
#include <string>
#include <osgEarth/HTTPClient>
#include <osgEarth/WMS>
#include "platform/osgEarth/test/LoopbackServer.h"

namespace
{

using namespace osgEarth::WMS;

// Here the top layer has no name, "relief" has bounds and a style, and "roads" has neither. Those
// gaps are what the tests for empty names and missing bounds rely on.
const char* const WMS_111 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE WMT_MS_Capabilities SYSTEM "http://schemas.example/wms/1.1.1/capabilities_1_1_1.dtd">
<WMT_MS_Capabilities version="1.1.1">
  <Service><Name>OGC:WMS</Name><Title>Relief Server</Title><Abstract>Shaded relief</Abstract></Service>
  <Capability>
    <Request><GetMap><Format>image/JPEG</Format><Format>image/png; mode=8bit</Format></GetMap></Request>
    <Layer>
      <Title>Everything</Title>
      <SRS>EPSG:4326</SRS>
      <LatLonBoundingBox minx="-180" miny="-90" maxx="180" maxy="90"/>
      <Layer>
        <Name>relief</Name><Title>Relief</Title><Abstract>Hill shade</Abstract>
        <LatLonBoundingBox minx="5.5" miny="45" maxx="10.5" maxy="48"/>
        <Style><Name>grey</Name><Title>Grey</Title></Style>
      </Layer>
      <Layer><Name>roads</Name><Title>Roads</Title></Layer>
    </Layer>
  </Capability>
</WMT_MS_Capabilities>
)";

// Version 1.3.0 differs in its root element, its default namespace, CRS in place of SRS, and
// bounds written as four elements instead of attributes.
const char* const WMS_130 = R"(<?xml version="1.0" encoding="UTF-8"?>
<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms">
  <Service><Name>WMS</Name><Title>Coasts</Title></Service>
  <Capability>
    <Request><GetMap><Format>image/geotiff</Format></GetMap></Request>
    <Layer><Title>Coasts</Title><CRS>CRS:84</CRS>
      <EX_GeographicBoundingBox>
        <westBoundLongitude>-10</westBoundLongitude><eastBoundLongitude>20</eastBoundLongitude>
        <southBoundLatitude>35</southBoundLatitude><northBoundLatitude>60</northBoundLatitude>
      </EX_GeographicBoundingBox>
      <Layer queryable="1"><Name>coast</Name><Title>Coast Lines</Title></Layer>
    </Layer>
  </Capability>
</WMS_Capabilities>
)";

// Starts inside out, with west 180 beyond east -180, so that values left untouched cannot be taken
// for real bounds.
struct Extents
{
  double west = 180, south = 90, east = -180, north = -90;
};

Extents extentsOf(const Layer& layer)
{
  Extents extents;
  // The result is not checked here. A layer without bounds leaves the four defaults standing,
  // which the caller can then see.
  layer.getLatLonExtents(extents.west, extents.south, extents.east, extents.north);
  return extents;
}

TEST(WMSCapabilitiesTest, ReadsVersion111)
{
  osg::ref_ptr<Capabilities> capabilities = CapabilitiesReader::read(std::string(WMS_111));
  ASSERT_TRUE(capabilities.valid());
  EXPECT_EQ("1.1.1", capabilities->getVersion());
  EXPECT_EQ("OGC:WMS", capabilities->getName());
  EXPECT_EQ("Relief Server", capabilities->getTitle());
  EXPECT_EQ("Shaded relief", capabilities->getAbstract());
  // The formats keep their letter case and their parameters, as a server may expect them back word
  // for word.
  EXPECT_EQ((std::vector<std::string>{"image/JPEG", "image/png; mode=8bit"}), capabilities->getFormats());
  // The first format decides: "image/JPEG" becomes "jpg" in spite of its capitals.
  EXPECT_EQ("jpg", capabilities->suggestExtension());

  ASSERT_EQ(1u, capabilities->getLayers().size());
  // The plain references below stay valid because the ref_ptr capabilities keeps the tree alive
  // until the test ends.
  const Layer& top = *capabilities->getLayers()[0];
  EXPECT_TRUE(top.getName().empty());
  EXPECT_EQ("Everything", top.getTitle());
  EXPECT_EQ(std::vector<std::string>{"EPSG:4326"}, top.getSpatialReferences());
  EXPECT_EQ(nullptr, top.getParentLayer());
  ASSERT_EQ(2u, top.getLayers().size());
  const Layer& relief = *top.getLayers()[0];
  EXPECT_EQ("relief", relief.getName());
  EXPECT_EQ("Hill shade", relief.getAbstract());
  // The address is compared, so the parent must be the very object in the tree and not an equal
  // copy.
  EXPECT_EQ(&top, relief.getParentLayer());
  ASSERT_EQ(1u, relief.getStyles().size());
  EXPECT_EQ("grey", relief.getStyles()[0].name);
  EXPECT_EQ("Grey", relief.getStyles()[0].title);
  const Extents extents = extentsOf(relief);
  EXPECT_EQ(5.5, extents.west);
  EXPECT_EQ(45, extents.south);
  EXPECT_EQ(10.5, extents.east);
  EXPECT_EQ(48, extents.north);
  // A layer without bounds leaves the caller's values.
  EXPECT_EQ(180, extentsOf(*top.getLayers()[1]).west);
  // The search by name goes below the top level, and a name that does not occur gives null.
  EXPECT_EQ(top.getLayers()[1].get(), capabilities->getLayerByName("roads"));
  EXPECT_EQ(nullptr, capabilities->getLayerByName("rivers"));
}

TEST(WMSCapabilitiesTest, ReadsVersion130)
{
  osg::ref_ptr<Capabilities> capabilities = CapabilitiesReader::read(std::string(WMS_130));
  ASSERT_TRUE(capabilities.valid());
  EXPECT_EQ("1.3.0", capabilities->getVersion());
  // A format without a special case gives the part after "image/" as its extension.
  EXPECT_EQ("geotiff", capabilities->suggestExtension());
  ASSERT_EQ(1u, capabilities->getLayers().size());
  const Layer& top = *capabilities->getLayers()[0];
  EXPECT_EQ(std::vector<std::string>{"CRS:84"}, top.getSpatialReferences());
  const Extents extents = extentsOf(top);
  EXPECT_EQ(-10, extents.west);
  EXPECT_EQ(35, extents.south);
  EXPECT_EQ(20, extents.east);
  EXPECT_EQ(60, extents.north);
  ASSERT_EQ(1u, top.getLayers().size());
  EXPECT_EQ("Coast Lines", top.getLayers()[0]->getTitle());
}

/// Layers nested to the depth, each one level deeper.
std::string nested(unsigned depth)
{
  // Builds the layers as one chain, so nested(2) puts one layer inside another. Opening and
  // closing tags match, which leaves the depth as the sole thing the reader can object to.
  std::string document = "<WMS_Capabilities version=\"1.3.0\"><Capability>";
  for (unsigned i = 0; i < depth; ++i)
    document += "<Layer><Title>L</Title>";
  for (unsigned i = 0; i < depth; ++i)
    document += "</Layer>";
  return document + "</Capability></WMS_Capabilities>";
}

TEST(WMSCapabilitiesTest, RefusesWhatIsNotASoundCapabilitiesDocument)
{
  // Each case fails for a reason of its own. The entity case would expand to just 4 * 10 = 40
  // characters, so it is the declared entities that are refused and not the size. The last two
  // cases lie one step beyond the reader's limits.
  const struct
  {
    const char* name;
    std::string document;
  } cases[] = {
    {"empty", ""},
    {"not XML", "GIF89a"},
    {"cut short", std::string(WMS_130).substr(0, 300)},
    {"another document", "<ServiceExceptionReport><ServiceException>No</ServiceException></ServiceExceptionReport>"},
    {"entities", "<!DOCTYPE WMS_Capabilities [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                 "<WMS_Capabilities version=\"1.3.0\"><Service><Title>&b;</Title></Service></WMS_Capabilities>"},
    {"too deep", nested(CapabilitiesReader::MAX_LAYER_DEPTH + 1)},
    {"too large", std::string(CapabilitiesReader::MAX_DOCUMENT_SIZE + 1, ' ')},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    // The ref_ptr takes hold of whatever read returns, so a document accepted by mistake is still
    // released.
    EXPECT_EQ(nullptr, osg::ref_ptr<Capabilities>(CapabilitiesReader::read(test.document)).get());
  }
  // Exactly the greatest depth is still read, which fixes the limit as inclusive.
  EXPECT_NE(nullptr, osg::ref_ptr<Capabilities>(CapabilitiesReader::read(nested(CapabilitiesReader::MAX_LAYER_DEPTH))).get());
}

TEST(WMSCapabilitiesTest, ReadsFromAServer)
{
  osgEarthTest::LoopbackServer server(WMS_111);
  osg::ref_ptr<Capabilities> capabilities =
    CapabilitiesReader::read(osgEarth::URI(server.url("/wms?SERVICE=WMS&REQUEST=GetCapabilities")), nullptr);
  ASSERT_TRUE(capabilities.valid());
  EXPECT_EQ("Relief Server", capabilities->getTitle());
  // The path and the query must reach the server unchanged, with nothing added by the reader.
  EXPECT_EQ("GET /wms?SERVICE=WMS&REQUEST=GetCapabilities HTTP/1.1", server.requestLine());
}

TEST(WMSCapabilitiesTest, UnreachableServersAndDamagedAnswersGiveNothing)
{
  // A port nobody listens on: the connection is refused at once.
  const osgEarthTest::ClosedPort port;
  const std::string closed = port.url("/wms");
  std::string why;
  EXPECT_EQ(nullptr, osg::ref_ptr<Capabilities>(CapabilitiesReader::read(osgEarth::URI(closed), nullptr, nullptr, &why)).get());
  // The same address is asked through the client itself, to show that the failure comes with a
  // text there too.
  const osgEarth::Util::HTTPResponse response = osgEarth::Util::HTTPClient::get(closed, 1000);
  EXPECT_FALSE(response.isOK());
  EXPECT_FALSE(response.error.empty());
  // The client's reason, whose words (a time among them) are cURL's.
  EXPECT_FALSE(why.empty());
  // A failed connection must not be reported as a bad document, as the two call for different
  // remedies.
  EXPECT_NE("the answer is not a WMS capabilities document", why);

  // Here an answer does arrive, but it breaks off after 200 characters, so the reason is about the
  // document and not the connection.
  osgEarthTest::LoopbackServer damaged(std::string(WMS_111).substr(0, 200));
  EXPECT_EQ(nullptr,
    osg::ref_ptr<Capabilities>(CapabilitiesReader::read(osgEarth::URI(damaged.url("/")), nullptr, nullptr, &why)).get());
  EXPECT_EQ("the answer is not a WMS capabilities document", why);
  // A plain path is read as a local file, and the reason is then the system's own message.
  EXPECT_EQ(nullptr,
    osg::ref_ptr<Capabilities>(CapabilitiesReader::read(osgEarth::URI("/nonexistent/wms.xml"), nullptr, nullptr, &why)).get());
  EXPECT_EQ("No such file or directory", why);

  // A body beyond the limit stops the transfer.
  osgEarthTest::LoopbackServer large(std::string(5000, 'x'));
  // The second argument is the greatest size in bytes: 5000 exceeds 1000 and fails, yet fits
  // within 10000.
  EXPECT_FALSE(osgEarth::Util::HTTPClient::get(large.url("/"), 1000).isOK());
  EXPECT_TRUE(osgEarth::Util::HTTPClient::get(large.url("/"), 10000).isOK());
}

TEST(HTTPClientTest, TimeOutsAreKept)
{
  // These are the defaults, so the test depends on no earlier test having left other values
  // behind.
  EXPECT_EQ(30, osgEarth::Util::HTTPClient::getTimeout());
  EXPECT_EQ(10, osgEarth::Util::HTTPClient::getConnectTimeout());
  osgEarth::Util::HTTPClient::setTimeout(5);
  osgEarth::Util::HTTPClient::setConnectTimeout(2);
  EXPECT_EQ(5, osgEarth::Util::HTTPClient::getTimeout());
  EXPECT_EQ(2, osgEarth::Util::HTTPClient::getConnectTimeout());
  // Puts the defaults back, since later tests in the same process would otherwise run with the
  // short time-outs.
  osgEarth::Util::HTTPClient::setTimeout(30);
  osgEarth::Util::HTTPClient::setConnectTimeout(10);
}

}
