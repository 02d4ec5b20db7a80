/*
 * Checks WmsCapabilitiesQuery from the address to the choices it offers. The query is built from a
 * server address, run() fetches and reads the capabilities, and the accessors then answer from
 * that result; before a run, or after a failed one, they offer nothing. A loopback server and a
 * closed port provide success and failure without an outside network.
 */
#include <string>
#include <gtest/gtest.h>
#include "extensions/mapeditor/layers/WmsCapabilitiesQuery.h"
#include "platform/osgEarth/test/LoopbackServer.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestPrinters.h"

namespace
{

using Orvane::MapEditor::WmsCapabilitiesQuery;

// Built so that order and gaps show. The outer layer has a title but no name, the innermost has
// nothing to list, and "roads" and "rivers" give their styles and reference systems in different
// orders.
const char* const CAPABILITIES = R"(<WMT_MS_Capabilities version="1.1.1"><Capability>
  <Request><GetMap><Format>image/gif</Format><Format>jpeg</Format><Format>image/png</Format><Format>png</Format>
    <Format>tiff</Format><Format>image/bil</Format></GetMap></Request>
  <Layer><Title>All</Title><SRS>EPSG:4326</SRS><Style><Name>a</Name></Style>
    <Layer><Name>roads</Name><SRS>EPSG:4326</SRS><SRS>CRS:84</SRS><SRS>epsg:3857</SRS>
      <Style><Name>a</Name></Style><Style><Name>b</Name></Style><Style><Name>c</Name></Style></Layer>
    <Layer><Name>rivers</Name><Abstract>Water</Abstract><SRS>epsg:3857</SRS><SRS>EPSG:4326</SRS>
      <Style><Name>c</Name></Style><Style><Name>a</Name></Style>
      <Layer></Layer></Layer>
  </Layer>
</Capability></WMT_MS_Capabilities>)";

TEST(WmsCapabilitiesQueryTest, TheRequestReplacesTheAddressesOwnQueryWithAWarning)
{
  kelTest::NotifyCapture capture;
  const WmsCapabilitiesQuery plain("http://host/wms");
  EXPECT_EQ("http://host/wms?REQUEST=GetCapabilities&SERVICE=WMS", plain.request().toStdString());
  EXPECT_EQ("http://host/wms", plain.serverAddress().toStdString());
  EXPECT_TRUE(capture.messages().empty());

  // The address's own query is dropped, not merged: the request equals that of the plain address.
  // The exact match of the captured text also shows that the warning is given once.
  const WmsCapabilitiesQuery queried("http://host/wms?map=x");
  EXPECT_EQ("http://host/wms?REQUEST=GetCapabilities&SERVICE=WMS", queried.request().toStdString());
  EXPECT_EQ("Load Layer Dialog: Parameters \"map=x\" not allowed in WMS URL.", capture.text());
}

TEST(WmsCapabilitiesQueryTest, TheAnswerOffersTheLayersFormatsAndSharedChoices)
{
  const osgEarthTest::LoopbackServer server(CAPABILITIES);
  WmsCapabilitiesQuery query(QString::fromStdString(server.url("/wms")));
  EXPECT_TRUE(query.listedLayers().empty()) << "nothing before the answer";
  // Fatal on failure, since the checks below index into what the answer delivered.
  ASSERT_TRUE(query.run());

  const std::vector<WmsCapabilitiesQuery::ListedLayer> listed = query.listedLayers();
  ASSERT_EQ(3u, listed.size()) << "the layer without name, title or abstract is left out";
  EXPECT_EQ("All", listed[0].title.toStdString());
  EXPECT_TRUE(listed[0].name.isEmpty());
  EXPECT_EQ("roads", listed[1].name.toStdString());
  EXPECT_EQ("Water", listed[2].abstract.toStdString());

  // "png" moves to the front although it comes fourth in the document. Spellings are kept, so
  // "png" and "image/png" are both offered, and "image/gif" is not.
  EXPECT_EQ(QStringList({"png", "image/png", "jpeg", "tiff"}), query.formats(0)) << "the preferred first";
  EXPECT_EQ(QStringList({"tiff", "image/bil"}), query.formats(1));
  EXPECT_EQ(QStringList(), query.formats(2));

  // An intersection led by the first layer: "roads" has a, b, c and "rivers" has c, a, which
  // leaves a, c.
  const WmsCapabilitiesQuery::SharedChoices both = query.sharedChoices({"roads", "rivers"});
  EXPECT_EQ(QStringList({"a", "c"}), both.styles) << "in the first layer's order";
  EXPECT_EQ(QStringList({"EPSG:4326", "epsg:3857"}), both.srsNames);
  // Position decides for an unknown name: in second place it is passed over, in first place it
  // leaves nothing to offer.
  const WmsCapabilitiesQuery::SharedChoices unknownSecond = query.sharedChoices({"rivers", "nowhere"});
  EXPECT_EQ(QStringList({"c", "a"}), unknownSecond.styles) << "a layer the server lacks changes nothing";
  EXPECT_TRUE(query.sharedChoices({"nowhere", "roads"}).styles.isEmpty());
  // Were the empty name matched to the nameless "All" layer, its single style would narrow the
  // list to a. "CRS:84" is missing below even though "roads" alone counts here.
  const WmsCapabilitiesQuery::SharedChoices namelessSecond = query.sharedChoices({"roads", ""});
  EXPECT_EQ(QStringList({"a", "b", "c"}), namelessSecond.styles) << "a listed layer without a name changes nothing";
  EXPECT_EQ(QStringList({"EPSG:4326", "epsg:3857"}), namelessSecond.srsNames);
  EXPECT_TRUE(query.sharedChoices({"", "roads"}).styles.isEmpty()) << "nothing offered after a nameless first layer";
  EXPECT_TRUE(query.sharedChoices({}).srsNames.isEmpty());
}

TEST(WmsCapabilitiesQueryTest, AFailedRequestSaysWhichAndOffersNothing)
{
  const osgEarthTest::ClosedPort closed;
  kelTest::NotifyCapture capture;
  WmsCapabilitiesQuery query(QString::fromStdString(closed.url("/wms")));
  EXPECT_FALSE(query.run());
  // The message quotes the complete request, query part included, and not just the server address.
  EXPECT_EQ("Unknown error occurred when attempting WMS capabilities request:\n\"" + query.request().toStdString() +
      "\"",
    capture.text());
  // The accessors must also cope with a query that never received capabilities.
  EXPECT_TRUE(query.listedLayers().empty());
  EXPECT_TRUE(query.formats(0).isEmpty());
}

}
