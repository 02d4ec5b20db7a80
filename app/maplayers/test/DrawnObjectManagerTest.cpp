/*
 * Drives DrawnObjectManager with a real scene manager and scenario, and reads the results back
 * from the children of the scenario group. Data time is moved through the scenario's data store,
 * which decides whether a line is shown. A new fixture is built for each test, so ids start at 1
 * and the tests name objects by plain numbers. Deleted nodes come back for later requests, which
 * is why many checks compare node pointers and not only ids.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osgEarth/LocalGeometryNode>
#include <osgEarth/MapNode>
#include "app/maplayers/DrawnObjectManager.h"
#include "core/time/Angle.h"
#include "kelData/DataStore.h"
#include "kelVis/AnimatedLineNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace
{

using namespace Orvane::Plugin;

// Read as red, green, blue, alpha from the high byte down: 0x00, 0xFF, 0x10, 0xFF, which is the
// (0, 1, 16/255, 1) that the circle test expects.
constexpr uint32_t GREEN = 0x00FF10FF;

class DrawnObjectManagerTest : public testing::Test
{
protected:
  // The members are built before this body runs, so the manager already exists when this map node
  // is set and has to find it at drawing time.
  DrawnObjectManagerTest() { scene->setMapNode(new osgEarth::MapNode); }

  int addLine(double beginTime, double endTime, bool disableDepth = false)
  {
    // The first stipple is wider than 16 bits on purpose: 0x1FF00 & 0xFFFF is 0xFF00, which the
    // time window test expects back.
    return manager->addLine(0.1, 0.2, 0.0, 0.3, 0.4, 1000.0, 0x1FF00, 0x00FF, 0xFF7300FF, 0x0047FFFF, 1.0, 0.0,
                            beginTime, endTime, disableDepth);
  }
  int addCircle(double radius, uint32_t color = GREEN, double beginTime = 0.0, bool disableDepth = false)
  {
    return manager->addCircle(0.5, 1.0, 10.0, radius, color, 2.0, beginTime, -1.0, disableDepth);
  }
  /// The child of the scenario group that was added last.
  osg::Node* lastChild() const
  {
    // A reused node is appended to the group again like a new one, so this finds objects taken
    // from the pool too.
    kelVis::ScenarioManager* root = scene->getScenarioManager();
    return root->getNumChildren() ? root->getChild(root->getNumChildren() - 1) : nullptr;
  }
  bool inScene(const osg::Node* node) const { return scene->getScenarioManager()->containsNode(node); }
  void setTime(double time) { scenario.dataStore()->update(time); }

  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  // Declared last so that it is destroyed first, while the scene, settings and scenario it was
  // given still exist.
  std::unique_ptr<DrawnObjectManager> manager =
    std::make_unique<DrawnObjectManager>(scene.get(), &scenario, nullptr);
};

TEST_F(DrawnObjectManagerTest, LinesAreShownInTheirTimeWindowAndGoWhenDeleted)
{
  setTime(5.0);
  ASSERT_EQ(1, addLine(10.0, 20.0));
  // Held by reference so that the node outlives its deletion and the pointer can still be compared
  // with the node of a later line.
  osg::ref_ptr<osg::Node> line = lastChild();
  auto* animated = dynamic_cast<kelVis::AnimatedLineNode*>(line.get());
  ASSERT_NE(nullptr, animated);
  EXPECT_EQ(0xFF00, animated->drawnStipple1()) << "only the low 16 bits";
  EXPECT_EQ(0x00FF, animated->drawnStipple2());
  EXPECT_EQ(0u, line->getNodeMask()) << "starts out hidden before its window";

  // Both ends of the window belong to it: 10.0 and 20.0 show the line, 20.5 hides it. NaN compares
  // false with everything and must leave the line hidden.
  for (const auto& [time, mask] : std::vector<std::pair<double, unsigned>>{
         {10.0, 0xFFFFFFFFu}, {20.0, 0xFFFFFFFFu}, {20.5, 0u}, {std::nan(""), 0u}})
  {
    setTime(time);
    EXPECT_EQ(mask, line->getNodeMask()) << time;
  }

  EXPECT_EQ(2, addLine(0.0, -1.0));
  setTime(1e300);
  EXPECT_EQ(0xFFFFFFFFu, lastChild()->getNodeMask()) << "a negative end time means no end";

  EXPECT_TRUE(manager->deleteObject(1));
  EXPECT_FALSE(inScene(line.get()));
  EXPECT_FALSE(manager->deleteObject(1));
  EXPECT_FALSE(manager->deleteObject(99));

  // A deleted line is used again for a line of the same depth setting, under a new id.
  EXPECT_EQ(3, addLine(0.0, -1.0, true));
  EXPECT_NE(line.get(), lastChild());
  EXPECT_EQ(4, addLine(0.0, -1.0));
  EXPECT_EQ(line.get(), lastChild());
  // The time is still 1e300, far past the node's first window of 10 to 20, so this also shows that
  // the reused line took over the new open-ended window.
  EXPECT_EQ(0xFFFFFFFFu, line->getNodeMask());
}

TEST_F(DrawnObjectManagerTest, CirclesLieOnTheGlobeInTheirLook)
{
  ASSERT_EQ(1, addCircle(500.0, GREEN, 0.0, true));
  auto* circle = dynamic_cast<osgEarth::LocalGeometryNode*>(lastChild());
  ASSERT_NE(nullptr, circle);
  EXPECT_EQ(0xFFFFFFFFu, circle->getNodeMask());
  EXPECT_EQ(scene->getMapNode(), circle->getMapNode());
  // addCircle takes latitude before longitude in radians, while the position has longitude as x
  // and latitude as y in degrees: 0.5 and 1.0 become y = 28.65 and x = 57.30, rounded.
  EXPECT_DOUBLE_EQ(1.0 * kelCore::RAD2DEG, circle->getPosition().x());
  EXPECT_DOUBLE_EQ(0.5 * kelCore::RAD2DEG, circle->getPosition().y());
  EXPECT_EQ(10.0, circle->getPosition().z());
  ASSERT_NE(nullptr, circle->getStyle().lineSymbol());
  EXPECT_EQ(osg::Vec4f(0.0f, 1.0f, 16 / 255.0f, 1.0f), circle->getStyle().lineSymbol()->strokeColor());
  EXPECT_EQ(2.0f, circle->getStyle().lineSymbol()->strokeWidth());
  EXPECT_TRUE(circle->getStyle().getClipToHorizon()) << "a circle on the far side hides behind the earth";
  // The points are relative to the circle's centre, so the length of any of them is the radius.
  const osg::Vec3d first = circle->getGeometry()->points().front();
  EXPECT_NEAR(500.0, first.length(), 1e-9);
  // The mode value can carry flags such as OVERRIDE or PROTECTED beside the on/off bit, so the
  // mask leaves just that bit to compare.
  EXPECT_EQ(osg::StateAttribute::OFF, circle->getStateSet()->getMode(GL_DEPTH_TEST) & osg::StateAttribute::ON);
  EXPECT_EQ(osg::StateAttribute::OFF, circle->getStateSet()->getMode(GL_LIGHTING) & osg::StateAttribute::ON);

  EXPECT_TRUE(manager->deleteObject(1));
  EXPECT_FALSE(inScene(circle));
  ASSERT_EQ(2, addCircle(800.0, 0xFF4020C0));
  EXPECT_EQ(circle, lastChild()) << "the one pooled circle is used whatever its settings";
  EXPECT_NEAR(800.0, circle->getGeometry()->points().front().length(), 1e-9);
  EXPECT_EQ(osg::Vec4f(1.0f, 0x40 / 255.0f, 0x20 / 255.0f, 0xC0 / 255.0f),
            circle->getStyle().lineSymbol()->strokeColor())
    << "the new colour, whose four bytes differ, in their order";
  EXPECT_TRUE(circle->getStyle().getClipToHorizon()) << "the new style still hides behind the earth";
  // The first circle turned depth testing off and this request leaves it on, so reuse must reset
  // the state and not only the geometry and style.
  EXPECT_EQ(osg::StateAttribute::ON, circle->getStateSet()->getMode(GL_DEPTH_TEST) & osg::StateAttribute::ON);
}

TEST_F(DrawnObjectManagerTest, ThePooledCircleMostLikeTheRequestIsUsed)
{
  std::vector<osg::ref_ptr<osg::Node>> nodes;
  for (const double radius : {100.0, 200.0, 300.0, 200.0})
  {
    addCircle(radius);
    nodes.push_back(lastChild());
  }
  // The circles enter the pool in id order, so the pool holds the radii 100, 200, 300, 200, oldest
  // first.
  for (int id = 1; id <= 4; ++id)
    manager->deleteObject(id);

  // The first of the best-scoring circles wins: radius 200 is matched by the second and the fourth.
  addCircle(200.0);
  EXPECT_EQ(nodes[1].get(), lastChild());
  // Same centre and look everywhere; nothing matches the radius, so the oldest is taken.
  addCircle(999.0);
  EXPECT_EQ(nodes[0].get(), lastChild());

  // A circle taken from the pool moves to the map node the scene has now.
  osg::ref_ptr<osgEarth::MapNode> next = new osgEarth::MapNode;
  scene->setMapNode(next.get());
  // The pool is down to the radii 300 and 200, nodes[2] and nodes[3], so the radius picks
  // nodes[2].
  addCircle(300.0);
  EXPECT_EQ(nodes[2].get(), lastChild());
  EXPECT_EQ(next.get(), static_cast<osgEarth::LocalGeometryNode*>(lastChild())->getMapNode());
}

TEST_F(DrawnObjectManagerTest, ObjectsGoWhenAScenarioStartsOrEndsAndWithTheManager)
{
  addLine(0.0, -1.0);
  addCircle(100.0);
  osg::ref_ptr<osg::Node> line = scene->getScenarioManager()->getChild(0);
  scenario.initScenario("a.asi", false, 4000, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  EXPECT_FALSE(inScene(line.get()));
  EXPECT_FALSE(manager->deleteObject(1));
  EXPECT_EQ(1, addCircle(100.0)) << "ids count from 1 again";

  addLine(0.0, -1.0);
  osg::ref_ptr<osg::Node> circle = scene->getScenarioManager()->getChild(0);
  manager.reset();
  EXPECT_FALSE(inScene(circle.get()));
  EXPECT_FALSE(inScene(line.get()));
  // The count also covers the line added after the restart, whose node was not kept above.
  EXPECT_EQ(0u, scene->getScenarioManager()->getNumChildren());
}

TEST_F(DrawnObjectManagerTest, NothingIsDrawnWithoutAScene)
{
  addLine(0.0, -1.0);
  osg::ref_ptr<osg::Node> line = lastChild();
  // Taken while the scene still exists: the group must outlive the scene manager for the last
  // check, and inScene() cannot be used once scene is null.
  osg::ref_ptr<kelVis::ScenarioManager> root = scene->getScenarioManager();
  // The failures below depend on the manager holding no reference that keeps the scene alive.
  scene = nullptr;
  EXPECT_EQ(DrawnObjectManager::FAILURE_ID, addLine(0.0, -1.0));
  EXPECT_EQ(DrawnObjectManager::FAILURE_ID, addCircle(100.0));
  EXPECT_TRUE(manager->deleteObject(1)) << "objects are still removed, only their nodes stay";
  EXPECT_TRUE(root->containsNode(line.get()));
}

}
