/*
 * Exercises the manager that turns registered raster sets into map layers, and that also wraps
 * tile layers other code puts on the map. The fixture supplies one manager, one osgEarth map node
 * and spies on the added and removed signals. A test registers a raster set, sets the map node,
 * loads by raster set id, then compares layer ids, wrappers and spy counts. Status results are 0
 * for success and 1 for failure, while raster set ids and layer ids each count up from 0. The
 * fixture does not set the map node, so a test that wants a load to succeed does that first.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <QSignalSpy>
#include <osgEarth/ImageLayer>
#include <osgEarth/ImageOverlay>
#include <osgEarth/MapNode>
#include "app/maplayers/FileRasterSet.h"
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/TerrainManager.h"
#include "testing/RasterFiles.h"
#include "testing/ScratchDirectory.h"

namespace
{

using namespace Orvane::Plugin;

// The pixels are allocated but not filled, because these tests compare only bounds, ids and the
// image pointer.
osg::ref_ptr<ImageRasterSet> imageRasterSet()
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(2, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  // Bounds are given as xMin, yMin, xMax, yMax: x runs from 10 to 30 and y from 20 to 40.
  return new ImageRasterSet(image.get(), osgEarth::Bounds(10, 20, 30, 40));
}

class TerrainManagerTest : public testing::Test
{
protected:
  TerrainManagerTest()
  {
    // The spies hold signal arguments as QVariant; the registered pointer type lets a test read
    // one back with value<LayerWrapper*>().
    qRegisterMetaType<Orvane::Plugin::LayerWrapper*>();
  }

  /// Registers a raster set and returns its id.
  int registered(AbstractRasterSet* rasterSet)
  {
    // No id is ever -5, so a registration that returned 0 without writing the id would be noticed.
    int id = -5;
    EXPECT_EQ(0, manager.registerRasterSet(rasterSet, id));
    return id;
  }

  kelTest::ScratchDirectory directory;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  TerrainManager manager;
  // Declared after the manager, whose address the spies take; members are destroyed in reverse
  // order, so the spies go first.
  QSignalSpy added{&manager, &TerrainManager::layerAdded};
  QSignalSpy removed{&manager, &TerrainManager::layerAboutToBeRemoved};
  // Messages pile up here across calls, so a test that compares the whole text twice empties it in
  // between.
  std::ostringstream errors;
};

TEST_F(TerrainManagerTest, RasterSetIdsAreNeverGivenTwice)
{
  osg::ref_ptr<ImageRasterSet> first = imageRasterSet();
  EXPECT_EQ(0, registered(first.get()));
  // The temporary reference ends with this statement, so the test itself no longer holds the set.
  EXPECT_EQ(1, registered(imageRasterSet().get()));
  EXPECT_EQ(first.get(), manager.rasterSet(0));
  EXPECT_EQ(0, manager.removeRasterSet(0));
  EXPECT_EQ(1, manager.removeRasterSet(0));
  EXPECT_EQ(nullptr, manager.rasterSet(0));
  // Ids 0 and 1 were given and 0 was removed, yet the next is 2: a freed id is not reused, so a
  // stale one cannot reach another set.
  EXPECT_EQ(2, registered(imageRasterSet().get()));
  int untouched = 9;
  // A refused registration leaves the caller's variable alone, unlike a failed load, which writes
  // -1 into it.
  EXPECT_EQ(1, manager.registerRasterSet(nullptr, untouched));
  EXPECT_EQ(9, untouched);
}

TEST_F(TerrainManagerTest, LoadingNeedsAMapNodeAndAKnownRasterSet)
{
  // Starts at 3 so that the -1 below can only have been written by the failed load.
  int layerId = 3;
  const int id = registered(imageRasterSet().get());
  EXPECT_EQ(1, manager.loadRasterSet(false, id, "a", layerId, errors));
  EXPECT_EQ(-1, layerId);
  EXPECT_EQ("Terrain Manager's Map Node not properly configured.\n", errors.str());
  errors.str("");
  manager.setMapNode(mapNode.get());
  // Only id 0 has been registered here, so 7 is unknown.
  EXPECT_EQ(1, manager.loadRasterSet(false, 7, "a", layerId, errors));
  EXPECT_EQ("Invalid Raster Set ID: 7.\n", errors.str());
}

TEST_F(TerrainManagerTest, InMemoryImageBecomesAnOverlayLayer)
{
  manager.setMapNode(mapNode.get());
  osg::ref_ptr<ImageRasterSet> rasterSet = imageRasterSet();
  int layerId = -5;
  ASSERT_EQ(0, manager.loadRasterSet(false, registered(rasterSet.get()), "", layerId, errors));
  EXPECT_EQ(0, layerId);
  // No event loop has run, so the signal was emitted directly within the load.
  ASSERT_EQ(1, added.count());
  LayerWrapper* wrapper = manager.layer(0);
  ASSERT_NE(nullptr, wrapper);
  EXPECT_EQ(wrapper, added.at(0).at(0).value<LayerWrapper*>());
  EXPECT_EQ(rasterSet.get(), wrapper->rasterSet());
  // An overlay is a node below the map node and not a layer of the map, hence no tile layer.
  EXPECT_EQ(nullptr, wrapper->asTileLayer());
  EXPECT_EQ("", wrapper->getName());
  // A terrain engine, if there is one, is itself a child of the map node; without it exactly the
  // overlay must remain.
  ASSERT_EQ(1u, mapNode->getNumChildren() - (mapNode->getTerrainEngine() ? 1u : 0u));
  const auto* overlay = dynamic_cast<osgEarth::ImageOverlay*>(mapNode->getChild(mapNode->getNumChildren() - 1));
  ASSERT_NE(nullptr, overlay);
  EXPECT_EQ(30.0, overlay->getBounds().xMax());
  EXPECT_EQ(40.0, overlay->getBounds().yMax());
  // Compares pointers: the overlay shows the raster set's own image object, not a copy.
  EXPECT_EQ(rasterSet->image(), overlay->getImage());
}

TEST_F(TerrainManagerTest, FileLayerIsWrappedByTheMapListenerBeforeLoadingReturns)
{
  manager.setMapNode(mapNode.get());
  const int id = registered(new GdalFileRasterSet(kelTest::writeWholeEarthRaster(directory, "world.tif")));
  // Starts true, so false below proves both that the slot ran and that it saw no raster set.
  bool hadRasterSetWhenAnnounced = true;
  QObject::connect(&manager, &TerrainManager::layerAdded,
    [&](LayerWrapper* wrapper) { hadRasterSetWhenAnnounced = wrapper->rasterSet() != nullptr; });
  int layerId = -5;
  ASSERT_EQ(0, manager.loadRasterSet(false, id, "World", layerId, errors)) << errors.str();
  EXPECT_EQ(0, layerId);
  EXPECT_EQ(1, added.count());
  // The wrapper is made when the layer arrives on the map, and gets its raster set only after the
  // announcement. A slot on layerAdded therefore cannot count on rasterSet() for a file layer.
  EXPECT_FALSE(hadRasterSetWhenAnnounced);
  EXPECT_EQ(manager.rasterSet(id), manager.layer(0)->rasterSet());
  EXPECT_EQ("World", manager.layer(0)->getName());
  EXPECT_EQ(mapNode->getMap()->getLayerAt(0), manager.layer(0)->asTileLayer());
}

TEST_F(TerrainManagerTest, FailedFileLayerUsesNoLayerId)
{
  manager.setMapNode(mapNode.get());
  // Registering succeeds although the file does not exist; the failure appears only on loading.
  const int bad = registered(new GdalFileRasterSet(directory.file("missing.tif")));
  int layerId = 4;
  EXPECT_EQ(1, manager.loadRasterSet(false, bad, "x", layerId, errors));
  EXPECT_EQ(-1, layerId);
  EXPECT_EQ(0, added.count());
  // This load gets layer id 0, which shows that the failed one before it used none up.
  ASSERT_EQ(0, manager.loadRasterSet(false, registered(imageRasterSet().get()), "x", layerId, errors));
  EXPECT_EQ(0, layerId);
}

TEST_F(TerrainManagerTest, GetLayersAppendsTheIdsInOrder)
{
  manager.setMapNode(mapNode.get());
  int layerId = -1;
  for (int i = 0; i < 2; ++i)
    manager.loadRasterSet(false, registered(imageRasterSet().get()), "", layerId, errors);
  // The 42 already in the vector must survive: getLayers does not clear, so callers that reuse a
  // vector empty it themselves.
  std::vector<int> ids = {42};
  manager.getLayers(ids);
  EXPECT_EQ((std::vector<int>{42, 0, 1}), ids);
}

TEST_F(TerrainManagerTest, RemovingAnOverlayWithoutMapNodeStillForgetsIt)
{
  manager.setMapNode(mapNode.get());
  int layerId = -1;
  manager.loadRasterSet(false, registered(imageRasterSet().get()), "", layerId, errors);
  // The result is 1 for want of a map node, yet the wrapper goes and its removal is announced. The
  // second removal below fails because the id is by then unknown.
  EXPECT_EQ(1, manager.removeLayer(layerId, nullptr));
  EXPECT_EQ(1, removed.count());
  EXPECT_EQ(nullptr, manager.layer(layerId));
  EXPECT_EQ(1, manager.removeLayer(layerId, mapNode.get()));
}

TEST_F(TerrainManagerTest, AnOverlayTurnedIntoADecalLayerKeepsItsOneId)
{
  manager.setMapNode(mapNode.get());
  int layerId = -1;
  manager.loadRasterSet(false, registered(imageRasterSet().get()), "raised", layerId, errors);
  // Raising the overlay replaces it by a layer on the map, where arriving tile layers are wrapped.
  // This one must not get a second wrapper, so the id list and the count of added signals stay at
  // one.
  ASSERT_EQ(0, manager.layer(layerId)->setAltitude(100.0));
  ASSERT_EQ(1u, mapNode->getMap()->getNumLayers()) << "the decal layer is on the map";
  std::vector<int> ids;
  manager.getLayers(ids);
  EXPECT_EQ(std::vector<int>{layerId}, ids);
  EXPECT_EQ(1, added.count());
  EXPECT_EQ(0, manager.removeLayer(layerId, mapNode.get()));
  // One signal in total, so the earlier change from overlay to decal layer announced no removal.
  EXPECT_EQ(1, removed.count());
  ids.clear();
  manager.getLayers(ids);
  EXPECT_TRUE(ids.empty()) << "no id is left for the layer that left the map";
}

TEST_F(TerrainManagerTest, TileLayersLeaveThroughTheMap)
{
  manager.setMapNode(mapNode.get());
  // A layer that another component put on the map.
  osg::ref_ptr<osgEarth::ImageLayer> foreign = new osgEarth::ImageLayer;
  // The manager did not load this layer, but its map listener wraps it under id 0 during this
  // call.
  mapNode->getMap()->addLayer(foreign.get());
  ASSERT_EQ(1, added.count());
  // Contrast with an overlay: without a map node nothing changes, no signal is sent and the
  // wrapper stays, since the layer is still on the map.
  EXPECT_EQ(1, manager.removeLayer(0, nullptr));
  EXPECT_EQ(0, removed.count());
  EXPECT_NE(nullptr, manager.layer(0));
  EXPECT_EQ(0, manager.removeLayer(0, mapNode.get()));
  EXPECT_EQ(1, removed.count());
  EXPECT_EQ(nullptr, manager.layer(0));
  EXPECT_EQ(0u, mapNode->getMap()->getNumLayers());
}

TEST_F(TerrainManagerTest, NonTileLayersAreNotWrapped)
{
  manager.setMapNode(mapNode.get());
  mapNode->getMap()->addLayer(new osgEarth::VisibleLayer);
  EXPECT_EQ(0, added.count());
  std::vector<int> ids;
  manager.getLayers(ids);
  EXPECT_TRUE(ids.empty());
}

TEST_F(TerrainManagerTest, MapNodeChangeRewrapsTheLayers)
{
  // Added before the manager knows the map, so setMapNode has to find it there; it gets id 0 and
  // the overlay below gets 1.
  mapNode->getMap()->addLayer(new osgEarth::ImageLayer);
  manager.setMapNode(mapNode.get());
  EXPECT_EQ(0, added.count()) << "layers already on the map are wrapped silently";
  ASSERT_NE(nullptr, manager.layer(0));
  int overlayId = -1;
  manager.loadRasterSet(false, registered(imageRasterSet().get()), "kept", overlayId, errors);
  // Marks the overlay to be loaded again when the map node changes; the wrapper with id 0 lacks
  // this and is dropped.
  manager.layer(overlayId)->setAutoReload(true);
  manager.setMapNode(mapNode.get());
  EXPECT_EQ(0, removed.count()) << "the same node again changes nothing";

  osg::ref_ptr<osgEarth::MapNode> next = new osgEarth::MapNode;
  next->getMap()->addLayer(new osgEarth::ImageLayer);
  manager.setMapNode(next.get());
  EXPECT_EQ(1, removed.count()) << "the wrapper without auto-reload goes";
  std::vector<int> ids;
  manager.getLayers(ids);
  EXPECT_EQ((std::vector<int>{1, 2}), ids) << "the reloaded overlay keeps 1, the new map's layer gets 2";
  EXPECT_EQ("kept", manager.layer(1)->getName());
  next->getMap()->addLayer(new osgEarth::ImageLayer);
  EXPECT_NE(nullptr, manager.layer(3)) << "the listener follows the new map";
  // Id 3 went to the new map's second layer, so a wrapper for this one would have had id 4.
  mapNode->getMap()->addLayer(new osgEarth::ImageLayer);
  EXPECT_EQ(nullptr, manager.layer(4)) << "and no longer the old one";

  manager.setMapNode(nullptr);
  // The count stays at 1 although the wrappers 1, 2 and 3 have just been dropped.
  EXPECT_EQ(1, removed.count()) << "a null node forgets the wrappers silently";
  ids.clear();
  manager.getLayers(ids);
  EXPECT_TRUE(ids.empty());
}

TEST(TerrainManager, MapThatOutlivesTheManagerNoLongerCallsIt)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  {
    TerrainManager manager;
    manager.setMapNode(mapNode.get());
  }
  // The manager is gone but its map lives on; a listener still registered there would be called on
  // a destroyed object by this addLayer.
  mapNode->getMap()->addLayer(new osgEarth::ImageLayer);
  EXPECT_EQ(1u, mapNode->getMap()->getNumLayers());
}

}
