// The host signal relay over drawn frames: one frame event and one camera update per frame of
// the main view.

#include <gtest/gtest.h>
#include <QWidget>
#include "app/mainwindow/OrvaneSignals.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

TEST(OrvaneSignalsFrameTest, EachFrameOfTheMainViewIsRelayedOnce)
{
  QWidget window;
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario(settings);
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  viewer->getMainView()->setUpViewInWindow(0, 0, 160, 120);
  viewer->realize();
  // Asserted rather than expected, so the test ends here without a realized window: the counts
  // below are of frames that viewer->frame() draws.
  ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";
  Orvane::Gui::OrvaneSignals relay(window, scenario, *viewer);
  int frames = 0, cameraUpdates = 0;
  QObject::connect(&relay, &Orvane::Gui::OrvaneSignals::frameEvent, [&frames] { ++frames; });
  QObject::connect(&relay, &Orvane::Gui::OrvaneSignals::postCameraFrameEvent, [&cameraUpdates] { ++cameraUpdates; });

  // The window has not been shown yet, so this frame adds a camera update but no frame event: 0
  // and 1.
  viewer->frame();
  EXPECT_EQ(frames, 0) << "the main window is hidden";
  EXPECT_EQ(cameraUpdates, 1);
  window.show();
  viewer->frame();
  // Two more frames with the window shown take the frame events from 0 to 2 and the camera updates
  // from 1 to 3.
  viewer->frame();
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(cameraUpdates, 3);
}
