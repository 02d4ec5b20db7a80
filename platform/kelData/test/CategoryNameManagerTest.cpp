#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/CategoryNameManager.h"

namespace {

using kelData::CategoryNameManager;

/// Writes every notification as one line.
class CategoryNameRecorder : public CategoryNameManager::Listener
{
public:
  std::vector<std::string> events;

  void onAddCategory(int nameInt) override { events.push_back("category " + std::to_string(nameInt)); }
  void onAddValue(int nameInt, int valueInt) override { events.push_back("value " + std::to_string(nameInt) + " " + std::to_string(valueInt)); }
  void onClear() override { events.push_back("clear"); }
  void doneClearing() override { events.push_back("cleared"); }
};

TEST(CategoryNameManagerTest, InternsNamesAndValuesOnceAndTellsListeners)
{
  CategoryNameManager names;
  auto listener = std::make_shared<CategoryNameRecorder>();
  names.addListener(listener);

  const int color = names.addCategoryName("Color");
  const int type = names.addCategoryName("Type");
  EXPECT_EQ(color, names.addCategoryName("Color"));
  const int red = names.addCategoryValue(color, "Red");
  const int blue = names.addCategoryValue(color, "Blue");
  EXPECT_EQ(red, names.addCategoryValue(color, "Red"));
  // A value text shares its code across categories, and is listed in each.
  EXPECT_EQ(red, names.addCategoryValue(type, "Red"));

  EXPECT_EQ((std::vector<std::string>{ "category 1", "category 2", "value 1 1", "value 1 2", "value 2 1" }), listener->events);
  EXPECT_EQ(1, color);
  EXPECT_EQ(color, names.nameToInt("Color"));
  EXPECT_EQ(blue, names.valueToInt("Blue"));
  EXPECT_EQ("Type", names.nameIntToString(type));
  EXPECT_EQ("Blue", names.valueIntToString(blue));

  std::vector<int> ints{ 99 };
  names.allCategoryNameInts(ints);
  EXPECT_EQ((std::vector<int>{ color, type }), ints);
  names.allValueIntsInCategory(color, ints);
  EXPECT_EQ((std::vector<int>{ red, blue }), ints);
  names.allValueIntsInCategory(type, ints);
  EXPECT_EQ((std::vector<int>{ red }), ints);
  names.allValueIntsInCategory(77, ints);
  EXPECT_TRUE(ints.empty());

  names.removeListener(listener);
  names.addCategoryName("Size");
  EXPECT_EQ(5u, listener->events.size());
}

TEST(CategoryNameManagerTest, UnknownAndReservedCodesAndTexts)
{
  CategoryNameManager names;
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_NAME, names.nameToInt("Color"));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE, names.valueToInt("Red"));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_NAME_STR, names.nameIntToString(5));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE_STR, names.valueIntToString(5));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_NAME, names.addCategoryName(""));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE, names.addCategoryValue(3, "Red"));

  // The reserved texts, frozen: plug-ins pass them to mean "no value" and "unlisted".
  EXPECT_STREQ("No Value", CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME_STR);
  EXPECT_STREQ("Unlisted Value", CategoryNameManager::UNLISTED_CATEGORY_VALUE_STR);
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME, names.valueToInt("No Value"));
  EXPECT_EQ(CategoryNameManager::UNLISTED_CATEGORY_VALUE, names.valueToInt("Unlisted Value"));
  EXPECT_EQ("No Value", names.valueIntToString(CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME));
  EXPECT_EQ("Unlisted Value", names.valueIntToString(CategoryNameManager::UNLISTED_CATEGORY_VALUE));

  const int color = names.addCategoryName("Color");
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME, names.addCategoryValue(color, "No Value"));
  std::vector<int> ints;
  names.allValueIntsInCategory(color, ints);
  EXPECT_TRUE(ints.empty());
}

TEST(CategoryNameManagerTest, CaseInsensitiveTextsShareTheirFirstSpelling)
{
  CategoryNameManager names;
  EXPECT_TRUE(names.isCaseSensitive());
  const int upper = names.addCategoryName("Color");
  EXPECT_NE(upper, names.addCategoryName("COLOR"));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_NAME, names.nameToInt("color"));

  names.setCaseSensitive(false);
  EXPECT_FALSE(names.isCaseSensitive());
  EXPECT_EQ(upper, names.nameToInt("color"));
  EXPECT_EQ(upper, names.addCategoryName("cOlOr"));
  const int red = names.addCategoryValue(upper, "Red");
  EXPECT_EQ(red, names.addCategoryValue(upper, "RED"));
  EXPECT_EQ(red, names.valueToInt("red"));
  EXPECT_EQ("Red", names.valueIntToString(red));

  names.setCaseSensitive(true);
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE, names.valueToInt("red"));
  EXPECT_EQ(red, names.valueToInt("Red"));
}

TEST(CategoryNameManagerTest, ClearDropsEveryCodeBetweenTheTwoNotifications)
{
  CategoryNameManager names;
  auto listener = std::make_shared<CategoryNameRecorder>();
  names.addCategoryValue(names.addCategoryName("Color"), "Red");
  names.addListener(listener);
  names.clear();
  EXPECT_EQ((std::vector<std::string>{ "clear", "cleared" }), listener->events);
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_NAME, names.nameToInt("Color"));
  EXPECT_EQ(CategoryNameManager::NO_CATEGORY_VALUE, names.valueToInt("Red"));
  EXPECT_EQ(1, names.addCategoryName("Type"));
}

/// Pairs of a category name and a value, as one file gives them.
typedef std::vector<std::pair<std::string, std::string>> FileCategories;

void addAll(CategoryNameManager& names, const FileCategories& file)
{
  for (const auto& [name, value] : file)
    names.addCategoryValue(names.addCategoryName(name), value);
}

/// Every code of the manager with its text and, per name, its values; then the codes the texts look up to.
std::string codeMap(const CategoryNameManager& names, const std::vector<FileCategories>& files)
{
  std::string text;
  std::vector<int> nameInts;
  names.allCategoryNameInts(nameInts);
  for (const int nameInt : nameInts)
  {
    text += std::to_string(nameInt) + " " + names.nameIntToString(nameInt) + ":";
    std::vector<int> valueInts;
    names.allValueIntsInCategory(nameInt, valueInts);
    for (const int valueInt : valueInts)
      text += " " + std::to_string(valueInt) + " " + names.valueIntToString(valueInt);
    text += "\n";
  }
  for (const FileCategories& file : files)
    for (const auto& [name, value] : file)
      text += name + "=" + std::to_string(names.nameToInt(name)) + " " + value + "=" +
              std::to_string(names.valueToInt(value)) + "\n";
  return text;
}

TEST(CategoryNameManagerTest, ASecondFileAfterAClearIsCodedAndToldAsByAFreshManager)
{
  const struct
  {
    const char* name;
    bool caseSensitive;
    FileCategories first;
    FileCategories second;
  } cases[] = {
    {"names and values of the first again, and new ones", true, {{"Color", "Red"}, {"Color", "Blue"}, {"Type", "Ship"}},
      {{"Type", "Sub"}, {"Color", "Blue"}, {"Size", "Large"}, {"Type", "Ship"}}},
    {"the first's texts in other letter cases", false, {{"Color", "Red"}, {"Kind", "ship"}},
      {{"COLOR", "RED"}, {"kind", "Ship"}, {"Color", "blue"}}},
  };
  for (const auto& c : cases)
  {
    CategoryNameManager again;
    again.setCaseSensitive(c.caseSensitive);
    addAll(again, c.first);
    again.clear();
    auto told = std::make_shared<CategoryNameRecorder>();
    again.addListener(told);
    addAll(again, c.second);

    CategoryNameManager fresh;
    fresh.setCaseSensitive(c.caseSensitive);
    auto freshTold = std::make_shared<CategoryNameRecorder>();
    fresh.addListener(freshTold);
    addAll(fresh, c.second);
    EXPECT_EQ(codeMap(fresh, {c.first, c.second}), codeMap(again, {c.first, c.second})) << c.name;
    EXPECT_EQ(freshTold->events, told->events) << c.name;
  }
}

/// Removes itself from the manager it names on hearing onClear.
class LeavingOnClear : public CategoryNameRecorder, public std::enable_shared_from_this<LeavingOnClear>
{
public:
  explicit LeavingOnClear(CategoryNameManager& names) : names_(names) {}
  void onClear() override
  {
    CategoryNameRecorder::onClear();
    names_.removeListener(shared_from_this());
  }

private:
  CategoryNameManager& names_;
};

TEST(CategoryNameManagerTest, MovedListenersHearTheCodesClearedAndThenTheSuccessorsCodes)
{
  CategoryNameManager names;
  names.addCategoryValue(names.addCategoryName("Color"), "Red");
  CategoryNameManager successor;
  auto staying = std::make_shared<CategoryNameRecorder>();
  auto leaving = std::make_shared<LeavingOnClear>(names);
  names.addListener(staying);
  names.addListener(leaving);

  // They hear onClear before the successor is put in place, doneClearing after.
  names.moveListenersTo(successor, [&staying] { staying->events.push_back("in place"); });
  EXPECT_EQ((std::vector<std::string>{ "clear", "in place", "cleared" }), staying->events);
  // One that leaves on hearing onClear hears no doneClearing, as in a clear.
  EXPECT_EQ((std::vector<std::string>{ "clear" }), leaving->events);

  // They hear the successor from now on, and this manager no more; its codes stay.
  successor.addCategoryName("Type");
  names.addCategoryName("Size");
  EXPECT_EQ((std::vector<std::string>{ "clear", "in place", "cleared", "category 1" }), staying->events);
  EXPECT_EQ(1u, leaving->events.size());
  EXPECT_EQ(1, names.nameToInt("Color"));
}

}
