// Fence selection over a real memory store, scene and view with a camera:
// the platforms seen inside a dragged box, in either direction and with the
// edges included, and the ones that never count; enabling and disabling.

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <osg/Viewport>
#include "kelData/MemoryDataStore.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorExclusiveAdapter.h"
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "plugins/common/fenceselect/FenceSelectEventHandler.h"
#include "plugins/common/fenceselect/test/FenceSelectFixture.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::PrefsTool::FenceSelectEventHandler;

// The spies read the signal's id lists.
[[maybe_unused]] const int idListType = qRegisterMetaType<QList<uint64_t>>("QList<uint64_t>");

// Serves the handler a real store and viewer in place of an application window. The store is
// mutable because dataStore() is const yet hands out a pointer through which the tests change it.
class SceneHostWindow : public extensionTest::HostWindow
{
public:
  kelData::DataStore* dataStore() const override { return &store_; }
  kelVis::Viewer* viewer() const override { return viewer_.get(); }
  mutable kelData::MemoryDataStore store_;
  osg::ref_ptr<kelVis::Viewer> viewer_ = new kelVis::Viewer;
};

// Sets up five platforms and a beam of which two platforms, centre and north, can be selected. The
// rest each fail a different condition of the handler, so a box over the whole view checks the
// conditions together.
class FenceSelectEventHandlerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    osg::Camera* camera = view()->getCamera();
    // The 200 by 100 viewport must match the size that send and drag give their events, or event
    // pixels and projected positions would not share one scale.
    camera->setViewport(new osg::Viewport(0.0, 0.0, 200.0, 100.0));
    // The aspect ratio 2.0 is 200 / 100. The eye stands 2.0e7 from the origin on the x axis,
    // within the near and far planes at 1.0e5 and 1.0e8.
    camera->setProjectionMatrixAsPerspective(20.0, 2.0, 1.0e5, 1.0e8);
    camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
    host_.viewer_->getSceneManager()->getScenario()->bind(&host_.store_);

    kelVisTest::StoreBuilder build(host_.store_);
    centre = build.addPlatform("centre");
    build.addPlatformUpdate(centre, 0.0, 0.0, 0.0, 0.0);
    north = build.addPlatform("north");
    build.addPlatformUpdate(north, 0.0, 15.0, 0.0, 0.0);
    const kelData::ObjectId farSide = build.addPlatform("far side");
    build.addPlatformUpdate(farSide, 0.0, 0.0, 180.0, 0.0);
    const kelData::ObjectId later = build.addPlatform("not yet there");
    // Its first point is at time 50 and the store is updated to time 10, so this platform has no
    // position yet.
    build.addPlatformUpdate(later, 50.0, 0.0, 1.0, 0.0);
    const kelData::ObjectId hidden = build.addPlatform("hidden");
    build.addPlatformUpdate(hidden, 0.0, 1.0, 1.0, 0.0);
    {
      kelData::DataStore::Transaction txn;
      host_.store_.mutable_commonPrefs(hidden, &txn)->set_draw(false);
      // A beam on the centre platform adds an entity of another type. The handler asks the store
      // for PLATFORM ids, so the beam's id must not turn up in a selection.
      kelData::BeamProperties* beam = host_.store_.addBeam(&txn);
      beam->set_hostid(centre);
      txn.commit();
    }
    // The store moves to time 10 first and the scenario then takes over the new state; the
    // projection below needs nodes that are already placed.
    host_.store_.update(10.0);
    host_.viewer_->getSceneManager()->getScenario()->update();

    kelUtil::ScreenCoordinateCalculator calculator;
    calculator.updateMatrix(*view());
    const kelVis::EntityNode* node = host_.viewer_->getSceneManager()->getScenario()->find(centre);
    // A fatal assertion, because the next line dereferences the node.
    ASSERT_NE(nullptr, node);
    // Measured with the same calculator the handler uses, so the test boxes are placed relative to
    // the real pixel and need no fixed coordinates.
    centrePixel = calculator.calculate(*node).position();
  }

  kelVis::View* view() const { return host_.viewer_->getMainView(); }

  bool send(osgGA::GUIEventAdapter::EventType type, double x, double y)
  {
    return fenceSelectTest::sendMouse(*handler, *view(), type, x, y, 200.0f, 100.0f);
  }

  void drag(double x, double y, double width, double height)
  {
    fenceSelectTest::dragBox(*handler, *view(), x, y, width, height, 200.0f, 100.0f);
  }

  SceneHostWindow host_;
  // Declaration order matters: the services point at host_ and the handler keeps a reference to
  // the services, so destruction in reverse order releases the fixture's handler reference first.
  Orvane::Gui::ExtensionServices services_{&host_, false};
  // Held by reference count, since the handler's destructor is protected and it cannot be a plain
  // member.
  osg::ref_ptr<FenceSelectEventHandler> handler = new FenceSelectEventHandler(services_);
  kelData::ObjectId centre = 0;
  kelData::ObjectId north = 0;
  osg::Vec2f centrePixel;
};

}

TEST_F(FenceSelectEventHandlerTest, ABoxSelectsThePlatformsSeenInsideIt)
{
  EXPECT_STREQ("PrefsTool", handler->libraryName());
  EXPECT_STREQ("FenceSelectEventHandler", handler->className());
  handler->setEnabled(true);
  const double cx = centrePixel.x();
  const double cy = centrePixel.y();
  struct Case
  {
    const char* what;
    double x, y, width, height;
    QList<uint64_t> expected;
  };
  // The first two rows describe one box from opposite corners: starting at cx + 10 with width -20
  // ends at cx - 10. The third ends exactly on the centre pixel, which counts because the edges
  // are inclusive.
  const Case cases[] = {
    { "around the centre", cx - 10.0, cy - 10.0, 20.0, 20.0, { centre } },
    { "the same box dragged from its top right", cx + 10.0, cy + 10.0, -20.0, -20.0, { centre } },
    { "the centre on the box's corner", cx - 10.0, cy - 10.0, 10.0, 10.0, { centre } },
    // Not the far side (over the horizon), the platform without a position yet, the hidden one or the beam.
    { "the whole view", 0.0, 0.0, 200.0, 100.0, { centre, north } },
    { "nothing inside", 1.0, 1.0, 10.0, 10.0, {} },
  };
  for (const Case& c : cases)
  {
    // A new spy for each case keeps the counts from adding up across cases.
    QSignalSpy selected(handler.get(), &FenceSelectEventHandler::selectedIds);
    drag(c.x, c.y, c.width, c.height);
    // An empty expectation means no signal at all, not a signal with an empty list.
    if (c.expected.isEmpty())
      EXPECT_EQ(0, selected.count()) << c.what;
    else
    {
      ASSERT_EQ(1, selected.count()) << c.what;
      // The comparison includes the order: centre was added to the store before north.
      EXPECT_EQ(c.expected, selected.front().front().value<QList<uint64_t>>()) << c.what;
    }
  }
}

// Follows the handler from its initial disabled state through one exclusive activation and back,
// counting signals on the way.
TEST_F(FenceSelectEventHandlerTest, WhileDisabledEventsPassAndDisablingEndsADrag)
{
  QSignalSpy disabled(handler.get(), &FenceSelectEventHandler::disabled);
  QSignalSpy selected(handler.get(), &FenceSelectEventHandler::selectedIds);
  // A push and release across the whole view would select two platforms if the handler were
  // enabled; here both events are left to others.
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::PUSH, 0.0, 0.0));
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::RELEASE, 200.0, 100.0));
  handler->setEnabled(false);
  EXPECT_EQ(0, disabled.count()) << "already disabled";

  // The mouse dispatcher's exclusive mode switches the handler, and a new mode takes over.
  kelUtil::MouseDispatcher dispatcher;
  // The adapter gets a raw pointer, while the fixture's ref_ptr keeps the handler alive.
  auto fence = std::make_shared<kelUtil::MouseManipulatorExclusiveAdapter<FenceSelectEventHandler>>(handler.get());
  dispatcher.addExclusiveManipulator(fence);
  dispatcher.activateExclusive(fence);
  EXPECT_TRUE(handler->isEnabled());
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::PUSH, 0.0, 0.0));
  EXPECT_TRUE(handler->isDragging());
  // Activating another manipulator pushes the fence out, which reaches setEnabled(false) in the
  // middle of the drag begun above.
  dispatcher.activateExclusive(std::make_shared<kelUtil::MouseManipulatorAdapter>());
  EXPECT_FALSE(handler->isEnabled());
  EXPECT_FALSE(handler->isDragging());
  EXPECT_EQ(1, disabled.count());
  // The release that would have finished the box now finds no drag, so it is not consumed and
  // nothing is selected.
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::RELEASE, 200.0, 100.0));
  EXPECT_EQ(0, selected.count());
}
