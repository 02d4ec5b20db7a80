#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osgGA/GUIActionAdapter>
#include <osgGA/GUIEventAdapter>
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/RepositionMatrixPxCallback.h"

using kelUtil::HudPositionEditor;
using kelUtil::HudPositionManager;

namespace
{

class Recording : public HudPositionManager::RepositionCallback
{
public:
  void setPosition(const std::string& name, const osg::Vec2d& positionPx) override
  {
    log.push_back(name + " " + std::to_string(static_cast<int>(positionPx.x())) + "," +
                  std::to_string(static_cast<int>(positionPx.y())));
  }
  std::vector<std::string> log;
};

class NoActions : public osgGA::GUIActionAdapter
{
public:
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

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
  editor.bindAll(dispatcher, -100);
  frame(dispatcher, 200, 100);
  osg::ref_ptr<Recording> callback = new Recording;
  editor.addWindow("Scenario Generic Data", osg::Vec2d(0.01, 0.96), callback.get());
  EXPECT_EQ(callback->log, (std::vector<std::string>{"Scenario Generic Data 2,96"}));

  EXPECT_EQ(editor.setPosition("Scenario Generic Data", osg::Vec2d(0.5, 0.25)), 0);
  osg::Vec2d position;
  EXPECT_EQ(editor.hud()->getPosition("Scenario Generic Data", position), 0);
  EXPECT_EQ(position, osg::Vec2d(0.5, 0.25));
  frame(dispatcher, 400, 200);
  frame(dispatcher, 400, 200);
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
  EXPECT_EQ(editor.hud()->getAllWindows(names, true), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Plug-in", "Scenario Generic Data"}));
  editor.hud()->getAllWindows(names, false);
  EXPECT_EQ(names.size(), 4u);

  callback->log.clear();
  editor.setPosition("Scenario Generic Data", osg::Vec2d(0.1, 0.1));
  editor.resetAllPositions();
  EXPECT_EQ(callback->log, (std::vector<std::string>{"Scenario Generic Data 40,20", "Scenario Generic Data 4,192"}));

  EXPECT_EQ(editor.removeWindow("Plug-in"), 0);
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
  transform = nullptr;
  hud.setPosition("Scenario Generic Data", osg::Vec2d(0.5, 0.5));
}
