// The adapter's map layers behind the extension services: the in-memory layers of plug-ins shown in the
// host's layer tree, whether the tree is there before the adapter or announced later, and the layers
// following the map node that the extension signals announce.

#include <QCoreApplication>
#include <osgEarth/ImageOverlay>
#include <osgEarth/MapNode>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "pluginapi/ExtensionSignals.h"
#include "app/maplayers/test/qt/FakeLayerManager.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANETexture.h"

namespace {

using MapLayersTest::FakeLayerItem;
using MapLayersTest::FakeLayerManager;

constexpr unsigned int TEXTURE_2D = 0x0DE1;
constexpr unsigned int RGBA = 0x1908;
constexpr unsigned int UNSIGNED_BYTE = 0x1401;

class MapLayerIntegrationTest : public AdapterTest::QtAdapterFixture
{
protected:
  MapLayerIntegrationTest()
  {
    viewer->setMapNode(mapNode.get());
    support.provider = &services;
  }
  ~MapLayerIntegrationTest() override { host.context->setPiOrvane(nullptr); }

  /// The adapter, made now over the support object and installed.
  void makeAdapter()
  {
    adapter = std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(host.server, &support);
    host.context->setPiOrvane(adapter);
  }
  /// An in-memory layer of a new 2 × 2 texture of the plug-in, under the name; its layer id.
  int inMemoryLayer(const std::string& name)
  {
    long texture = 0;
    EXPECT_EQ(PIORVANE::addTexture(TEXTURE_2D, 0, static_cast<int>(RGBA), 2, 2, 0, RGBA, UNSIGNED_BYTE,
                new unsigned char[16](), name, &texture), 0);
    int rasterSet = -1, layer = -1;
    EXPECT_EQ(PIORVANE::addInMemoryGeographicRasterSet(texture, 0.1, 0.2, 0.3, 0.4, false, &rasterSet), 0);
    EXPECT_EQ(PIORVANE::addTextureLayer(rasterSet, name, &layer), 0);
    return layer;
  }
  /// The texts of the group "In-Memory Map Layers" of the tree, in order.
  static QStringList shown(const FakeLayerManager& tree)
  {
    QStringList texts;
    auto* imagery = static_cast<FakeLayerItem*>(tree.top().findChild("Imagery"));
    auto* group = imagery ? static_cast<FakeLayerItem*>(imagery->findChild("In-Memory Map Layers")) : nullptr;
    for (int i = 0; group && i < group->childCount(); ++i)
      texts << group->child(i)->text();
    return texts;
  }
  static void settle() { QCoreApplication::processEvents(); }

  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  AdapterTest::SceneSupport support;
  std::shared_ptr<Orvane::Plugin::PluginAdapter_Orvane> adapter;
};

}

TEST_F(MapLayerIntegrationTest, InMemoryLayersAppearInTheLayerTreeThereBeforeTheAdapter)
{
  auto tree = std::make_shared<FakeLayerManager>();
  ASSERT_EQ(services.installLayerManager(tree), 0);
  makeAdapter();
  inMemoryLayer("Picture");
  settle();
  EXPECT_EQ(shown(*tree), QStringList{"Picture"});
}

TEST_F(MapLayerIntegrationTest, ALayerTreeAnnouncedLaterShowsTheLayersHeldAndTheNextOnes)
{
  makeAdapter();
  inMemoryLayer("First");
  FakeLayerManager tree;
  emit services.extensionSignals()->layerManagerInitialized(tree);
  EXPECT_EQ(shown(tree), QStringList{"First"});
  inMemoryLayer("Second");
  settle();
  EXPECT_EQ(shown(tree), (QStringList{"First", "Second"}));
  // A tree announced again replaces the integration: the new tree shows what is held.
  FakeLayerManager again;
  emit services.extensionSignals()->layerManagerInitialized(again);
  EXPECT_EQ(shown(again), (QStringList{"First", "Second"}));
}

TEST_F(MapLayerIntegrationTest, LayersFollowTheAnnouncedMapNode)
{
  makeAdapter();
  const int layer = inMemoryLayer("Picture");
  EXPECT_EQ(layer, 0);
  osg::ref_ptr<osgEarth::MapNode> next = new osgEarth::MapNode;
  viewer->setMapNode(next.get());
  emit services.extensionSignals()->mapNodeChanged(next.get());
  // A layer made at run time does not move with the map; the new map's own layers get new ids.
  int rasterSet = -1, second = -1;
  long texture = 0;
  ASSERT_EQ(PIORVANE::addTexture(TEXTURE_2D, 0, static_cast<int>(RGBA), 1, 1, 0, RGBA, UNSIGNED_BYTE,
              new unsigned char[4](), "next", &texture), 0);
  ASSERT_EQ(PIORVANE::addInMemoryGeographicRasterSet(texture, 0.1, 0.2, 0.3, 0.4, false, &rasterSet), 0);
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "Next", &second), 0);
  EXPECT_EQ(second, 1) << "layer ids only grow";
  unsigned overlays = 0;
  for (unsigned i = 0; i < next->getNumChildren(); ++i)
    overlays += dynamic_cast<osgEarth::ImageOverlay*>(next->getChild(i)) != nullptr;
  EXPECT_EQ(overlays, 1u) << "the new layer is drawn on the announced map";
  // Without a map node no layer can be made.
  emit services.extensionSignals()->mapNodeChanged(nullptr);
  int none = 42;
  EXPECT_EQ(PIORVANE::addTextureLayer(rasterSet, "None", &none), 1);
  EXPECT_EQ(none, 42);
  EXPECT_EQ(takeLines(), error("Terrain Manager's Map Node not properly configured."));
}
