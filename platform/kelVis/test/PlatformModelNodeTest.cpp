// What a platform looks like: its icon from the model cache, recoloured when the override colour is asked for.

#include <gtest/gtest.h>
#include <osg/TexEnvCombine>
#include <osgDB/WriteFile>
#include "kelVis/PlatformModelNode.h"
#include "kelVis/Registry.h"
#include "testing/FolderSearch.h"
#include "testing/ScratchDirectory.h"

namespace {

const osg::TexEnvCombine* combinerOf(osg::Node* node)
{
  const osg::StateSet* state = node->getStateSet();
  return state ? dynamic_cast<const osg::TexEnvCombine*>(
                   state->getTextureAttribute(kelVis::OverrideColor::kTextureUnit, osg::StateAttribute::TEXENV))
               : nullptr;
}

}

TEST(PlatformModelNodeTest, IconsKeepTheirColoursUnlessTheOverrideColourIsAsked)
{
  kelTest::ScratchDirectory scratch;
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(4, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  std::fill(image->data(), image->data() + image->getTotalSizeInBytes(), 255);
  ASSERT_TRUE(osgDB::writeImageFile(*image, scratch.path() + "/plane.png"));
  kelVis::Registry::instance()->setFileSearch(std::make_shared<kelTest::FolderSearch>(scratch.path()));

  osg::ref_ptr<kelVis::PlatformModelNode> model = new kelVis::PlatformModelNode;
  kelData::PlatformPrefs prefs;
  prefs.set_icon("plane.png");
  prefs.mutable_commonprefs()->set_overridecolor(0xFF0000FF);
  model->setPrefs(prefs);
  EXPECT_TRUE(model->isImageModel());
  EXPECT_FALSE(model->isDefaultSymbol());
  EXPECT_EQ(combinerOf(model->getModel()), nullptr);

  prefs.mutable_commonprefs()->set_useoverridecolor(true);
  model->setPrefs(prefs);
  ASSERT_NE(combinerOf(model->getModel()), nullptr);
  EXPECT_EQ(combinerOf(model->getModel())->getConstantColor(), osg::Vec4(1.0f, 0.0f, 0.0f, 1.0f));

  prefs.mutable_commonprefs()->set_useoverridecolor(false);
  model->setPrefs(prefs);
  EXPECT_EQ(combinerOf(model->getModel()), nullptr);

  kelVis::Registry::instance()->setFileSearch(nullptr);
  kelVis::Registry::instance()->clearModelCache();
}
