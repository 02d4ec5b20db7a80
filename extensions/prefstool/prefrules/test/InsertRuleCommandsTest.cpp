// Recording preference edits as rules: insertion with forced application,
// combining with earlier rules, and undo that puts the entity values, the
// enforcement marks and the combined rules back.

#include <QUndoStack>
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"
#include "extensions/prefstool/prefrules/InsertRuleCommands.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "kelData/CategoryFilter.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"
#include "testing/QtTestApplication.h"

namespace
{

using Field = Orvane::Dictionary::FieldDictionary::Field;

class InsertRuleCommandsTest : public RulesFixture
{
protected:
  const Field* field(const std::string& variableName)
  {
    return Orvane::Dictionary::FieldDictionary::instance()->field(variableName);
  }

  /// Records one edit of the field as a rule on the platforms named by the pattern, at the end of the list.
  int record(const std::vector<std::pair<const Field*, QVariant>>& edits, const std::string& pattern = ".*",
    const std::string& filterText = "")
  {
    kelData::CategoryFilter filter(&store);
    kelQt::RegExpFilterFactoryImpl factory;
    EXPECT_TRUE(filter.deserialize(filterText, &factory));
    const kelQt::RegExpImpl expression(pattern, kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP);
    return manager->createRules(manager->numberOfRules(), edits, expression, {kelData::PLATFORM}, filter, 4, &stack);
  }

  QUndoStack stack;
};

TEST_F(InsertRuleCommandsTest, AnInsertedRuleIsForcedCombinedAndUndoneFieldByField)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3", ".*", "P") + line("LabelDraw", "yes", ".*", "P")));
  manager->enforcePrefValue(boat, {70, 10}, true);
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(boat, &txn);
    prefs->mutable_trackprefs()->set_linewidth(9);
    prefs->set_icon("boat.ive");
    txn.commit();
  }
  ASSERT_EQ(1, record({{field("trackPrefs.lineWidth"), 6.0}}));
  EXPECT_EQ(6.0, trackWidth(boat));
  ASSERT_EQ(2u, manager->numberOfRules());  // the earlier width rule was combined away
  EXPECT_EQ("LabelDraw", manager->rule(0)->ruleName());
  EXPECT_EQ("TracksWidth", manager->rule(1)->ruleName());
  EXPECT_EQ("Insert Rule", stack.text(0));

  // Values set after the insertion in other fields survive its undo.
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(boat, &txn)->set_icon("ship.ive");
    txn.commit();
  }
  stack.undo();
  EXPECT_EQ(9.0, trackWidth(boat));
  EXPECT_TRUE(manager->isPrefValueEnforced(boat, {70, 10}));
  kelData::DataStore::Transaction txn;
  EXPECT_EQ("ship.ive", store.platformPrefs(boat, &txn)->icon());
  ASSERT_EQ(2u, manager->numberOfRules());
  EXPECT_EQ("TracksWidth", manager->rule(0)->ruleName());
  EXPECT_EQ("3", manager->rule(0)->valueToString());
  EXPECT_TRUE(manager->isEnforcingPrefs());
}

TEST_F(InsertRuleCommandsTest, RecordingAnAliasLeavesTheHandSetValuesOfOtherFields)
{
  // Setting the alias changes the name the store reports; the forced application of the new rule does not become a
  // forced application of every other rule.
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3", ".*", "P")));
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(boat, &txn)->mutable_trackprefs()->set_linewidth(9);
    txn.commit();
  }
  manager->enforcePrefValue(boat, {70, 10}, true);
  ASSERT_EQ(1, record({{field("alias"), QString("beta")}}));
  EXPECT_EQ("beta", common(boat).alias());
  EXPECT_EQ(9.0, trackWidth(boat));
  EXPECT_TRUE(manager->isPrefValueEnforced(boat, {70, 10}));
  EXPECT_TRUE(manager->rulesEnabled());
  // Undo puts the alias back before the rule leaves the list, without the rule being applied again.
  stack.undo();
  EXPECT_EQ("", common(boat).alias());
  EXPECT_EQ(9.0, trackWidth(boat));
  EXPECT_TRUE(manager->rulesEnabled());
}

TEST_F(InsertRuleCommandsTest, OnlyRulesOfTheSameSelectionCombine)
{
  ASSERT_EQ(0, read(line("TracksWidth", "3", "boat", "P") + line("TracksWidth", "3", ".*", "P", "Mission:+Patrol") +
                     line("PlatformAddGOG", "zone.gog") + line("TracksWidth", "3", ".*", "P")));
  ASSERT_EQ(1, record({{field("trackPrefs.lineWidth"), 4.0}}, ".*", "Mission:+Patrol"));
  EXPECT_EQ(4u, manager->numberOfRules());
  ASSERT_EQ(1, record({{field("addGog"), QString("zone.gog")}}));
  EXPECT_EQ(5u, manager->numberOfRules());  // overlay-file rules never combine
}

TEST_F(InsertRuleCommandsTest, SeveralEditsAreOneUndoStepAndFieldsOfOneKeywordOneRule)
{
  ASSERT_EQ(3, record({{field("trackPrefs.lineWidth"), 4.0}, {field("labelPrefs.draw"), true},
                 {field("dataLimitPoints"), 10}}));
  EXPECT_EQ(1, stack.count());
  EXPECT_EQ("Add Rules", stack.text(0));
  // The new rule of both data-limit fields takes the place of the earlier one.
  ASSERT_EQ(1, record({{field("dataLimitTime"), 20.0}, {field("dataLimitPoints"), 10}}));
  ASSERT_EQ(3u, manager->numberOfRules());
  EXPECT_EQ("DataLimitPointsSecondsPref", manager->rule(2)->ruleName());
  EXPECT_EQ("dataLimitTime:20 dataLimitPoints:10 ", manager->rule(2)->valueToString());
  stack.undo();
  stack.undo();
  EXPECT_EQ(0u, manager->numberOfRules());
}

TEST_F(InsertRuleCommandsTest, UndoAfterTheRuleWasRemovedPutsBackOnlyTheEntityValues)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(1, record({{field("trackPrefs.lineWidth"), 7.0}}));
  EXPECT_EQ(7.0, trackWidth(boat));
  manager->removeRule(manager->rule(0));
  stack.undo();
  EXPECT_EQ(2.0, trackWidth(boat));
  EXPECT_EQ(0u, manager->numberOfRules());
  stack.redo();
  EXPECT_EQ(0u, manager->numberOfRules());
}

TEST_F(InsertRuleCommandsTest, ARuleTheListAlreadyHoldsIsLeftToTheList)
{
  ASSERT_EQ(0, read(line("TracksWidth", "3", ".*", "P")));
  kelData::PrefRule* listed = manager->model().getRule(0);
  {
    Orvane::PrefRules::InsertRuleCommand command(store, *manager, manager->model(), 0, listed);
    command.redo();
    command.undo();
  }
  ASSERT_EQ(1u, manager->numberOfRules());
  EXPECT_EQ(listed, manager->model().getRule(0));
  EXPECT_EQ("TracksWidth", manager->rule(0)->ruleName());
}

TEST_F(InsertRuleCommandsTest, AForcedApplicationRedoneAfterItsUndoPutsBackWhatTheSecondOneChanged)
{
  // Each application saves what the entities it matches hold then; its undo puts back those alone. An entity the
  // first application matched and the second does not keeps the value and mark it was given between them.
  const ObjectId boat = addPlatform("boat");
  const ObjectId other = addPlatform("boat 2");
  ASSERT_EQ(0, read(line("TracksWidth", "5", "boat", "P")));
  const auto setWidth = [this](ObjectId id, double width) {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(id, &txn)->mutable_trackprefs()->set_linewidth(width);
    txn.commit();
  };
  setWidth(boat, 9);
  manager->enforcePrefValue(boat, {70, 10}, true);
  Orvane::PrefRules::ForceApplyRuleCommand command(store, *manager,
    dynamic_cast<Orvane::PrefRules::FilteringRule*>(manager->rule(0)));
  command.redo();
  EXPECT_EQ(5.0, trackWidth(boat));
  command.undo();
  EXPECT_EQ(9.0, trackWidth(boat));
  EXPECT_TRUE(manager->isPrefValueEnforced(boat, {70, 10}));

  rename(boat, "ship");
  setWidth(boat, 4);
  manager->enforcePrefValue(boat, {70, 10}, false);
  setWidth(other, 7);
  command.redo();
  EXPECT_EQ(4.0, trackWidth(boat));
  EXPECT_EQ(5.0, trackWidth(other));
  command.undo();
  EXPECT_EQ(4.0, trackWidth(boat));
  EXPECT_FALSE(manager->isPrefValueEnforced(boat, {70, 10}));
  EXPECT_EQ(7.0, trackWidth(other));
}

TEST_F(InsertRuleCommandsTest, ADisabledEnforcerStaysDisabled)
{
  addPlatform("boat");
  manager->setEnforcePrefs(false);
  ASSERT_EQ(1, record({{field("trackPrefs.lineWidth"), 7.0}}));
  EXPECT_FALSE(manager->isEnforcingPrefs());
}

}
