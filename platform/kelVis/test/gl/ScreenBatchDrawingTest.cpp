// Which arrays a screen batch's culls fill, in a window the viewer makes itself: drawn by the viewer's
// draw thread, which draws a frame while the next is culled, a filling never goes into the arrays
// the frame before drew from; drawn in the calling thread, every filling reuses the same arrays. The
// same filling seen the same way draws again from the arrays it was placed in.

#include <gtest/gtest.h>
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

/// Plays the steps in a viewer of the threading model; returns, for each, the vertex array drawn.
std::vector<const osg::Vec3Array*> drawnArrays(osgViewer::ViewerBase::ThreadingModel model)
{
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, 160, 120);
  viewer->realize();
  viewer->getViewer()->setThreadingModel(model);
  // Straight down on the points from 3000 km, the camera still from frame to frame.
  kelVis::View* view = viewer->getMainView();
  view->setCameraManipulator(nullptr);
  view->getCamera()->setViewMatrixAsLookAt(osg::Vec3d(osg::WGS_84_RADIUS_EQUATOR + 3.0e6, 0.0, 0.0),
    osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  osg::ref_ptr<kelVis::ScreenBatchGeometry> batch = new kelVis::ScreenBatchGeometry(GL_POINTS);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(batch);
  viewer->getSceneManager()->getOrCreateAttachPoint("Batch")->addChild(geode);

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
