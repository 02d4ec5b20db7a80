// What the platform batch draws under a display: a platform's label in its colour beside its symbol
// and nowhere else, gone when its draw is off, the pick highlight recolouring the symbol, and what
// the earth hides left out.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <osg/Camera>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osgDB/FileUtils>
#include <osgEarth/MapNode>
#include <osgEarth/VirtualProgram>
#include "kelVis/OverrideColor.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/PlatformBatch.h"
#include "kelVis/PlatformNode.h"
#include "testing/Picture.h"
#include "test/gl/PlatformPictureTest.h"
#include "test/gl/PictureColors.h"

using kelTest::pixelsOfColor;

namespace {

using kelVisTest::kRed;
constexpr uint32_t kLabelColor = 0x00FF00FF;

/// The largest difference of any channel of any pixel between two pictures of one size.
int largestBatchPictureDifference(const osg::Image& one, const osg::Image& other)
{
  int largest = 0;
  const unsigned int size = one.getTotalSizeInBytes();
  for (unsigned int i = 0; i < size; ++i)
    largest = std::max(largest, std::abs(int(one.data()[i]) - int(other.data()[i])));
  return largest;
}

}

class PlatformBatchPictureTest : public kelVisTest::PlatformPictureTest
{
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());
    platform = build.addPlatform("LABEL", kRed);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0);
    setLabelDraw(true);
    scenario()->bind(&store);
    ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform());
  }

  void setLabelDraw(bool draw)
  {
    kelData::DataStore::Transaction txn;
    kelData::LabelPrefs* label = store.mutable_platformPrefs(platform, &txn)->mutable_commonprefs()->mutable_labelprefs();
    label->set_draw(draw);
    label->set_color(kLabelColor);
    txn.commit();
  }

  /// Label-coloured pixels under the symbol (where a label aligned centre-top shows), and elsewhere.
  int labelPixels() const
  {
    return pixelsOfColor(*grabber->image, int(at.x()) - 40, int(at.y()) - 30, int(at.x()) + 40, int(at.y()) - 2,
      kLabelColor);
  }
  int strayLabelPixels() const
  {
    return pixelsOfColor(*grabber->image, 0, 0, kWidth, kHeight, kLabelColor) - labelPixels();
  }
};

TEST_F(PlatformBatchPictureTest, TheLabelShowsUnderItsPlatformOnlyWhileDrawn)
{
  viewer->frame();
  kelTest::saveArtifact(*grabber->image, "label.png");
  EXPECT_GE(labelPixels(), 30) << "at " << at.x() << ", " << at.y();
  EXPECT_EQ(strayLabelPixels(), 0);
  EXPECT_GE(kelTest::pixelsOfColorAround(*grabber->image, {at.x(), at.y()}, 3, kRed), 20);

  setLabelDraw(false);
  viewer->frame();
  EXPECT_EQ(labelPixels(), 0);
}

TEST_F(PlatformBatchPictureTest, TheSymbolShowsWholeInsideItsBlackRim)
{
  // Within 3 pixels of its centre (7 x 7 pixels) the diamond of 8 pixels half size shows only its
  // colour; its outline shows round its edges, with and without a depth test (the label, which
  // would cover the symbol without one, is off).
  constexpr uint32_t kBlack = 0x000000FF;
  setLabelDraw(false);
  for (const bool depthTest : {true, false})
  {
    scenario()->getOrCreateStateSet()->setMode(
      GL_DEPTH_TEST, (depthTest ? osg::StateAttribute::ON : osg::StateAttribute::OFF) | osg::StateAttribute::OVERRIDE);
    viewer->frame();
    EXPECT_EQ(kelTest::pixelsOfColorAround(*grabber->image, {at.x(), at.y()}, 3, kRed, 8), 49) << depthTest;
    EXPECT_GE(kelTest::pixelsOfColorAround(*grabber->image, {at.x(), at.y()}, 10, kBlack, 8), 8) << depthTest;
  }
}

TEST_F(PlatformBatchPictureTest, APlatformAtSeaLevelShowsItsWholeSymbolAndLabelFromAboveAndTilted)
{
  // A platform at sea level seen straight down and tilted, with the globe and without it: the
  // globe's surface round the platform hides no part of its symbol or label.
  const kelData::ObjectId sea = build.addPlatform("LABEL", kRed);
  build.addPlatformUpdate(sea, 0.0, 0.0, 20.0, 0.0);
  {
    kelData::DataStore::Transaction txn;
    kelData::LabelPrefs* label = store.mutable_platformPrefs(sea, &txn)->mutable_commonprefs()->mutable_labelprefs();
    label->set_draw(true);
    label->set_color(kLabelColor);
    txn.commit();
  }
  build.setDraw(platform, false);
  store.update(0.0);
  const struct
  {
    const char* what;
    double pitch, range;
  } views[] = {{"down", -90.0, 2.0e5}, {"tilted", -20.0, 5.0e4}};
  struct Seen
  {
    int symbol, label;
  };
  osgEarth::MapNode* globe = viewer->getSceneManager()->getMapNode();
  ASSERT_NE(globe, nullptr);
  const auto seen = [&](bool withGlobe) {
    globe->setNodeMask(withGlobe ? ~0u : 0u);
    draw();
    osg::Vec3d world;
    EXPECT_EQ(scenario()->find(sea)->getPosition(&world), 0);
    const osg::Vec3d where = kelTest::windowPosition(*viewer->getMainView()->getCamera(), world);
    return Seen{kelTest::pixelsOfColorAround(*grabber->image, {where.x(), where.y()}, 3, kRed, 8),
      pixelsOfColor(*grabber->image, 0, 0, kWidth, kHeight, kLabelColor)};
  };
  for (const auto& view : views)
  {
    SCOPED_TRACE(view.what);
    viewer->getMainView()->lookAt(0.0, 20.0, 0.0, 0.0, view.pitch, view.range);
    const Seen alone = seen(false);
    ASSERT_EQ(alone.symbol, 49);
    ASSERT_GE(alone.label, 30);
    const Seen overGlobe = seen(true);
    kelTest::saveArtifact(*grabber->image, std::string("sea-level-") + view.what + ".png");
    EXPECT_EQ(overGlobe.symbol, 49);
    // Over the globe the glyphs' edges blend into its colours rather than into black: a few more pixels at most.
    EXPECT_GE(overGlobe.label, alone.label * 9 / 10);
  }
}

TEST_F(PlatformBatchPictureTest, TheHighlightRecoloursTheSymbol)
{
  kelVis::PickerHighlightShader highlight(scenario()->getOrCreateStateSet());
  highlight.installShaderProgram(true);
  highlight.setColor(osg::Vec4f(0.0f, 0.0f, 1.0f, 1.0f));
  highlight.setHighlighted(scenario()->find(platform));
  viewer->frame();
  const auto symbol = [this](uint32_t color) {
    return kelTest::pixelsOfColorAround(*grabber->image, {at.x(), at.y()}, 3, color);
  };
  // Red times blue is black.
  EXPECT_EQ(symbol(kRed), 0);
  highlight.setHighlighted(nullptr);
  viewer->frame();
  EXPECT_GE(symbol(kRed), 20);
}

TEST_F(PlatformBatchPictureTest, WhatTheEarthHidesIsNotDrawn)
{
  const kelData::ObjectId farSide = build.addPlatform("FAR", kRed);
  build.addPlatformUpdate(farSide, 0.0, 0.0, 180.0, 10000.0);
  store.update(0.0);
  viewer->frame();
  const kelVis::ScreenBatchGeometry* symbols = scenario()->getPlatformBatch()->getSymbols();
  ASSERT_EQ(symbols->size(), 16u) << "both platforms are in the batch";
  EXPECT_EQ(symbols->drawnElements()->size(), 12u) << "only the near one is drawn";
  EXPECT_EQ(symbols->drawnVertices()->size(), 8u);

  // Seen from above the far side, the other one is hidden.
  viewer->getMainView()->lookAt(0.0, 180.0, 0.0, 0.0, -90.0, 3.0e6);
  viewer->frame();
  ASSERT_EQ(symbols->drawnVertices()->size(), 8u);
  osg::Vec3d farAt;
  ASSERT_EQ(scenario()->find(farSide)->getPosition(&farAt), 0);
  const osg::Vec3d eyeAt = farAt * viewer->getMainView()->getCamera()->getViewMatrix();
  EXPECT_NEAR((*symbols->drawnVertices())[0].z(), eyeAt.z(), 1.0);
}

TEST_F(PlatformBatchPictureTest, AViewAvoidingLabelOverlapLeavesOutTheLowerPriorityLabel)
{
  const kelData::ObjectId near = build.addPlatform("NEAR", kRed);
  build.addPlatformUpdate(near, 0.0, 0.0, 0.01, 10000.0);
  const auto setPriority = [this](kelData::ObjectId id, double priority) {
    kelData::DataStore::Transaction txn;
    kelData::LabelPrefs* label = store.mutable_platformPrefs(id, &txn)->mutable_commonprefs()->mutable_labelprefs();
    label->set_draw(true);
    label->set_priority(priority);
    txn.commit();
  };
  setPriority(near, 5.0);
  store.update(0.0);
  const auto drawnLabelVertices = [this]() {
    viewer->frame();
    size_t count = 0;
    for (const kelVis::ScreenBatchGeometry* labels : scenario()->getPlatformBatch()->getLabels())
      count += labels->drawnVertices()->size();
    return count;
  };
  kelVis::View* view = viewer->getMainView();
  ASSERT_TRUE(view->labelOverlap());
  // Each label is one quad of its picture; LABEL is drawn in the label colour, NEAR in white.
  const auto labelShown = [this]() { return pixelsOfColor(*grabber->image, 0, 0, kWidth, kHeight, kLabelColor) >= 30; };
  EXPECT_EQ(drawnLabelVertices(), 4u) << "NEAR, of the higher priority";
  EXPECT_FALSE(labelShown());

  view->setLabelOverlap(false);
  EXPECT_EQ(drawnLabelVertices(), 8u) << "LABEL too";
  EXPECT_TRUE(labelShown());

  view->setLabelOverlap(true);
  setPriority(platform, -1.0);
  store.update(0.0);
  EXPECT_EQ(drawnLabelVertices(), 4u) << "a negative priority goes first, over the higher one";
  EXPECT_TRUE(labelShown());
  setPriority(near, -1.0);
  store.update(0.0);
  EXPECT_EQ(drawnLabelVertices(), 8u) << "negative priorities are never left out";
}

TEST_F(PlatformBatchPictureTest, TheLabelKeepsItsColourUnderAShaderFunctionThatChangesNothing)
{
  const int without = labelPixels();
  ASSERT_GE(without, 30);
  osgEarth::VirtualProgram::getOrCreate(scenario()->getOrCreateStateSet())
    ->setFunction({"none", "noChange", "void noChange(inout vec4 color) {}\n"});
  draw();
  kelTest::saveArtifact(*grabber->image, "label-shaded.png");
  EXPECT_NEAR(labelPixels(), without, 2);
  EXPECT_EQ(strayLabelPixels(), 0);
}

TEST_F(PlatformBatchPictureTest, SymbolsAndLabelsMovedOnDrawAsIfDrawnAnew)
{
  // Two platforms moving east a few pixels a second, the second one's label outlined (white over black);
  // each step moves them on and changes what one shows or how it is seen, a step for each of the colours
  // and size a symbol is made of, and for each of the text, recolouring and colours a label is made of.
  const kelData::ObjectId near = build.addPlatform("NEAR", kRed);
  for (int t = 0; t <= 20; ++t)
  {
    build.addPlatformUpdate(platform, t, 0.0, 0.1 * t, 10000.0);
    build.addPlatformUpdate(near, t, 1.0, 1.0 + 0.05 * t, 10000.0);
  }
  const auto changePlatform = [this](kelData::ObjectId id, const std::function<void(kelData::PlatformPrefs&)>& change) {
    kelData::DataStore::Transaction txn;
    change(*store.mutable_platformPrefs(id, &txn));
    txn.commit();
  };
  const auto changeLabel = [&](kelData::ObjectId id, const std::function<void(kelData::CommonPrefs&)>& change) {
    changePlatform(id, [&](kelData::PlatformPrefs& prefs) { change(*prefs.mutable_commonprefs()); });
  };
  // Recolours a platform as the pick highlight would, in `mode` and `color`.
  std::vector<osg::ref_ptr<kelVis::OverrideColor>> recolours;
  const auto recolour = [&](kelData::ObjectId id, kelVis::OverrideColor::CombineMode mode, const osg::Vec4f& color) {
    recolours.push_back(new kelVis::OverrideColor(scenario()->find(id)->getOrCreateStateSet()));
    recolours.back()->setColor(color);
    recolours.back()->setCombineMode(mode);
  };
  const osg::Vec4f yellow(1.0f, 1.0f, 0.0f, 1.0f), pink(1.0f, 0.5f, 0.5f, 1.0f), mint(0.5f, 1.0f, 0.5f, 1.0f);
  changeLabel(near, [](kelData::CommonPrefs& prefs) {
    prefs.mutable_labelprefs()->set_draw(true);
    prefs.mutable_labelprefs()->set_textoutline(kelData::TO_THICK);
  });
  kelVis::PickerHighlightShader highlight(scenario()->getOrCreateStateSet());
  highlight.installShaderProgram(true);
  highlight.setColor(osg::Vec4f(0.0f, 0.0f, 1.0f, 1.0f));
  kelVis::View* view = viewer->getMainView();
  const struct
  {
    const char* what;
    std::function<void()> change;
  } steps[] = {
    {"moved on", [] {}},
    {"moved on again", [] {}},
    {"renamed", [&] { changeLabel(platform, [](kelData::CommonPrefs& prefs) { prefs.set_name("RENAMED"); }); }},
    {"highlighted", [&] { highlight.setHighlighted(scenario()->find(near)); }},
    {"highlight off", [&] { highlight.setHighlighted(nullptr); }},
    {"label hidden", [&] { setLabelDraw(false); }},
    {"label shown again", [&] { setLabelDraw(true); }},
    {"seen from nearer", [&] { view->lookAt(0.5, 1.0, 0.0, 0.0, -90.0, 1.0e6); }},
    {"platform hidden",
      [&] { changeLabel(near, [](kelData::CommonPrefs& prefs) { prefs.set_draw(false); }); }},
    {"platform shown again",
      [&] { changeLabel(near, [](kelData::CommonPrefs& prefs) { prefs.set_draw(true); }); }},
    {"symbol recoloured, its outline kept",
      [&] { changeLabel(platform, [](kelData::CommonPrefs& prefs) { prefs.set_color(kelVisTest::kYellow); }); }},
    {"symbol scaled", [&] { changePlatform(platform, [](kelData::PlatformPrefs& prefs) { prefs.set_scale(2.0); }); }},
    {"outline in the symbol's colour", [&] { recolour(platform, kelVis::OverrideColor::REPLACE_COLOR, yellow); }},
    {"label recoloured", [&] { recolour(near, kelVis::OverrideColor::MULTIPLY_COLOR, pink); }},
    {"label text recoloured, its black outline kept",
      [&] { recolour(near, kelVis::OverrideColor::MULTIPLY_COLOR, mint); }},
    {"label outline in the text's colour", [&] { recolour(near, kelVis::OverrideColor::REPLACE_COLOR, mint); }},
    {"label recoloured clear", [&] { recolour(near, kelVis::OverrideColor::REPLACE_COLOR, osg::Vec4f()); }},
    {"label no longer recoloured, its colours those of no recolouring",
      [&] { scenario()->find(near)->setStateSet(nullptr); }},
  };
  kelVis::PlatformBatch& moved = *scenario()->getPlatformBatch();
  const std::vector<kelVis::EntityNode*> platforms = {scenario()->find(platform), scenario()->find(near)};
  const auto geometries = [](const kelVis::PlatformBatch& batch) {
    std::vector<const kelVis::ScreenBatchGeometry*> all = {batch.getSymbols()};
    for (const kelVis::ScreenBatchGeometry* labels : batch.getLabels())
      all.push_back(labels);
    return all;
  };
  double time = 0.0;
  for (const auto& step : steps)
  {
    step.change();
    store.update(++time);
    draw();
    const osg::ref_ptr<osg::Image> movedPicture = new osg::Image(*grabber->image, osg::CopyOp::DEEP_COPY_ALL);

    // The same drawn by a batch filled once, in the moved batch's place.
    osg::ref_ptr<kelVis::PlatformBatch> anew = new kelVis::PlatformBatch;
    anew->update(platforms, {});
    moved.setNodeMask(0);
    scenario()->addChild(anew);
    viewer->frame();
    scenario()->removeChild(anew);
    moved.setNodeMask(~0u);
    const std::vector<const kelVis::ScreenBatchGeometry*> drawn = geometries(moved), drawnAnew = geometries(*anew);
    ASSERT_EQ(drawn.size(), drawnAnew.size()) << step.what;
    for (size_t g = 0; g < drawn.size(); ++g)
    {
      ASSERT_EQ(drawn[g]->size(), drawnAnew[g]->size()) << step.what;
      for (size_t i = 0; i < drawn[g]->size(); ++i)
        EXPECT_EQ(drawn[g]->colorAt(i), drawnAnew[g]->colorAt(i)) << step.what;
      EXPECT_EQ(drawn[g]->drawnElements()->asVector(), drawnAnew[g]->drawnElements()->asVector()) << step.what;
      EXPECT_EQ(drawn[g]->drawnVertices()->asVector(), drawnAnew[g]->drawnVertices()->asVector()) << step.what;
    }
    // A label's picture may lie elsewhere in its page: its texels are filtered alike, to a rounding.
    ASSERT_EQ(movedPicture->getTotalSizeInBytes(), grabber->image->getTotalSizeInBytes());
    EXPECT_LE(largestBatchPictureDifference(*movedPicture, *grabber->image), 2) << step.what;
    EXPECT_GE(drawn[0]->drawnVertices()->size(), 8u) << "a symbol at least, " << step.what;
  }
}

TEST_F(PlatformBatchPictureTest, WhatIsDrawnAgainUnmovedIsDrawnAsIfDrawnAnew)
{
  // Tracks near the platform, as the numbers of their points (0.01 to 0.03 degree apart, about a pixel);
  // each filling moves on from the one before, drops a track or adds one.
  const auto pointOf = [](int track, int point) {
    osg::Vec3d ecef;
    osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(0.5 * track),
      osg::DegreesToRadians(0.01 * point * (1 + track % 3)), 10000.0, ecef.x(), ecef.y(), ecef.z());
    return ecef;
  };
  struct Track
  {
    int track, first, last;
  };
  const std::vector<std::vector<Track>> fillings = {
    {{0, 0, 20}, {1, 0, 20}, {2, 0, 20}},
    {{0, 1, 21}, {1, 1, 21}, {2, 1, 21}},
    {{1, 2, 22}, {2, 2, 22}},
    {{3, 0, 5}, {1, 3, 23}, {2, 3, 23}},
    {{3, 0, 5}, {1, 3, 23}, {2, 3, 23}},
  };
  const auto fill = [&](kelVis::ScreenBatchGeometry& geometry, const std::vector<Track>& tracks) {
    geometry.clear();
    for (const Track& track : tracks)
    {
      std::vector<osg::Vec3d> points;
      std::vector<GLuint> lines;
      for (int point = track.first; point <= track.last; ++point)
      {
        if (!points.empty())
          lines.insert(lines.end(), {GLuint(points.size() - 1), GLuint(points.size())});
        points.push_back(pointOf(track.track, point));
      }
      geometry.join(geometry.add(points, osg::Vec4ub(255, 255, 255, 255)), lines);
    }
    geometry.finish();
  };
  osg::Group* attach = viewer->getSceneManager()->getOrCreateAttachPoint("Tracks under test");
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  attach->addChild(geode);
  osg::ref_ptr<kelVis::ScreenBatchGeometry> refilled = new kelVis::ScreenBatchGeometry(GL_LINES);
  geode->addDrawable(refilled);
  for (size_t step = 0; step < fillings.size(); ++step)
  {
    fill(*refilled, fillings[step]);
    osg::ref_ptr<kelVis::ScreenBatchGeometry> anew = new kelVis::ScreenBatchGeometry(GL_LINES);
    fill(*anew, fillings[step]);
    geode->addDrawable(anew);
    viewer->frame();
    geode->removeDrawable(anew);
    ASSERT_GT(anew->drawnElements()->size(), 2u) << "filling " << step;
    EXPECT_LT(anew->drawnElements()->size(), anew->numElements()) << "short lines are joined";
    EXPECT_EQ(refilled->drawnElements()->asVector(), anew->drawnElements()->asVector()) << "filling " << step;
    EXPECT_EQ(refilled->drawnVertices()->asVector(), anew->drawnVertices()->asVector()) << "filling " << step;
  }
  attach->removeChild(geode);
}

TEST_F(PlatformBatchPictureTest, APolylineMovingOnDrawsAsIfDrawnAnew)
{
  // Tracks near the platform (0.01 to 0.03 degree between points, about a pixel), given as the numbers
  // of their first and last points; each filling moves the windows on, drops a track, adds one,
  // starts one anew (a new epoch) or gives them in another order, and the last point of each is where
  // its platform is now (unstable).
  const auto pointOf = [](int track, int point) {
    osg::Vec3d ecef;
    osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(0.5 * track),
      osg::DegreesToRadians(0.01 * point * (1 + track % 3)), 10000.0, ecef.x(), ecef.y(), ecef.z());
    return ecef;
  };
  struct Track
  {
    int track, epoch, first, last;
  };
  const std::vector<std::vector<Track>> fillings = {
    {{0, 0, 0, 20}, {1, 0, 0, 20}, {2, 0, 0, 20}},
    {{0, 0, 1, 21}, {1, 0, 1, 21}, {2, 0, 1, 21}},
    {{1, 0, 2, 22}, {2, 0, 3, 25}},
    {{3, 0, 0, 5}, {1, 0, 3, 23}, {2, 0, 3, 25}},
    {{3, 0, 0, 5}, {1, 1, 0, 23}, {2, 0, 20, 40}},
    {{2, 0, 21, 41}, {0, 0, 0, 10}, {3, 0, 1, 6}, {1, 1, 1, 24}},
    {{2, 0, 22, 42}, {0, 0, 1, 11}, {3, 0, 2, 7}, {1, 1, 2, 25}},
  };
  std::vector<int> keys(4);
  const auto fill = [&](kelVis::ScreenBatchGeometry& geometry, const std::vector<Track>& tracks) {
    geometry.clear();
    // The points are read at the finish.
    std::vector<std::vector<osg::Vec3d>> given;
    given.reserve(tracks.size());
    for (const Track& track : tracks)
    {
      std::vector<osg::Vec3d>& points = given.emplace_back();
      for (int point = track.first; point <= track.last; ++point)
        points.push_back(pointOf(track.track, point));
      // A point half-way on, where the platform is now.
      points.push_back((pointOf(track.track, track.last) + pointOf(track.track, track.last + 1)) * 0.5);
      geometry.addPolyline(&keys[size_t(track.track)], std::uint64_t(track.epoch), std::uint64_t(track.first),
        points.size() - 1, points.data(), points.size(), osg::Vec4ub(255, 255, 255, 255));
    }
    geometry.finish();
  };
  osg::Group* attach = viewer->getSceneManager()->getOrCreateAttachPoint("Polylines under test");
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  attach->addChild(geode);
  osg::ref_ptr<kelVis::ScreenBatchGeometry> movedOn = new kelVis::ScreenBatchGeometry(GL_LINES);
  geode->addDrawable(movedOn);
  for (size_t step = 0; step < fillings.size(); ++step)
  {
    fill(*movedOn, fillings[step]);
    osg::ref_ptr<kelVis::ScreenBatchGeometry> anew = new kelVis::ScreenBatchGeometry(GL_LINES);
    fill(*anew, fillings[step]);
    geode->addDrawable(anew);
    viewer->frame();
    geode->removeDrawable(anew);
    size_t points = 0;
    for (const Track& track : fillings[step])
      points += size_t(track.last - track.first + 2);
    EXPECT_EQ(movedOn->size(), points) << "filling " << step;
    EXPECT_EQ(movedOn->numElements(), 2 * (points - fillings[step].size())) << "filling " << step;
    const std::vector<osg::Vec3f>& drawn = movedOn->drawnVertices()->asVector();
    const std::vector<osg::Vec3f>& drawnAnew = anew->drawnVertices()->asVector();
    ASSERT_GT(anew->drawnElements()->size(), 2u) << "filling " << step;
    EXPECT_LT(anew->drawnElements()->size(), anew->numElements()) << "short lines are joined";
    // The same ends, every point drawn one of the tracks' (placed as anew), and joined as far as
    // anew but for one more line where each window was cut.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), drawnAnew.front()) << "filling " << step;
    EXPECT_EQ(drawn.back(), drawnAnew.back()) << "filling " << step;
    for (const osg::Vec3f& vertex : drawn)
    {
      bool found = false;
      for (const Track& track : fillings[step])
        for (int point = track.first; point <= track.last + 1 && !found; ++point)
        {
          const osg::Vec3d eye = (point <= track.last ? pointOf(track.track, point)
                                                      : (pointOf(track.track, track.last) +
                                                          pointOf(track.track, track.last + 1)) * 0.5) *
                                 viewer->getMainView()->getCamera()->getViewMatrix();
          found = (osg::Vec3d(vertex) - eye).length() < 1.0;
        }
      EXPECT_TRUE(found) << "filling " << step;
    }
    EXPECT_LE(movedOn->drawnElements()->size(), anew->drawnElements()->size() + 2 * fillings[step].size())
      << "filling " << step;
  }
  attach->removeChild(geode);
}

TEST_F(PlatformBatchPictureTest, LinesThatContinueOneAnotherAreDrawnAsOneWhileItPassesWithinHalfAPixel)
{
  // 21 points on a straight line about 70 pixels long, then the same with the middle one moved about
  // 3 pixels aside; as lines added one by one and as a polyline.
  const auto ecef = [](double lat, double lon) {
    osg::Vec3d p;
    osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(lat), osg::DegreesToRadians(lon), 10000.0,
      p.x(), p.y(), p.z());
    return p;
  };
  const osg::Vec3d west = ecef(0.0, -2.0), east = ecef(0.0, 2.0);
  std::vector<osg::Vec3d> straight;
  for (int i = 0; i <= 20; ++i)
    straight.push_back(west + (east - west) * (i / 20.0));
  std::vector<osg::Vec3d> kinked = straight;
  kinked[10] = ecef(0.2, 0.0);
  const struct
  {
    const char* what;
    const std::vector<osg::Vec3d>& points;
    size_t lines;
  } cases[] = {{"straight", straight, 1u}, {"kinked: the two lines to and from the moved point kept", kinked, 4u}};
  osg::Group* attach = viewer->getSceneManager()->getOrCreateAttachPoint("Lines under test");
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  attach->addChild(geode);
  for (const auto& c : cases)
  {
    osg::ref_ptr<kelVis::ScreenBatchGeometry> oneByOne = new kelVis::ScreenBatchGeometry(GL_LINES);
    std::vector<GLuint> lines;
    for (GLuint i = 1; i < c.points.size(); ++i)
      lines.insert(lines.end(), {i - 1, i});
    oneByOne->join(oneByOne->add(c.points, osg::Vec4ub(255, 255, 255, 255)), lines);
    oneByOne->finish();
    osg::ref_ptr<kelVis::ScreenBatchGeometry> polyline = new kelVis::ScreenBatchGeometry(GL_LINES);
    polyline->addPolyline(this, 0, 0, c.points.size(), c.points.data(), c.points.size(), osg::Vec4ub(255, 255, 255, 255));
    polyline->finish();
    geode->addDrawable(oneByOne);
    geode->addDrawable(polyline);
    viewer->frame();
    geode->removeDrawables(0, 2);
    EXPECT_EQ(oneByOne->drawnElements()->size(), 2 * c.lines) << c.what;
    EXPECT_EQ(polyline->drawnElements()->size(), 2 * c.lines) << c.what;
    EXPECT_EQ(polyline->drawnVertices()->asVector(), oneByOne->drawnVertices()->asVector()) << c.what;
  }
  attach->removeChild(geode);
}

TEST_F(PlatformBatchPictureTest, AViewAndItsInsetEachDrawWhatTheirCameraSees)
{
  // The main view and an inset in its upper right quarter look at the platform and at a square mark
  // north of it (a batch filled once) from elsewhere; each step moves one of them, both or neither.
  // Each shows the symbol, the label and the mark where its own camera sees them and none of them
  // elsewhere, and drawing in a thread of its own draws the same pictures.
  using kelVisTest::kMagenta;
  kelVis::View* main = viewer->getMainView();
  osg::ref_ptr<kelVis::View> inset = new kelVis::View;
  inset->setName("Inset");
  ASSERT_TRUE(main->addInset(inset));
  inset->setExtentsAsRatio(0.5, 0.5, 0.5, 0.5);
  osg::ref_ptr<kelTest::Grabber> insetGrabber = new kelTest::Grabber;
  inset->getCamera()->setFinalDrawCallback(insetGrabber);

  osg::Vec3d platformAt, markAt;
  ASSERT_EQ(scenario()->find(platform)->getPosition(&platformAt), 0);
  osg::EllipsoidModel().convertLatLongHeightToXYZ(
    osg::DegreesToRadians(1.5), 0.0, 10000.0, markAt.x(), markAt.y(), markAt.z());
  osg::ref_ptr<kelVis::ScreenBatchGeometry> mark = new kelVis::ScreenBatchGeometry(GL_TRIANGLES);
  kelVis::ScreenBatchGeometry::Shape& square = mark->addFigure(this, markAt, std::nullopt);
  for (const osg::Vec2f& corner : {osg::Vec2f(-4, -4), osg::Vec2f(4, -4), osg::Vec2f(4, 4), osg::Vec2f(-4, 4)})
    square.vertices.push_back({corner, osg::Vec4ub(255, 0, 255, 255), osg::Vec2f()});
  square.elements = {0, 1, 2, 0, 2, 3};
  mark->finish();
  osg::Group* attach = viewer->getSceneManager()->getOrCreateAttachPoint("Mark under test");
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(mark);
  attach->addChild(geode);

  struct Look
  {
    double latitude, longitude, range;
  };
  const struct
  {
    const char* what;
    Look main, inset;
  } steps[] = {
    {"both look", {0.0, 0.0, 3.0e6}, {1.0, 1.5, 2.0e6}},
    {"the inset moved", {0.0, 0.0, 3.0e6}, {-1.0, -1.0, 2.5e6}},
    {"the main view moved", {1.5, -1.5, 4.0e6}, {-1.0, -1.0, 2.5e6}},
    {"both moved", {-0.5, 0.5, 3.5e6}, {0.5, 1.0, 1.5e6}},
    {"neither moved", {-0.5, 0.5, 3.5e6}, {0.5, 1.0, 1.5e6}},
  };
  // What a view's picture shows: the symbol and the mark round their places and nowhere else, the
  // label under the symbol and nowhere else.
  const auto expectShown = [&](const kelVis::View& view, const osg::Image& picture, const char* what) {
    const osg::Camera& camera = *view.getCamera();
    const osg::Vec3d corner(camera.getViewport()->x(), camera.getViewport()->y(), 0.0);
    const auto shownOnlyAt = [&](const osg::Vec3d& world, uint32_t color, int radius) {
      const osg::Vec3d at = kelTest::windowPosition(camera, world) - corner;
      EXPECT_GE(kelTest::pixelsOfColorAround(picture, {at.x(), at.y()}, 3, color), 20)
        << view.getName() << ", " << what << ", at " << at.x() << ", " << at.y();
      EXPECT_EQ(pixelsOfColor(picture, 0, 0, picture.s(), picture.t(), color),
        kelTest::pixelsOfColorAround(picture, {at.x(), at.y()}, radius, color))
        << view.getName() << ", " << what;
      return at;
    };
    const osg::Vec3d at = shownOnlyAt(platformAt, kRed, 10);
    shownOnlyAt(markAt, kMagenta, 5);
    const int x = int(at.x()), y = int(at.y());
    const int label = pixelsOfColor(picture, x - 48, y - 32, x + 48, y + 2, kLabelColor);
    EXPECT_GE(label, 30) << view.getName() << ", " << what;
    EXPECT_EQ(pixelsOfColor(picture, 0, 0, picture.s(), picture.t(), kLabelColor), label)
      << view.getName() << ", " << what;
  };
  osgViewer::CompositeViewer& composite = *viewer->getViewer();
  std::vector<osg::ref_ptr<osg::Image>> singleThreaded;
  for (const auto model : {osgViewer::ViewerBase::SingleThreaded, osgViewer::ViewerBase::DrawThreadPerContext})
  {
    composite.setThreadingModel(model);
    for (size_t s = 0; s < std::size(steps); ++s)
    {
      const auto& step = steps[s];
      main->lookAt(step.main.latitude, step.main.longitude, 0.0, 0.0, -90.0, step.main.range);
      inset->lookAt(step.inset.latitude, step.inset.longitude, 0.0, 0.0, -90.0, step.inset.range);
      draw();
      // The pictures are read once the last frame's draw ended.
      composite.stopThreading();
      kelTest::saveArtifact(*grabber->image, "main-" + std::to_string(s) + ".png");
      kelTest::saveArtifact(*insetGrabber->image, "inset-" + std::to_string(s) + ".png");
      expectShown(*main, *grabber->image, step.what);
      expectShown(*inset, *insetGrabber->image, step.what);
      const osg::Image* pictures[] = {grabber->image.get(), insetGrabber->image.get()};
      for (size_t p = 0; p < 2; ++p)
        if (model == osgViewer::ViewerBase::SingleThreaded)
          singleThreaded.push_back(new osg::Image(*pictures[p], osg::CopyOp::DEEP_COPY_ALL));
        else
        {
          const osg::Image& same = *singleThreaded[2 * s + p];
          ASSERT_EQ(same.getTotalSizeInBytes(), pictures[p]->getTotalSizeInBytes()) << step.what;
          EXPECT_EQ(std::memcmp(same.data(), pictures[p]->data(), same.getTotalSizeInBytes()), 0) << step.what;
        }
      if (model != osgViewer::ViewerBase::SingleThreaded)
        composite.startThreading();
    }
  }
  composite.setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
  attach->removeChild(geode);
  main->removeInset(inset);
}
