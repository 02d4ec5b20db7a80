// Drawables given the generated programs draw as the fixed-function pipeline would: their vertex
// colours, modulated by the texture of unit 0 where one is on, and compose with the functions above them.

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/Texture2D>
#include <osgEarth/Registry>
#include <osgEarth/ShaderGenerator>
#include <osgEarth/VirtualProgram>
#include "test/gl/ShadingPieces.h"

namespace {

using shadingTest::quad;
using shadingTest::rgbAt;
using shadingTest::twoTexels;
using shadingTest::unitSquareViewer;

}

TEST(ShaderGeneratorPictureTest, ColoursAndTheTextureOfUnitZeroAreDrawnByTheGeneratedPrograms)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  osg::Geometry* green = quad(0.f, 0.5f, osg::Vec4(0.f, 1.f, 0.f, 1.f));
  // A vertex colour of half red modulating the texture: blue stays blue, yellow loses half its red.
  osg::Geometry* textured = quad(0.5f, 1.f, osg::Vec4(0.5f, 1.f, 1.f, 1.f));
  textured->getOrCreateStateSet()->setTextureAttributeAndModes(0, twoTexels(), osg::StateAttribute::ON);
  root->addChild(green);
  root->addChild(textured);
  root->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  osgEarth::Registry::instance()->getShaderGenerator()->run(root.get(), "ShaderGenerator");

  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osgViewer::Viewer> viewer = unitSquareViewer(root.get(), osg::Vec4(1.f, 1.f, 1.f, 1.f), grabber.get());
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
  viewer->frame();

  auto pixel = [&](int x, int y) { return rgbAt(*grabber->image, x, y); };
  EXPECT_EQ(pixel(8, 16), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(pixel(40, 16), (std::vector<int>{0, 0, 255}));
  const std::vector<int> halfYellow = pixel(56, 16);
  EXPECT_NEAR(halfYellow[0], 128, 2);
  EXPECT_EQ(halfYellow[1], 255);
  EXPECT_EQ(halfYellow[2], 0);

  // A function above the generated programs composes with them: blue is added everywhere.
  osgEarth::VirtualProgram::getOrCreate(root->getStateSet())
    ->setFunction({"blue", "addBlue", "void addBlue(inout vec4 color) { color.b = 1.0; }\n"});
  viewer->frame();
  EXPECT_EQ(pixel(8, 16), (std::vector<int>{0, 255, 255}));
  EXPECT_EQ(pixel(40, 16), (std::vector<int>{0, 0, 255}));
  EXPECT_NEAR(pixel(56, 16)[0], 128, 2);
  EXPECT_EQ(pixel(56, 16)[2], 255);
}
