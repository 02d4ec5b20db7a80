// Lookups by variable name and keyword, unknown fields and their messages,
// iteration, the platform-only label settings and qualified names.

#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/FieldEditors.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "plugins/common/prefsdictionary/VariableToString.h"
#include "testing/NotifyCapture.h"

namespace
{

using Orvane::Dictionary::FieldDictionary;
using Field = FieldDictionary::Field;

// Gives each test a new dictionary. Lookups of unknown names add fields and give their message
// just once, so a shared dictionary would make the results depend on test order.
class FieldDictionaryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FieldDictionary::create(nullptr);
    dictionary_ = FieldDictionary::instance();
    ASSERT_NE(nullptr, dictionary_);
  }

  void TearDown() override { FieldDictionary::destroy(); }

  // Starts from an empty list because fieldsForRule() appends. An unknown keyword still yields one
  // field, so callers check the name as well as the size.
  std::vector<const Field*> forRule(const std::string& keyword) const
  {
    std::vector<const Field*> fields;
    dictionary_->fieldsForRule(keyword, fields);
    return fields;
  }

  FieldDictionary* dictionary_ = nullptr;
};

// The trailing space matters: the tests append the name directly and compare the whole message
// text.
const std::string CREATING_VARIABLE = "FieldDictionary: Creating unknown field for variable ";
const std::string CREATING_RULE = "FieldDictionary: Creating unknown field for rule string ";

TEST_F(FieldDictionaryTest, FindsCommonFieldsWithAndWithoutTheirPrefix)
{
  const Field* draw = dictionary_->field("labelPrefs.draw");
  EXPECT_EQ("labelPrefs.draw", draw->variableName());
  // Compares pointers: the name with the prefix leads to the same field object, not to a second
  // one.
  EXPECT_EQ(draw, dictionary_->field("commonPrefs.labelPrefs.draw"));
  EXPECT_EQ("Draw", FieldDictionary::friendlyName("commonPrefs.labelPrefs.draw"));
}

TEST_F(FieldDictionaryTest, CreatesAnUnknownFieldOncePerNameWithADebugMessage)
{
  kelTest::NotifyCapture capture;
  // The capital L makes this name unknown, since variable names are matched by letter case, unlike
  // keywords.
  const Field* unknown = dictionary_->field("LabelPrefs.draw");
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_DEBUG_INFO, capture.messages()[0].severity);
  EXPECT_EQ(CREATING_VARIABLE + "LabelPrefs.draw", capture.messages()[0].text);
  // The second lookup finds the field created by the first, so the message count stays at one.
  EXPECT_EQ(unknown, dictionary_->field("LabelPrefs.draw"));
  EXPECT_EQ(1u, capture.messages().size());

  EXPECT_EQ("LabelPrefs.draw", unknown->friendlyName());
  EXPECT_EQ("LabelPrefs.draw", FieldDictionary::friendlyName("LabelPrefs.draw"));
  EXPECT_EQ(kelData::NONE, unknown->entityType());
  EXPECT_EQ(nullptr, unknown->guiAdapterFactory());
  EXPECT_EQ(nullptr, unknown->ruleStringConverter());

  // The unknown name keeps its prefix; the silent set is tested with the whole name.
  EXPECT_EQ("commonPrefs.", dictionary_->field("commonPrefs.")->variableName());
  // "drawBox" is one of the silent names, but with the prefix in front it is not, so this lookup
  // gives a message and the next one does not.
  dictionary_->field("commonPrefs.drawBox");
  dictionary_->field("drawBox");
  const std::vector<kelTest::NotifyCapture::Message> messages = capture.messages();
  // One message each for "LabelPrefs.draw", "commonPrefs." and "commonPrefs.drawBox"; the plain
  // "drawBox" adds none.
  ASSERT_EQ(3u, messages.size());
  EXPECT_EQ(CREATING_VARIABLE + "commonPrefs.", messages[1].text);
  EXPECT_EQ(CREATING_VARIABLE + "commonPrefs.drawBox", messages[2].text);
}

TEST_F(FieldDictionaryTest, FindsKeywordsInAnyLetterCaseInRegistrationOrder)
{
  const std::vector<const Field*> draw = forRule("labeldraw");
  ASSERT_EQ(1u, draw.size());
  EXPECT_EQ("labelPrefs.draw", draw[0]->variableName());

  const std::vector<const Field*> limits = forRule("DATALIMITPOINTSSECONDSPREF");
  ASSERT_EQ(2u, limits.size());
  // Time before points shows that registration order counts here, since byte order would put
  // dataLimitPoints first.
  EXPECT_EQ("dataLimitTime", limits[0]->variableName());
  EXPECT_EQ("dataLimitPoints", limits[1]->variableName());

  const struct
  {
    const char* keyword;
    const char* name;
  } table[] = {{"TimeTicksLabelTimeFormat", "trackPrefs.timeTicks.labelTimeFormat"},
    {"lgdx", "labelPrefs.legendDisplayFields.xLat"}, {"X", "labelPrefs.displayFields.xLat"},
    {"BlnSpeed", "labelPrefs.hoverDisplayFields.speed"}, {"HkVelAzim", "labelPrefs.hookDisplayFields.course"},
    {"HkTimeLate", "labelPrefs.hookDisplayFields.late"}, {"LabelCode", "labelPrefs.displayFields.labelCode"},
    {"LgdLabelUseCode", "labelPrefs.legendDisplayFields.useLabelCode"}, {"PlatformAddGOG", "addGog"},
    {"PlatformRemoveGOG", "removeGog"}, {"PlatformRemoveAllGOG", "removeAllGog"}, {"GogFilePref", "gogFile"}};
  for (const auto& row : table)
  {
    const std::vector<const Field*> fields = forRule(row.keyword);
    ASSERT_EQ(1u, fields.size()) << row.keyword;
    // Compares dictionary names because the rows for adding, removing and setting overlay files
    // share the variable name gogFile.
    EXPECT_EQ(row.name, fields[0]->dictionaryName()) << row.keyword;
  }
}

// The keywords of the legend, hover and hook groups begin with the rule file's prefix of their group, and the
// label's own with none.
TEST_F(FieldDictionaryTest, EachLabelGroupsKeywordsBeginWithTheRuleFilesPrefixOfTheGroup)
{
  const struct
  {
    const char* prefix;
    const char* group;
  } groups[] = {{PrefRuleFile::LABEL_KEYWORD_PREFIX, "displayFields"},
    {PrefRuleFile::LABEL_DISPLAY_FIELDS_LEGEND_PREFIX, "legendDisplayFields"},
    {PrefRuleFile::LABEL_DISPLAY_FIELDS_HOVER_PREFIX, "hoverDisplayFields"},
    {PrefRuleFile::LABEL_DISPLAY_FIELDS_HOOK_PREFIX, "hookDisplayFields"}};
  for (const auto& row : groups)
  {
    // Joins the prefix and a keyword that exists in the four groups: for hover this is "BlnSpeed",
    // which must lead to labelPrefs.hoverDisplayFields.speed. The label's own keyword is just
    // "Speed".
    const std::vector<const Field*> fields = forRule(std::string(row.prefix) + "Speed");
    ASSERT_EQ(1u, fields.size()) << row.group;
    // The size check alone would pass for a wrong prefix, because an unknown keyword also gives
    // one field. The name shows that the right one was found.
    EXPECT_EQ("labelPrefs." + std::string(row.group) + ".speed", fields[0]->dictionaryName());
  }
}

TEST_F(FieldDictionaryTest, UnknownKeywordsGiveTheSharedUnknownRuleFieldWithAMessageEveryTime)
{
  kelTest::NotifyCapture capture;
  // The list starts with one entry to show that fieldsForRule() adds to it and does not clear it.
  std::vector<const Field*> fields = {dictionary_->field("draw")};
  dictionary_->fieldsForRule("", fields);
  // An empty keyword adds no field and gives no message, so it does not count as an unknown
  // keyword.
  EXPECT_EQ(1u, fields.size());
  EXPECT_EQ("", capture.text());

  dictionary_->fieldsForRule("NoSuchKeyword", fields);
  dictionary_->fieldsForRule("NoSuchKeyword", fields);
  // One entry from the start and one for each of the two failed lookups. Both added pointers are
  // the same shared field.
  ASSERT_EQ(3u, fields.size());
  EXPECT_EQ("draw", fields[0]->variableName());
  EXPECT_EQ(fields[1], fields[2]);
  EXPECT_EQ("unknown", fields[1]->dictionaryName());
  EXPECT_EQ("unknown", fields[1]->variableName());
  EXPECT_EQ("unknown", fields[1]->friendlyName());
  EXPECT_EQ("unknown", fields[1]->qualifiedFriendlyName());
  EXPECT_EQ("", fields[1]->ruleString());
  const std::vector<kelTest::NotifyCapture::Message> messages = capture.messages();
  // Unlike unknown variable names, an unknown keyword is reported at each lookup, and its text
  // appears in the message but not in the field.
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_DEBUG_INFO, messages[1].severity);
  EXPECT_EQ(CREATING_RULE + "NoSuchKeyword", messages[1].text);
}

TEST_F(FieldDictionaryTest, IteratesInByteOrderOfDictionaryNamesBothWays)
{
  FieldDictionary::Iterator forward = dictionary_->begin();
  EXPECT_FALSE(forward.hasPrevious());
  EXPECT_EQ(nullptr, forward.peekPrevious());
  ASSERT_TRUE(forward.hasNext());
  EXPECT_EQ("aboveSurfaceClamping", forward.peekNext()->dictionaryName());
  std::vector<std::string> names;
  // next() returns null once the last field has been passed, which ends the loop and stays so on a
  // further call.
  while (const Field* field = forward.next())
    names.push_back(field->dictionaryName());
  EXPECT_EQ(393u, names.size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(nullptr, forward.next());

  FieldDictionary::Iterator backward = dictionary_->end();
  std::vector<std::string> reversed;
  while (const Field* field = backward.previous())
    reversed.push_back(field->dictionaryName());
  // Walking back from end() must give the same names in reverse, so neither direction may skip or
  // repeat a field at its ends.
  EXPECT_EQ(std::vector<std::string>(names.rbegin(), names.rend()), reversed);

  FieldDictionary::Iterator copy = dictionary_->begin();
  copy.next();
  // The clone takes over the position after the first field and then moves on its own: sending the
  // original to the back leaves it where it was.
  FieldDictionary::Iterator clone = copy.clone();
  copy.toBack();
  EXPECT_EQ("aboveSurfaceClamping", clone.peekPrevious()->dictionaryName());
  EXPECT_FALSE(copy.hasNext());
  clone.toFront();
  EXPECT_FALSE(clone.hasPrevious());
}

TEST_F(FieldDictionaryTest, ListsTheSixteenPlatformOnlySettingsOfEachGroup)
{
  // The extra entry shows that the set is cleared first, whereas fieldsForRule() keeps what its
  // list holds.
  std::set<std::string> names = {"left over"};
  dictionary_->platformOnlyLabelPrefs(names);
  // Sixteen settings in each of four groups.
  EXPECT_EQ(64u, names.size());
  EXPECT_EQ(0u, names.count("left over"));
  EXPECT_EQ(1u, names.count("labelPrefs.hoverDisplayFields.speed"));
  EXPECT_EQ(1u, names.count("labelPrefs.hookDisplayFields.course"));
  // These eleven suffixes are left out of the platform-only list. With four groups that makes 44
  // names, which together with the 64 gives the 108 display settings of the catalogue test.
  for (const char* suffix : {".xLat", ".yLon", ".zAlt", ".genericData", ".yaw", ".pitch", ".roll", ".late",
         ".categoryData", ".useLabelCode", ".labelCode"})
  {
    for (const char* group : {"displayFields", "legendDisplayFields", "hoverDisplayFields", "hookDisplayFields"})
      EXPECT_EQ(0u, names.count(std::string("labelPrefs.") + group + suffix)) << group << suffix;
  }
}

TEST_F(FieldDictionaryTest, QualifiesFriendlyNamesByTheirGroup)
{
  const struct
  {
    const char* name;
    const char* qualified;
  } table[] = {
    {"labelPrefs.displayFields.xLat", "Label X|Lat"},
    {"labelPrefs.legendDisplayFields.xLat", "Legend X|Lat"},
    {"labelPrefs.hoverDisplayFields.speed", "Hover Speed"},
    {"labelPrefs.hookDisplayFields.labelCode", "Hook Python Label Code"},
    {"labelPrefs.color", "Label Label Color"},
    {"drawVelocityVec", "Velocity Draw"},
    {"localGrid.gridPositionOffset.x", "LocalGrid Offset X"},
    {"localGrid.speedRing.radius", "Radius"},
    {"localGrid.drawGrid", "LocalGrid Draw"},
    {"platPositionOffset.y", "Offset Y"},
    {"orientationOffset.roll", "Ori. Offset Roll"},
    {"scaleXYZ.z", "Scale Z"},
    {"trackPrefs.trackColor", "Track Color"},
    {"dataDraw", "Data Draw"},
  };
  // The prefix goes in front of the friendly name even if that repeats a word, as in "Label Label
  // Color". The parent directly before the last dot decides, so localGrid.speedRing.radius gets
  // nothing from localGrid and stays "Radius".
  for (const auto& row : table)
    EXPECT_EQ(row.qualified, dictionary_->field(row.name)->qualifiedFriendlyName()) << row.name;
}

TEST_F(FieldDictionaryTest, CreateKeepsTheFirstDictionaryAndDestroyEndsIt)
{
  FieldDictionary::create(nullptr);
  EXPECT_EQ(dictionary_, FieldDictionary::instance());
  // From here dictionary_ points at a destroyed object, so the rest of the test asks instance()
  // instead.
  FieldDictionary::destroy();
  EXPECT_EQ(nullptr, FieldDictionary::instance());
  // A second destroy() without a dictionary must do no harm, and TearDown relies on the same kind
  // of call.
  FieldDictionary::destroy();
  EXPECT_EQ(nullptr, FieldDictionary::instance());
  FieldDictionary::create(nullptr);
  // Checks for non-null and not for a different address, since the new dictionary may be placed
  // where the old one was.
  EXPECT_NE(nullptr, FieldDictionary::instance());
}

/// What a field tells of itself apart from its editor, with whether it has an editor factory.
std::vector<std::string> describeFields(const FieldDictionary& dictionary, size_t& withEditor)
{
  std::vector<std::string> rows;
  // Reset here because the caller passes the same variable for both dictionaries, and the counts
  // must not add up.
  withEditor = 0;
  FieldDictionary::Iterator it = dictionary.begin();
  while (const Field* field = it.next())
  {
    withEditor += field->guiAdapterFactory() ? 1 : 0;
    // The rows are copies of the texts, so they can still be compared after their dictionary is
    // destroyed. The editor is left out because it is the expected difference.
    rows.push_back(field->dictionaryName() + "|" + field->variableName() + "|" + field->ruleString() + "|" +
                   field->qualifiedFriendlyName() + "|" + field->tooltip() + "|" +
                   std::to_string(field->entityType()) + "|" + std::to_string(field->editType()) + "|" +
                   std::to_string(field->usePersistentEditor()) + "|" +
                   std::to_string(field->ruleStringConverter() != nullptr));
  }
  return rows;
}

TEST_F(FieldDictionaryTest, ADictionaryWithoutEditorsHasTheSameFieldsWithoutEditorFactories)
{
  size_t withEditor = 0;
  const std::vector<std::string> full = describeFields(*dictionary_, withEditor);
  // Shows that the full dictionary has editors for more than half of its fields, so the zero at
  // the end means something.
  EXPECT_GT(withEditor, full.size() / 2);
  FieldDictionary::destroy();
  // Default-constructed FieldEditors stand for a dictionary without editors. The old one has to be
  // destroyed first, or create() would keep it.
  FieldDictionary::create(nullptr, Orvane::Dictionary::FieldEditors());
  ASSERT_NE(nullptr, FieldDictionary::instance());
  EXPECT_EQ(full, describeFields(*FieldDictionary::instance(), withEditor));
  EXPECT_EQ(0u, withEditor);
}

using Orvane::Dictionary::FieldAdapter;

/// A field adapter of a name with a map of its own.
std::string qualified(const std::string& name, const std::string& friendlyName,
  std::map<std::string, std::string>* map)
{
  FieldAdapter field(name, friendlyName, "", "", nullptr,
    FieldDictionary::ProtobufToString(std::make_shared<Orvane::Dictionary::SimpleVariableToString>()), nullptr,
    kelData::ALL, FieldDictionary::SET_VALUE, false);
  // Without a map the field has no prefix to look up and answers with its friendly name alone.
  if (map)
    field.setQualifiedNameMap(map);
  return field.qualifiedFriendlyName();
}

TEST(FieldAdapterTest, LooksUpTheWholeNameThenOnlyTheImmediateParent)
{
  std::map<std::string, std::string> map = {{"a", "A "}, {"b", "B "}, {"a.b.c", "Whole "}};
  EXPECT_EQ("Plain", qualified("a.b.c", "Plain", nullptr));
  // The whole name is looked up first, so its entry wins over the one for the parent "b".
  EXPECT_EQ("Whole Plain", qualified("a.b.c", "Plain", &map));
  // "a.b.d" has no entry, so the part between the last two dots, "b", supplies "B ".
  EXPECT_EQ("B Plain", qualified("a.b.d", "Plain", &map));
  // The parent here is "x", which has no entry. The search does not go on to the outer "b".
  EXPECT_EQ("Plain", qualified("b.x.d", "Plain", &map));
  EXPECT_EQ("A Plain", qualified("a.d", "Plain", &map));
  // An empty parent finds no entry, and neither does a name without a dot in the next check.
  EXPECT_EQ("Plain", qualified(".d", "Plain", &map));
  EXPECT_EQ("Plain", qualified("d", "Plain", &map));
  // Map keys are matched by letter case, so "A" does not find the entry for "a".
  EXPECT_EQ("Plain", qualified("A.d", "Plain", &map));
}

TEST(FieldAdapterTest, UnknownFieldsAnswerWithTheirName)
{
  // Built directly, without a dictionary: the one name given serves as dictionary, variable,
  // friendly and qualified name, and the other texts stay empty.
  const Orvane::Dictionary::UnknownField field("drawBox");
  EXPECT_EQ("drawBox", field.dictionaryName());
  EXPECT_EQ("drawBox", field.variableName());
  EXPECT_EQ("drawBox", field.friendlyName());
  EXPECT_EQ("drawBox", field.qualifiedFriendlyName());
  EXPECT_EQ("", field.tooltip());
  EXPECT_EQ("", field.ruleString());
  EXPECT_EQ(kelData::NONE, field.entityType());
  EXPECT_EQ(FieldDictionary::SET_VALUE, field.editType());
  // Code that walks the fields must allow for a null editor factory, as unknown fields have none.
  EXPECT_EQ(nullptr, field.guiAdapterFactory());
  EXPECT_FALSE(field.usePersistentEditor());
}

}
