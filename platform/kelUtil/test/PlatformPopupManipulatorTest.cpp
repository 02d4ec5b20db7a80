// The hover balloon drawn over a view under a display: where it sits (next to the picked platform or
// in the corner), what it says, and when it hides.

#include <gtest/gtest.h>
#include <osgEarth/EarthManipulator>
#include <osgGA/GUIEventAdapter>
#include "kelUtil/PlatformPopupManipulator.h"
#include "kelVis/IntersectPicker.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/PopupHandler.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/Picture.h"
#include "platform/kelVis/test/StoreBuilder.h"

using kelUtil::PlatformPopupManipulator;

namespace
{

// The middle of this window, (200, 150), is where SetUp() puts the platform, so the picks in the
// tests depend on both sizes.
constexpr int kPopupWidth = 400;
constexpr int kPopupHeight = 300;

/// The label content: two lines when asked with the hover fields (speed on), one line otherwise.
class HoverContent : public kelVis::LabelContentCallback
{
public:
  // The text depends on which set of fields the caller passes, so the height of the balloon shows
  // which set was used.
  std::string createString(const kelData::PlatformPrefs&, const kelData::PlatformUpdate&,
    const kelData::DisplayFields& fields) override
  {
    return fields.speed() ? "speed\nhover" : "label";
  }
};

// Sets up one platform in a store, a scenario, a view and a picker, then the manipulator under
// test. The tests make a pick directly on the picker and then call frameAt(), because they look at
// the balloon only after a frame event has been handled.
class PlatformPopupManipulatorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    platform = build.addPlatform("Hawk");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 1000.0);
    {
      kelData::DataStore::Transaction txn;
      // Speed is switched on in the hover fields only, which is what lets HoverContent tell them
      // from the label's display fields.
      store.mutable_commonPrefs(platform, &txn)->mutable_labelprefs()->mutable_hoverdisplayfields()->set_speed(true);
      txn.commit();
    }
    // The platform is already in the store when the scenario is bound. Both updates run before its
    // node is looked up to take the content callback.
    scenario->bind(&store);
    store.update(1.0);
    scenario->update();
    scenario->find(platform)->setLabelContentCallback(new HoverContent);

    view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, kPopupWidth, kPopupHeight);
    view->getCamera()->setFinalDrawCallback(grabber);
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";
    // Straight down on the platform from 1000 km: it stands at the middle of the window.
    view->lookAt(0.0, 0.0, 1000.0, 0.0, -90.0, 1.0e6);
    // No frame has been drawn yet to carry the manipulator's matrix to the camera, so it is copied
    // by hand. Without this the first pick would work from the camera's earlier matrix.
    view->getCamera()->setViewMatrix(view->getEarthManipulator()->getInverseMatrix());
    view->updateFrame();
    popup = std::make_shared<PlatformPopupManipulator>(*picker, *view);
  }
  void TearDown() override
  {
    // The manipulator was made from references to the picker and the view, so it is dropped first,
    // while both still exist.
    popup.reset();
    scenario->unbind(&store);
  }

  /// One frame event at the time (seconds) through the manipulator, then the frame drawn.
  void frameAt(double time)
  {
    // The time is given by the caller and not taken from a clock, so a test can step over the
    // balloon's whole duration without waiting.
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(osgGA::GUIEventAdapter::FRAME);
    event->setTime(time);
    EXPECT_EQ(popup->frame(*event, *view), 0) << "never consumed";
    viewer->getViewer()->frame();
  }

  /// Whether the pixel is near the colour (0xRRGGBBAA).
  bool pixelIs(int x, int y, uint32_t rgba) const { return kelTest::pixelIsNear(*grabber->image, x, y, rgba, 40); }
  /// Whether the balloon's left border is drawn (default yellow) halfway up its left edge.
  bool leftBorderDrawn() const
  {
    // The position is the lower left corner of the balloon. At (210, 160) with a height of 60, the
    // pixel looked at would be (210, 190).
    const osg::Vec2f at = popup->popupHandler()->position();
    const osg::Vec2f size = popup->popupHandler()->size();
    return pixelIs(static_cast<int>(at.x()), static_cast<int>(at.y() + size.y() / 2), 0xFFFF00FF);
  }

  // The order of these members matters: the builder takes the store, and the picker takes the
  // scenario, so each must be declared after what it uses.
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, kPopupWidth, kPopupHeight);
  kelVis::View* view = nullptr;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<kelVis::IntersectPicker> picker = new kelVis::IntersectPicker(nullptr, scenario);
  std::shared_ptr<PlatformPopupManipulator> popup;
};

}

TEST_F(PlatformPopupManipulatorTest, StartsWithTheDefaultLook)
{
  const kelVis::PopupHandler* handler = popup->popupHandler();
  EXPECT_TRUE(popup->isEnabled());
  EXPECT_FALSE(handler->showInCorner());
  EXPECT_TRUE(handler->limitVisibility());
  EXPECT_EQ(handler->duration(), 5);
  EXPECT_EQ(handler->borderWidth(), 2);
  EXPECT_EQ(handler->borderColor(), osgEarth::Color(1.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(handler->backColor(), osgEarth::Color(0.0f, 0.0f, 0.0f, 128.0f / 255.0f));
  EXPECT_FALSE(handler->isShowing()) << "nothing picked yet";
}

TEST_F(PlatformPopupManipulatorTest, ShowsTheHoverTextNextToThePickedPlatformForTheDuration)
{
  frameAt(0.0);
  EXPECT_FALSE(popup->popupHandler()->isShowing());

  picker->pickAt(view, 200.0f, 150.0f);
  ASSERT_EQ(picker->pickedEntity(), scenario->find(platform));
  frameAt(10.0);
  kelVis::PopupHandler* handler = popup->popupHandler();
  ASSERT_TRUE(handler->isShowing());
  EXPECT_NEAR(handler->position().x(), 210.0f, 1.0f) << "10 pixels right of the platform";
  EXPECT_NEAR(handler->position().y(), 160.0f, 1.0f) << "10 pixels above it";
  // Title and content, each at least a line of its size, inside the padding.
  EXPECT_GT(handler->size().y(), 2 * 10 + 4 + 14.0f);
  EXPECT_TRUE(leftBorderDrawn());
  // With the balloon at (210, 160) this is pixel (207, 165), three pixels out and so beyond a
  // border of width 2.
  EXPECT_TRUE(
    pixelIs(static_cast<int>(handler->position().x()) - 3, static_cast<int>(handler->position().y()) + 5, 0x000000FF))
    << "nothing drawn left of the balloon";

  frameAt(14.9);
  EXPECT_TRUE(handler->isShowing());
  frameAt(15.0);
  EXPECT_FALSE(handler->isShowing()) << "5 seconds after it appeared";
  EXPECT_FALSE(leftBorderDrawn());

  // Picking an empty spot first makes the next pick of the platform a change, which is what brings
  // the balloon back after its time ran out.
  picker->pickAt(view, 10.0f, 10.0f);
  frameAt(16.0);
  picker->pickAt(view, 200.0f, 150.0f);
  frameAt(17.0);
  EXPECT_TRUE(handler->isShowing()) << "a new pick shows it again";
}

TEST_F(PlatformPopupManipulatorTest, ContentIsTheLabelContentOfTheHoverFields)
{
  // The content drawn is measured against a balloon holding only the title.
  picker->pickAt(view, 200.0f, 150.0f);
  frameAt(0.0);
  const float withContent = popup->popupHandler()->size().y();
  // Without the callback only the title is left. The pick is the same as before, so the smaller
  // size also shows that the text is refreshed while the balloon is up.
  scenario->find(platform)->setLabelContentCallback(nullptr);
  frameAt(0.1);
  const float titleOnly = popup->popupHandler()->size().y();
  EXPECT_GT(withContent, titleOnly + 2 * 14.0f) << "two content lines and the spacing";
  // A separate handler given the expected strings directly serves as the measure: equal heights
  // mean the same number of lines, without fixing any font size here.
  osg::ref_ptr<kelVis::PopupHandler> probe = new kelVis::PopupHandler(nullptr);
  probe->showPopup("Hawk", "speed\nhover", 0.0);
  EXPECT_FLOAT_EQ(probe->size().y(), withContent);
  probe->showPopup("Hawk", "label", 0.0);
  EXPECT_LT(probe->size().y(), withContent) << "not the label's display fields";
}

TEST_F(PlatformPopupManipulatorTest, CornerUnlimitedClearedAndDisabled)
{
  kelVis::PopupHandler* handler = popup->popupHandler();
  popup->setShowInCorner(true);
  handler->setLimitVisibility(false);
  picker->pickAt(view, 200.0f, 150.0f);
  frameAt(0.0);
  ASSERT_TRUE(handler->isShowing());
  // The right edge comes to 398 in a window 400 wide, which leaves the 2 pixels of the border
  // visible; the bottom edge at 2 does the same below.
  EXPECT_FLOAT_EQ(handler->position().x() + handler->size().x(), kPopupWidth - 2.0f) << "inside the border at the right";
  EXPECT_FLOAT_EQ(handler->position().y(), 2.0f);
  EXPECT_TRUE(leftBorderDrawn());
  frameAt(100.0);
  EXPECT_TRUE(handler->isShowing()) << "stays while hovering";

  // The balloon is already showing here, so this also checks that a changed border reaches the
  // next frame without a new pick.
  handler->setBorderWidth(0);
  frameAt(100.1);
  EXPECT_FALSE(leftBorderDrawn()) << "no border";

  popup->clear();
  frameAt(101.0);
  EXPECT_FALSE(handler->isShowing()) << "the same pick does not bring it back";

  popup->enable(false);
  // Moving off the platform and back would normally show the balloon again, so its absence at 102
  // is due to the disabling alone.
  picker->pickAt(view, 10.0f, 10.0f);
  picker->pickAt(view, 200.0f, 150.0f);
  frameAt(102.0);
  EXPECT_FALSE(handler->isShowing());
  popup->enable(true);
  // No pick is made after enabling: the platform picked while disabled is enough to show the
  // balloon.
  frameAt(103.0);
  EXPECT_TRUE(handler->isShowing());
}
