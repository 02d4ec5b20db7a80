#include <gtest/gtest.h>
#include <QBrush>
#include <QFont>
#include <QStandardItem>
#include <QTest>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/WMSImageLayer>
#include "extensions/mapeditor/layers/WmsLayerIntegration.h"
#include "platform/osgEarth/test/LoopbackServer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/HostLayerTree.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::MapEditor::WmsLayerIntegration;

/// WMS 1.1.1: one unnamed top layer, whose named sublayers stand directly under the server.
const char* const CAPABILITIES_111 = R"(<WMT_MS_Capabilities version="1.1.1">
  <Capability>
    <Request><GetMap><Format>image/jpeg</Format><Format>IMAGE/PNG</Format></GetMap></Request>
    <Layer><Title>Everything</Title>
      <Layer><Name>sea</Name><Title>Sea</Title><Abstract>Open water</Abstract>
        <LatLonBoundingBox minx="-20" miny="-10" maxx="30" maxy="40"/></Layer>
      <Layer><Name>ice</Name><Title>Ice</Title><LatLonBoundingBox minx="5" miny="5" maxx="5" maxy="9"/></Layer>
    </Layer>
  </Capability>
</WMT_MS_Capabilities>)";

/// WMS 1.3.0: two top layers, the unnamed one a category.
const char* const CAPABILITIES_130 = R"(<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms">
  <Capability>
    <Request><GetMap><Format>image/geotiff</Format></GetMap></Request>
    <Layer><Title>Coasts</Title><Layer><Name>coast</Name><Title>Coast Lines</Title></Layer></Layer>
    <Layer><Name>depth</Name><Title>Depth</Title></Layer>
  </Capability>
</WMS_Capabilities>)";

class TestWms : public WmsLayerIntegration
{
public:
  using WmsLayerIntegration::WmsLayerIntegration;
  using WmsLayerIntegration::chooseImageFormat_;
  using WmsLayerIntegration::queryWmsAddress_;
  using WmsLayerIntegration::rootItem;
};

QStringList childTexts(const AbstractLayerItem& item)
{
  QStringList texts;
  for (int i = 0; i < item.childCount(); ++i)
    texts << item.child(i)->text();
  return texts;
}

QStandardItem* row(AbstractLayerItem* item)
{
  return static_cast<Orvane::LayerTree::LayerTreeItem*>(item)->textItem();
}

class WmsLayerIntegrationTest : public ::testing::Test
{
protected:
  /// Waits for the server's query to finish, as the user waits for the tree to change.
  static bool loaded(AbstractLayerItem* server)
  {
    return QTest::qWaitFor([server] { return !row(server)->font().italic(); }, 20000);
  }

  kelQt::SettingsModel settings;
  Orvane::LayerTree::LayerTree tree;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
};

TEST_F(WmsLayerIntegrationTest, CapabilitiesAddresses)
{
  EXPECT_EQ("http://host/wms?SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities",
    WmsLayerIntegration::capabilitiesAddress("http://host/wms"));
  EXPECT_EQ("http://host/wms?map=x&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities",
    WmsLayerIntegration::capabilitiesAddress("http://host/wms?map=x"));
}

TEST_F(WmsLayerIntegrationTest, SavedServersLoadOnAWorkerAndShowTheirLayers)
{
  const osgEarthTest::LoopbackServer v111(CAPABILITIES_111);
  const osgEarthTest::LoopbackServer v130(CAPABILITIES_130);
  const osgEarthTest::ClosedPort closed;
  const QStringList addresses = {QString::fromStdString(v111.url("/wms")), QString::fromStdString(v130.url("/wms?map=c")),
    QString::fromStdString(closed.url("/wms"))};
  settings.setValue(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY, addresses);
  kelTest::NotifyCapture capture;
  {
    TestWms group(tree, settings, nullptr);
    AbstractLayerItem* root = group.rootItem();
    ASSERT_EQ(root, tree.topLevelItem()->findChild("WMS"));
    ASSERT_EQ(addresses, childTexts(*root));
    // Pending until the answers come.
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_TRUE(row(root->child(i))->font().italic());
      EXPECT_EQ(QColor(64, 64, 64), row(root->child(i))->foreground().color());
    }
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(loaded(root->child(i))) << i;

    AbstractLayerItem* first = root->child(0);
    EXPECT_FALSE(row(first)->data(Qt::ForegroundRole).isValid()) << "loaded: the normal colour";
    EXPECT_EQ(QStringList({"Sea", "Ice"}), childTexts(*first)) << "the lone unnamed layer stands aside";
    AbstractLayerItem* sea = first->child(0);
    EXPECT_TRUE(sea->isCheckable());
    EXPECT_TRUE(sea->supportsOpacity());
    EXPECT_EQ("sea", sea->userData("name").toString());
    EXPECT_EQ(addresses[0], sea->userData("address").toString());
    EXPECT_EQ("png", sea->userData("imgFormat").toString()) << "IMAGE/PNG counts as png";
    EXPECT_EQ(-20.0, sea->userData("westD").toDouble());
    EXPECT_EQ(40.0, sea->userData("northD").toDouble());
    EXPECT_FALSE(first->child(1)->userData("westD").isValid()) << "no width: no extents";

    AbstractLayerItem* second = root->child(1);
    EXPECT_EQ(QStringList({"Coasts", "Depth"}), childTexts(*second));
    EXPECT_FALSE(second->child(0)->isCheckable()) << "a category";
    EXPECT_EQ(QStringList{"Coast Lines"}, childTexts(*second->child(0)));
    EXPECT_EQ("tiff", second->child(1)->userData("imgFormat").toString());

    AbstractLayerItem* failed = root->child(2);
    EXPECT_EQ(QColor(Qt::darkRed), row(failed)->foreground().color());
    EXPECT_EQ(0, failed->childCount());
    EXPECT_NE(std::string::npos, capture.text().find("Unable to get WMS Capabilities: " + closed.url("/wms")))
      << capture.text();

    // The same address again keeps one server item.
    group.queryWmsAddress_(addresses[0]);
    EXPECT_EQ(3, root->childCount());
    ASSERT_TRUE(loaded(root->child(0)));
  }
  EXPECT_EQ(addresses, settings.value(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY).toStringList())
    << "every server is saved, the failed one too";
}

TEST_F(WmsLayerIntegrationTest, CheckingALayerPutsAWmsLayerOnTheMap)
{
  const osgEarthTest::LoopbackServer server(CAPABILITIES_111);
  const QString address = QString::fromStdString(server.url("/wms"));
  settings.setValue(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY, QStringList{address});
  TestWms group(tree, settings, nullptr);
  group.setMapNode(mapNode.get());
  AbstractLayerItem* serverItem = group.rootItem()->child(0);
  ASSERT_TRUE(loaded(serverItem));
  AbstractLayerItem* sea = serverItem->child(0);
  sea->setOpacity(0.5);
  sea->setChecked(true);

  std::vector<osg::ref_ptr<osgEarth::WMSImageLayer>> layers;
  mapNode->getMap()->getLayers(layers);
  ASSERT_EQ(1u, layers.size());
  const osgEarth::WMSImageLayer& layer = *layers[0];
  EXPECT_EQ("Sea", layer.getName());
  EXPECT_EQ(address.toStdString(), layer.getURL().full());
  EXPECT_EQ("sea", layer.getLayers());
  EXPECT_EQ("png", layer.getFormat());
  EXPECT_TRUE(layer.getTransparent());
  EXPECT_FLOAT_EQ(0.5f, layer.getOpacity());
  EXPECT_EQ(layers[0].get(), sea->userData("layer").value<osgEarth::WMSImageLayer*>()) << "bound by the map listener";
  EXPECT_EQ(QBrush(Qt::black), row(sea)->foreground());

  // Unchecking takes it off the map; a layer that comes into the map otherwise checks its item.
  sea->setChecked(false);
  mapNode->getMap()->getLayers(layers);
  EXPECT_TRUE(layers.empty());
  EXPECT_FALSE(sea->userData("layer").isValid());
  osg::ref_ptr<osgEarth::WMSImageLayer> other = new osgEarth::WMSImageLayer;
  other->setURL(osgEarth::URI(address.toStdString()));
  other->setLayers("sea");
  mapNode->getMap()->addLayer(other.get());
  EXPECT_EQ(Qt::Checked, sea->checkState());
  mapNode->getMap()->getLayers(layers);
  EXPECT_EQ(1u, layers.size()) << "mirroring the map adds nothing";
  mapNode->getMap()->removeLayer(other.get());
  EXPECT_EQ(Qt::Unchecked, sea->checkState());
}

}
