// The setting rules' values: rule text through the field's converter, the
// value text of rules of several fields, and the written rule line.

#include "extensions/prefstool/prefrules/RuleToSetPref.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "kelData/CategoryFilter.h"

namespace
{

using Orvane::PrefRules::MultiPrefRule;
using Orvane::PrefRules::RuleToSetPref;

class RuleToSetPrefTest : public RulesFixture
{
protected:
  // The lookup goes through the dictionary that RulesFixture::SetUp creates, so it works only
  // inside a running test.
  const RuleToSetPref::Field* field(const std::string& variableName)
  {
    return Orvane::Dictionary::FieldDictionary::instance()->field(variableName);
  }

  // The fields that answer to one rule keyword. MultiPrefRule takes them all, and each component
  // text such as "dataLimitPoints:1" then picks one of them by name.
  std::vector<const RuleToSetPref::Field*> dataLimitFields()
  {
    std::vector<const RuleToSetPref::Field*> fields;
    Orvane::Dictionary::FieldDictionary::instance()->fieldsForRule("DataLimitPointsSecondsPref", fields);
    return fields;
  }

  // An empty expression; written rule lines show it as ".*".
  const kelQt::RegExpImpl any{"", kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP};
  kelData::CategoryFilter filter{&store};
};

TEST_F(RuleToSetPrefTest, ARejectedTextKeepsThePreviousValue)
{
  RuleToSetPref rule(field("trackPrefs.lineWidth"), QString("3"), any, {kelData::PLATFORM}, filter);
  ASSERT_TRUE(rule.isValid());
  // A result of 1 means the text was rejected and 0 that it was taken. "wide" is no number, so the
  // 3 from the constructor has to survive.
  EXPECT_EQ(1, rule.setValueFromString("wide"));
  EXPECT_EQ("3", rule.valueToString());
  EXPECT_EQ(0, rule.setValueFromString("4.5"));
  EXPECT_EQ("4.5", rule.valueToString());
  std::vector<std::deque<int>> stacks;
  rule.getAffectedTagStacks(stacks);
  // A stack holds one tag for each step of the field's path: two for trackPrefs.lineWidth, and
  // three for labelPrefs.draw below, whose path starts at the common preferences.
  EXPECT_EQ((std::vector<std::deque<int>>{{70, 10}}), stacks);
  // A field of the common preferences is addressed through them.
  RuleToSetPref draw(field("labelPrefs.draw"), true, any, {kelData::BEAM}, filter);
  // The vector is reused and compared as a whole, so the stack of the first rule must be gone.
  stacks.clear();
  draw.getAffectedTagStacks(stacks);
  EXPECT_EQ((std::vector<std::deque<int>>{{1, 6, 1}}), stacks);
  EXPECT_EQ("yes", draw.valueToString());
}

TEST_F(RuleToSetPrefTest, ARejectedTextKeepsAConvertedValueAsItWas)
{
  // Values that the field's converter turns into another form than their text: an angle held in radians, a unit and
  // a list choice held as positions, a colour with its bytes reversed, a flag.
  struct Case
  {
    const char* variableName;
    kelData::ObjectType type;
    const char* text;
  };
  const Case cases[] = {{"localGrid.gridOrientationOffset.yaw", kelData::PLATFORM, "45"},
    {"labelPrefs.distanceUnits", kelData::PLATFORM, "km"}, {"beamDrawMode", kelData::BEAM, "solid"},
    {"labelPrefs.color", kelData::PLATFORM, "0x11223344"}, {"labelPrefs.draw", kelData::PLATFORM, "yes"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.variableName);
    RuleToSetPref rule(field(c.variableName), QString(c.text), any, {c.type}, filter);
    ASSERT_TRUE(rule.isValid());
    // The converted value is kept for comparison because the text alone could look right after the
    // stored form had changed.
    const QVariant value = rule.value();
    EXPECT_EQ(1, rule.setValueFromString("?"));
    EXPECT_TRUE(rule.isValid());
    EXPECT_EQ(value, rule.value());
    EXPECT_EQ(c.text, rule.valueToString());
  }
}

TEST_F(RuleToSetPrefTest, ValuesOfRulesOfSeveralFieldsAreCountedOutToTheirComponents)
{
  // Each case builds a rule with one or two components and then sets all their values from one
  // text.
  struct Case
  {
    int components;
    const char* text;
    int result;
  };
  // Pairs are matched to components by count, not by name. With two components, "dataLimitPoints:5
  // dataLimitPoints:6" is taken although it names one field twice; with one component the same
  // text has a pair too many and gives -1. Too few pairs, a missing colon, an empty value or a
  // value the field cannot convert gives 1.
  const Case cases[] = {
    {2, "nocolon", 1},
    {2, "dataLimitPoints:", 1},
    {2, "dataLimitPoints:5", 1},
    {2, "dataLimitPoints:5 dataLimitTime:9", 0},
    {2, "dataLimitPoints:5 dataLimitPoints:6", 0},
    {1, "dataLimitPoints:5 dataLimitPoints:6", -1},
    {2, "dataLimitPoints:many", 1},
  };
  for (const Case& c : cases)
  {
    MultiPrefRule rule(dataLimitFields(), any, {kelData::PLATFORM}, filter);
    // Components must exist before setValueFromString, which changes the values of those already
    // added.
    ASSERT_EQ(0, rule.addComponentRule("dataLimitPoints:1"));
    if (c.components == 2)
    {
      ASSERT_EQ(0, rule.addComponentRule("dataLimitTime:2"));
    }
    EXPECT_EQ(c.result, rule.setValueFromString(c.text)) << c.text;
  }
}

TEST_F(RuleToSetPrefTest, RulesOfSeveralFieldsWriteTheFirstKeywordAndEveryComponent)
{
  MultiPrefRule rule(dataLimitFields(), any, {kelData::PLATFORM}, filter);
  // Without a component there is no keyword to write, so the rule is invalid and its text is
  // empty.
  EXPECT_EQ("", rule.serialize());
  EXPECT_FALSE(rule.isValid());
  EXPECT_EQ(1, rule.addComponentRule("noSuchName:3"));
  ASSERT_EQ(0, rule.addComponentRule("dataLimitPoints:10"));
  EXPECT_EQ(1, rule.addComponentRule(field("trackPrefs.lineWidth"), QString("3")));  // another keyword
  // A refused component leaves no trace: after the three refusals in this test, the line below
  // holds just the two accepted pairs.
  EXPECT_EQ(1, rule.addComponentRule("dataLimitTime:soon"));
  ASSERT_EQ(0, rule.addComponentRule("dataLimitTime:60"));
  EXPECT_TRUE(rule.isValid());
  // Pairs are written in the order they were added, each followed by a blank, which is why one
  // stands before the closing quote. The type list {PLATFORM} becomes the code P.
  EXPECT_EQ("ruleName=DataLimitPointsSecondsPref ruleValue=\"dataLimitPoints:10 dataLimitTime:60 \"  "
            "nameExpression=\".*\"  entityType=P  categoryFilters=\"\"\n",
    rule.serialize());
}

TEST_F(RuleToSetPrefTest, LabelDisplayNamesAreWrittenAsDisplayOrHideValues)
{
  struct Case
  {
    const char* keyword;
    const char* value;
    const char* line;
  };
  // The keyword decides the form. "Yaw" and "yaw" are both known as label names and move into the
  // value in the case given, with yes or no choosing between display and hide. "Yawn" only starts
  // like one, so it stays an ordinary keyword with its own value.
  const Case cases[] = {
    {"Yaw", "yes", "ruleName=LabelDisplayValues ruleValue=\"Yaw\""},
    {"Yaw", "no", "ruleName=LabelHideValues ruleValue=\"Yaw\""},
    {"yaw", "yes", "ruleName=LabelDisplayValues ruleValue=\"yaw\""},
    {"Yawn", "yes", "ruleName=Yawn ruleValue=\"yes\""},
  };
  for (const Case& c : cases)
  {
    const std::string line = RuleToSetPref::serializeOneRule(c.keyword, c.value, any, {}, nullptr, "");
    EXPECT_EQ(0u, line.find(c.line)) << line;
    // With no entity types and a null filter, both keys are still written, with nothing after
    // them.
    EXPECT_NE(std::string::npos, line.find("entityType=  categoryFilters=\"\"\n")) << line;
  }
}

}
