// The rules engine over a memory store: selection by name, kind and
// category, list order, one transaction per entity, the listeners,
// enforcement of hand-set values and the manager's bookkeeping.

#include <map>
#include <vector>
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/RuleToSetPref.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "kelData/CategoryFilter.h"
#include "testing/NotifyCapture.h"

namespace
{

using Orvane::PrefRules::PrefRulesManager;

/// Counts the preference commits the store reports for each entity.
class PrefsCommits : public kelData::DataStore::DefaultListener
{
public:
  void onPrefsChange(kelData::DataStore*, kelData::ObjectId id) override { ++commits[id]; }
  std::map<kelData::ObjectId, int> commits;
};

class PrefRulesManagerTest : public RulesFixture
{
protected:
  /// The draw flag of the entity's label.
  bool labelDraw(ObjectId id) { return common(id).labelprefs().draw(); }
};

TEST_F(PrefRulesManagerTest, RulesSelectByNameWithoutCaseByKindAndByCategory)
{
  const ObjectId ship = addPlatform("Ship1");
  const ObjectId myShip = addPlatform("myship");
  const ObjectId truck = addPlatform("Truck");
  const ObjectId patrol = addPlatform("Patrol ship");
  setCategory(ship, "Mission", "Patrol");
  setCategory(myShip, "Mission", "Patrol");
  setCategory(patrol, "Mission", "Return");
  const ObjectId beam = addEntity(kelData::BEAM, "ship beam", ship);

  ASSERT_EQ(0, read(line("TracksWidth", "4", "ship", "P", "Mission:+Patrol")));
  EXPECT_EQ(4.0, trackWidth(ship));
  EXPECT_EQ(4.0, trackWidth(myShip));
  EXPECT_EQ(2.0, trackWidth(truck));   // the name does not match
  EXPECT_EQ(2.0, trackWidth(patrol));  // the category filter refuses it

  // A common field on beams only, anchored: only the exact name, in any case.
  ASSERT_EQ(0, read(line("LabelDraw", "yes", "^SHIP BEAM$", "B")));
  EXPECT_TRUE(labelDraw(beam));
  EXPECT_FALSE(labelDraw(ship));
}

TEST_F(PrefRulesManagerTest, EveryKindOfEntityReceivesACommonRule)
{
  const ObjectId host = addPlatform("host");
  std::vector<ObjectId> ids{host};
  for (const kelData::ObjectType type : {kelData::BEAM, kelData::GATE, kelData::LASER, kelData::PROJECTOR,
         kelData::LOB_GROUP, kelData::CUSTOM_RENDERING})
    ids.push_back(addEntity(type, "child", host));
  ASSERT_EQ(0, read(line("LabelDraw", "yes")));
  for (const ObjectId id : ids)
    EXPECT_TRUE(labelDraw(id)) << id;
}

TEST_F(PrefRulesManagerTest, WithoutRulesAnyEntityIsDoneAndTheScenarioIsNot)
{
  auto commits = std::make_shared<PrefsCommits>();
  store.addListener(commits);
  EXPECT_EQ(0, manager->applyRules(kelData::ObjectId{999}));
  EXPECT_EQ(1, manager->applyRules(kelData::ObjectId{0}));
  EXPECT_TRUE(commits->commits.empty());
  store.removeListener(commits);
}

TEST_F(PrefRulesManagerTest, TheLaterRuleInListOrderWins)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3") + line("TracksWidth", "5", "boa")));
  EXPECT_EQ(5.0, trackWidth(boat));
  ASSERT_EQ(0, manager->applyRules(boat));
  EXPECT_EQ(5.0, trackWidth(boat));
}

TEST_F(PrefRulesManagerTest, EachEntityGetsOneCommitOnlyWhenARuleApplied)
{
  const ObjectId boat = addPlatform("boat");
  const ObjectId truck = addPlatform("truck");
  ASSERT_EQ(0, read(line("TracksWidth", "3", "boat") + line("LabelDraw", "yes", "boat")));
  auto commits = std::make_shared<PrefsCommits>();
  store.addListener(commits);
  EXPECT_EQ(0, manager->applyRules(boat));
  EXPECT_EQ(0, manager->applyRules(truck));
  EXPECT_EQ(1, commits->commits[boat]);
  EXPECT_EQ(0, commits->commits[truck]);
  EXPECT_EQ(1, manager->applyRules(kelData::ObjectId{0}));
  EXPECT_EQ(1, manager->applyRules(kelData::ObjectId{999}));
  store.removeListener(commits);
}

TEST_F(PrefRulesManagerTest, NameAndCategoryChangesApplyTheRulesAgainWhileEnabled)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "6", "frigate") + line("TracksWidth", "7", "", "P", "Mission:+Escort")));
  EXPECT_EQ(2.0, trackWidth(boat));
  rename(boat, "Frigate 1");
  EXPECT_EQ(6.0, trackWidth(boat));
  // The category value becomes current at the store's next time update, which reports it.
  setCategory(boat, "Mission", "Escort");
  EXPECT_EQ(7.0, trackWidth(boat));

  const ObjectId quiet = addPlatform("quiet");
  manager->setRulesEnabled(false);
  rename(quiet, "frigate 2");
  EXPECT_EQ(2.0, trackWidth(quiet));
  manager->setRulesEnabled(true);
  EXPECT_EQ(2.0, trackWidth(quiet));  // no catching up by itself
  manager->applyRules(false);
  EXPECT_EQ(6.0, trackWidth(quiet));
}

// The enable decides, for each change the store reports, whether the rules apply to the changed entity: with the
// same entity, rules and change, the track width is the rule's while enabled and stays the default while not.
TEST_F(PrefRulesManagerTest, TheEnableDecidesWhetherANameOrCategoryChangeAppliesTheRules)
{
  const struct
  {
    const char* change;
    bool enabled;
    double width;
  } cases[] = {
    {"rename", true, 6.0},
    {"rename", false, 2.0},
    {"category", true, 7.0},
    {"category", false, 2.0},
  };
  ASSERT_EQ(0, read(line("TracksWidth", "6", "frigate") + line("TracksWidth", "7", "", "P", "Mission:+Escort")));
  int count = 0;
  for (const auto& c : cases)
  {
    const ObjectId boat = addPlatform("boat " + std::to_string(++count));
    manager->setRulesEnabled(c.enabled);
    EXPECT_EQ(c.enabled, manager->rulesEnabled());
    if (std::string(c.change) == "rename")
      rename(boat, "frigate " + std::to_string(count));
    else
      setCategory(boat, "Mission", "Escort", count);
    EXPECT_EQ(c.width, trackWidth(boat)) << c.change << (c.enabled ? " enabled" : " disabled");
  }
}

// A pause puts back the enable it found: a pause begun while the rules are disabled leaves them disabled.
TEST_F(PrefRulesManagerTest, APausePutsBackTheEnableItFound)
{
  ASSERT_EQ(0, read(line("TracksWidth", "6", "frigate")));
  for (const bool enabled : {true, false})
  {
    manager->setRulesEnabled(enabled);
    const ObjectId boat = addPlatform(enabled ? "boat 1" : "boat 2");
    {
      const Orvane::PrefRules::PrefRulesManager::RulesPause paused(*manager);
      EXPECT_FALSE(manager->rulesEnabled());
      rename(boat, enabled ? "frigate 1" : "frigate 2");
      EXPECT_EQ(2.0, trackWidth(boat)) << "no rule applies during the pause";
    }
    EXPECT_EQ(enabled, manager->rulesEnabled());
  }
}

TEST_F(PrefRulesManagerTest, HandSetValuesStayUnlessTheApplicationIsForced)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3")));
  const std::deque<int> widthStack{70, 10};
  manager->enforcePrefValue(boat, widthStack, true);
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(boat, &txn)->mutable_trackprefs()->set_linewidth(9);
    txn.commit();
  }
  manager->applyRules(false);
  EXPECT_EQ(9.0, trackWidth(boat));
  EXPECT_TRUE(manager->isPrefValueEnforced(boat, widthStack));
  manager->applyRules(true);
  EXPECT_EQ(3.0, trackWidth(boat));
  EXPECT_TRUE(manager->isEnforcingPrefs());
  EXPECT_FALSE(manager->isPrefValueEnforced(boat, widthStack));  // the forced rule dropped the mark
}

TEST_F(PrefRulesManagerTest, AnAddedRuleIsForcedOverHandSetValues)
{
  const ObjectId boat = addPlatform("boat");
  manager->enforcePrefValue(boat, {70, 10}, true);
  std::vector<kelData::PrefRule*> added;
  ASSERT_EQ(0, manager->addSerializedRule(&added, line("TracksWidth", "8"), 4));
  ASSERT_EQ(1u, added.size());
  EXPECT_EQ(8.0, trackWidth(boat));
  EXPECT_FALSE(manager->isPrefValueEnforced(boat, {70, 10}));
  EXPECT_TRUE(manager->isValidRule(static_cast<Orvane::PrefRules::PrefRule*>(added.front())));
}

TEST_F(PrefRulesManagerTest, AnAddedRuleThatChangesTheShownNameStaysTheLaterRule)
{
  // Setting the alias changes the name the store reports; the rules already listed are not applied again over the
  // added rule before it joins them.
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("LabelAlias", "alpha", ".*", "P")));
  ASSERT_EQ("alpha", common(boat).alias());
  std::vector<kelData::PrefRule*> added;
  ASSERT_EQ(0, manager->addSerializedRule(&added, line("LabelAlias", "beta", ".*", "P"), 4));
  EXPECT_EQ("beta", common(boat).alias());
  EXPECT_TRUE(manager->rulesEnabled());
  // A name change applies the whole list, in which the added rule is the later one.
  rename(boat, "ship");
  EXPECT_EQ("beta", common(boat).alias());
}

TEST_F(PrefRulesManagerTest, SwitchingEnforcementOffForgetsTheMarks)
{
  const ObjectId boat = addPlatform("boat");
  manager->enforcePrefValue(boat, {70, 10}, true);
  ASSERT_TRUE(manager->isPrefValueEnforced(boat, {70, 10}));
  manager->setEnforcePrefs(true);
  EXPECT_TRUE(manager->isPrefValueEnforced(boat, {70, 10})) << "switching on again keeps the marks";
  manager->setEnforcePrefs(false);
  manager->setEnforcePrefs(true);
  EXPECT_FALSE(manager->isPrefValueEnforced(boat, {70, 10}));
}

TEST_F(PrefRulesManagerTest, RemovalFlushAndScenarioDeletionForgetWhatBelongsToEntities)
{
  const ObjectId boat = addPlatform("boat");
  const ObjectId truck = addPlatform("truck");
  manager->setNameOnlyIn3dSetting(boat, PrefRulesManager::NAME_ONLY_IN_3D_ON);
  manager->setNameOnlyIn3dSetting(truck, PrefRulesManager::NAME_ONLY_IN_3D_OFF);
  manager->setNameOnlyIn3dSetting(0, PrefRulesManager::NAME_ONLY_IN_3D_ON);
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_NONE, manager->nameOnlyIn3dSetting(0));
  manager->enforcePrefValue(boat, {70, 10}, true);
  manager->enforcePrefValue(truck, {70, 10}, true);

  store.flushEntity(truck, kelData::DataStore::FLUSH_NONRECURSIVE);
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_OFF, manager->nameOnlyIn3dSetting(truck));
  store.removeEntity(boat);
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_NONE, manager->nameOnlyIn3dSetting(boat));
  EXPECT_FALSE(manager->isPrefValueEnforced(boat, {70, 10}));
  store.clear();
  EXPECT_FALSE(manager->isPrefValueEnforced(truck, {70, 10}));
}

TEST_F(PrefRulesManagerTest, ACategoryRuleSelectsByTheCategoriesOfTheScenarioAfterTheStoreWasCleared)
{
  // Clearing the store drops its category codes, and the next scenario's data numbers its names and values from 1
  // again: the rule's category filter is built again from its text, so that it selects by the names it was written
  // with, not by the codes those had in the scenario before.
  ASSERT_EQ(0, read(line("TracksWidth", "4", ".*", "P", "Mission:+Patrol")));
  const ObjectId before = addPlatform("before");
  setCategory(before, "Mission", "Patrol");
  EXPECT_EQ(4.0, trackWidth(before));

  store.clear();
  const ObjectId boat = addPlatform("boat");
  const ObjectId ship = addPlatform("ship");
  setCategory(boat, "Colour", "Red");
  setCategory(ship, "Mission", "Patrol");
  EXPECT_EQ(2.0, trackWidth(boat));
  EXPECT_EQ(4.0, trackWidth(ship));
}

TEST_F(PrefRulesManagerTest, ListingAndRemovingRules)
{
  ASSERT_EQ(0, read(line("TracksWidth", "3") + "# note\n"));
  std::vector<kelData::PrefRule*> rules{nullptr, nullptr, nullptr};
  manager->listRules(&rules);
  ASSERT_EQ(2u, rules.size());
  Orvane::PrefRules::CommentRule stranger("# not listed", true);
  EXPECT_EQ(0, manager->removeRule(&stranger));
  EXPECT_EQ(2u, manager->numberOfRules());
  EXPECT_EQ(0, manager->removeRule(rules.front()));
  EXPECT_EQ(1u, manager->numberOfRules());
  EXPECT_EQ("# note", manager->rule(0)->ruleName());
}

TEST_F(PrefRulesManagerTest, AnInvalidRuleIsReportedAndDropped)
{
  const Orvane::Dictionary::FieldDictionary::Field* width =
    Orvane::Dictionary::FieldDictionary::instance()->field("trackPrefs.lineWidth");
  kelData::CategoryFilter filter(&store);
  const kelQt::RegExpImpl any("", kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP);
  kelTest::NotifyCapture capture;
  manager->addRule(new Orvane::PrefRules::RuleToSetPref(width, QString("wide"), any, {kelData::PLATFORM}, filter));
  EXPECT_EQ(0u, manager->numberOfRules());
  EXPECT_NE(std::string::npos, capture.text().find("Could not add invalid pref rule \"TracksWidth\""));
}

TEST_F(PrefRulesManagerTest, NestedTransactionsKeepEachOthersEdits)
{
  // The name is read under a transaction of its own while the caller's holds
  // staged edits; both the staged edit and the rule's edit survive the commit.
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3")));
  kelData::DataStore::Transaction txn;
  kelData::ObjectType type = kelData::NONE;
  std::string name;
  Orvane::PrefRules::CategoryValues values;
  google::protobuf::Message* prefs =
    Orvane::PrefRules::FilteringRule::getEntityPrefInfo(boat, store, txn, type, name, values);
  ASSERT_NE(nullptr, prefs);
  static_cast<kelData::PlatformPrefs*>(prefs)->mutable_commonprefs()->mutable_labelprefs()->set_draw(true);
  EXPECT_EQ("boat", name);
  manager->rule(0)->applyToEntity(boat, type, name, values, prefs);
  txn.commit();
  EXPECT_EQ(3.0, trackWidth(boat));
  EXPECT_TRUE(common(boat).labelprefs().draw());
}

}
