// Picking entities at window points of a view, without drawing, and what a pick holds.

#include <gtest/gtest.h>
#include <osgGA/GUIEventAdapter>
#include <osgGA/GUIEventHandler>
#include "kelVis/IntersectPicker.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "test/StoreBuilder.h"

using kelVisTest::StoreBuilder;

namespace {

// Places two platforms and a beam in a store, shows them through a scenario and looks straight
// down on the first platform, then picks at window points. The scenario's find turns a point into
// an entity; the picker keeps that result, tells its callbacks when it changes and drops it when
// the entity leaves the store. No frame is drawn, so the camera is set by hand. The recorder notes
// each change as an id, with 0 for nothing picked.
class PickRecorder : public kelVis::Picker::Callback
{
public:
  void pickChanged(kelVis::EntityNode* picked) override { picks.push_back(picked ? picked->getId() : 0); }
  std::vector<kelData::ObjectId> picks;
};

class PickerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    platform = build.addPlatform("p");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 1000.0);
    other = build.addPlatform("q");
    build.addPlatformUpdate(other, 0.0, 1.0, 1.0, 1000.0);
    // Hangs from the first platform, yet a pick at the window's centre is expected to give the
    // platform and not the beam.
    beam = build.addBeam(platform, 5.0, 5.0, 0x00FF00FF);
    build.addBeamUpdate(beam, 0.0, 0.0, 0.0, 10000.0);
    scenario->bind(&store);
    store.update(1.0);

    lookDown(view);
  }

  /// Straight down on the first platform from 1000 km, in a 400 x 300 window.
  static void lookDown(kelVis::View* view)
  {
    view->getCamera()->setViewport(0, 0, 400, 300);
    view->lookAt(0.0, 0.0, 1000.0, 0.0, -90.0, 1.0e6);
    // No viewer frame runs to copy the manipulator's matrix to the camera, so it is done here;
    // otherwise the camera would not look where lookAt points.
    view->getCamera()->setViewMatrix(view->getEarthManipulator()->getInverseMatrix());
    view->updateFrame();
  }

  /// A mouse event of the kind at a window point (pixels from the lower left) of a 400 x 300 window.
  static osg::ref_ptr<osgGA::GUIEventAdapter> mouseEvent(osgGA::GUIEventAdapter::EventType type, float x, float y)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(type);
    event->setWindowRectangle(0, 0, 400, 300);
    // The range equals the window size, so x and y are plain pixels and (200, 150) is the centre.
    event->setInputRange(0.0f, 0.0f, 400.0f, 300.0f);
    event->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_UPWARDS);
    event->setX(x);
    event->setY(y);
    return event;
  }

  // Declared before the builder that refers to it. Members go in reverse order, so the view and
  // scenario references are released while the store still exists.
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId platform = 0, other = 0, beam = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
};

}

TEST_F(PickerTest, FindsTheEntityNearAWindowPointOfTheKindsAsked)
{
  EXPECT_EQ(scenario->find(view, 200.0f, 150.0f), scenario->find(platform));
  EXPECT_EQ(scenario->find(view, 205.0f, 153.0f), scenario->find(platform)) << "within a few pixels";
  EXPECT_EQ(scenario->find(view, 20.0f, 20.0f), nullptr);
  EXPECT_EQ(scenario->find(view, 200.0f, 150.0f, kelData::GATE), nullptr) << "not of the kinds asked";
  build.setDraw(platform, false);
  // Brings the changed draw flag to the scenario's entities before the next find.
  scenario->update();
  EXPECT_EQ(scenario->find(view, 200.0f, 150.0f, kelData::PLATFORM), nullptr) << "hidden entities are not found";
}

TEST_F(PickerTest, PickHoldsTheEntityUntilItGoes)
{
  // Without a viewer there are no mouse events to follow, and picks come from pickAt alone.
  osg::ref_ptr<kelVis::IntersectPicker> picker = new kelVis::IntersectPicker(nullptr, scenario);
  osg::ref_ptr<PickRecorder> recorder = new PickRecorder;
  picker->addCallback(recorder);
  picker->pickAt(view, 200.0f, 150.0f);
  EXPECT_EQ(picker->pickedEntity(), scenario->find(platform));
  EXPECT_EQ(picker->pickedPlatform(), scenario->find(platform));
  picker->pickAt(view, 201.0f, 150.0f);  // the same: not told again
  picker->pickAt(view, 10.0f, 10.0f);
  EXPECT_EQ(picker->pickedEntity(), nullptr);

  picker->pickAt(view, 200.0f, 150.0f);
  store.removeEntity(platform);
  EXPECT_EQ(picker->pickedEntity(), nullptr) << "the picked entity went away";
  EXPECT_EQ(picker->pickedPlatform(), nullptr);
  // Five picks give three entries: the platform, nothing for its repeat one pixel away, 0 for the
  // empty corner, and the platform again. Removing the entity clears the pick but adds no entry,
  // or a fourth would follow.
  EXPECT_EQ(recorder->picks, (std::vector<kelData::ObjectId>{platform, 0, platform}));
}

TEST_F(PickerTest, PicksAtTheMouseInTheViewersMainViewUntilItGoes)
{
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  kelVis::View* mainView = viewer->getMainView();
  lookDown(mainView);
  const std::size_t handlersBefore = mainView->getEventHandlers().size();
  osg::ref_ptr<kelVis::IntersectPicker> picker = new kelVis::IntersectPicker(viewer, scenario);
  ASSERT_EQ(mainView->getEventHandlers().size(), handlersBefore + 1);
  // Exactly one handler was added, at the end of the list, so the last one is the picker's.
  osgGA::GUIEventHandler* handler = dynamic_cast<osgGA::GUIEventHandler*>(mainView->getEventHandlers().back().get());
  ASSERT_NE(handler, nullptr);

  struct Case { osgGA::GUIEventAdapter::EventType type; float x, y; kelData::ObjectId picked; };
  // The cases run in order on one picker and depend on each other: the release over empty space
  // still expects the platform because the drag before it picked it.
  const Case cases[] = {
    {osgGA::GUIEventAdapter::MOVE, 200.0f, 150.0f, platform},
    {osgGA::GUIEventAdapter::MOVE, 20.0f, 20.0f, 0},
    {osgGA::GUIEventAdapter::DRAG, 200.0f, 150.0f, platform},
    {osgGA::GUIEventAdapter::RELEASE, 20.0f, 20.0f, platform},  // releases do not pick
    {osgGA::GUIEventAdapter::PUSH, 20.0f, 20.0f, 0},
  };
  for (const Case& c : cases)
  {
    EXPECT_FALSE(handler->handle(*mouseEvent(c.type, c.x, c.y), *mainView, nullptr, nullptr)) << "never consumed";
    EXPECT_EQ(picker->pickedEntity(), c.picked ? scenario->find(c.picked) : nullptr) << c.type << " at " << c.x;
  }

  // Drops the test's reference, which must be the last one. If the view's handler kept the picker
  // alive, the handler count would not go back.
  picker = nullptr;
  EXPECT_EQ(mainView->getEventHandlers().size(), handlersBefore) << "the picker leaves the view when it goes";
}
