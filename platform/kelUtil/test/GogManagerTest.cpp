/*
 * Tests the overlay manager from loading to removal: which list an overlay lands in, what
 * observers are told and in what order, what is written back as text, and what is drawn. A
 * recording observer turns notifications into strings, so whole sequences can be compared at once.
 * The drawing tests render a small offscreen picture without a globe in the scene and read single
 * pixels, which keeps any pixel without a shape black. Overlays come from scratch files where the
 * file name matters and from string streams elsewhere.
 */
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/GogObject.h"
#include "test/OffscreenView.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using kelUtil::GogManager;
using kelUtil::GogManagerImpl;
using kelUtil::GogObject;

namespace
{

/// Records every notification as "<call> <file name>@<host id>".
class RecordingObserver : public GogManager::GogChangeObserver
{
public:
  void addGogs(const std::vector<std::shared_ptr<GogObject>>& gogs) override { note_("add", gogs); }
  void aboutToRemoveGogs(const std::vector<std::shared_ptr<GogObject>>& gogs) override { note_("aboutToRemove", gogs); }
  /// Notes the shape's place in its overlay, and whether it is still drawn there.
  void aboutToRemoveShape(std::shared_ptr<GogObject> gog, std::shared_ptr<kelVis::GOG::GogNodeInterface> shape) override
  {
    // The notification must come while the overlay is still whole. If the shape had already left
    // the list, the index would equal the list's size; if its node were detached, or the overlay's
    // node taken from its one parent, the entry would end in "(not drawn)".
    const auto& shapes = gog->shapes();
    const auto index = std::find(shapes.begin(), shapes.end(), shape) - shapes.begin();
    const bool drawn = gog->node()->containsNode(shape->osgNode()) && gog->node()->getNumParents() == 1;
    log.push_back("aboutToRemoveShape " + gog->fileName() + "@" + std::to_string(gog->hostId()) + " #" +
                  std::to_string(index) + (drawn ? "" : " (not drawn)"));
  }
  // Only raw pointers arrive here, but the file name and host id are read through them, so the
  // objects must still be alive during this call.
  void removedGogs(const std::vector<GogObject*>& gogs) override
  {
    for (GogObject* gog : gogs)
      log.push_back("removed " + gog->fileName() + "@" + std::to_string(gog->hostId()));
  }

  std::vector<std::string> log;

private:
  // Adds one entry per overlay, so one notification about three overlays gives three lines.
  void note_(const std::string& call, const std::vector<std::shared_ptr<GogObject>>& gogs)
  {
    for (const std::shared_ptr<GogObject>& gog : gogs)
      log.push_back(call + " " + gog->fileName() + "@" + std::to_string(gog->hostId()));
  }
};

// Two shapes, which removal reports as #0 and #1. Colours are written alpha, blue, green, red, so
// 0xFF0000FF is opaque red and 0xFF00FF00 opaque green.
const char* const satelliteGog =
  "version 2\n"
  "start\npoints\npointsize 9\ndepthbuffer false\naltitudeUnits meters\nlinecolor hex 0xFF0000FF\n"
  "lla 0 0 0\nend\n\n"
  "start\nline\nlinewidth 3\nlinecolor hex 0xFF00FF00\nlla 10 10 0\nlla 11 11 0\nlla 12 11 0\nend\n";

}

TEST(GogManager, ReadsAFileAndTellsItsObservers)
{
  kelTest::ScratchDirectory dir;
  const std::string file = dir.write("track.gog", satelliteGog);
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  GogManagerImpl manager(scene.get());
  auto observer = std::make_shared<RecordingObserver>();
  manager.addGogObserver(observer);

  // The flag chooses between a loaded overlay (true) and a provisional one (false). A plain load
  // gets host id 0, so it can also be found as the overlay attached to host 0.
  const std::shared_ptr<GogObject> gog = manager.loadGog(file, true);
  ASSERT_NE(gog, nullptr);
  EXPECT_EQ(gog->fileName(), file);
  EXPECT_EQ(gog->hostId(), 0u);
  EXPECT_EQ(observer->log, (std::vector<std::string>{"add " + file + "@0"}));
  EXPECT_EQ(manager.getGog(file), gog);
  EXPECT_EQ(manager.getAttachedGog(file, 0), gog);
  EXPECT_EQ(manager.getGogPtr(gog.get()), gog);
  EXPECT_TRUE(manager.isValidGog(gog.get()));
  EXPECT_FALSE(manager.isProvisionalGog(gog.get()));

  // Drawn under the manager's group: a switch over one node per shape, a point and a line strip.
  ASSERT_EQ(scene->getNumChildren(), 1u);
  ASSERT_EQ(scene->getChild(0), gog->node());
  ASSERT_EQ(gog->node()->getNumChildren(), 2u);
  // Walks from the overlay's switch to the second shape, then through that shape's group and geode
  // to its geometry, whose three vertices are the three lla lines of the text.
  const osg::Geometry* line =
    gog->node()->getChild(1)->asGroup()->getChild(0)->asGeode()->getDrawable(0)->asGeometry();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getVertexArray()->getNumElements(), 3u);
  EXPECT_EQ(line->getPrimitiveSet(0)->getMode(), static_cast<GLenum>(GL_LINE_STRIP));

  // The same file is now held three times, told apart by host id and by the provisional flag. The
  // plain lookup further down must still find the first one, not the provisional overlay that
  // shares its name and host id.
  const std::shared_ptr<GogObject> attached = manager.loadAttachedGog(file, 42, true);
  const std::shared_ptr<GogObject> provisional = manager.loadGog(file, false);
  // An overlay read from a stream has no file, so its name is empty and its log entries read "@7".
  std::istringstream stream("start\nll 1 2\nend\n");
  const std::shared_ptr<GogObject> streamed = manager.loadGog(stream, 7);
  ASSERT_NE(attached, nullptr);
  ASSERT_NE(provisional, nullptr);
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(manager.getAttachedGog(file, 42), attached);
  EXPECT_EQ(manager.getGog(file), gog);
  EXPECT_TRUE(manager.isProvisionalGog(provisional.get()));
  EXPECT_EQ(streamed->fileName(), "");
  EXPECT_EQ(streamed->hostId(), 7u);
  // Starting with one entry shows that the call appends to the vector instead of replacing it: the
  // first overlay appears twice in the expected list. The provisional overlay must not appear at
  // all.
  std::vector<std::shared_ptr<GogObject>> loaded{gog};
  manager.getLoadedGogs(loaded);
  EXPECT_EQ(loaded, (std::vector<std::shared_ptr<GogObject>>{gog, gog, attached, streamed}));
  std::vector<std::shared_ptr<GogObject>> provisionals;
  manager.getProvisionalGogs(provisionals);
  EXPECT_EQ(provisionals, (std::vector<std::shared_ptr<GogObject>>{provisional}));

  observer->log.clear();
  // The first call removes the overlay and returns 0; the second finds nothing and returns 1
  // without telling the observers. The shared pointer held here keeps the address valid for the
  // second call and the checks below.
  EXPECT_EQ(manager.deleteGog(attached.get()), 0);
  EXPECT_EQ(manager.deleteGog(attached.get()), 1);
  EXPECT_EQ(observer->log, (std::vector<std::string>{"aboutToRemove " + file + "@42", "aboutToRemoveShape " + file + "@42 #0",
                                                     "aboutToRemoveShape " + file + "@42 #1", "removed " + file + "@42"}));
  EXPECT_EQ(manager.getAttachedGog(file, 42), nullptr);
  EXPECT_FALSE(manager.isValidGog(attached.get()));

  observer->log.clear();
  // Each stage is finished for all overlays before the next begins: first the warnings, then the
  // shapes, then the removals. The loaded overlays come before the provisional one, although the
  // streamed one was read after it.
  manager.deleteAllGogs();
  EXPECT_EQ(observer->log,
            (std::vector<std::string>{"aboutToRemove " + file + "@0", "aboutToRemove @7", "aboutToRemove " + file + "@0",
                                      "aboutToRemoveShape " + file + "@0 #0", "aboutToRemoveShape " + file + "@0 #1",
                                      "aboutToRemoveShape @7 #0", "aboutToRemoveShape " + file + "@0 #0",
                                      "aboutToRemoveShape " + file + "@0 #1", "removed " + file + "@0", "removed @7",
                                      "removed " + file + "@0"}));
  EXPECT_EQ(scene->getNumChildren(), 0u);
  loaded.clear();
  manager.getLoadedGogs(loaded);
  EXPECT_TRUE(loaded.empty());

  // A removed observer hears nothing.
  observer->log.clear();
  manager.removeGogObserver(observer);
  manager.loadGog(file, true);
  EXPECT_TRUE(observer->log.empty());
}

/// Removes another observer when it is told of an overlay added.
class RemovingObserver : public RecordingObserver
{
public:
  // The other observer is kept as a shared pointer because removal takes one, while the manager is
  // only referred to and must outlive this object.
  RemovingObserver(GogManagerImpl& manager, std::shared_ptr<GogManager::GogChangeObserver> other)
    : manager_(manager), other_(std::move(other))
  {
  }
  void addGogs(const std::vector<std::shared_ptr<GogObject>>& gogs) override
  {
    // Records first, then removes the other observer from inside the notification, so the
    // manager's list changes while it is still being gone through.
    RecordingObserver::addGogs(gogs);
    manager_.removeGogObserver(other_);
  }

private:
  GogManagerImpl& manager_;
  std::shared_ptr<GogManager::GogChangeObserver> other_;
};

// An observer removed while the observers are told, by one told before it, hears nothing more: neither the rest of
// that notification nor any after it.
TEST(GogManager, AnObserverRemovedWhileTheObserversAreToldHearsNothingMore)
{
  kelTest::ScratchDirectory dir;
  const std::string file = dir.write("track.gog", satelliteGog);
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  GogManagerImpl manager(scene.get());
  auto removed = std::make_shared<RecordingObserver>();
  auto remover = std::make_shared<RemovingObserver>(manager, removed);
  // The order of registration matters: the remover is told first, so the other observer is gone
  // before its own turn comes.
  manager.addGogObserver(remover);
  manager.addGogObserver(removed);
  const std::shared_ptr<GogObject> gog = manager.loadGog(file, true);
  ASSERT_NE(gog, nullptr);
  EXPECT_EQ(remover->log, (std::vector<std::string>{"add " + file + "@0"}));
  EXPECT_TRUE(removed->log.empty());
  manager.deleteGog(gog.get());
  EXPECT_TRUE(removed->log.empty());
  // One entry for the add, one for the coming removal, two for the shapes and one for the finished
  // removal make five: the remaining observer missed nothing.
  EXPECT_EQ(remover->log.size(), 5u);
}

TEST(GogManager, ReportsFilesThatGiveNoOverlay)
{
  kelTest::ScratchDirectory dir;
  // This file can be read but holds only a version line and a comment, so it is refused for having
  // no shape.
  const std::string empty = dir.write("empty.gog", "version 2\n# nothing\n");
  // Without a scene group the manager still reads overlays, so this test needs no scene.
  GogManagerImpl manager(nullptr);
  auto observer = std::make_shared<RecordingObserver>();
  manager.addGogObserver(observer);
  // The test holds the FIFO's writer, so that a reader that opened it would read on instead of hanging.
  const kelTest::HeldFifo fifo(dir.file("pipe.gog"));
  kelTest::NotifyCapture capture;
  EXPECT_EQ(manager.loadGog(dir.file("missing.gog"), true), nullptr);
  EXPECT_EQ(manager.loadGog(empty, true), nullptr);
  EXPECT_EQ(manager.loadGog(dir.file("pipe.gog"), true), nullptr);
  // One message per failed load, in the order of the calls, each naming its file and its own
  // reason.
  EXPECT_EQ(capture.text(), "Cannot read file " + dir.file("missing.gog") + ": No such file or directory.\n" + empty +
                              ": no GOG shape was read\n" + dir.file("pipe.gog") + " is not a regular file.");
  // The pipe is refused for its file type, without waiting on it, so the holder's deadline must
  // not have run out.
  EXPECT_FALSE(fifo.deadlinePassed());
  EXPECT_TRUE(observer->log.empty());
}

TEST(GogManager, WritesItsOverlayAsGogTextWithItsNewColours)
{
  GogManagerImpl manager(nullptr);
  // No altitude unit is given, so altitudes are taken as feet and written in meters: 3 comes out
  // as about 0.9144 and 6 as about 1.8288.
  std::istringstream stream("start\nline\nlinewidth 2\nlla 1 2 3\nlla 4 5 6\nend\n");
  const std::shared_ptr<GogObject> gog = manager.loadGog(stream, 0);
  ASSERT_NE(gog, nullptr);
  // Four channels that differ, so that a reversed or rotated byte order shows in the text.
  gog->setLineColor(osg::Vec4f(0xFF / 255.f, 0x40 / 255.f, 0x20 / 255.f, 0xC0 / 255.f));
  // Half alpha is 127.5 of 255 and is rounded up to 0x80; with full blue and no green or red this
  // gives 0x80FF0000.
  gog->setFillColor(osg::Vec4f(0.f, 0.f, 1.f, 0.5f));
  std::ostringstream out;
  gog->serialize(out);
  // Attributes the input did not set are written as well, such as pointsize 1 and linestyle solid.
  EXPECT_EQ(out.str(),
            "start\nline\nlinecolor hex 0xC02040FF\nfillcolor hex 0x80FF0000\nlinewidth 2\npointsize 1\n"
            "linestyle solid\ndepthbuffer false\naltitudeunits meters\nlla 1 2 0.9143999700000001\nlla 4 5 1.8287999400000001\nend\n");
}

TEST(GogManager, DrawsItsPointsAndSwitchesThemOff)
{
  kelUtilTest::OffscreenView view(64, 64);
  ASSERT_TRUE(view.valid()) << "no window on the display";
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  GogManagerImpl manager(scene.get());
  std::istringstream stream(satelliteGog);
  const std::shared_ptr<GogObject> gog = manager.loadGog(stream, 0);
  ASSERT_NE(gog, nullptr);

  view.viewer()->setSceneData(scene.get());
  osg::Camera* camera = view.viewer()->getCamera();
  camera->setProjectionMatrixAsPerspective(20.0, 1.0, 1.0e5, 1.0e8);
  // The eye is on the x axis, 20000 km from the Earth's centre, above latitude 0 and longitude 0,
  // and looks at the centre with north up.
  camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  // Keeps the near and far planes set above; otherwise they would be recomputed from the scene's
  // bounds.
  camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);

  // The red point of latitude 0, longitude 0 lies at the middle of the picture.
  view.frame();
  EXPECT_EQ(view.pixel(32, 32), osg::Vec4ub(255, 0, 0, 255));
  // A pixel away from both shapes stays black, so the red in the middle comes from the point and
  // not from a picture painted all over.
  EXPECT_EQ(view.pixel(2, 2), osg::Vec4ub(0, 0, 0, 255));

  // The new colour has to reach the nodes already in the scene, without reading the overlay again.
  gog->setLineColor(osg::Vec4f(0.f, 0.f, 1.f, 1.f));
  view.frame();
  EXPECT_EQ(view.pixel(32, 32), osg::Vec4ub(0, 0, 255, 255));

  gog->setVisible(false);
  EXPECT_FALSE(gog->isVisible());
  view.frame();
  EXPECT_EQ(view.pixel(32, 32), osg::Vec4ub(0, 0, 0, 255));
}

TEST(GogManager, HidesShapesWhereTheEarthStandsBeforeThem)
{
  kelUtilTest::OffscreenView view(64, 64);
  ASSERT_TRUE(view.valid()) << "no window on the display";
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  GogManagerImpl manager(scene.get());
  // Drawn without the depth buffer, over everything, in this order: orange (whose colour bytes differ, so
  // that a reversed byte order shows) at latitude 0, longitude 0, 500 m below sea level; green on the far
  // side, over the orange; blue beyond the horizon on the ground; yellow beyond the horizon but 2000 km
  // up, above it; a white line between two points in sight, whose middle runs 385 km under the ground.
  std::istringstream stream(
    "start\npoints\npointsize 5\naltitudeUnits meters\nlinecolor hex 0xFF2040E0\nlla 0 0 -500\nend\n"
    "start\npoints\npointsize 5\naltitudeUnits meters\nlinecolor hex 0xFF00FF00\nlla 0 180 0\nend\n"
    "start\npoints\npointsize 5\naltitudeUnits meters\nlinecolor hex 0xFFFF0000\nlla 0 -100 0\nend\n"
    "start\npoints\npointsize 5\naltitudeUnits meters\nlinecolor hex 0xFF00FFFF\nlla 0 100 2000000\nend\n"
    "start\nline\nlinewidth 5\naltitudeUnits meters\nlla 20 30 0\nlla -20 30 0\nend\n");
  ASSERT_NE(manager.loadGog(stream, 0), nullptr);

  view.viewer()->setSceneData(scene.get());
  osg::Camera* camera = view.viewer()->getCamera();
  // The yellow point lies about 8250 km to the side at a distance of about 21450 km. Half the
  // picture's width there is about 12390 km at 60 degrees, but would be only about 3780 km at 20
  // degrees, leaving the point outside.
  camera->setProjectionMatrixAsPerspective(60.0, 1.0, 1.0e5, 1.0e8);
  camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
  const auto ecefOf = [](double latDeg, double lonDeg, double alt) {
    osg::Vec3d ecef;
    osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(latDeg), osg::DegreesToRadians(lonDeg),
                                                    alt, ecef.x(), ecef.y(), ecef.z());
    return ecef;
  };
  // Projects the position with the test's own camera and cuts the result to whole numbers, which
  // gives the pixel that contains it.
  const auto pixelAt = [&](const osg::Vec3d& ecef) {
    const osg::Vec3d window = kelTest::windowPosition(*camera, ecef);
    return view.pixel(static_cast<int>(window.x()), static_cast<int>(window.y()));
  };
  const auto pixelOf = [&](double latDeg, double lonDeg, double alt) { return pixelAt(ecefOf(latDeg, lonDeg, alt)); };

  view.frame();
  // 0xFF2040E0 read as alpha, blue, green, red gives red 0xE0, green 0x40 and blue 0x20. The green
  // point projects to this same pixel and comes later in the drawing order, so it would cover the
  // orange if it were not hidden.
  EXPECT_EQ(pixelOf(0, 0, -500), osg::Vec4ub(0xE0, 0x40, 0x20, 255)) << "the far side's green is hidden";
  // From 20000 km the horizon lies about 71 degrees from the point below the eye, as the cosine is
  // 6378 / 20000, so a ground point at 100 degrees is out of sight.
  EXPECT_EQ(pixelOf(0, -100, 0), osg::Vec4ub(0, 0, 0, 255)) << "beyond the horizon on the ground";
  // A height of 2000 km extends the visible range by about 40 degrees, to about 112, so a point at
  // 100 degrees is seen above the horizon.
  EXPECT_EQ(pixelOf(0, 100, 2000000), osg::Vec4ub(255, 255, 0, 255)) << "seen over the horizon";
  // Averaging the two ends in ECEF gives the middle of the straight line, which is below the
  // surface, and not the ground point at latitude 0.
  EXPECT_EQ(pixelAt((ecefOf(20, 30, 0) + ecefOf(-20, 30, 0)) * 0.5), osg::Vec4ub(255, 255, 255, 255))
    << "the line's middle";
}
