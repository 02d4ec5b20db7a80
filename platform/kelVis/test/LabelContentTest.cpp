// Label content: the manager's callbacks reach the entity nodes of every kind and their text reaches
// the labels and the hover text.

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <osg/Math>
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/LabelContentManager.h"
#include "kelVis/NullEntityCallback.h"
#include "kelVis/NullLabelContentManager.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "test/StoreBuilder.h"

namespace {

// Overrides the platform overload alone, which is enough for a store that holds nothing but a
// platform.
class TimeContent : public kelVis::LabelContentCallback
{
public:
  std::string createString(const kelData::PlatformPrefs&, const kelData::PlatformUpdate& update,
    const kelData::DisplayFields&) override
  {
    // This is the time of the update in force, not of the store: with the update of 3 s and the
    // store at 4 s the text is "t=3".
    return "t=" + std::to_string(static_cast<int>(update.time()));
  }
};

/// A manager that gives every entity a callback of the one kind.
template <class Content>
class ContentManagerOf : public kelVis::LabelContentManager
{
public:
  // The id is ignored, and each call makes a new callback, so entities do not share one.
  osg::ref_ptr<kelVis::LabelContentCallback> createLabelContentCallback(kelData::ObjectId) override
  {
    return new Content;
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
  // No manager has been set yet, so the label is the name alone, without a line break after it.
  EXPECT_EQ(label->text(), "Alpha");
  EXPECT_TRUE(label->isShown());

  // The nodes exist already at this point, so setting a manager has to reach them too, not just
  // entities added later.
  scenario->setLabelContentManager(new ContentManagerOf<TimeContent>);
  store.update(4.0);
  EXPECT_EQ(label->text(), "Alpha\nt=3");

  scenario->setLabelContentManager(new kelVis::NullLabelContentManager);
  store.update(4.0);
  // After the null manager the node holds no callback at all, unlike below, where it holds one
  // that yields no text.
  EXPECT_EQ(scenario->find(id)->labelContentCallback(), nullptr);
  EXPECT_EQ(label->text(), "Alpha");

  // The null entity callback adds nothing.
  scenario->find(id)->setLabelContentCallback(new kelVis::NullEntityCallback);
  // The callback was set on the node itself, so its label is refreshed directly, without going
  // through the store.
  scenario->find<kelVis::PlatformNode>(id)->labelUpdate();
  EXPECT_EQ(label->text(), "Alpha");

  {
    kelData::DataStore::Transaction txn;
    // Switching draw off hides the label; the entity itself remains.
    store.mutable_commonPrefs(id, &txn)->mutable_labelprefs()->set_draw(false);
    txn.commit();
  }
  store.update(4.0);
  EXPECT_FALSE(label->isShown());
}

namespace {

/// Tells each kind's label from its update in force and says which display fields it was given: the
/// label's (position shown) or the hover text's.
class KindContent : public kelVis::LabelContentCallback
{
public:
  std::string createString(const kelData::BeamPrefs&, const kelData::BeamUpdate& update,
    const kelData::DisplayFields& fields) override
  {
    return "range " + std::to_string(int(update.range())) + use(fields);
  }
  std::string createString(const kelData::GatePrefs&, const kelData::GateUpdate& update,
    const kelData::DisplayFields& fields) override
  {
    return "centroid " + std::to_string(int(update.centroid())) + use(fields);
  }
  // The range is taken from the preferences, where the laser has it; its update supplies only the
  // orientation in this test.
  std::string createString(const kelData::LaserPrefs& prefs, const kelData::LaserUpdate&,
    const kelData::DisplayFields& fields) override
  {
    return "reach " + std::to_string(int(prefs.maxrange())) + use(fields);
  }
  std::string createString(const kelData::LobGroupPrefs&, const kelData::LobGroupUpdate& update,
    const kelData::DisplayFields& fields) override
  {
    return "bearings at " + std::to_string(int(update.time())) + use(fields);
  }
  std::string createString(const kelData::ProjectorPrefs&, const kelData::ProjectorUpdate& update,
    const kelData::DisplayFields& fields) override
  {
    // Rounded, not cut off: 30 degrees turned into radians and back may come out a little under
    // 30, and a plain cast would then print 29.
    return "fov " + std::to_string(int(std::lround(osg::RadiansToDegrees(update.fov())))) + use(fields);
  }
  // A custom rendering has no updates, so this overload gets its preferences and the display
  // fields alone.
  std::string createString(const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields) override
  {
    return "colour " + std::to_string(prefs.commonprefs().color()) + use(fields);
  }

private:
  // The position field serves as a marker. The test turns it on in the label's display fields and
  // leaves the hover text's alone, so the suffix tells which set was passed.
  static std::string use(const kelData::DisplayFields& fields) { return fields.xlat() ? " (label)" : " (hover)"; }
};

}

TEST(LabelContentTest, EveryKindLabelsItsNameAndContentWhereItStands)
{
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId host = build.addPlatform("host");
  build.addPlatformUpdate(host, 0.0, 0.0, 0.0, 0.0, 90.0);

  // Each kind points east of the host (at latitude 0, longitude 0 east is ECEF +y); the label stands
  // that far east.
  struct Case
  {
    const char* name;
    kelData::ObjectId id;
    const char* content;
    double east;
  };
  const kelData::ObjectId beam = build.addBeam(host, 3.0, 3.0, 0xFFFFFFFF);
  build.addBeamUpdate(beam, 0.0, 90.0, 0.0, 4000.0);
  const kelData::ObjectId gate = build.addGate(host, 0xFFFFFFFF);
  // The gate reaches from 1000 to 3000 m, so its centroid is (1000 + 3000) / 2 = 2000 m, which is
  // where the label stands.
  build.addGateUpdate(gate, 0.0, 90.0, 0.0, 5.0, 5.0, 1000.0, 3000.0);
  const kelData::ObjectId laser = build.addLaser(host, 0xFFFFFFFF, 1, 6000.0);
  build.addLaserUpdate(laser, 0.0, 90.0);
  const kelData::ObjectId lob = build.addLobGroup(host, 0xFFFFFFFF, 1);
  // Three bearings are in force at 3 s. The middle one points north and the ranges all differ, so
  // a label placed by an older update would miss its expected position.
  build.addLobGroupUpdate(lob, 1.0, 90.0, 0.0, 7000.0);
  build.addLobGroupUpdate(lob, 2.0, 0.0, 0.0, 8000.0);
  build.addLobGroupUpdate(lob, 3.0, 90.0, 0.0, 9000.0);
  const kelData::ObjectId projector = build.addProjector(host, 0xFFFFFFFF);
  build.addProjectorUpdate(projector, 0.0, 30.0);
  const kelData::ObjectId custom = build.addCustomRendering(host, 0x11223344);
  // The last two stand at the host, so their distance is 0. The number in the last row is
  // 0x11223344 in decimal.
  const Case cases[] = {
    {"Bravo", beam, "range 4000", 4000.0},
    {"Golf", gate, "centroid 2000", 2000.0},
    {"Lima", laser, "reach 6000", 6000.0},
    {"Oscar", lob, "bearings at 3", 9000.0},  // the newest update's first bearing
    {"Papa", projector, "fov 30", 0.0},
    {"Charlie", custom, "colour 287454020", 0.0},
  };
  for (const Case& c : cases)
  {
    build.setName(c.id, c.name);
    kelData::DataStore::Transaction txn;
    kelData::LabelPrefs* label = store.mutable_commonPrefs(c.id, &txn)->mutable_labelprefs();
    label->set_draw(true);
    // Has to be on for each entity, or KindContent would mark its label text as hover text.
    label->mutable_displayfields()->set_xlat(true);
    txn.commit();
  }

  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  // No update makes a custom rendering active, and no drawing callback is set here, so the test
  // does it; the visibility check below depends on it.
  scenario->find<kelVis::CustomRenderingNode>(custom)->setCustomActive(true);
  scenario->setLabelContentManager(new ContentManagerOf<KindContent>);
  // The time of the newest line-of-bearing update, which must be the one in force for "bearings at
  // 3".
  store.update(3.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const kelVis::EntityNode* node = scenario->find(c.id);
    ASSERT_TRUE(node->isVisible());
    EXPECT_TRUE(node->getLabel()->isShown());
    EXPECT_EQ(node->getLabel()->text(), std::string(c.name) + "\n" + c.content + " (label)");
    EXPECT_EQ(node->hoverText(), std::string(c.content) + " (hover)");
    // The distance is added straight along +y, not along the curved ground: with an elevation of 0
    // the pointing direction is level at the host and leaves the surface further out.
    const osg::Vec3d expected = kelVisTest::StoreBuilder::ecef(0.0, 0.0, 0.0) + osg::Vec3d(0.0, c.east, 0.0);
    EXPECT_LT((node->labelPosition() - expected).length(), 0.01);
  }

  // Off with the label preferences' draw.
  build.setLabel(beam, false, 0xFFFFFFFF);
  store.update(3.0);
  EXPECT_FALSE(scenario->find(beam)->getLabel()->isShown());
}
