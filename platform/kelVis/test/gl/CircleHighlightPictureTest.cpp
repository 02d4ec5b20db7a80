// A platform's circle highlight seen from overhead: a ring in the highlight colour at its radius
// around the platform, recoloured with the preference, gone when switched off; round an icon drawn
// larger than the ring, clear of the icon as drawn, with dynamic scale too.

#include <cmath>
#include <memory>
#include "kelVis/PlatformNode.h"
#include "kelVis/Registry.h"
#include "testing/ScratchDirectory.h"
#include "test/gl/IconFiles.h"
#include "test/gl/PlatformPictureTest.h"
#include "test/gl/PictureColors.h"

namespace {

using kelVisTest::kMagenta;
using kelVisTest::kGreen;
using kelVisTest::kCyan;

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

// An icon of 64 texels shows 64 pixels wide; one of 16 with dynamic scale, near enough that a pixel
// spans a quarter of a metre at the platform, shows 64 too. Either would hide a ring of the least
// radius: the ring stands clear of the icon's corners instead, its line width beyond them.
TEST_F(CircleHighlightPictureTest, TheRingStandsClearOfAnIconDrawnLargerThanIt)
{
  kelTest::ScratchDirectory scratch;
  ASSERT_TRUE(kelVisTest::writeSquareIcon(scratch.path() + "/large.png", 64, [](int) { return kCyan; }));
  ASSERT_TRUE(kelVisTest::writeSquareIcon(scratch.path() + "/small.png", 16, [](int) { return kCyan; }));
  kelVis::Registry::instance()->setFileSearch(std::make_shared<kelTest::FolderSearch>(scratch.path()));
  const struct
  {
    const char* icon;
    bool dynamicScale;
    double range; ///< in distances at which a pixel spans a metre, above the platform; 0 for the usual view
  } cases[] = {{"large.png", false, 0.0}, {"small.png", true, 0.25}};
  // Half the diagonal of 64 pixels, and the line's width beyond it.
  const float clear = 32.0f * std::sqrt(2.0f) + kelVis::CircleHighlightNode::kLineWidth;
  for (const auto& c : cases)
  {
    {
      kelData::DataStore::Transaction txn;
      kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
      prefs->set_icon(c.icon);
      prefs->set_rotateicons(kelData::PlatformPrefs::BILLBOARD_UP);
      prefs->set_dynamicscale(c.dynamicScale);
      txn.commit();
    }
    setHighlight(true, kMagenta);
    ASSERT_NO_FATAL_FAILURE(c.range > 0.0 ? lookDownOnPlatform(0.0, 10000.0 + c.range * metrePixelDistance())
                                          : lookDownOnPlatform());
    draw();
    kelTest::saveArtifact(*grabber->image, std::string("circle-highlight-") + c.icon);
    EXPECT_EQ(onRing(clear, kMagenta), 36) << c.icon << " at " << at.x() << ", " << at.y();
    EXPECT_EQ(onRing(28.0f, kCyan), 36) << c.icon << ": the icon inside the ring";
    EXPECT_EQ(onRing(28.0f, kMagenta), 0) << c.icon;
    setHighlight(false, kMagenta);
  }
  kelVis::Registry::instance()->setFileSearch(nullptr);
  kelVis::Registry::instance()->clearModelCache();
}
