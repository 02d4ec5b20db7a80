// Virtual programs drawn: the functions of the state sets in force are composed, outer ones first,
// in their order, an inner function replacing the outer one of its name; what is drawn keeps its
// vertex colours and its texture of unit 0.

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/TexEnvCombine>
#include <osg/Texture2D>
#include <osgEarth/VirtualProgram>
#include "test/gl/ShadingPieces.h"

using osgEarth::VirtualProgram;

namespace {

using shadingTest::quad;
using shadingTest::rgbAt;
using shadingTest::twoTexels;
using shadingTest::unitSquareViewer;

/// A function of the entry point with the body, at the location and order.
VirtualProgram::Function function(const std::string& name, const std::string& entryPoint, const std::string& body,
  VirtualProgram::Location location = VirtualProgram::FRAGMENT_COLORING, float order = 1.f)
{
  const std::string argument = location == VirtualProgram::FRAGMENT_COLORING ? "color" : "vertex";
  return {name, entryPoint, "void " + entryPoint + "(inout vec4 " + argument + ") { " + body + " }\n", location, order};
}

}

TEST(VirtualProgramPictureTest, FunctionsOfTheStateSetsInForceColourWhatIsDrawnUnderThem)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  root->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  VirtualProgram::getOrCreate(root->getOrCreateStateSet())->setFunction(function("blue", "addBlue", "color.b = 1.0;"));
  // Green without a texture becomes cyan; the texture's blue stays blue and its yellow becomes white.
  root->addChild(quad(0.f, 0.25f, osg::Vec4(0.f, 1.f, 0.f, 1.f)));
  osg::Geometry* textured = quad(0.25f, 0.5f, osg::Vec4(1.f, 1.f, 1.f, 1.f));
  textured->getOrCreateStateSet()->setTextureAttributeAndModes(0, twoTexels(), osg::StateAttribute::ON);
  root->addChild(textured);

  // Black: blue first, then red from blue by the inner function of a later order: magenta.
  osg::ref_ptr<osg::Group> ordered = new osg::Group;
  VirtualProgram::getOrCreate(ordered->getOrCreateStateSet())
    ->setFunction(function("red", "redFromBlue", "color.r = color.b;", VirtualProgram::FRAGMENT_COLORING, 2.f));
  ordered->addChild(quad(0.5f, 0.75f, osg::Vec4(0.f, 0.f, 0.f, 1.f)));
  root->addChild(ordered);

  // Black: the inner "blue" gives green instead, and the quad is moved down by half its height.
  osg::ref_ptr<osg::Group> replacing = new osg::Group;
  VirtualProgram* inner = VirtualProgram::getOrCreate(replacing->getOrCreateStateSet());
  inner->setFunction(function("blue", "addGreen", "color.g = 1.0;"));
  inner->setFunction(function("down", "down", "vertex.y -= 0.5;", VirtualProgram::VERTEX_MODEL));
  replacing->addChild(quad(0.75f, 1.f, osg::Vec4(0.f, 0.f, 0.f, 1.f)));
  root->addChild(replacing);

  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osgViewer::Viewer> viewer = unitSquareViewer(root.get(), osg::Vec4(0.5f, 0.5f, 0.5f, 1.f), grabber.get());
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
  viewer->frame();

  auto pixel = [&](int x, int y) { return rgbAt(*grabber->image, x, y); };
  for (const int x : {0, 8, 15})
    EXPECT_EQ(pixel(x, 16), (std::vector<int>{0, 255, 255})) << "the vertex colour, through the outer function";
  EXPECT_EQ(pixel(20, 16), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(28, 16), (std::vector<int>{255, 255, 255})) << "the texture is kept";
  EXPECT_EQ(pixel(40, 16), (std::vector<int>{255, 0, 255})) << "outer first, then by order";
  EXPECT_EQ(pixel(56, 8), (std::vector<int>{0, 255, 0})) << "the outer function of that name replaced";
  EXPECT_EQ(pixel(56, 24), (std::vector<int>{128, 128, 128})) << "moved down by the vertex function";

  // Without functions the fixed-function pipeline draws again: green, the texture, black.
  root->getStateSet()->removeAttribute(osg::StateAttribute::PROGRAM);
  ordered->getStateSet()->removeAttribute(osg::StateAttribute::PROGRAM);
  replacing->getStateSet()->removeAttribute(osg::StateAttribute::PROGRAM);
  viewer->frame();
  EXPECT_EQ(pixel(8, 16), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(pixel(28, 16), (std::vector<int>{255, 255, 0}));
  EXPECT_EQ(pixel(40, 16), (std::vector<int>{0, 0, 0}));
}

namespace {

/// A texture of alpha only, of two texels: opaque, then half transparent.
osg::Texture2D* alphaTexels()
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(2, 1, 1, GL_ALPHA, GL_UNSIGNED_BYTE);
  image->data()[0] = 255;
  image->data()[1] = 128;
  auto* texture = new osg::Texture2D(image.get());
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
  return texture;
}

/// Recolours by the constant colour on texture unit 1: multiplies, or replaces keeping the alpha.
void recolour(osg::StateSet* stateSet, const osg::Vec4& color, bool replace)
{
  auto* combine = new osg::TexEnvCombine;
  combine->setConstantColor(color);
  combine->setCombine_RGB(replace ? osg::TexEnvCombine::REPLACE : osg::TexEnvCombine::MODULATE);
  combine->setSource0_RGB(replace ? osg::TexEnvCombine::CONSTANT : osg::TexEnvCombine::PREVIOUS);
  combine->setSource1_RGB(osg::TexEnvCombine::CONSTANT);
  combine->setCombine_Alpha(osg::TexEnvCombine::MODULATE);
  combine->setSource0_Alpha(osg::TexEnvCombine::PREVIOUS);
  combine->setSource1_Alpha(osg::TexEnvCombine::CONSTANT);
  stateSet->setTextureAttributeAndModes(1, VirtualProgram::whiteTexture(), osg::StateAttribute::ON);
  stateSet->setTextureAttribute(1, combine);
}

}

TEST(VirtualProgramPictureTest, DescribedFixedFunctionStateIsDrawnAsWithoutTheVirtualProgram)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  root->getOrCreateStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
  auto add = [&](osg::Geometry* geometry, bool lit) {
    osg::StateSet* stateSet = geometry->getOrCreateStateSet();
    stateSet->setMode(GL_LIGHTING, lit ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
    root->addChild(geometry);
    return stateSet;
  };
  // Red glyphs of alpha only; recoloured by multiplying and by replacing; lit by the head light.
  osg::StateSet* glyphs = add(quad(0.f, 0.25f, osg::Vec4(1.f, 0.f, 0.f, 1.f)), false);
  glyphs->setTextureAttributeAndModes(0, alphaTexels(), osg::StateAttribute::ON);
  recolour(add(quad(0.25f, 0.5f, osg::Vec4(1.f, 0.5f, 1.f, 1.f)), false), osg::Vec4(0.f, 1.f, 0.5f, 1.f), false);
  recolour(add(quad(0.5f, 0.75f, osg::Vec4(0.2f, 0.3f, 0.4f, 1.f)), false), osg::Vec4(1.f, 0.f, 1.f, 0.5f), true);
  // Lit in its vertex colour, and in its material's colours.
  for (const float x0 : {0.75f, 0.875f})
  {
    osg::Geometry* model = quad(x0, x0 + 0.125f, osg::Vec4(0.8f, 0.4f, 0.2f, 1.f));
    auto* normals = new osg::Vec3Array;
    normals->push_back(osg::Vec3(0.f, 0.f, 1.f));
    model->setNormalArray(normals, osg::Array::BIND_OVERALL);
    add(model, true);
  }
  auto* material = new osg::Material;
  material->setColorMode(osg::Material::OFF);
  material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(0.2f, 0.6f, 0.9f, 1.f));
  root->getChild(root->getNumChildren() - 1)->getOrCreateStateSet()->setAttribute(material);
  VirtualProgram::describeSubgraph(root.get());

  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osgViewer::Viewer> viewer = unitSquareViewer(root.get(), osg::Vec4(0.f, 0.f, 0.f, 1.f), grabber.get());
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";

  const int probes[] = {4, 12, 24, 40, 52, 60};
  auto picture = [&] {
    viewer->frame();
    std::vector<std::vector<int>> pixels;
    for (const int x : probes)
      pixels.push_back(rgbAt(*grabber->image, x, 16));
    return pixels;
  };
  const std::vector<std::vector<int>> fixedFunction = picture();
  EXPECT_EQ(fixedFunction[0], (std::vector<int>{255, 0, 0})) << "an opaque glyph in its colour";
  EXPECT_NEAR(fixedFunction[1][0], 128, 2) << "a half transparent glyph";
  EXPECT_EQ(fixedFunction[2], (std::vector<int>{0, 128, 128})) << "multiplied";
  EXPECT_NEAR(fixedFunction[3][0], 128, 2) << "replaced, half transparent";
  EXPECT_NE(fixedFunction[4], (std::vector<int>{204, 102, 51})) << "lit";
  EXPECT_GT(fixedFunction[5][2], fixedFunction[5][0]) << "lit in the material's colours";

  VirtualProgram::getOrCreate(root->getStateSet())->setFunction(function("none", "noChange", ""));
  const std::vector<std::vector<int>> composed = picture();
  for (size_t i = 0; i < composed.size(); ++i)
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(composed[i][c], fixedFunction[i][c], 2) << "at x " << probes[i] << ", component " << c;
}
