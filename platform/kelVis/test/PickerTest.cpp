// Picking entities at window points of a view, without drawing, and what a pick holds.

#include <gtest/gtest.h>
#include "kelVis/IntersectPicker.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "StoreBuilder.h"

using kelVisTest::StoreBuilder;

namespace {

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
    beam = build.addBeam(platform, 5.0, 5.0, 0x00FF00FF);
    build.addBeamUpdate(beam, 0.0, 0.0, 0.0, 10000.0);
    scenario->bind(&store);
    store.update(1.0);

    // Straight down on the first platform from 1000 km, in a 400 x 300 window.
    view->getCamera()->setViewport(0, 0, 400, 300);
    view->lookAt(0.0, 0.0, 1000.0, 0.0, -90.0, 1.0e6);
    view->getCamera()->setViewMatrix(view->getEarthManipulator()->getInverseMatrix());
    view->updateFrame();
  }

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
  scenario->update();
  EXPECT_EQ(scenario->find(view, 200.0f, 150.0f, kelData::PLATFORM), nullptr) << "hidden entities are not found";
}

TEST_F(PickerTest, PickHoldsTheEntityUntilItGoes)
{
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
  EXPECT_EQ(recorder->picks, (std::vector<kelData::ObjectId>{platform, 0, platform}));
}
