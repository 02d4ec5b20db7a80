// A platform's radar cross-section pattern drawn around it, seen from overhead: the pattern in its
// colour at its radius, the white 0 dB ring inside it, gone when switched off.

#include <fstream>
#include "kelVis/PlatformNode.h"
#include "kelVis/RcsNode.h"
#include "testing/ScratchDirectory.h"
#include "test/gl/PlatformPictureTest.h"
#include "test/gl/PictureColors.h"

namespace {

constexpr uint32_t kRcsColor = 0xFFFF00FF;
using kelVisTest::kWhite;

}

class RcsPictureTest : public kelVisTest::PlatformPictureTest
{
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());

    // 10 dBsm in every direction horizontally polarised (the pattern drawn one ring outside the 0 dB
    // ring), 0 dBsm vertically.
    {
      std::ofstream file(scratch.path() + "/flat.rcs");
      file << "&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 10\nRCS_POL = H\nRCS_ON_AXIS = 10\n"
              "RCS_POL = V\nRCS_ON_AXIS = 0\n";
    }
    platform = build.addPlatform("RCS", 0xFF0000FF);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0);
    setRcs(true);
    scenario()->bind(&store);
    ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform());
  }

  void setRcs(bool draw)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_rcsfile(scratch.path() + "/flat.rcs");
    prefs->set_drawrcs(draw);
    prefs->set_rcsfrequency(10000.0);
    prefs->set_rcspolarity(kelData::POL_HORIZONTAL);
    prefs->set_rcscolor(kRcsColor);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(false);
    txn.commit();
  }

  kelTest::ScratchDirectory scratch;
};

TEST_F(RcsPictureTest, ThePatternAndItsZeroRingShowAroundThePlatformWhileDrawn)
{
  auto* node = scenario()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node->getRcs(), nullptr);
  ASSERT_NE(node->getRcsNode()->getPattern2d(), nullptr);
  kelTest::saveArtifact(*grabber->image, "rcs.png");
  EXPECT_EQ(onRing(2.0f * kelVis::RcsNode::kPixelsPerRing, kRcsColor), 36) << "at " << at.x() << ", " << at.y();
  EXPECT_EQ(onRing(kelVis::RcsNode::kPixelsPerRing, kWhite), 36);
  EXPECT_EQ(onRing(1.5f * kelVis::RcsNode::kPixelsPerRing, kRcsColor), 0) << "nothing between";

  // The carrier of the pattern is in the scene (following the platform) only while it is drawn.
  const osg::Group* carrier = node->getRcsNode()->getParent(0);
  EXPECT_EQ(carrier->getNumParents(), 1u);
  setRcs(false);
  draw();
  EXPECT_EQ(carrier->getNumParents(), 0u);
  EXPECT_EQ(onRing(2.0f * kelVis::RcsNode::kPixelsPerRing, kRcsColor), 0);
  EXPECT_EQ(onRing(kelVis::RcsNode::kPixelsPerRing, kWhite), 0);
}
