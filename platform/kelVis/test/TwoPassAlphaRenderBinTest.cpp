/*
 * Asks the scene library for a render bin by two names while a handler collects what the library
 * writes. The registered name must give the project's own class, sorted back to front, without
 * being mentioned in the notes. The made-up name must leave a warning, which shows that the
 * handler really was listening when the first name passed silently.
 */
#include <string>
#include <gtest/gtest.h>
#include <osg/Notify>
#include <osgUtil/RenderBin>
#include "kelVis/TwoPassAlphaRenderBin.h"

namespace {

/// Keeps what the scene library writes to its notification stream while it lives.
class SceneLibraryNotes : public osg::NotifyHandler
{
public:
  void notify(osg::NotifySeverity, const char* message) override { text += message; }
  std::string text;
};

TEST(TwoPassAlphaRenderBinTest, AStateSetThatNamesTheBinGetsItWithoutAWarning)
{
  osg::ref_ptr<SceneLibraryNotes> notes = new SceneLibraryNotes;
  const osg::ref_ptr<osg::NotifyHandler> before = osg::getNotifyHandler();
  const osg::NotifySeverity level = osg::getNotifyLevel();
  osg::setNotifyHandler(notes.get());
  osg::setNotifyLevel(osg::WARN);
  const osg::ref_ptr<osgUtil::RenderBin> bin = osgUtil::RenderBin::createRenderBin("TwoPassAlphaRenderBin");
  const osg::ref_ptr<osgUtil::RenderBin> unknown = osgUtil::RenderBin::createRenderBin("NoSuchRenderBin");
  // Handler and level are global to the library, so both go back before the first ASSERT, which
  // leaves the test when it fails.
  osg::setNotifyLevel(level);
  osg::setNotifyHandler(before.get());

  ASSERT_TRUE(dynamic_cast<kelVis::TwoPassAlphaRenderBin*>(bin.get()));
  EXPECT_EQ(osgUtil::RenderBin::SORT_BACK_TO_FRONT, bin->getSortMode()) << "translucent shapes are drawn far ones first";
  // Only the unknown name is warned about.
  EXPECT_EQ(std::string::npos, notes->text.find("\"TwoPassAlphaRenderBin\"")) << notes->text;
  EXPECT_NE(std::string::npos, notes->text.find("\"NoSuchRenderBin\" implementation not found")) << notes->text;
}

}
