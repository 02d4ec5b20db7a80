// The platform batch filled from the scenario without drawing: one symbol per shown platform,
// emptied when a platform is hidden, tracks joined by their primitives, labels as quads of their pictures, and
// the pick highlight recolouring what a platform shows.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>
#include <osg/Texture2D>
#include <osgUtil/UpdateVisitor>
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/PlatformBatch.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "test/StoreBuilder.h"

namespace {

// An opaque colour whose four bytes differ, so that a reversed or rotated byte order shows, and the colour it is
// drawn in.
constexpr uint32_t kOrange = 0xE04020FF;
const osg::Vec4f kOrangeColor(0xE0 / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f, 1.0f);
constexpr uint32_t kYellow = 0xFFFF00FF;

class PlatformBatchTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    orange = build.addPlatform("R", kOrange);
    yellow = build.addPlatform("Y", kYellow);
    for (double t : {0.0, 10.0, 20.0})
    {
      build.addPlatformUpdate(orange, t, 0.0, 0.1 * t, 1000.0);
      build.addPlatformUpdate(yellow, t, 10.0, 0.1 * t, 1000.0);
    }
    scenario->bind(&store);
    store.update(20.0);
  }

  void setPrefs(kelData::ObjectId id, const std::function<void(kelData::PlatformPrefs*)>& change)
  {
    kelData::DataStore::Transaction txn;
    change(store.mutable_platformPrefs(id, &txn));
    txn.commit();
  }

  /// The scene's update traversal, which fills the batch.
  void updateTraversal()
  {
    osgUtil::UpdateVisitor visitor;
    scenario->accept(visitor);
  }

  kelVis::PlatformBatch* batch() const { return scenario->getPlatformBatch(); }

  /// The label vertices of the batch.
  size_t labelVertices() const
  {
    size_t vertices = 0;
    for (const kelVis::ScreenBatchGeometry* labels : batch()->getLabels())
      vertices += labels->size();
    return vertices;
  }

  /// What the label pictures of the batch's pages hold: their texels of any ink, those of `color`
  /// (of any alpha, within a quarter of each channel's range: thin strokes, taken between the font's
  /// texels, mix a little with their outline), the largest alpha, and those in other colours.
  struct LabelInk
  {
    size_t texels = 0, ofColor = 0, otherColors = 0;
    int alpha = 0;
  };
  LabelInk labelInk(const osg::Vec4ub& color) const
  {
    LabelInk ink;
    for (const kelVis::ScreenBatchGeometry* labels : batch()->getLabels())
    {
      const auto* texture = dynamic_cast<const osg::Texture2D*>(
        labels->getStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
      if (!texture || !texture->getImage())
        continue;
      const osg::Image& page = *texture->getImage();
      for (int y = 0; y < page.t(); ++y)
        for (int x = 0; x < page.s(); ++x)
        {
          const unsigned char* texel = page.data(x, y);
          if (texel[3] == 0)
            continue;
          ++ink.texels;
          ink.alpha = std::max(ink.alpha, int(texel[3]));
          const auto near = [](int value, int target) { return std::abs(value - target) <= 64; };
          if (near(texel[0], color.r()) && near(texel[1], color.g()) && near(texel[2], color.b()))
            ++ink.ofColor;
          else
            ++ink.otherColors;
        }
    }
    return ink;
  }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  kelData::ObjectId orange = 0, yellow = 0;
};

}

TEST_F(PlatformBatchTest, EachShownPlatformHasItsSymbolAtItsPositionInItsColour)
{
  updateTraversal();
  const kelVis::ScreenBatchGeometry* symbols = batch()->getSymbols();
  ASSERT_EQ(symbols->size(), 16u) << "four corners of the outline and four of the symbol each";
  EXPECT_EQ(symbols->numElements(), 24u) << "two triangles each";
  osg::Vec3d orangeAt;
  ASSERT_EQ(scenario->find(orange)->getPosition(&orangeAt), 0);
  EXPECT_EQ(symbols->positionAt(0), orangeAt);
  EXPECT_EQ(symbols->positionAt(7), orangeAt);
  EXPECT_EQ(symbols->colorAt(0), osg::Vec4f(0.0f, 0.0f, 0.0f, 1.0f)) << "the outline";
  EXPECT_EQ(symbols->colorAt(4), kOrangeColor);
  EXPECT_EQ(symbols->colorAt(12), osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f));

  setPrefs(orange, [](kelData::PlatformPrefs* prefs) { prefs->mutable_commonprefs()->set_draw(false); });
  store.update(20.0);
  updateTraversal();
  ASSERT_EQ(symbols->size(), 8u) << "the hidden platform's range is empty";
  EXPECT_EQ(symbols->colorAt(4), osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f));

  store.removeEntity(yellow);
  updateTraversal();
  EXPECT_EQ(symbols->size(), 0u);
}

TEST_F(PlatformBatchTest, TracksAreJoinedByTheirPrimitivesPerModeAndWidth)
{
  setPrefs(orange, [](kelData::PlatformPrefs* prefs) {
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
    prefs->mutable_trackprefs()->set_tracklength(-1);
  });
  setPrefs(yellow, [](kelData::PlatformPrefs* prefs) {
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::RIBBON);
    prefs->mutable_trackprefs()->set_tracklength(-1);
    prefs->mutable_trackprefs()->set_linewidth(3.0);
  });
  store.update(20.0);
  updateTraversal();
  const kelVis::ScreenBatchGeometry* lines = batch()->getTracks(GL_LINES, 2.0f);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->size(), 3u) << "the three updates";
  EXPECT_EQ(lines->numElements(), 4u) << "two lines";
  const kelVis::ScreenBatchGeometry* ribbon = batch()->getTracks(GL_TRIANGLES, 3.0f);
  ASSERT_NE(ribbon, nullptr);
  EXPECT_EQ(ribbon->size(), 6u) << "each point's two sides";
  EXPECT_EQ(ribbon->numElements(), 12u) << "two triangles between each point and the next";
  // 30 m on each side for a width of 3.
  EXPECT_NEAR((ribbon->positionAt(0) - ribbon->positionAt(1)).length(), 60.0, 1e-6);

  // Time ticks as points join the points of their size.
  setPrefs(orange, [](kelData::PlatformPrefs* prefs) {
    prefs->mutable_trackprefs()->mutable_timeticks()->set_drawstyle(kelData::TrackPrefs::TimeTickPrefs::POINT);
  });
  store.update(20.0);
  updateTraversal();
  const kelVis::ScreenBatchGeometry* ticks = batch()->getTracks(GL_POINTS, 1.0f);
  const kelVis::ScreenBatchGeometry* largeTicks = batch()->getTracks(GL_POINTS, 2.0f);
  ASSERT_NE(ticks, nullptr);
  ASSERT_NE(largeTicks, nullptr);
  EXPECT_EQ(ticks->size(), 2u) << "at 10 s and 20 s";
  EXPECT_EQ(largeTicks->size(), 1u) << "at 0 s";
  EXPECT_EQ(ticks->colorAt(0), osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f));

  // Labels at every large tick join the labels, though the platform's label is not drawn.
  setPrefs(orange, [](kelData::PlatformPrefs* prefs) {
    kelData::TrackPrefs::TimeTickPrefs* ticks = prefs->mutable_trackprefs()->mutable_timeticks();
    ticks->set_largeintervalfactor(1);
    ticks->set_labelintervalfactor(1);
  });
  store.update(20.0);
  updateTraversal();
  EXPECT_EQ(labelVertices(), 12u) << "a quad for each of the labels at 0, 10 and 20 s";

  setPrefs(orange, [](kelData::PlatformPrefs* prefs) {
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::OFF);
  });
  store.update(20.0);
  updateTraversal();
  EXPECT_EQ(lines->size(), 0u);
}

TEST_F(PlatformBatchTest, ALabelIsOneQuadOfItsPictureInItsColourOnlyWhileDrawn)
{
  updateTraversal();
  EXPECT_EQ(labelVertices(), 0u) << "label draw is off by default";

  setPrefs(orange, [](kelData::PlatformPrefs* prefs) {
    prefs->mutable_commonprefs()->set_name("RED");
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(true);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_color(0x10E08040);
  });
  store.update(20.0);
  updateTraversal();
  ASSERT_EQ(labelVertices(), 4u) << "one quad";
  for (const kelVis::ScreenBatchGeometry* labels : batch()->getLabels())
  {
    if (labels->size() > 0)
    {
      EXPECT_EQ(labels->colorAt(0), osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f)) << "the picture holds the colours";
    }
  }
  // Every texel of the picture is of the label's colour, the strokes' insides at its alpha.
  const LabelInk ink = labelInk(osg::Vec4ub(0x10, 0xE0, 0x80, 0x40));
  EXPECT_GE(ink.texels, 60u) << "three letters";
  EXPECT_EQ(ink.ofColor, ink.texels);
  EXPECT_EQ(ink.alpha, 0x40);

  setPrefs(orange, [](kelData::PlatformPrefs* prefs) { prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(false); });
  store.update(20.0);
  updateTraversal();
  EXPECT_EQ(labelVertices(), 0u);
  EXPECT_EQ(labelInk(osg::Vec4ub()).texels, 0u) << "the picture let go is cleared";
}

TEST_F(PlatformBatchTest, TheHighlightRecoloursWhatThePlatformShows)
{
  kelVis::PickerHighlightShader highlight(scenario->getOrCreateStateSet());
  highlight.installShaderProgram(true);
  highlight.setColor(osg::Vec4f(0.5f, 0.5f, 1.0f, 1.0f));
  highlight.setHighlighted(scenario->find(yellow));
  updateTraversal();
  EXPECT_EQ(batch()->getSymbols()->colorAt(4), kOrangeColor);
  const osg::Vec4f highlighted = batch()->getSymbols()->colorAt(12);
  EXPECT_NEAR(highlighted.r(), 0.5f, 0.01f);
  EXPECT_NEAR(highlighted.g(), 0.5f, 0.01f);
  EXPECT_EQ(highlighted.b(), 0.0f);

  highlight.setHighlighted(nullptr);
  updateTraversal();
  EXPECT_EQ(batch()->getSymbols()->colorAt(12), osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(PlatformBatchTest, ALabelIsLaidOutAgainWhenItsTextOrOutlineChanges)
{
  // The label in white (the default) over its black outline (the default backdrop): (nearly) white
  // texels are the text's, the others the outline's or its edge's.
  const osg::Vec4ub white(255, 255, 255, 255);
  struct Step
  {
    const char* what;
    std::function<void(kelData::CommonPrefs*)> change;
    bool outlined;
  };
  const Step steps[] = {
    {"drawn", [](kelData::CommonPrefs* prefs) { prefs->mutable_labelprefs()->set_draw(true); }, false},
    {"renamed", [](kelData::CommonPrefs* prefs) { prefs->set_name("RED"); }, false},
    {"outlined", [](kelData::CommonPrefs* prefs) { prefs->mutable_labelprefs()->set_textoutline(kelData::TO_THICK); },
      true},
    {"unchanged", [](kelData::CommonPrefs*) {}, true},
    {"renamed again", [](kelData::CommonPrefs* prefs) { prefs->set_name("RE"); }, true},
    {"outline off", [](kelData::CommonPrefs* prefs) { prefs->mutable_labelprefs()->set_textoutline(kelData::TO_NONE); },
      false},
  };
  std::vector<LabelInk> inks;
  for (const Step& step : steps)
  {
    setPrefs(orange, [&step](kelData::PlatformPrefs* prefs) { step.change(prefs->mutable_commonprefs()); });
    store.update(20.0);
    updateTraversal();
    EXPECT_EQ(labelVertices(), 4u) << step.what;
    inks.push_back(labelInk(white));
    EXPECT_GT(inks.back().ofColor, 0u) << step.what;
    if (step.outlined)
      EXPECT_GT(inks.back().otherColors, inks.back().ofColor / 2) << step.what;
    else
      EXPECT_EQ(inks.back().otherColors, 0u) << step.what;
  }
  EXPECT_GT(inks[1].texels, inks[0].texels) << "RED holds more than R";
  EXPECT_GT(inks[2].texels, inks[1].texels) << "the outline adds its texels";
  EXPECT_EQ(inks[3].texels, inks[2].texels) << "unchanged";
  EXPECT_EQ(inks[3].ofColor, inks[2].ofColor) << "unchanged";
  EXPECT_LT(inks[4].texels, inks[3].texels) << "RE holds less than RED";
  EXPECT_LT(inks[5].texels, inks[4].texels) << "the outline's texels are gone";
}

TEST_F(PlatformBatchTest, ATrackPlayedForwardsKeepsTheNumbersOfItsRecordsAndReadAgainStartsAnEpoch)
{
  build.addPlatformUpdate(orange, 30.0, 0.0, 3.0, 1000.0);
  setPrefs(orange, [](kelData::PlatformPrefs* prefs) {
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
    prefs->mutable_trackprefs()->set_tracklength(15);
  });
  const auto* platform = dynamic_cast<kelVis::PlatformNode*>(scenario->find(orange));
  ASSERT_NE(platform, nullptr);
  const kelVis::TrackHistoryNode& track = *platform->getTrackHistory();
  store.update(20.0);
  updateTraversal();
  ASSERT_EQ(track.getNumRecords(), 2u) << "the records at 10 s and 20 s";
  const std::uint64_t epoch = track.getEpoch(), first = track.getFirstNumber();
  const osg::Vec3d at20 = track.getPoints()[1];

  struct Step
  {
    double time;
    size_t records;
    std::uint64_t firstAfter;
    bool sameEpoch;
  };
  const Step steps[] = {
    {24.0, 2u, 0u, true},   // nothing dropped, where the platform is now after the records
    {30.0, 2u, 1u, true},   // 10 s dropped, 30 s taken
    {10.0, 2u, 0u, false},  // a jump back reads the window again (0 s and 10 s)
  };
  for (const Step& step : steps)
  {
    store.update(step.time);
    updateTraversal();
    EXPECT_EQ(track.getNumRecords(), step.records) << step.time;
    EXPECT_EQ(track.getEpoch() == epoch, step.sameEpoch) << step.time;
    if (step.sameEpoch)
    {
      EXPECT_EQ(track.getFirstNumber(), first + step.firstAfter) << step.time;
      EXPECT_EQ(track.getPoints()[1 - step.firstAfter], at20) << "the record at 20 s keeps its place, " << step.time;
    }
    else
      EXPECT_EQ(track.getFirstNumber(), 0u) << step.time;
  }
  const kelVis::ScreenBatchGeometry* lines = batch()->getTracks(GL_LINES, 2.0f);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->size(), track.getNumPoints()) << "the batch draws the track's points";
}
