// Picking the entity nearest the mouse on the screen within a range, without drawing.

#include <gtest/gtest.h>
#include <osgEarth/EarthManipulator>
#include "kelUtil/DynamicSelectionPicker.h"
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "platform/kelVis/test/StoreBuilder.h"

using kelUtil::DynamicSelectionPicker;

namespace
{

// Fixture with two platforms on the equator, 0.1 degrees of longitude apart. The camera looks
// straight down on the first, which therefore projects to the window's centre at (200, 150), and
// the second lies on the same row at besideX.
class DynamicSelectionPickerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    near = build.addPlatform("near");
    build.addPlatformUpdate(near, 0.0, 0.0, 0.0, 1000.0);
    beside = build.addPlatform("beside");
    build.addPlatformUpdate(beside, 0.0, 0.0, 0.1, 1000.0);
    scenario->bind(&store);
    store.update(1.0);
    scenario->update();

    // Straight down on the first platform from 1000 km, in a 400 x 300 window.
    view->getCamera()->setViewport(0, 0, 400, 300);
    view->lookAt(0.0, 0.0, 1000.0, 0.0, -90.0, 1.0e6);
    // The camera needs the manipulator's pose before the calculator below takes its matrices from
    // the view.
    view->getCamera()->setViewMatrix(view->getEarthManipulator()->getInverseMatrix());
    view->updateFrame();
    kelUtil::ScreenCoordinateCalculator calculator;
    calculator.updateMatrix(*view);
    besideX = calculator.calculate(*scenario->find(beside)).position().x();
  }
  void TearDown() override { scenario->unbind(&store); }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId near = 0, beside = 0;
  float besideX = 0.0f;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
};

}

TEST_F(DynamicSelectionPickerTest, PicksTheNearestEntityWithinTheRange)
{
  // Clicks below rely on a gap of over 5 pixels: one pixel left of "beside" is then more than 4
  // pixels from "near".
  ASSERT_GT(besideX, 205.0f);
  osg::ref_ptr<DynamicSelectionPicker> picker = new DynamicSelectionPicker(nullptr, scenario, 0xA21, 30.0);
  EXPECT_EQ(picker->pickMask(), 0xA21);
  EXPECT_EQ(picker->range(), 30.0);

  // "near" is 20 pixels away, while "beside" is over 5 across and 20 down, so at least 20.6.
  picker->pickAt(view, 200.0f, 170.0f);
  EXPECT_EQ(picker->pickedEntity(), scenario->find(near)) << "20 pixels above it";
  picker->pickAt(view, besideX - 1.0f, 150.0f);
  EXPECT_EQ(picker->pickedEntity(), scenario->find(beside)) << "nearer than the other";
  picker->pickAt(view, 200.0f, 150.0f + 31.0f);
  EXPECT_EQ(picker->pickedEntity(), nullptr) << "beyond the range";

  // The same click that just missed at 31 pixels now falls within the range, so a pick must use
  // the current range.
  picker->setRange(40.0);
  picker->pickAt(view, 200.0f, 150.0f + 31.0f);
  EXPECT_EQ(picker->pickedEntity(), scenario->find(near));
}

TEST_F(DynamicSelectionPickerTest, PicksOnlyShownEntitiesOfTheKindsAsked)
{
  osg::ref_ptr<DynamicSelectionPicker> gates = new DynamicSelectionPicker(nullptr, scenario, kelData::GATE, 30.0);
  // The click is exactly on a platform, so only the kind mask can keep the result empty.
  gates->pickAt(view, 200.0f, 150.0f);
  EXPECT_EQ(gates->pickedEntity(), nullptr);

  osg::ref_ptr<DynamicSelectionPicker> picker = new DynamicSelectionPicker(nullptr, scenario, kelData::PLATFORM, 30.0);
  build.setDraw(near, false);
  // The draw preference reaches the entity nodes through this update, so it must come before the
  // pick.
  scenario->update();
  picker->pickAt(view, 200.0f, 150.0f);
  EXPECT_EQ(picker->pickedEntity(), scenario->find(beside)) << "the hidden one is passed over";

  // Before the entities' first points nothing stands anywhere.
  store.update(-1.0);
  scenario->update();
  picker->pickAt(view, 200.0f, 150.0f);
  EXPECT_EQ(picker->pickedEntity(), nullptr);
}
