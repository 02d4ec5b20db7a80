/*
 * Checks that an image overlay can be rebuilt from its configuration and that it does not keep its
 * map node alive.
 */
#include <gtest/gtest.h>
#include <osgEarth/ImageOverlay>
#include <osgEarth/MapNode>

namespace {

TEST(ImageOverlay, ConfigurationMakesTheSameOverlayAgain)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(2, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  // The image is made in memory, so the file name given here is the only source for the url in the
  // configuration.
  image->setFileName("photo.png");
  osg::ref_ptr<osgEarth::ImageOverlay> overlay = new osgEarth::ImageOverlay(nullptr, image.get());
  EXPECT_EQ(0u, overlay->getNumChildren()) << "no bounds: nothing drawn";
  overlay->setName("photo");
  overlay->setAlpha(0.25f);
  // The order is xMin, yMin, xMax, yMax, so the copy is checked by the first and the last value.
  overlay->setBounds(osgEarth::Bounds(-10.5, 20.0, 30.0, 40.25));
  EXPECT_EQ(1u, overlay->getNumChildren());
  const osgEarth::Config conf = overlay->getConfig();
  EXPECT_EQ("photo.png", conf.value("url"));

  osg::ref_ptr<osgEarth::ImageOverlay> copy = new osgEarth::ImageOverlay(nullptr, conf);
  EXPECT_EQ("photo", copy->getName());
  EXPECT_EQ(0.25f, copy->getAlpha());
  EXPECT_EQ(-10.5, copy->getBounds().xMin());
  EXPECT_EQ(40.25, copy->getBounds().yMax());
  EXPECT_EQ(nullptr, copy->getImage());
}

TEST(ImageOverlay, KnowsItsMapNodeWeakly)
{
  osg::ref_ptr<osgEarth::ImageOverlay> overlay = new osgEarth::ImageOverlay;
  {
    osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
    mapNode->addChild(overlay.get());
    EXPECT_EQ(mapNode.get(), overlay->getMapNode());
    mapNode->removeChild(overlay.get());
  }
  // The node's last reference went with the scope above; null shows that the overlay neither owned
  // it nor kept a stale pointer.
  EXPECT_EQ(nullptr, overlay->getMapNode());
}

}
