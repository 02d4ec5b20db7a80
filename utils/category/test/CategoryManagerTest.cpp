/*
 * Checks the registry that gives category names and their values integer ids, through the calls
 * that find, add, rename, remove, list and copy them. Ids behave as positions: a new registry has
 * Platform Type as category 0 with values 0 to 13, an addition takes the next number, and a
 * removal shifts the higher ids down. Lookups answer false or an empty text for what is absent,
 * and error messages are read back through StreamCapture. Each test builds its own objects, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include "utils/category/CategoryManager.h"
#include "testing/StreamCapture.h"

namespace
{

TEST(CategoryManagerTest, ANewRegistryHoldsThePlatformTypes)
{
  CategoryManager registry;
  int categoryId = -1;
  int valueId = -1;
  EXPECT_TRUE(registry.getCategoryName("Platform Type", &categoryId));
  EXPECT_EQ(0, categoryId);
  EXPECT_TRUE(registry.getCategoryNameAndValue("Platform Type", "Contact", &categoryId, &valueId));
  EXPECT_EQ(13, valueId);
  EXPECT_EQ("Surface Ship", registry.getCategoryValueString(0, 1));
  // The platform values use ids 0 to 13, so 14 is one past the end and gives an empty text, while
  // -3 and -2 have fixed texts of their own.
  EXPECT_EQ("", registry.getCategoryValueString(0, 14));
  EXPECT_EQ("Unlisted Value", registry.getCategoryValueString(0, -3));
  EXPECT_EQ("No Value", registry.getCategoryValueString("Platform Type", -2));
  EXPECT_EQ("", registry.getCategoryNameString(1));
  EXPECT_TRUE(registry.addAndGetCategoryName("Affinity", &categoryId));
  EXPECT_EQ(1, categoryId);
}

TEST(CategoryManagerTest, ValuesResolveAndTheSpecialTextsAreNeverEntered)
{
  CategoryManager registry;
  int valueId = 99;
  EXPECT_TRUE(registry.addAndGetCategoryValue(0, "Unknown", &valueId));
  EXPECT_EQ(0, valueId);
  EXPECT_TRUE(registry.addAndGetCategoryValue(0, "No Value", &valueId));
  EXPECT_EQ(-2, valueId);
  EXPECT_TRUE(registry.addAndGetCategoryValue(0, "Unlisted Value", &valueId));
  EXPECT_EQ(-3, valueId);
  // Still the 14 values of a new registry: Unknown was found at 0, and the two special texts
  // resolve to their negative ids without being stored.
  EXPECT_EQ(14u, registry.getCategoryLists().at(0).size());
  EXPECT_FALSE(registry.addAndGetCategoryValue(0, "", &valueId));
  // Category 0 is the only one at this point, so a value cannot be added under 5.
  EXPECT_FALSE(registry.addAndGetCategoryValue(5, "x", &valueId));
  int categoryId = 77;
  EXPECT_FALSE(registry.addAndGetCategoryName("", &categoryId));
  // A refused name leaves the caller's id as it was.
  EXPECT_EQ(77, categoryId);
  EXPECT_TRUE(registry.addAndGetCategoryNameAndValue("Affinity", "Hostile", &categoryId, &valueId));
  EXPECT_EQ(1, categoryId);
  EXPECT_EQ(0, valueId);
  // The get call reports a missing value as false instead of entering it, although its category
  // exists.
  EXPECT_FALSE(registry.getCategoryNameAndValue("Affinity", "Friendly", &categoryId, &valueId));
  EXPECT_FALSE(registry.getCategoryNameAndValue("Affinity", "", &categoryId, &valueId));
}

TEST(CategoryManagerTest, ClearEmptiesEverything)
{
  CategoryManager registry;
  registry.clear();
  int categoryId = -1;
  EXPECT_FALSE(registry.getCategoryName("Platform Type", &categoryId));
  // The platform types go with the rest, so numbering starts again at 0.
  EXPECT_TRUE(registry.addAndGetCategoryName("A", &categoryId));
  EXPECT_EQ(0, categoryId);
}

TEST(CategoryManagerTest, RemovingACategoryRenumbersTheOnesAbove)
{
  CategoryManager registry;
  registry.addAndGetCategoryNameAndValue("A", "a1", nullptr, nullptr);
  registry.addAndGetCategoryNameAndValue("B", "b1", nullptr, nullptr);
  registry.addAndGetCategoryNameAndValue("B", "b2", nullptr, nullptr);
  // Before this call Platform Type is 0, A is 1 and B is 2; afterwards A is 0 and B is 1. Value
  // ids within a category do not move, so b2 stays 1.
  registry.removeCategory(0);
  int categoryId = -1;
  int valueId = -1;
  EXPECT_TRUE(registry.getCategoryNameAndValue("A", "a1", &categoryId, &valueId));
  EXPECT_EQ(0, categoryId);
  EXPECT_TRUE(registry.getCategoryNameAndValue("B", "b2", &categoryId, &valueId));
  EXPECT_EQ(1, categoryId);
  EXPECT_EQ(1, valueId);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((CategoryValueIdMap{{0, {0}}, {1, {0, 1}}}), registry.getCategoryLists());
  registry.removeCategory(1);
  EXPECT_EQ((CategoryValueIdMap{{0, {0}}}), registry.getCategoryLists());
  EXPECT_EQ("A", registry.getCategoryNameString(0));
  registry.removeCategory(5);
  EXPECT_EQ(1u, registry.getCategoryLists().size());
}

TEST(CategoryManagerTest, RemovingAValueRenumbersTheValuesAbove)
{
  CategoryManager registry;
  registry.clear();
  for (const char* value : {"x", "y", "z"})
    registry.addAndGetCategoryNameAndValue("C", value, nullptr, nullptr);
  // The ids are x 0, y 1, z 2; with y gone, z moves down to 1 and the set of ids has no gap.
  registry.removeCategoryValue(0, 1);
  EXPECT_EQ("z", registry.getCategoryValueString(0, 1));
  EXPECT_EQ((std::set<int>{0, 1}), registry.getCategoryLists().at(0));
  int categoryId = -1;
  int valueId = -1;
  EXPECT_TRUE(registry.getCategoryNameAndValue("C", "z", &categoryId, &valueId));
  EXPECT_EQ(1, valueId);
  // The same id now means z, so a caller that removes several values by id has to start with the
  // highest.
  registry.removeCategoryValue(0, 1);
  EXPECT_EQ((std::set<int>{0}), registry.getCategoryLists().at(0));
  kelTest::StreamCapture standardError;
  registry.removeCategoryValue(0, 20);
  EXPECT_EQ("ERROR:  Unexpected value.\n", standardError.text());
  EXPECT_EQ("x", registry.getCategoryValueString(0, 0));
}

TEST(CategoryManagerTest, RenamesRefuseTextsInUseSilently)
{
  CategoryManager registry;
  registry.addAndGetCategoryNameAndValue("Affinity", "Hostile", nullptr, nullptr);
  kelTest::StreamCapture standardError;
  EXPECT_FALSE(registry.renameCategory(1, "Platform Type"));
  // A value's own present text also counts as in use.
  EXPECT_FALSE(registry.renameCategoryValue(1, 0, "Hostile"));
  EXPECT_FALSE(registry.renameCategory(1, ""));
  EXPECT_EQ("", standardError.text());
  EXPECT_TRUE(registry.renameCategory(1, "Side"));
  EXPECT_TRUE(registry.renameCategoryValue(1, 0, "Enemy"));
  int categoryId = -1;
  int valueId = -1;
  EXPECT_TRUE(registry.getCategoryNameAndValue("Side", "Enemy", &categoryId, &valueId));
  EXPECT_EQ(1, categoryId);
  EXPECT_EQ(0, valueId);
  EXPECT_FALSE(registry.getCategoryName("Affinity", &categoryId));
  // An unknown id is refused as well, but with a message, and it is the only one this test
  // captures.
  EXPECT_FALSE(registry.renameCategory(9, "Other"));
  EXPECT_EQ("ERROR:  Unexpected value.\n", standardError.text());
}

TEST(CategoryManagerTest, CopiesShareNothing)
{
  CategoryManager registry;
  CategoryManager copy(registry);
  // The copy is taken before either side changes; each then gains an entry the other must lack.
  copy.addAndGetCategoryName("Only In Copy", nullptr);
  registry.addAndGetCategoryValue(0, "Only In Source", nullptr);
  int categoryId = -1;
  int valueId = -1;
  EXPECT_FALSE(registry.getCategoryName("Only In Copy", &categoryId));
  EXPECT_FALSE(copy.getCategoryNameAndValue("Platform Type", "Only In Source", &categoryId, &valueId));
  EXPECT_TRUE(copy.getCategoryNameAndValue("Platform Type", "Torpedo", &categoryId, &valueId));
  EXPECT_EQ(12, valueId);
}

TEST(CategoryManagerTest, AnEmptyValueIsAppendedWithAMessage)
{
  CategoryStrings strings("S");
  kelTest::StreamCapture standardError;
  // The message does not stop the append: the list still grows to one entry.
  strings.appendValueString("");
  EXPECT_EQ(1u, strings.values().size());
  EXPECT_EQ("ERROR:  Unexpected empty string.\n", standardError.text());
}

}
