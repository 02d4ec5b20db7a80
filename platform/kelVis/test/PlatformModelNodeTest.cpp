// What a platform looks like: its icon from the model cache, recoloured when the override colour is asked for.

#include <gtest/gtest.h>
#include <osg/TexEnvCombine>
#include <osgDB/WriteFile>
#include "kelVis/PlatformModelNode.h"
#include "kelVis/Registry.h"
#include "testing/FolderSearch.h"
#include "testing/NotifyCapture.h"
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

// The figure is made again when one of the preferences it is drawn from changes, each changed alone
// on a figure that already exists, and is kept while they all stay the same.
TEST(PlatformModelNodeTest, TheFigureIsMadeAgainWhenOneOfItsPreferencesChangesAlone)
{
  kelTest::ScratchDirectory scratch;
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(4, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  std::fill(image->data(), image->data() + image->getTotalSizeInBytes(), 255);
  ASSERT_TRUE(osgDB::writeImageFile(*image, scratch.path() + "/plane.png"));
  ASSERT_TRUE(osgDB::writeImageFile(*image, scratch.path() + "/ship.png"));
  kelVis::Registry::instance()->setFileSearch(std::make_shared<kelTest::FolderSearch>(scratch.path()));

  kelData::PlatformPrefs base;
  base.set_icon("plane.png");
  base.set_scale(2.0);
  base.set_dynamicscale(true);
  base.set_dynamicscaleoffset(10.0);
  base.set_dynamicscalescalar(3.0);
  base.set_rotateicons(kelData::PlatformPrefs::BILLBOARD_UP);
  base.mutable_commonprefs()->set_color(0x00FF00FF);
  base.mutable_commonprefs()->set_overridecolor(0xFF0000FF);
  base.mutable_commonprefs()->set_useoverridecolor(true);
  using Change = void (*)(kelData::PlatformPrefs&);
  const struct
  {
    const char* what;
    Change change;
  } cases[] = {
    {"icon", [](kelData::PlatformPrefs& p) { p.set_icon("ship.png"); }},
    {"scale", [](kelData::PlatformPrefs& p) { p.set_scale(2.5); }},
    {"dynamic scale", [](kelData::PlatformPrefs& p) { p.set_dynamicscale(false); }},
    {"dynamic scale offset", [](kelData::PlatformPrefs& p) { p.set_dynamicscaleoffset(11.0); }},
    {"dynamic scale factor", [](kelData::PlatformPrefs& p) { p.set_dynamicscalescalar(4.0); }},
    {"icon rotation", [](kelData::PlatformPrefs& p) { p.set_rotateicons(kelData::PlatformPrefs::FLAT_NORTH); }},
    {"override colour", [](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->set_overridecolor(0xFF0100FF); }},
    {"override colour use", [](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->set_useoverridecolor(false); }},
  };
  for (const auto& c : cases)
  {
    osg::ref_ptr<kelVis::PlatformModelNode> model = new kelVis::PlatformModelNode;
    model->setPrefs(base);
    const osg::ref_ptr<osg::Node> first = model->getModel();
    ASSERT_NE(first, nullptr) << c.what;
    model->setPrefs(base);
    EXPECT_EQ(model->getModel(), first) << c.what << ": made again though nothing changed";
    kelData::PlatformPrefs changed = base;
    c.change(changed);
    model->setPrefs(changed);
    EXPECT_NE(model->getModel(), first) << c.what << " changed alone";
  }

  kelVis::Registry::instance()->setFileSearch(nullptr);
  kelVis::Registry::instance()->clearModelCache();
}

// A model that cannot be read is warned of once, however often the figure is made again, and the next
// model that cannot be read is warned of in its turn.
TEST(PlatformModelNodeTest, AModelThatCannotBeReadIsWarnedOfOnceAndTheNextOneInItsTurn)
{
  kelTest::ScratchDirectory scratch;
  kelVis::Registry::instance()->setFileSearch(std::make_shared<kelTest::FolderSearch>(scratch.path()));
  kelTest::NotifyCapture capture;
  osg::ref_ptr<kelVis::PlatformModelNode> model = new kelVis::PlatformModelNode;
  kelData::PlatformPrefs prefs;
  const auto warnings = [&capture](const std::string& name) {
    int count = 0;
    for (const kelTest::NotifyCapture::Message& message : capture.messages())
      count += message.text == "Could not load the model \"" + name + "\"; the platform is drawn with the default symbol";
    return count;
  };
  for (const char* name : {"first.ive", "second.ive"})
  {
    prefs.set_icon(name);
    model->setPrefs(prefs);
    prefs.set_scale(prefs.scale() + 1.0);
    model->setPrefs(prefs);
    EXPECT_TRUE(model->isDefaultSymbol()) << name;
    EXPECT_EQ(warnings(name), 1) << name;
  }
  EXPECT_EQ(capture.messages().size(), 2u);

  kelVis::Registry::instance()->setFileSearch(nullptr);
  kelVis::Registry::instance()->clearModelCache();
}
