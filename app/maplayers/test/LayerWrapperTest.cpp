/*
 * Exercises LayerWrapper, which gives tile layers and image overlays one interface for visibility,
 * opacity, altitude, names, and moving or removing them. The wrapped object can change: giving an
 * overlay an altitude replaces it with a decal layer, and moving to another map node builds a new
 * one. Callers must therefore ask the wrapper again and not hold on to the old pointer. A raster
 * set supplies the image and passes changed bounds on through the wrapper. Setters that announce
 * changes emit a signal only when the value differs.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <osgEarth/DecalImageLayer>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/ImageOverlay>
#include <osgEarth/MapNode>
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/LayerWrapper.h"

namespace
{

using namespace Orvane::Plugin;

// Provides a named, half transparent overlay on a map node, wrapped and tied to a raster set.
// Name, opacity and bounds are set to unusual values so that the tests can see them carried over
// to a replacement.
class LayerWrapperTest : public testing::Test
{
protected:
  LayerWrapperTest()
  {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(2, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    // With four values the order is xMin, yMin, xMax, yMax, so west is 10 and north is 40.
    rasterSet = new ImageRasterSet(image.get(), osgEarth::Bounds(10, 20, 30, 40));
    overlay = new osgEarth::ImageOverlay(mapNode.get(), image.get());
    overlay->setBounds(rasterSet->bounds());
    overlay->setName("pic");
    overlay->setAlpha(0.5f);
    // The overlay becomes the last child of the map node, the place where later tests look for it.
    mapNode->addChild(overlay.get());
    overlayWrapper = new LayerWrapper(3, overlay.get());
    overlayWrapper->setRasterSet(rasterSet.get());
  }

  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  osg::ref_ptr<ImageRasterSet> rasterSet;
  osg::ref_ptr<osgEarth::ImageOverlay> overlay;
  osg::ref_ptr<LayerWrapper> overlayWrapper;
};

TEST_F(LayerWrapperTest, VisibilityClosesAndReopensTileLayers)
{
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
  // The layer starts open, so that hiding it has something to close.
  layer->open();
  osg::ref_ptr<LayerWrapper> wrapper = new LayerWrapper(0, layer.get());
  QSignalSpy changes(wrapper.get(), &LayerWrapper::visibilityChanged);
  // The layer is already visible, and repeating the current state must not emit a signal.
  wrapper->setVisible(true);
  EXPECT_EQ(0, changes.count());
  wrapper->setVisible(false);
  EXPECT_FALSE(layer->isOpen());
  EXPECT_FALSE(layer->getVisible());
  wrapper->setVisible(true);
  EXPECT_TRUE(layer->isOpen());
  ASSERT_EQ(2, changes.count());
  EXPECT_FALSE(changes.at(0).at(0).toBool());

  overlayWrapper->setVisible(false);
  // An overlay cannot be closed like a tile layer; it is hidden by clearing its node mask and
  // shown by setting every bit.
  EXPECT_EQ(0u, overlay->getNodeMask());
  EXPECT_FALSE(overlayWrapper->getVisible());
  overlayWrapper->setVisible(true);
  EXPECT_EQ(0xFFFFFFFFu, overlay->getNodeMask());
}

TEST_F(LayerWrapperTest, OpacityNeedsAnImage)
{
  osg::ref_ptr<LayerWrapper> elevation = new LayerWrapper(0, new osgEarth::ElevationLayer);
  QSignalSpy elevationChanges(elevation.get(), &LayerWrapper::opacityChanged);
  // A layer without an image answers -1.0 for its opacity.
  EXPECT_EQ(-1.0, elevation->getOpacity());
  EXPECT_EQ(1, elevation->setOpacity(0.3));
  // The new value equals the current answer of -1.0, so the call succeeds as no change, even on a
  // layer that refuses 0.3.
  EXPECT_EQ(0, elevation->setOpacity(-1.0));
  EXPECT_EQ(-1.0, elevation->getOpacity());
  EXPECT_EQ(0, elevationChanges.count());

  QSignalSpy changes(overlayWrapper.get(), &LayerWrapper::opacityChanged);
  EXPECT_EQ(0, overlayWrapper->setOpacity(0.5));
  EXPECT_EQ(0, changes.count());
  // The value is stored unclamped and differs from 0.5, so this is the one call that emits.
  EXPECT_EQ(0, overlayWrapper->setOpacity(1.5));
  EXPECT_EQ(1.5f, overlay->getAlpha()) << "not clamped";
  EXPECT_EQ(1, changes.count());
}

TEST_F(LayerWrapperTest, AltitudeTurnsAnOverlayIntoADecalLayer)
{
  // Hidden first, so that the decal layer can be seen to take over the invisible state.
  overlayWrapper->setVisible(false);
  EXPECT_TRUE(overlayWrapper->supportsAltitude());
  // An altitude of 0 is refused while the layer is still an overlay, and it must not trigger the
  // replacement.
  EXPECT_EQ(1, overlayWrapper->setAltitude(0.0));
  EXPECT_EQ(overlay.get(), mapNode->getChild(mapNode->getNumChildren() - 1));
  EXPECT_EQ(0.0, overlayWrapper->altitude());

  EXPECT_EQ(0, overlayWrapper->setAltitude(100.0));
  auto* decal = dynamic_cast<osgEarth::Contrib::DecalImageLayer*>(overlayWrapper->asTileLayer());
  ASSERT_NE(nullptr, decal);
  // The map had no tile layers before, so the decal takes index 0, while the overlay leaves the
  // node tree.
  EXPECT_EQ(decal, mapNode->getMap()->getLayerAt(0));
  EXPECT_FALSE(mapNode->containsNode(overlay.get()));
  EXPECT_EQ("pic", decal->getName());
  EXPECT_EQ(0.5f, decal->getOpacity());
  EXPECT_FALSE(decal->getVisible());
  std::string marker;
  // The marker says that the layer was made at run time. A plain image layer with this marker
  // cannot be moved to another map, as a later test shows.
  EXPECT_TRUE(decal->getUserValue("KvsTemporaryLayer", marker));
  EXPECT_EQ("TRUE", marker);
  EXPECT_EQ(100.0, overlayWrapper->altitude());
  const osgEarth::GeoExtent extent = decal->getDecalExtent(LayerWrapper::DECAL_IMAGE_ID);
  EXPECT_EQ(10.0, extent.west());
  EXPECT_EQ(40.0, extent.north());

  // For a decal, 0 is an ordinary altitude and is accepted, unlike for the overlay above.
  EXPECT_EQ(0, overlayWrapper->setAltitude(0.0));
  EXPECT_EQ(decal, overlayWrapper->asTileLayer()) << "a decal stays a decal";
}

TEST_F(LayerWrapperTest, OverlayWhoseMapNodeIsGoneStaysAnOverlay)
{
  // The overlay has no map node that could take a decal layer, and its wrapper is given no raster
  // set. The refusal must leave the wrapper valid and still holding the overlay.
  osg::ref_ptr<osgEarth::ImageOverlay> orphan = new osgEarth::ImageOverlay(nullptr, rasterSet->image());
  osg::ref_ptr<LayerWrapper> wrapper = new LayerWrapper(1, orphan.get());
  EXPECT_EQ(1, wrapper->setAltitude(50.0));
  EXPECT_EQ(nullptr, wrapper->asTileLayer());
  EXPECT_TRUE(wrapper->valid());
}

TEST_F(LayerWrapperTest, RasterSetBoundsMoveTheOverlayAndTheDecal)
{
  rasterSet->setBounds(osgEarth::Bounds(0, 0, 5, 6));
  EXPECT_EQ(6.0, overlay->getBounds().yMax());
  overlayWrapper->setAltitude(10.0);
  // The same raster set now has to reach the decal that replaced the overlay.
  rasterSet->setBounds(osgEarth::Bounds(1, 2, 3, 4));
  const auto* decal = dynamic_cast<osgEarth::Contrib::DecalImageLayer*>(overlayWrapper->asTileLayer());
  EXPECT_EQ(3.0, decal->getDecalExtent(LayerWrapper::DECAL_IMAGE_ID).east());
  // The data extents must be replaced, not added to; otherwise the old area would remain listed
  // beside the new one.
  ASSERT_EQ(1u, decal->getDataExtents().size());
  EXPECT_EQ(4.0, decal->getDataExtents()[0].north());
}

TEST_F(LayerWrapperTest, ReleasedWrapperLeavesTheRasterSet)
{
  // This drops the last reference to the wrapper. The raster set and the overlay live on in the
  // fixture, so a change of bounds must not call into the wrapper that is gone.
  overlayWrapper = nullptr;
  rasterSet->setBounds(osgEarth::Bounds(0, 0, 5, 6));
  // The overlay keeps its yMax of 40, which shows that it followed the raster set through the
  // wrapper alone.
  EXPECT_EQ(40.0, overlay->getBounds().yMax());
}

TEST_F(LayerWrapperTest, NamesAndToolTipsAreAnnouncedWhenTheyChange)
{
  QSignalSpy names(overlayWrapper.get(), &LayerWrapper::nameChanged);
  QSignalSpy toolTips(overlayWrapper.get(), &LayerWrapper::toolTipChanged);
  overlayWrapper->setName("pic");
  overlayWrapper->setName("Bild \xC3\xA4");
  ASSERT_EQ(1, names.count());
  EXPECT_EQ(QString::fromUtf8("Bild \xC3\xA4"), names.at(0).at(0).toString());
  EXPECT_EQ("Bild \xC3\xA4", overlay->getName());
  // The tool tip starts empty, so of these three calls only the first "tip" is a change.
  overlayWrapper->setToolTip("");
  overlayWrapper->setToolTip("tip");
  overlayWrapper->setToolTip("tip");
  EXPECT_EQ(1, toolTips.count());

  QSignalSpy visibility(overlayWrapper.get(), &LayerWrapper::layerManagerVisibilitySupportChanged);
  QSignalSpy opacity(overlayWrapper.get(), &LayerWrapper::layerManagerOpacitySupportChanged);
  // Both support flags start as true. Setting true again is silent, and so is the second false for
  // opacity, which leaves one signal each.
  overlayWrapper->setLayerManagerVisibilitySupport(true);
  overlayWrapper->setLayerManagerVisibilitySupport(false);
  overlayWrapper->setLayerManagerOpacitySupport(false);
  overlayWrapper->setLayerManagerOpacitySupport(false);
  EXPECT_EQ(1, visibility.count());
  EXPECT_EQ(1, opacity.count());
}

TEST_F(LayerWrapperTest, SourceNamePrefersTheUrl)
{
  osgEarth::Config both("image");
  // With both entries present the url wins over the file name.
  both.set("url", std::string("a.tif"));
  both.set("filename", std::string("b.tif"));
  osgEarth::Config fileOnly("image");
  fileOnly.set("filename", std::string("b.tif"));
  // The reference-counting pointer frees the temporary wrapper at the end of the statement.
  EXPECT_EQ("a.tif", osg::ref_ptr<LayerWrapper>(new LayerWrapper(0, new osgEarth::ImageLayer(both)))->getFilenameOrUrl());
  EXPECT_EQ("b.tif",
    osg::ref_ptr<LayerWrapper>(new LayerWrapper(0, new osgEarth::ImageLayer(fileOnly)))->getFilenameOrUrl());
  EXPECT_EQ("", osg::ref_ptr<LayerWrapper>(new LayerWrapper(0, new osgEarth::ImageLayer))->getFilenameOrUrl());
  // An overlay has no such configuration, so its source name is taken from the image.
  rasterSet->image()->setFileName("mem.png");
  EXPECT_EQ("mem.png", overlayWrapper->getFilenameOrUrl());
}

TEST_F(LayerWrapperTest, MovingToAnotherMapNodeMakesTheLayerAnew)
{
  EXPECT_EQ(0, overlayWrapper->moveToMap(*mapNode));
  EXPECT_EQ(overlay.get(), mapNode->getChild(mapNode->getNumChildren() - 1)) << "already there: nothing changes";

  osg::ref_ptr<osgEarth::MapNode> next = new osgEarth::MapNode;
  overlayWrapper->setVisible(false);
  EXPECT_EQ(0, overlayWrapper->moveToMap(*next));
  auto* moved = dynamic_cast<osgEarth::ImageOverlay*>(next->getChild(next->getNumChildren() - 1));
  ASSERT_NE(nullptr, moved);
  // The overlay is built anew for the other map node, and name, opacity, hidden state and bounds
  // are copied to it. The image itself is shared, not duplicated.
  EXPECT_NE(overlay.get(), moved);
  EXPECT_EQ("pic", moved->getName());
  EXPECT_EQ(0.5f, moved->getAlpha());
  EXPECT_EQ(0u, moved->getNodeMask());
  EXPECT_EQ(30.0, moved->getBounds().xMax());
  EXPECT_EQ(rasterSet->image(), moved->getImage());

  // A tile layer is made again from its configuration, which is how the name "tiles" reaches the
  // new map.
  osgEarth::Config config("image");
  config.set("name", std::string("tiles"));
  osg::ref_ptr<LayerWrapper> tiles = new LayerWrapper(0, new osgEarth::ImageLayer(config));
  EXPECT_EQ(0, tiles->moveToMap(*next));
  ASSERT_EQ(1u, next->getMap()->getNumLayers());
  EXPECT_EQ("tiles", next->getMap()->getLayerAt(0)->getName());
  EXPECT_EQ(next->getMap()->getLayerAt(0), tiles->asTileLayer());

  // The cast picks the tile layer constructor, since a bare null pointer would fit the overlay one
  // as well. A wrapper around nothing has nothing to move.
  EXPECT_EQ(1, osg::ref_ptr<LayerWrapper>(new LayerWrapper(0, static_cast<osgEarth::TileLayer*>(nullptr)))->moveToMap(*next));

  osg::ref_ptr<osgEarth::ImageLayer> temporary = new osgEarth::ImageLayer;
  // The marker means that there is no configuration to build the layer from again. The move fails,
  // the wrapper becomes invalid, and the target map keeps its single layer.
  temporary->setUserValue("KvsTemporaryLayer", std::string("TRUE"));
  osg::ref_ptr<LayerWrapper> madeAtRunTime = new LayerWrapper(0, temporary.get());
  EXPECT_EQ(1, madeAtRunTime->moveToMap(*next));
  EXPECT_FALSE(madeAtRunTime->valid());
  EXPECT_EQ(1u, next->getMap()->getNumLayers());
}

TEST_F(LayerWrapperTest, DecalMovesWithItsImage)
{
  // The altitude first turns the overlay into a decal. A decal carries the run-time marker too,
  // yet it can move because the raster set still has its image and bounds.
  overlayWrapper->setAltitude(10.0);
  osg::ref_ptr<osgEarth::MapNode> next = new osgEarth::MapNode;
  EXPECT_EQ(0, overlayWrapper->moveToMap(*next));
  auto* decal = dynamic_cast<osgEarth::Contrib::DecalImageLayer*>(next->getMap()->getLayerAt(0));
  ASSERT_NE(nullptr, decal);
  EXPECT_EQ(decal, overlayWrapper->asTileLayer());
  EXPECT_EQ("pic", decal->getName());
  EXPECT_TRUE(decal->getDecalExtent(LayerWrapper::DECAL_IMAGE_ID).isValid());
}

TEST_F(LayerWrapperTest, RemovingTakesTheLayerOffTheMap)
{
  EXPECT_EQ(0, overlayWrapper->removeLayer(*mapNode));
  EXPECT_FALSE(mapNode->containsNode(overlay.get()));
  // The overlay has already been taken off, so a second removal reports 1.
  EXPECT_EQ(1, overlayWrapper->removeLayer(*mapNode));
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
  mapNode->getMap()->addLayer(layer.get());
  EXPECT_EQ(0, osg::ref_ptr<LayerWrapper>(new LayerWrapper(0, layer.get()))->removeLayer(*mapNode));
  EXPECT_EQ(0u, mapNode->getMap()->getNumLayers());
}

}
