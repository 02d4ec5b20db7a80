/*
 * Drives HudPositionEditor without a window, by sending made-up frame and mouse events through a
 * MouseDispatcher. Window positions are kept as fractions of the display measured from the lower
 * left, while sizes and the positions handed to callbacks are in pixels. The editor learns the
 * display's size from frame events, so each test that binds one dispatches a frame before adding
 * windows. A recording callback logs the pixel positions, which lets the tests check both the
 * values and how often a window is moved.
 */
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Group>
#include <osgGA/GUIEventAdapter>
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/RepositionMatrixPxCallback.h"
#include "test/unit/NoActions.h"

using kelUtil::HudPositionEditor;
using kelUtil::HudPositionManager;

namespace
{

// Logs each call as "name x,y", rounded to whole pixels so that floating-point noise in products
// such as 0.96 * 200 does not reach the comparisons.
class Recording : public HudPositionManager::RepositionCallback
{
public:
  void setPosition(const std::string& name, const osg::Vec2d& positionPx) override
  {
    log.push_back(name + " " + std::to_string(std::lround(positionPx.x())) + "," +
                  std::to_string(std::lround(positionPx.y())));
  }
  std::vector<std::string> log;
};

using kelUtilTest::NoActions;

/// A mouse event of a 400 x 200 window at a pixel from the lower left.
osg::ref_ptr<osgGA::GUIEventAdapter> mouse(osgGA::GUIEventAdapter::EventType type, double x, double y,
  int button = osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON)
{
  osg::ref_ptr<osgGA::GUIEventAdapter> ea = new osgGA::GUIEventAdapter;
  ea->setEventType(type);
  ea->setWindowRectangle(0, 0, 400, 200);
  // The input range equals the window's size and y points upwards, so the coordinates set below
  // are pixels as they stand, with no scaling or flipping.
  ea->setInputRange(0.0f, 0.0f, 400.0f, 200.0f);
  ea->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_UPWARDS);
  ea->setX(static_cast<float>(x));
  ea->setY(static_cast<float>(y));
  ea->setButton(button);
  return ea;
}

/// A frame of a window of that size.
void frame(kelUtil::MouseDispatcher& dispatcher, int width, int height)
{
  osg::ref_ptr<osgGA::GUIEventAdapter> ea = new osgGA::GUIEventAdapter;
  ea->setEventType(osgGA::GUIEventAdapter::FRAME);
  ea->setWindowRectangle(0, 0, width, height);
  NoActions aa;
  dispatcher.dispatch(*ea, aa);
}

}

TEST(HudPositionEditor, KeepsNamedWindowsAtTheirPositionsAsTheDisplayChanges)
{
  kelUtil::MouseDispatcher dispatcher;
  HudPositionEditor editor;
  osg::ref_ptr<osg::Group> hudGroup = new osg::Group;
  editor.bindAll(*hudGroup, dispatcher, -100);
  frame(dispatcher, 200, 100);
  osg::ref_ptr<Recording> callback = new Recording;
  editor.addWindow("Scenario Generic Data", osg::Vec2d(0.01, 0.96), callback.get());
  // Adding a window reports its position at once: 0.01 of 200 is 2 and 0.96 of 100 is 96.
  EXPECT_EQ(callback->log, (std::vector<std::string>{"Scenario Generic Data 2,96"}));

  EXPECT_EQ(editor.setPosition("Scenario Generic Data", osg::Vec2d(0.5, 0.25)), 0);
  osg::Vec2d position;
  EXPECT_EQ(editor.hud()->getPosition("Scenario Generic Data", position), 0);
  EXPECT_EQ(position, osg::Vec2d(0.5, 0.25));
  frame(dispatcher, 400, 200);
  // A second frame of the same size must not call the callback again, so the log has a single
  // "200,50" entry.
  frame(dispatcher, 400, 200);
  // Reset goes back to the fractions given to addWindow, worked out for the current display: 0.01
  // of 400 is 4 and 0.96 of 200 is 192.
  EXPECT_EQ(editor.resetPosition("Scenario Generic Data"), 0);
  EXPECT_EQ(callback->log, (std::vector<std::string>{"Scenario Generic Data 2,96", "Scenario Generic Data 100,25",
                                                     "Scenario Generic Data 200,50", "Scenario Generic Data 4,192"}));

  EXPECT_EQ(editor.setSize("Scenario Generic Data", osg::Vec2d(0, -42), osg::Vec2d(230, 0)), 0);
  osg::Vec2d minXy;
  osg::Vec2d maxXy;
  EXPECT_EQ(editor.hud()->getSize("Scenario Generic Data", minXy, maxXy), 0);
  EXPECT_EQ(minXy, osg::Vec2d(0, -42));
  EXPECT_EQ(maxXy, osg::Vec2d(230, 0));

  editor.addWindow("Plug-in", osg::Vec2d(0.5, 0.5), nullptr);
  std::vector<std::string> names{"old"};
  // With true the vector is emptied first, so "old" disappears. The names come back sorted, not in
  // the order they were added.
  EXPECT_EQ(editor.hud()->getAllWindows(names, true), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Plug-in", "Scenario Generic Data"}));
  // With false the two names are appended to the two already there.
  editor.hud()->getAllWindows(names, false);
  EXPECT_EQ(names.size(), 4u);

  callback->log.clear();
  editor.setPosition("Scenario Generic Data", osg::Vec2d(0.1, 0.1));
  editor.resetAllPositions();
  EXPECT_EQ(callback->log, (std::vector<std::string>{"Scenario Generic Data 40,20", "Scenario Generic Data 4,192"}));

  EXPECT_EQ(editor.removeWindow("Plug-in"), 0);
  // From here on the name is unknown, and each call reports that with 1 where success is 0.
  EXPECT_EQ(editor.removeWindow("Plug-in"), 1);
  EXPECT_EQ(editor.setPosition("Plug-in", osg::Vec2d()), 1);
  EXPECT_EQ(editor.resetPosition("Plug-in"), 1);
  EXPECT_EQ(editor.setSize("Plug-in", osg::Vec2d(), osg::Vec2d()), 1);
  EXPECT_EQ(editor.hud()->getPosition("Plug-in", position), 1);
  EXPECT_EQ(editor.hud()->getSize("Plug-in", minXy, maxXy), 1);

  // Unbound, the editor no longer follows the display.
  callback->log.clear();
  editor.unbind();
  frame(dispatcher, 100, 100);
  EXPECT_TRUE(callback->log.empty());
}

TEST(HudPositionEditor, MatrixCallbackMovesItsTransformInPixels)
{
  osg::ref_ptr<osg::MatrixTransform> transform = new osg::MatrixTransform;
  osg::ref_ptr<kelUtil::RepositionMatrixPxCallback> callback = new kelUtil::RepositionMatrixPxCallback(transform.get());
  HudPositionManager hud;
  hud.setWindowSize(1000, 500);
  hud.addWindow("Scenario Generic Data", osg::Vec2d(0.01, 0.96), callback.get());
  EXPECT_EQ(transform->getMatrix().getTrans(), osg::Vec3d(10.0, 480.0, 0.0));
  // Drops the test's reference to the transform. The move that follows must cope with a callback
  // whose transform may be gone, and getting through it without a crash is the check.
  transform = nullptr;
  hud.setPosition("Scenario Generic Data", osg::Vec2d(0.5, 0.5));
}

TEST(HudPositionEditor, EditModeDragsWindowsByTheirBoxes)
{
  kelUtil::MouseDispatcher dispatcher;
  HudPositionEditor editor;
  osg::ref_ptr<osg::Group> hudGroup = new osg::Group;
  editor.bindAll(*hudGroup, dispatcher, -100);
  ASSERT_EQ(hudGroup->getNumChildren(), 1u);
  EXPECT_EQ(hudGroup->getChild(0), editor.outlines());
  // Matches the 400 x 200 window of the mouse events, so that boxes and mouse points share the
  // same pixels.
  frame(dispatcher, 400, 200);
  osg::ref_ptr<Recording> callback = new Recording;
  // At (40, 100) px with its box from (0, -42) to (230, 0): x 40 to 270, y 58 to 100.
  editor.addWindow("Scenario Generic Data", osg::Vec2d(0.1, 0.5), callback.get());
  editor.setSize("Scenario Generic Data", osg::Vec2d(0, -42), osg::Vec2d(230, 0));
  // A window without a size has no box to grab and adds no outline, which the primitive set count
  // below relies on.
  editor.addWindow("No Size", osg::Vec2d(0.0, 0.0), nullptr);
  NoActions aa;

  EXPECT_FALSE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::PUSH, 50, 80), aa)) << "not in edit mode";
  EXPECT_EQ(editor.outlines()->getNodeMask(), 0u);

  editor.setEditMode(true);
  EXPECT_TRUE(editor.isEditMode());
  EXPECT_NE(editor.outlines()->getNodeMask(), 0u);
  EXPECT_FALSE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::PUSH, 300, 80), aa)) << "outside every box";
  // This point is inside the box, so only the button keeps the drag from starting; the next line
  // confirms that none did.
  EXPECT_FALSE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::PUSH, 50, 80, osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON), aa));
  EXPECT_FALSE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::DRAG, 60, 80), aa)) << "no drag begun";

  callback->log.clear();
  // The push is 10 pixels right of and 20 below the window's position, and the drag keeps that
  // offset. A mouse at (90, 60) therefore puts the window at (80, 80), and one at (150, 40) puts
  // it at (140, 60). Neither the push nor the release moves it, so the log has two entries.
  EXPECT_TRUE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::PUSH, 50, 80), aa));
  EXPECT_TRUE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::DRAG, 90, 60), aa));
  EXPECT_TRUE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::DRAG, 150, 40), aa));
  EXPECT_TRUE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::RELEASE, 150, 40), aa));
  EXPECT_EQ(callback->log, (std::vector<std::string>{"Scenario Generic Data 80,80", "Scenario Generic Data 140,60"}));
  osg::Vec2d position;
  editor.hud()->getPosition("Scenario Generic Data", position);
  // The mouse point passes through the event's single-precision coordinates.
  EXPECT_NEAR(position.x(), 0.35, 1e-6);
  EXPECT_NEAR(position.y(), 0.3, 1e-6);
  EXPECT_FALSE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::DRAG, 200, 40), aa)) << "the drag ended";

  // The outline follows: one loop, for the window with a size, at its new box.
  const osg::Geode* geode = editor.outlines()->asGroup()->getChild(0)->asGeode();
  ASSERT_NE(geode, nullptr);
  const osg::BoundingBox box = geode->getDrawable(0)->asGeometry()->computeBoundingBox();
  EXPECT_EQ(geode->getDrawable(0)->asGeometry()->getNumPrimitiveSets(), 1u);
  // The box is the position (140, 60) plus the size corners: x runs from 140 to 140 + 230 = 370,
  // and y from 60 - 42 = 18 to 60.
  EXPECT_NEAR(box.xMin(), 140.0f, 1e-3f);
  EXPECT_NEAR(box.xMax(), 370.0f, 1e-3f);
  EXPECT_NEAR(box.yMin(), 18.0f, 1e-3f);
  EXPECT_NEAR(box.yMax(), 60.0f, 1e-3f);

  // Leaving edit mode mid-drag ends the drag and hides the outlines.
  EXPECT_TRUE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::PUSH, 150, 40), aa));
  editor.setEditMode(false);
  // Refused although the button was never released, so the drag state must be cleared when edit
  // mode is switched off.
  EXPECT_FALSE(dispatcher.dispatch(*mouse(osgGA::GUIEventAdapter::DRAG, 200, 40), aa));
  EXPECT_EQ(editor.outlines()->getNodeMask(), 0u);

  editor.unbind();
  // Unbinding must also take the outlines back out of the group that bindAll put them in.
  EXPECT_EQ(hudGroup->getNumChildren(), 0u);
}
