/*
 * Runs the shader generator over small scene graphs and inspects the state it leaves on the
 * drawables. runOn starts a run through the registry's generator, programOf fetches the resulting
 * virtual program, and samplesTheTexture reads the define that tells whether unit 0 is sampled.
 * The tests go from single drawables to inherited, overridden and already programmed state, and
 * end with a repeated run and a null node.
 */
#include <gtest/gtest.h>

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Program>
#include <osg/Texture2D>
#include <osg/TextureRectangle>
#include <osgEarth/Registry>
#include <osgEarth/ShaderGenerator>
#include <osgEarth/VirtualProgram>

namespace {

/// The virtual program the drawable was given; null when none.
const osgEarth::VirtualProgram* programOf(const osg::Drawable* drawable)
{
  const osg::StateSet* stateSet = drawable->getStateSet();
  return stateSet ? dynamic_cast<const osgEarth::VirtualProgram*>(stateSet->getAttribute(osg::StateAttribute::PROGRAM))
                  : nullptr;
}

/// Whether the drawable's program takes the texture of unit 0: it was not marked untextured.
bool samplesTheTexture(const osg::Drawable* drawable)
{
  // A drawable without a program may have no state set either, so this test must come before the
  // dereference below.
  if (!programOf(drawable))
    return false;
  const osg::StateSet::DefinePair* untextured = drawable->getStateSet()->getDefinePair("OSGEARTH_UNTEXTURED0");
  // A missing define gives false too: the define has to be present with its ON bit clear.
  return untextured && (untextured->second & osg::StateAttribute::ON) == 0;
}

void runOn(osg::Node* node)
{
  osgEarth::Registry::instance()->getShaderGenerator()->run(node, "ShaderGenerator");
}

}

TEST(ShaderGeneratorTest, ADrawableGetsANamedProgramOfItsColoursAndOfTheTextureInForce)
{
  osg::ref_ptr<osg::Geometry> plain = new osg::Geometry;
  runOn(plain.get());
  ASSERT_NE(programOf(plain.get()), nullptr);
  EXPECT_EQ(programOf(plain.get())->getName(), "ShaderGenerator");
  EXPECT_EQ(programOf(plain.get())->getFunctionNames(), std::vector<std::string>{"ShaderGenerator"})
    << "one function, that changes nothing, so that functions above it compose with it";
  EXPECT_FALSE(samplesTheTexture(plain.get()));

  osg::ref_ptr<osg::Geometry> textured = new osg::Geometry;
  textured->getOrCreateStateSet()->setTextureAttributeAndModes(0, new osg::Texture2D, osg::StateAttribute::ON);
  runOn(textured.get());
  EXPECT_TRUE(samplesTheTexture(textured.get()));
}

TEST(ShaderGeneratorTest, TheStateOfTheParentsCountsAndTheNearestSettingWins)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  root->getOrCreateStateSet()->setTextureAttributeAndModes(0, new osg::Texture2D, osg::StateAttribute::ON);
  // The raw pointers stay valid because every node made here ends up in the graph that root holds.
  auto* inherits = new osg::Geometry;
  auto* turnsItOff = new osg::Geometry;
  // The root's texture is still inherited here; only its mode is switched off.
  turnsItOff->getOrCreateStateSet()->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
  auto* otherKind = new osg::Geometry;
  // setTextureAttribute sets no mode, so GL_TEXTURE_2D stays on from the root while the nearest
  // texture of unit 0 is of another kind.
  otherKind->getOrCreateStateSet()->setTextureAttribute(0, new osg::TextureRectangle);
  auto* geode = new osg::Geode;
  geode->addDrawable(inherits);
  geode->addDrawable(turnsItOff);
  geode->addDrawable(otherKind);
  root->addChild(geode);
  auto* programmed = new osg::Group;
  programmed->getOrCreateStateSet()->setAttributeAndModes(new osg::Program);
  auto* keeps = new osg::Geometry;
  programmed->addChild(keeps);
  root->addChild(programmed);

  runOn(root.get());
  EXPECT_TRUE(samplesTheTexture(inherits));
  EXPECT_EQ(root->getStateSet()->getAttribute(osg::StateAttribute::PROGRAM), nullptr);
  ASSERT_NE(programOf(turnsItOff), nullptr);
  EXPECT_FALSE(samplesTheTexture(turnsItOff));
  ASSERT_NE(programOf(otherKind), nullptr);
  EXPECT_FALSE(samplesTheTexture(otherKind));
  // A program in force stays.
  EXPECT_EQ(keeps->getStateSet(), nullptr);
  // The drawables of one run share its programs.
  EXPECT_EQ(programOf(turnsItOff), programOf(otherKind));
}

TEST(ShaderGeneratorTest, ADrawableWithAProgramKeepsItAndANullNodeIsIgnored)
{
  osg::ref_ptr<osg::Geometry> drawable = new osg::Geometry;
  runOn(drawable.get());
  const osgEarth::VirtualProgram* first = programOf(drawable.get());
  runOn(drawable.get());
  // The pointers are compared, so an equal but newly made program would fail.
  EXPECT_EQ(programOf(drawable.get()), first);
  runOn(nullptr);
}
