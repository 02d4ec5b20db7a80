// Which arrays a screen batch's culls fill, in a window the viewer makes itself: drawn by the viewer's
// draw thread, which draws a frame while the next is culled, a filling never goes into the arrays
// the frame before drew from; drawn in the calling thread, every filling reuses the same arrays. The
// same filling seen the same way draws again from the arrays it was placed in, and seen another way
// (another projection, viewport or label overlap) is placed again. A textured batch draws each figure
// from the whole pixel nearest its position.

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <vector>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include "kelVis/ScreenBatchGeometry.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"

namespace {

/// The arrays the batch's last cull filled, after each of these steps.
struct Step
{
  const char* what;
  bool refill;
};

const Step kSteps[] = {{"first filling", true}, {"second filling", true}, {"third filling", true},
  {"the third again", false}, {"fourth filling", true}};

/// A viewer of a 160 by 120 window in the threading model, looking straight down on the equator at
/// longitude 0 from 3000 km, the camera still from frame to frame, and drawing `batch`.
osg::ref_ptr<kelVis::Viewer> viewerOf(kelVis::ScreenBatchGeometry* batch, osgViewer::ViewerBase::ThreadingModel model)
{
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, 160, 120);
  viewer->realize();
  viewer->getViewer()->setThreadingModel(model);
  kelVis::View* view = viewer->getMainView();
  view->setCameraManipulator(nullptr);
  view->getCamera()->setViewMatrixAsLookAt(osg::Vec3d(osg::WGS_84_RADIUS_EQUATOR + 3.0e6, 0.0, 0.0),
    osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(batch);
  viewer->getSceneManager()->getOrCreateAttachPoint("Batch")->addChild(geode);
  return viewer;
}

/// Plays the steps in a viewer of the threading model; returns, for each, the vertex array drawn.
std::vector<const osg::Vec3Array*> drawnArrays(osgViewer::ViewerBase::ThreadingModel model)
{
  osg::ref_ptr<kelVis::ScreenBatchGeometry> batch = new kelVis::ScreenBatchGeometry(GL_POINTS);
  osg::ref_ptr<kelVis::Viewer> viewer = viewerOf(batch, model);

  osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
  std::vector<const osg::Vec3Array*> drawn;
  int filling = 0;
  for (const Step& step : kSteps)
  {
    if (step.refill)
    {
      // A point a little further east at each filling.
      osg::Vec3d point;
      wgs84->convertLatLongHeightToXYZ(0.0, osg::DegreesToRadians(0.1 * ++filling), 10000.0, point.x(), point.y(),
        point.z());
      batch->clear();
      batch->add({point}, osg::Vec4ub(255, 255, 0, 255));
      batch->join(0, {0});
      batch->finish();
    }
    viewer->frame();
    drawn.push_back(batch->drawnVertices());
  }
  viewer->getViewer()->stopThreading();
  return drawn;
}

}

TEST(ScreenBatchDrawingTest, DrawnByADrawThreadAFillingNeverGoesIntoTheArraysOfTheFrameBefore)
{
  const std::vector<const osg::Vec3Array*> drawn = drawnArrays(osgViewer::ViewerBase::DrawThreadPerContext);
  ASSERT_EQ(drawn.size(), std::size(kSteps));
  for (size_t i = 1; i < drawn.size(); ++i)
  {
    if (kSteps[i].refill)
      EXPECT_NE(drawn[i], drawn[i - 1]) << kSteps[i].what;
    else
      EXPECT_EQ(drawn[i], drawn[i - 1]) << kSteps[i].what;
  }
  EXPECT_EQ(drawn[2], drawn[0]) << "two sets of arrays take turns";
}

TEST(ScreenBatchDrawingTest, DrawnInTheCallingThreadEveryFillingReusesTheSameArrays)
{
  const std::vector<const osg::Vec3Array*> drawn = drawnArrays(osgViewer::ViewerBase::SingleThreaded);
  ASSERT_EQ(drawn.size(), std::size(kSteps));
  for (size_t i = 1; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i], drawn[0]) << kSteps[i].what;
}

namespace {

/// The window positions (pixels from the viewport's low corner) of what the batch's last cull drew
/// (in eye space), as the view's camera sees them now.
std::vector<osg::Vec2d> windowPositions(const kelVis::ScreenBatchGeometry& batch, const osg::Camera& camera)
{
  const osg::Matrixd& projection = camera.getProjectionMatrix();
  const osg::Viewport& viewport = *camera.getViewport();
  std::vector<osg::Vec2d> positions;
  for (const osg::Vec3f& eye : *batch.drawnVertices())
  {
    const osg::Vec4d clip = osg::Vec4d(osg::Vec3d(eye), 1.0) * projection;
    positions.emplace_back((clip.x() / clip.w() + 1.0) / 2.0 * viewport.width(),
      (clip.y() / clip.w() + 1.0) / 2.0 * viewport.height());
  }
  return positions;
}

}

TEST(ScreenBatchDrawingTest, TheSameFillingSeenAnotherWayIsPlacedAgain)
{
  // Two labels of 20 by 10 pixels, of priorities 1 and 2, at one point under the camera: where
  // label overlap is avoided only the second is drawn.
  const struct
  {
    const char* what;
    std::function<void(kelVis::View&)> change;
    size_t drawnAfter;
  } cases[] = {
    {"another projection", [](kelVis::View& view) { view.setFovY(20.0); }, 4u},
    {"another viewport of the same shape, so the same projection",
      [](kelVis::View& view) { view.setExtents(kelVis::View::Extents(0.0, 0.0, 80.0, 60.0, false)); }, 4u},
    {"label overlap allowed", [](kelVis::View& view) { view.setLabelOverlap(false); }, 8u},
  };
  osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
  osg::Vec3d point;
  wgs84->convertLatLongHeightToXYZ(0.0, 0.0, 10000.0, point.x(), point.y(), point.z());
  for (const auto& c : cases)
  {
    osg::ref_ptr<kelVis::ScreenBatchGeometry> batch = new kelVis::ScreenBatchGeometry(GL_TRIANGLES);
    osg::ref_ptr<kelVis::Viewer> viewer = viewerOf(batch, osgViewer::ViewerBase::SingleThreaded);
    batch->clear();
    const char owners[2] = {};
    for (int label = 0; label < 2; ++label)
    {
      kelVis::ScreenBatchGeometry::Shape& shape = batch->addFigure(&owners[label], point, 1.0 + label);
      for (const osg::Vec2f& corner : {osg::Vec2f(-10.0f, -5.0f), osg::Vec2f(10.0f, -5.0f), osg::Vec2f(10.0f, 5.0f),
             osg::Vec2f(-10.0f, 5.0f)})
        shape.vertices.push_back({corner, osg::Vec4ub(255, 255, 0, 255), osg::Vec2f()});
      shape.elements = {0, 1, 2, 0, 2, 3};
    }
    batch->finish();
    viewer->frame();
    ASSERT_EQ(batch->drawnVertices()->size(), 4u) << c.what << ": the overlapped label is left out";
    kelVis::View& view = *viewer->getMainView();
    c.change(view);
    viewer->frame();
    const std::vector<osg::Vec2d> drawn = windowPositions(*batch, *view.getCamera());
    ASSERT_EQ(drawn.size(), c.drawnAfter) << c.what;
    // Every label keeps its size in pixels, round the middle of the viewport.
    const osg::Viewport& viewport = *view.getCamera()->getViewport();
    const osg::Vec2d middle(viewport.width() / 2.0, viewport.height() / 2.0);
    for (size_t i = 0; i < drawn.size(); ++i)
    {
      const osg::Vec2d offset = drawn[i] - middle;
      EXPECT_NEAR(std::abs(offset.x()), 10.0, 0.01) << c.what << ", vertex " << i;
      EXPECT_NEAR(std::abs(offset.y()), 5.0, 0.01) << c.what << ", vertex " << i;
    }
  }
}

TEST(ScreenBatchDrawingTest, ATexturedBatchDrawsEachFigureFromTheWholePixelNearestItsPosition)
{
  // A square of 8 pixels round a point whose window position lies between pixels.
  osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
  osg::Vec3d point;
  wgs84->convertLatLongHeightToXYZ(osg::DegreesToRadians(0.17), osg::DegreesToRadians(0.21), 10000.0, point.x(),
    point.y(), point.z());
  const osg::Vec2f corners[] = {{-4.0f, -4.0f}, {4.0f, -4.0f}, {4.0f, 4.0f}, {-4.0f, 4.0f}};
  for (const bool textured : {false, true})
  {
    osg::ref_ptr<kelVis::ScreenBatchGeometry> batch = new kelVis::ScreenBatchGeometry(GL_TRIANGLES, textured);
    osg::ref_ptr<kelVis::Viewer> viewer = viewerOf(batch, osgViewer::ViewerBase::SingleThreaded);
    batch->clear();
    const char owner = 0;
    kelVis::ScreenBatchGeometry::Shape& shape = batch->addFigure(&owner, point, std::nullopt);
    for (const osg::Vec2f& corner : corners)
      shape.vertices.push_back({corner, osg::Vec4ub(255, 255, 255, 255), osg::Vec2f()});
    shape.elements = {0, 1, 2, 0, 2, 3};
    batch->finish();
    viewer->frame();
    const osg::Camera& camera = *viewer->getMainView()->getCamera();
    const osg::Vec4d clip = osg::Vec4d(point * camera.getViewMatrix(), 1.0) * camera.getProjectionMatrix();
    const osg::Vec2d position((clip.x() / clip.w() + 1.0) / 2.0 * camera.getViewport()->width(),
      (clip.y() / clip.w() + 1.0) / 2.0 * camera.getViewport()->height());
    ASSERT_GT(std::abs(position.x() - std::round(position.x())), 0.2) << "the fixture's point lies between pixels";
    ASSERT_GT(std::abs(position.y() - std::round(position.y())), 0.2) << "the fixture's point lies between pixels";
    const osg::Vec2d centre = textured ? osg::Vec2d(std::round(position.x()), std::round(position.y())) : position;
    const std::vector<osg::Vec2d> drawn = windowPositions(*batch, camera);
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < drawn.size(); ++i)
    {
      const osg::Vec2f& corner = corners[i];
      EXPECT_NEAR(drawn[i].x(), centre.x() + corner.x(), 1e-3) << (textured ? "textured" : "untextured") << ", vertex " << i;
      EXPECT_NEAR(drawn[i].y(), centre.y() + corner.y(), 1e-3) << (textured ? "textured" : "untextured") << ", vertex " << i;
    }
  }
}
