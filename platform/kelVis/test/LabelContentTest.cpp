// Label content: the manager's callbacks reach the entity nodes and their text reaches the labels.

#include <gtest/gtest.h>
#include "kelVis/LabelContentManager.h"
#include "kelVis/NullEntityCallback.h"
#include "kelVis/NullLabelContentManager.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "test/StoreBuilder.h"

namespace {

class TimeContent : public kelVis::LabelContentCallback
{
public:
  std::string createString(const kelData::PlatformPrefs&, const kelData::PlatformUpdate& update,
    const kelData::DisplayFields&) override
  {
    return "t=" + std::to_string(static_cast<int>(update.time()));
  }
};

class TimeContentManager : public kelVis::LabelContentManager
{
public:
  osg::ref_ptr<kelVis::LabelContentCallback> createLabelContentCallback(kelData::ObjectId) override
  {
    return new TimeContent;
  }
};

}

TEST(LabelContentTest, LabelsShowTheNameAndTheContentOfTheManager)
{
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId id = build.addPlatform("Alpha");
  build.addPlatformUpdate(id, 3.0, 0.0, 0.0, 0.0);
  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->mutable_labelprefs()->set_draw(true);
    txn.commit();
  }
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  store.update(4.0);
  kelVis::EntityLabelNode* label = scenario->find<kelVis::PlatformNode>(id)->getLabel();
  EXPECT_EQ(label->text(), "Alpha");
  EXPECT_TRUE(label->isShown());

  scenario->setLabelContentManager(new TimeContentManager);
  store.update(4.0);
  EXPECT_EQ(label->text(), "Alpha\nt=3");

  scenario->setLabelContentManager(new kelVis::NullLabelContentManager);
  store.update(4.0);
  EXPECT_EQ(scenario->find(id)->labelContentCallback(), nullptr);
  EXPECT_EQ(label->text(), "Alpha");

  // The null entity callback adds nothing.
  scenario->find(id)->setLabelContentCallback(new kelVis::NullEntityCallback);
  scenario->find<kelVis::PlatformNode>(id)->labelUpdate();
  EXPECT_EQ(label->text(), "Alpha");

  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->mutable_labelprefs()->set_draw(false);
    txn.commit();
  }
  store.update(4.0);
  EXPECT_FALSE(label->isShown());
}
