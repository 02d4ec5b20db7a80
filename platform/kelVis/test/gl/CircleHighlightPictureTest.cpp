// A platform's circle highlight seen from overhead: a ring in the highlight colour at its radius
// around the platform, recoloured with the preference, gone when switched off.

#include "kelVis/PlatformNode.h"
#include "test/gl/PlatformPictureTest.h"
#include "test/gl/PictureColors.h"

namespace {

using kelVisTest::kMagenta;
using kelVisTest::kGreen;

}

class CircleHighlightPictureTest : public kelVisTest::PlatformPictureTest
{
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());
    platform = build.addPlatform("Highlighted", 0xFFFFFFFF);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0);
    setHighlight(false, kMagenta);
    scenario()->bind(&store);
    ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform());
  }

  void setHighlight(bool on, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_drawcirclehilight(on);
    prefs->set_circlehilightcolor(color);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(false);
    txn.commit();
  }
};

TEST_F(CircleHighlightPictureTest, TheRingShowsAroundThePlatformInItsColourWhileSwitchedOn)
{
  const float radius = kelVis::CircleHighlightNode::kPixelRadius;
  EXPECT_EQ(onRing(radius, kMagenta), 0) << "off at first";
  auto* node = scenario()->find<kelVis::PlatformNode>(platform);
  EXPECT_EQ(node->getCircleHighlight()->getNumParents(), 1u);
  const osg::Group* carrier = node->getCircleHighlight()->getParent(0);
  EXPECT_EQ(carrier->getNumParents(), 0u) << "not followed while off";

  setHighlight(true, kMagenta);
  draw();
  kelTest::saveArtifact(*grabber->image, "circle-highlight.png");
  EXPECT_EQ(onRing(radius, kMagenta), 36) << "at " << at.x() << ", " << at.y();
  EXPECT_EQ(onRing(radius / 2.0f, kMagenta), 0) << "nothing inside";
  EXPECT_EQ(carrier->getNumParents(), 1u);

  setHighlight(true, kGreen);
  draw();
  EXPECT_EQ(onRing(radius, kGreen), 36);
  EXPECT_EQ(onRing(radius, kMagenta), 0);

  setHighlight(false, kGreen);
  draw();
  EXPECT_EQ(onRing(radius, kGreen), 0);
  EXPECT_EQ(carrier->getNumParents(), 0u);
}
