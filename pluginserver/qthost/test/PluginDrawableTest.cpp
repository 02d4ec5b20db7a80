/*
 * Checks how a PluginDrawable is set up for drawing and how it lets go of its server. The first
 * test reads the state set found on a new drawable, from render bin to texture and program; the
 * second lets the drawable outlive its server.
 */
#include <gtest/gtest.h>
#include <osg/RenderInfo>
#include <osg/Texture2D>
#include <osgEarth/VirtualProgram>
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

TEST(PluginDrawableTest, ItDrawsAfterTheOrdinaryBinsWithAWhiteTextureTheGeneratedProgramAndNoDisplayList)
{
  osg::ref_ptr<PIServer::PluginDrawable> drawable = new PIServer::PluginDrawable;
  EXPECT_FALSE(drawable->getUseDisplayList());
  EXPECT_FALSE(drawable->getUseVertexArrayObject());
  const osg::StateSet* state = drawable->getStateSet();
  ASSERT_NE(state, nullptr);
  // OSG draws bins in rising order of number, and its transparent bin is 10 by default, so 30000
  // comes well after both that and the opaque bin 0.
  EXPECT_EQ(state->getBinNumber(), 30000);
  EXPECT_EQ(state->getBinName(), "RenderBin");
  const auto* texture = dynamic_cast<const osg::Texture2D*>(state->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->getImage(), nullptr);
  EXPECT_EQ(texture->getImage()->s(), 1);
  // The four bytes of the texel are read as one number; as all bits are set, byte order does not
  // matter.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(texture->getImage()->data()), 0xFFFFFFFFu);
  EXPECT_EQ(texture->getFilter(osg::Texture::MIN_FILTER), osg::Texture::NEAREST);
  EXPECT_EQ(texture->getFilter(osg::Texture::MAG_FILTER), osg::Texture::NEAREST);
  // osgEarth keeps its virtual program under the ordinary PROGRAM attribute, so it is fetched
  // there and told apart by its type.
  const auto* program =
    dynamic_cast<const osgEarth::VirtualProgram*>(state->getAttribute(osg::StateAttribute::PROGRAM));
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->getName(), "ShaderGenerator");
}

TEST(PluginDrawableTest, TheServerIsForgottenWhenItIsDeletedAndNothingIsDrawnWithoutACamera)
{
  // The drawable is declared outside the block so that it is still alive when the host, and the
  // server in it, are destroyed.
  osg::ref_ptr<PIServer::PluginDrawable> drawable = new PIServer::PluginDrawable;
  {
    PIServerTest::QtHost host;
    drawable->setPluginServer(&host.server);
    EXPECT_EQ(drawable->pluginServer(), &host.server);
    // A default RenderInfo has no view and so no current camera; the draw call must return without
    // using one.
    osg::RenderInfo noCamera;
    drawable->drawImplementation(noCamera);
  }
  EXPECT_EQ(drawable->pluginServer(), nullptr);
}

}
