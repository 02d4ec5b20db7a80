/*
 * Pins down the answers of a manager that keeps no rules: the load, add, remove and apply calls
 * return 1, serialized text comes out empty, and the two switches ignore what they are set to.
 */
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/NullPrefRulesManager.h"
#include "kelData/PrefRule.h"

namespace {

class TextRule : public kelData::PrefRule
{
public:
  // The text is not empty, so an empty result from serializeRules shows that the manager left the
  // rule's text out.
  std::string serialize() const override { return "rule\n"; }
};

TEST(NullPrefRulesManagerTest, HoldsNoRulesAndDoesNothing)
{
  kelData::NullPrefRulesManager manager;
  TextRule rule;
  std::vector<kelData::PrefRule*> rules{&rule};

  EXPECT_EQ(1, manager.appendRuleFile("rules.rul"));
  EXPECT_EQ(1, manager.loadRuleFiles({"a.rul", "b.rul"}, true));
  EXPECT_EQ(1, manager.removeAllRules());
  EXPECT_EQ("", manager.serializeRules(rules));
  std::ostringstream out;
  EXPECT_EQ(1, manager.serializeRules(out));
  EXPECT_EQ("", out.str());
  std::istringstream in("version 4\nrule\n");
  EXPECT_EQ(1, manager.deserializeRules(in));
  // The 'v' of "version 4" is still the next character, so the call consumed nothing from the
  // stream.
  EXPECT_EQ('v', in.peek());
  EXPECT_EQ(1, manager.addSerializedRule(&rules, "rule", 4));
  manager.listRules(&rules);
  // The vector went in holding one rule, so this catches both an append and a clear by the two
  // calls above.
  EXPECT_EQ((std::vector<kelData::PrefRule*>{&rule}), rules);
  EXPECT_EQ(1, manager.removeRule(&rule));
  EXPECT_EQ(1, manager.applyRules(true));
  EXPECT_EQ(1, manager.applyRules(kelData::ObjectId{3}));
}

TEST(NullPrefRulesManagerTest, AnswersRulesEnabledAndNothingEnforced)
{
  kelData::NullPrefRulesManager manager;
  manager.setRulesEnabled(false);
  EXPECT_TRUE(manager.rulesEnabled());
  manager.setEnforcePrefs(true);
  EXPECT_FALSE(manager.isEnforcingPrefs());
  manager.enforcePrefValue(3, {1, 2}, true);
  EXPECT_FALSE(manager.isPrefValueEnforced(3, {1, 2}));
}

}
