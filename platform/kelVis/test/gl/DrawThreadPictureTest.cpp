// One scenario played frame by frame twice in a window the viewer makes itself: drawn by the viewer's
// draw thread, which draws a frame while the next is updated, and drawn in the calling thread. Along
// the way the preferences change (draw off and on, colours, model, label text and style, beam and
// gate looks, projector alpha), entities come and go and the highlight moves; the pictures taken
// along the way must match pixel for pixel. Moving platforms with labels and trails, a beam, a gate,
// a laser, a line-of-bearing group and a projector casting on a model are drawn. There is no globe
// (its tiles come in at their own pace), so that both runs draw the same. The last pictures are kept
// as <build>/test-artifacts/draw-thread.png and draw-thread-single.png.

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include <osg/Image>
#include <osgDB/WriteFile>
#include "kelData/MemoryDataStore.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/Picture.h"
#include "testing/ScratchDirectory.h"
#include "test/StoreBuilder.h"

using kelVisTest::StoreBuilder;

namespace {

constexpr int kThreadsWidth = 480;
constexpr int kThreadsHeight = 360;
constexpr int kFrames = 300;
/// A picture is compared every so many frames, and after the last.
constexpr int kPictureEvery = 50;
/// Data seconds per frame.
constexpr double kSecondsPerFrame = 0.25;
constexpr int kPlatforms = 12;
constexpr double kFlightAltitude = 10000.0;
constexpr uint32_t kColors[] = {0xFF0000FF, 0x00FF00FF, 0x4080FFFF, 0xFFFF00FF, 0xFF00FFFF, 0x00FFFFFF};

/// A 16 x 16 icon, orange over blue.
osg::ref_ptr<osg::Image> icon()
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(16, 16, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
    {
      unsigned char* p = image->data(x, y);
      p[0] = y < 8 ? 0 : 255;
      p[1] = y < 8 ? 0 : 128;
      p[2] = y < 8 ? 255 : 0;
      p[3] = 255;
    }
  return image;
}

/// The scenario, its changes and the pictures of one run.
class Playback
{
public:
  Playback(bool drawThread, const std::string& iconFile)
    : viewer_(new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, kThreadsWidth, kThreadsHeight)),
      grabber_(new kelTest::Grabber),
      highlight_(scenario()->getOrCreateStateSet()),
      iconFile_(iconFile)
  {
    highlight_.installShaderProgram(true);
    viewer_->getMainView()->getCamera()->setFinalDrawCallback(grabber_);
    viewer_->realize();
    drawThread_ = viewer_->getViewer()->getThreadingModel() == osgViewer::ViewerBase::DrawThreadPerContext;
    if (!drawThread)
      viewer_->getViewer()->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
    // Straight down on the platforms from 2800 km, north up, without the globe's manipulator.
    kelVis::View* view = viewer_->getMainView();
    view->setCameraManipulator(nullptr);
    view->getCamera()->setViewMatrixAsLookAt(StoreBuilder::ecef(-1.0, -2.0, 2.8e6), StoreBuilder::ecef(-1.0, -2.0, 0.0),
      osg::Vec3d(0.0, 0.0, 1.0));
    for (int i = 0; i < kPlatforms; ++i)
      platforms_.push_back(addPlatform(i));
    addEntities_();
    scenario()->bind(&store_);
  }

  ~Playback() { scenario()->unbind(&store_); }

  /// Whether the viewer chose its draw thread for the window it made.
  bool madeDrawThread() const { return drawThread_; }

  /// Plays every frame, applying the changes due, and keeps the pictures.
  void play()
  {
    ASSERT_TRUE(viewer_->getViewer()->isRealized()) << "no window: the test needs a display";
    for (int frame = 0; frame < kFrames; ++frame)
    {
      change_(frame);
      const double time = frame * kSecondsPerFrame;
      store_.update(time);
      viewer_->frame(time);
      if ((frame + 1) % kPictureEvery == 0 || frame + 1 == kFrames)
      {
        ASSERT_TRUE(grabber_->waitForFrames(static_cast<unsigned int>(frame + 1))) << "frame " << frame;
        pictures.push_back(new osg::Image(*grabber_->image, osg::CopyOp::DEEP_COPY_ALL));
      }
    }
  }

  std::vector<osg::ref_ptr<osg::Image>> pictures;

private:
  kelVis::ScenarioManager* scenario() const { return viewer_->getSceneManager()->getScenario(); }

  /// A platform flying east along its own latitude, with its label and a trail of 20 seconds.
  kelData::ObjectId addPlatform(int i)
  {
    const kelData::ObjectId id = build_.addPlatform("P" + std::to_string(i), kColors[i % std::size(kColors)]);
    for (int t = 0; t <= 80; ++t)
      build_.addPlatformUpdate(id, t, -5.0 + 0.9 * i, -6.0 + 0.1 * t + 0.3 * (i % 4), kFlightAltitude, 90.0);
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store_.mutable_platformPrefs(id, &txn);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(true);
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
    prefs->mutable_trackprefs()->set_tracklength(20);
    txn.commit();
    return id;
  }

  /// A beam with a gate, a laser, a line-of-bearing group and a projector, on the first platforms.
  void addEntities_()
  {
    beam_ = build_.addBeam(platforms_[0], 10.0, 10.0, 0x00FF0080);
    for (int t = 0; t <= 80; ++t)
      build_.addBeamUpdate(beam_, t, 4.0 * t, 0.0, 300000.0);
    gate_ = build_.addGate(beam_, 0x0000FFFF);
    for (int t = 0; t <= 80; t += 2)
      build_.addGateUpdate(gate_, t, 180.0 + 3.0 * t, 0.0, 10.0, 10.0, 100000.0, 200000.0 + 1000.0 * t);
    kelData::DataStore::Transaction txn;
    kelData::LaserProperties* laser = store_.addLaser(&txn);
    laser->set_hostid(platforms_[1]);
    laser_ = laser->id();
    kelData::LaserPrefs* laserPrefs = store_.mutable_laserPrefs(laser_, &txn);
    laserPrefs->mutable_commonprefs()->set_color(0xFFFFFFFF);
    laserPrefs->set_laserwidth(3);
    laserPrefs->set_maxrange(250000.0);
    kelData::LobGroupProperties* lobs = store_.addLobGroup(&txn);
    lobs->set_hostid(platforms_[2]);
    lobs_ = lobs->id();
    kelData::LobGroupPrefs* lobPrefs = store_.mutable_lobGroupPrefs(lobs_, &txn);
    lobPrefs->set_color1(0xFF8000FF);
    lobPrefs->set_maxdataseconds(3.0);
    kelData::ProjectorProperties* projector = store_.addProjector(&txn);
    projector->set_hostid(platforms_[3]);
    projector_ = projector->id();
    store_.mutable_projectorPrefs(projector_, &txn)->set_showfrustum(true);
    for (int t = 0; t <= 80; ++t)
    {
      kelData::LaserUpdate* aim = store_.addLaserUpdate(laser_, &txn);
      aim->set_time(t);
      aim->mutable_orientation()->set_yaw(osg::DegreesToRadians(-5.0 * t));
      kelData::LobGroupUpdate* bearings = store_.addLobGroupUpdate(lobs_, &txn);
      bearings->set_time(t);
      for (int k = 0; k < 3; ++k)
      {
        kelData::LobGroupUpdatePoint* point = bearings->add_datapoints();
        point->set_time(t);
        point->set_azimuth(osg::DegreesToRadians(7.0 * t + 120.0 * k));
        point->set_range(150000.0);
      }
      kelData::ProjectorUpdate* fov = store_.addProjectorUpdate(projector_, &txn);
      fov->set_time(t);
      fov->set_fov(osg::DegreesToRadians(20.0 + (t % 20)));
    }
    txn.commit();
  }

  void setPrefs(kelData::ObjectId id, const std::function<void(kelData::PlatformPrefs&)>& change)
  {
    kelData::DataStore::Transaction txn;
    change(*store_.mutable_platformPrefs(id, &txn));
    txn.commit();
  }

  /// The changes made before a frame.
  void change_(int frame)
  {
    kelData::DataStore::Transaction txn;
    switch (frame)
    {
    case 10:
      if (kelVis::ProjectorNode* node = scenario()->find<kelVis::ProjectorNode>(projector_))
      {
        node->setImage(icon());
        scenario()->find(platforms_[4])->acceptProjector(node);
      }
      break;
    case 30: build_.setDraw(platforms_[2], false); break;
    case 40: highlight_.setHighlighted(scenario()->find(beam_)); break;
    case 55: setPrefs(platforms_[5], [](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->set_color(0x80FF80FF); }); break;
    case 60: setPrefs(platforms_[6], [](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->set_name("Renamed"); }); break;
    case 70: build_.setDraw(platforms_[2], true); break;
    case 80: setPrefs(platforms_[4], [&](kelData::PlatformPrefs& p) { p.set_icon(iconFile_); }); break;
    case 90: highlight_.setHighlighted(scenario()->find(platforms_[4])); break;
    case 100:
      setPrefs(platforms_[7], [](kelData::PlatformPrefs& p) {
        kelData::LabelPrefs* label = p.mutable_commonprefs()->mutable_labelprefs();
        label->set_color(0xFF8080FF);
        label->set_overlayfontpointsize(16);
        label->set_textoutline(kelData::TO_THICK);
      });
      break;
    case 110:
      platforms_.push_back(addPlatform(kPlatforms));
      break;
    case 120:
    {
      kelData::BeamPrefs* beam = store_.mutable_beamPrefs(beam_, &txn);
      beam->mutable_commonprefs()->set_color(0xFFFF0080);
      beam->set_beamdrawmode(kelData::BeamPrefs::WIRE_ON_SOLID);
      store_.mutable_gatePrefs(gate_, &txn)->mutable_commonprefs()->set_color(0xFF00FF80);
      store_.mutable_laserPrefs(laser_, &txn)->set_laserwidth(5);
      break;
    }
    case 130: store_.mutable_projectorPrefs(projector_, &txn)->set_projectoralpha(0.5); break;
    case 140:
      setPrefs(platforms_[8], [](kelData::PlatformPrefs& p) {
        p.mutable_commonprefs()->set_useoverridecolor(true);
        p.mutable_commonprefs()->set_overridecolor(0x808080FF);
      });
      break;
    case 150: highlight_.setHighlighted(nullptr); break;
    case 160: setPrefs(platforms_[4], [](kelData::PlatformPrefs& p) { p.set_icon(""); }); break;
    case 170: store_.removeEntity(platforms_[9]); break;
    case 180: build_.setDraw(beam_, false); break;
    case 190: setPrefs(platforms_[6], [](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->set_name("P6 again"); }); break;
    case 200: build_.setDraw(beam_, true); break;
    case 210: store_.mutable_projectorPrefs(projector_, &txn)->set_projectoralpha(1.0); break;
    case 220: setPrefs(platforms_[4], [&](kelData::PlatformPrefs& p) { p.set_icon(iconFile_); }); break;
    case 230: store_.removeEntity(gate_); break;
    case 240: highlight_.setHighlighted(scenario()->find(platforms_[1])); break;
    case 250: store_.removeEntity(projector_); break;
    case 260: store_.removeEntity(platforms_[0]); break;
    case 270: setPrefs(platforms_[3], [](kelData::PlatformPrefs& p) { p.mutable_trackprefs()->set_tracklength(5); }); break;
    default: break;
    }
    txn.commit();
  }

  osg::ref_ptr<kelVis::Viewer> viewer_;
  osg::ref_ptr<kelTest::Grabber> grabber_;
  kelVis::PickerHighlightShader highlight_;
  std::string iconFile_;
  bool drawThread_ = false;
  kelData::MemoryDataStore store_;
  StoreBuilder build_{store_};
  std::vector<kelData::ObjectId> platforms_;
  kelData::ObjectId beam_ = 0, gate_ = 0, laser_ = 0, lobs_ = 0, projector_ = 0;
};

/// How many pixels differ, in any component.
int differingPixels(const osg::Image& a, const osg::Image& b)
{
  int count = 0;
  for (int y = 0; y < std::min(a.t(), b.t()); ++y)
    for (int x = 0; x < std::min(a.s(), b.s()); ++x)
      if (kelTest::pixelAt(a, x, y) != kelTest::pixelAt(b, x, y))
        ++count;
  return count;
}

/// How many pixels are not the black background.
int drawnPixels(const osg::Image& image)
{
  return image.s() * image.t() - kelTest::pixelsOfColor(image, 0, 0, image.s(), image.t(), 0x000000FF, 8);
}

}

TEST(DrawThreadPictureTest, DrawsEveryFrameAsTheCallingThreadDoes)
{
  kelTest::ScratchDirectory scratch;
  const std::string iconFile = scratch.path() + "/icon.png";
  ASSERT_TRUE(osgDB::writeImageFile(*icon(), iconFile));

  // One window at a time.
  std::vector<osg::ref_ptr<osg::Image>> threaded, single;
  {
    Playback run(true, iconFile);
    EXPECT_TRUE(run.madeDrawThread()) << "the viewer's own window is drawn by a draw thread";
    ASSERT_NO_FATAL_FAILURE(run.play());
    threaded = run.pictures;
  }
  {
    Playback run(false, iconFile);
    ASSERT_NO_FATAL_FAILURE(run.play());
    single = run.pictures;
  }

  ASSERT_EQ(threaded.size(), single.size());
  EXPECT_TRUE(kelTest::saveArtifact(*threaded.back(), "draw-thread.png"));
  EXPECT_TRUE(kelTest::saveArtifact(*single.back(), "draw-thread-single.png"));
  for (size_t i = 0; i < single.size(); ++i)
  {
    SCOPED_TRACE("picture " + std::to_string(i));
    for (const osg::Image* picture : {threaded[i].get(), single[i].get()})
    {
      ASSERT_EQ(picture->s(), kThreadsWidth);
      ASSERT_EQ(picture->t(), kThreadsHeight);
    }
    EXPECT_GT(drawnPixels(*single[i]), 2000) << "the scenario shows";
    EXPECT_EQ(differingPixels(*threaded[i], *single[i]), 0);
  }
}
