#include <functional>
#include <map>
#include <regex>
#include <string>
#include <gtest/gtest.h>
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/RegExpFilterFactory.h"

namespace {

using kelData::CategoryFilter;
using kelData::CategoryNameManager;
using kelData::DataStore;
using kelData::ObjectId;

constexpr int NO_VALUE = CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME;
constexpr int UNLISTED = CategoryNameManager::UNLISTED_CATEGORY_VALUE;

/// A case-insensitive whole-text matcher.
class TestRegExp : public kelData::RegExpFilter
{
public:
  explicit TestRegExp(const std::string& pattern) : pattern_(pattern), regex_(pattern, std::regex::icase) {}
  bool match(const std::string& text) const override { return std::regex_match(text, regex_); }
  std::string pattern() const override { return pattern_; }

private:
  std::string pattern_;
  std::regex regex_;
};

class TestRegExpFactory : public kelData::RegExpFilterFactory
{
public:
  kelData::RegExpFilterPtr createRegExpFilter(const std::string& expression) override
  {
    try
    {
      return std::make_shared<TestRegExp>(expression);
    }
    catch (const std::regex_error&)
    {
      return nullptr;
    }
  }
};

class CategoryFilterTest : public ::testing::Test
{
protected:
  ObjectId addPlatform()
  {
    DataStore::Transaction txn;
    const ObjectId id = store.addPlatform(&txn)->id();
    txn.commit();
    return id;
  }

  void addCategory(ObjectId id, double time, const std::string& name, const std::string& value)
  {
    DataStore::Transaction txn;
    kelData::CategoryData* data = store.addCategoryData(id, &txn);
    ASSERT_NE(nullptr, data);
    data->set_time(time);
    kelData::CategoryData::Entry* entry = data->add_entry();
    entry->set_key(name);
    entry->set_value(value);
    txn.commit();
  }

  int name(const std::string& text) { return names().addCategoryName(text); }
  int value(const std::string& category, const std::string& text) { return names().addCategoryValue(name(category), text); }
  CategoryNameManager& names() { return store.categoryNameManager(); }

  kelData::MemoryDataStore store;
  TestRegExpFactory factory;
};

TEST_F(CategoryFilterTest, MatchesByValuesUnlistedAndNoValue)
{
  const int color = name("Color");
  const int red = value("Color", "Red");
  const int blue = value("Color", "Blue");
  const int green = value("Color", "Green");
  CategoryFilter filter(&store);
  EXPECT_TRUE(filter.matchData({}));  // an empty filter passes everything

  struct Case
  {
    const char* what;
    CategoryFilter::ValuesCheck values;
    bool red, blue, green, none;
  };
  const Case cases[] = {
    { "match red", { { red, true } }, true, false, false, false },
    { "match red or no value", { { red, true }, { NO_VALUE, true } }, true, false, false, true },
    { "all but blue", { { UNLISTED, true }, { NO_VALUE, true }, { blue, false } }, true, false, true, true },
    { "all but blue, value required", { { UNLISTED, true }, { blue, false } }, true, false, true, false },
    { "no value only", { { NO_VALUE, true } }, false, false, false, true },
    { "entry without values", {}, true, true, true, true },
  };
  for (const Case& c : cases)
  {
    filter.clear();
    for (const auto& v : c.values)
      filter.setValue(color, v.first, v.second);
    if (c.values.empty())
    {
      filter.setValue(color, red, true);
      filter.removeValue(color, red);
    }
    EXPECT_EQ(c.red, filter.matchData({ { color, red } })) << c.what;
    EXPECT_EQ(c.blue, filter.matchData({ { color, blue } })) << c.what;
    EXPECT_EQ(c.green, filter.matchData({ { color, green } })) << c.what;
    EXPECT_EQ(c.none, filter.matchData({})) << c.what;
  }
}

TEST_F(CategoryFilterTest, EveryCategoryMustPass)
{
  const int color = name("Color");
  const int type = name("Type");
  const int red = value("Color", "Red");
  const int fighter = value("Type", "Fighter");
  CategoryFilter filter(&store);
  filter.setValue(color, red, true);
  filter.setValue(type, fighter, true);
  EXPECT_TRUE(filter.matchData({ { color, red }, { type, fighter } }));
  EXPECT_FALSE(filter.matchData({ { color, red } }));
}

TEST_F(CategoryFilterTest, MatchesEntitiesByTheirValuesAtTheStoreTime)
{
  const ObjectId plane = addPlatform();
  const ObjectId ship = addPlatform();
  addCategory(plane, 0.0, "Color", "Red");
  addCategory(plane, 10.0, "Color", "Blue");
  addCategory(ship, 5.0, "Color", "red");
  CategoryFilter filter(&store);
  filter.setValue(names().nameToInt("Color"), names().valueToInt("Red"), true);

  store.update(1.0);
  EXPECT_TRUE(filter.match(plane));
  EXPECT_FALSE(filter.match(ship));
  CategoryFilter::CurrentCategoryValues values;
  CategoryFilter::getCurrentCategoryValues(store, plane, values);
  EXPECT_EQ((CategoryFilter::CurrentCategoryValues{ { names().nameToInt("Color"), names().valueToInt("Red") } }), values);
  store.update(12.0);
  EXPECT_FALSE(filter.match(plane));
  EXPECT_FALSE(filter.match(ship));  // "red" is another value while names are case-sensitive
  EXPECT_FALSE(filter.match(999));   // an unknown entity has no values
}

TEST_F(CategoryFilterTest, RegularExpressionsDecideAloneOnTheValueText)
{
  const int color = name("Color");
  const int red = value("Color", "Red");
  const int rose = value("Color", "Rose");
  const int blue = value("Color", "Blue");
  CategoryFilter filter(&store);
  filter.setValue(color, blue, true);
  filter.setCategoryRegExp(color, factory.createRegExpFilter("r.*"));
  EXPECT_EQ("r.*", filter.getRegExpPattern(color));
  EXPECT_TRUE(filter.nameContributesToFilter(color));
  EXPECT_TRUE(filter.matchData({ { color, red } }));
  EXPECT_TRUE(filter.matchData({ { color, rose } }));
  EXPECT_FALSE(filter.matchData({ { color, blue } }));
  EXPECT_FALSE(filter.matchData({}));  // no value matches as the empty text
  filter.setCategoryRegExp(color, factory.createRegExpFilter(".*"));
  EXPECT_TRUE(filter.matchData({}));

  filter.setCategoryRegExp(color, nullptr);
  EXPECT_EQ(nullptr, filter.getRegExp(color));
  EXPECT_EQ("", filter.getRegExpPattern(color));
  EXPECT_TRUE(filter.matchData({ { color, blue } }));
}

TEST_F(CategoryFilterTest, SimplifyKeepsWhatPassesAndDropsCategoriesThatPassEverything)
{
  const int color = name("Color");
  const int type = name("Type");
  const int red = value("Color", "Red");
  const int blue = value("Color", "Blue");
  CategoryFilter filter(&store);
  filter.setValue(color, UNLISTED, true);
  filter.setValue(color, NO_VALUE, false);
  filter.setValue(color, red, true);
  filter.setValue(color, blue, false);
  filter.setValue(type, UNLISTED, true);
  filter.setValue(type, NO_VALUE, true);
  EXPECT_TRUE(filter.nameContributesToFilter(color));
  EXPECT_FALSE(filter.nameContributesToFilter(type));
  EXPECT_FALSE(filter.nameContributesToFilter(12));

  const CategoryFilter before(filter);
  filter.simplify();
  CategoryFilter::ValuesCheck values;
  filter.getValues(color, values);
  EXPECT_EQ((CategoryFilter::ValuesCheck{ { UNLISTED, true }, { blue, false } }), values);
  filter.getValues(type, values);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(0u, filter.getCategoryFilter().count(type));
  for (const CategoryFilter::CurrentCategoryValues& data : std::vector<CategoryFilter::CurrentCategoryValues>{ {}, { { color, red } }, { { color, blue } } })
    EXPECT_EQ(before.matchData(data), filter.matchData(data));
  EXPECT_NE(before, filter);

  filter.removeName(color);
  EXPECT_TRUE(filter.isEmpty());
}

TEST_F(CategoryFilterTest, CopiesAssignmentAndEquality)
{
  const int color = name("Color");
  CategoryFilter filter(&store);
  filter.setValue(color, value("Color", "Red"), true);
  filter.setCategoryRegExp(name("Type"), factory.createRegExpFilter("F.*"));
  CategoryFilter copy(filter);
  EXPECT_EQ(filter, copy);
  EXPECT_EQ(&store, copy.getDataStore());

  CategoryFilter other(nullptr);
  EXPECT_NE(filter, other);
  other.assign(filter, false);
  EXPECT_EQ(filter, other);
  other.setCategoryRegExp(name("Type"), factory.createRegExpFilter("G.*"));
  EXPECT_NE(filter, other);
  other = filter;
  EXPECT_EQ(filter, other);
}

TEST_F(CategoryFilterTest, FiltersThatDifferInOneThingAloneAreUnequal)
{
  const int color = name("Color");
  const int shape = name("Shape");
  const int type = name("Type");
  const int red = value("Color", "Red");
  const int blue = value("Color", "Blue");
  kelData::MemoryDataStore otherStore;
  using Setup = std::function<void(CategoryFilter&)>;
  const auto values = [](int nameInt, int valueInt, bool pass) {
    return [=](CategoryFilter& filter) { filter.setValue(nameInt, valueInt, pass); };
  };
  const auto regExp = [this, type](const char* pattern) {
    return [=](CategoryFilter& filter) {
      filter.setValue(type, 0, true);
      filter.removeValue(type, 0);
      if (pattern)
        filter.setCategoryRegExp(type, factory.createRegExpFilter(pattern));
    };
  };
  struct Case
  {
    const char* what;
    DataStore* otherFiltersStore;
    Setup one;
    Setup other;
  };
  const Case cases[] = {
    {"store", &otherStore, values(color, red, true), values(color, red, true)},
    {"name", &store, values(color, red, true), values(shape, red, true)},
    {"value", &store, values(color, red, true), values(color, blue, true)},
    {"pass", &store, values(color, red, true), values(color, red, false)},
    {"expression on one side", &store, regExp("F.*"), regExp(nullptr)},
    {"pattern", &store, regExp("F.*"), regExp("G.*")},
  };
  for (const Case& c : cases)
  {
    CategoryFilter one(&store);
    c.one(one);
    CategoryFilter same(&store);
    c.one(same);
    EXPECT_EQ(one, same) << c.what;
    CategoryFilter other(c.otherFiltersStore);
    c.other(other);
    EXPECT_NE(one, other) << c.what;
    EXPECT_NE(other, one) << c.what;
  }
}

TEST_F(CategoryFilterTest, AutoUpdatingFilterEmptiesWhenTheCodesAreCleared)
{
  CategoryFilter following(&store, true);
  CategoryFilter fixed(&store, false);
  following.setValue(name("Color"), value("Color", "Red"), true);
  fixed.assign(following, false);
  names().clear();
  EXPECT_TRUE(following.isEmpty());
  EXPECT_FALSE(fixed.isEmpty());
}

TEST_F(CategoryFilterTest, TextFormIsFrozen)
{
  // Interned in an order that differs from the order of the text.
  const int type = name("Type");
  const int color = name("Color");
  const int fighter = value("Type", "Fighter");
  CategoryFilter filter(&store);
  filter.setValue(type, UNLISTED, true);
  filter.setValue(type, NO_VALUE, true);
  filter.setValue(type, fighter, false);
  filter.setValue(color, value("Color", "Red"), true);
  filter.setValue(color, value("Color", "Blue"), true);
  filter.setValue(color, value("Color", "Grey"), false);  // redundant: simplified away
  filter.setCategoryRegExp(name("Call; sign"), factory.createRegExpFilter("\\d{2},\"x\"%"));
  filter.setValue(name("Call; sign"), value("Call; sign", "A:B"), true);

  EXPECT_EQ("Call%3B sign:~%5Cd%7B2%7D%2C%22x%22%25,+A%3AB;Color:+Blue,+Red;Type:+{unlisted},+{novalue},-Fighter", filter.serialize(true));
  EXPECT_EQ("Call%3B sign:~%5Cd%7B2%7D%2C%22x%22%25,+A%3AB;Color:+Blue,-Grey,+Red;Type:+{unlisted},+{novalue},-Fighter", filter.serialize(false));
  EXPECT_EQ("", CategoryFilter(&store).serialize(true));
  EXPECT_EQ("", CategoryFilter(nullptr).serialize(true));
}

TEST_F(CategoryFilterTest, TextFormRoundTripsIntoAnotherStore)
{
  CategoryFilter filter(&store);
  filter.setValue(name("Type"), UNLISTED, true);
  filter.setValue(name("Type"), value("Type", "Fighter"), false);
  filter.setValue(name("Color"), value("Color", "Light\tblue\n{x}"), true);
  filter.setCategoryRegExp(name("Name"), factory.createRegExpFilter("v[0-9]+"));
  const std::string text = filter.serialize(true);

  kelData::MemoryDataStore other;
  CategoryFilter read(&other);
  ASSERT_TRUE(read.deserialize(text, &factory));
  EXPECT_EQ(text, read.serialize(true));
  const CategoryNameManager& otherNames = other.categoryNameManager();
  CategoryFilter::ValuesCheck values;
  read.getValues(otherNames.nameToInt("Color"), values);
  EXPECT_EQ((CategoryFilter::ValuesCheck{ { otherNames.valueToInt("Light\tblue\n{x}"), true } }), values);
  EXPECT_EQ("v[0-9]+", read.getRegExpPattern(otherNames.nameToInt("Name")));

  // Reading it again into the first store gives an equal filter.
  CategoryFilter again(&store);
  ASSERT_TRUE(again.deserialize(text, &factory));
  EXPECT_EQ(filter, again);
}

TEST_F(CategoryFilterTest, MalformedTextIsRefusedAndLeavesTheFilter)
{
  CategoryFilter filter(&store);
  filter.setValue(name("Color"), value("Color", "Red"), true);
  const CategoryFilter before(filter);
  const char* const bad[] = {
    "Color",              // no ":"
    ":+Red",              // empty name
    "Color:Red",          // no mark
    "Color:+",            // empty value
    "Color:+Red,",        // empty item
    "Color:+Red;;Type:",  // empty category
    "Color:+R%4",         // short escape
    "Color:+R%G1",        // bad escape digit
    "Color:+R\"d",        // a byte that must be escaped
    "Color:~a,~b",        // two expressions
    "Color:~(",           // an expression that cannot be built
    "Color :+Red; Type:+A{",
  };
  for (const char* text : bad)
  {
    EXPECT_FALSE(filter.deserialize(text, &factory)) << text;
    EXPECT_EQ(before, filter) << text;
  }
  EXPECT_FALSE(filter.deserialize("Color:~a", nullptr));
  EXPECT_FALSE(CategoryFilter(nullptr).deserialize("Color:+Red", &factory));

  EXPECT_TRUE(filter.deserialize("Color:+r%c3%a9d,+Blue;Color:-Blue;Type:", &factory));
  CategoryFilter::ValuesCheck values;
  filter.getValues(names().nameToInt("Color"), values);
  EXPECT_EQ((CategoryFilter::ValuesCheck{ { names().valueToInt("r\xc3\xa9" "d"), true }, { names().valueToInt("Blue"), false } }), values);
  EXPECT_TRUE(filter.deserialize("", &factory));
  EXPECT_TRUE(filter.isEmpty());
}

}
