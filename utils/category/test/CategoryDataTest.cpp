#include <gtest/gtest.h>

#include "utils/category/CategoryData.h"
#include "utils/category/CategoryManager.h"
#include "testing/StreamCapture.h"

namespace
{

constexpr int C = 4;

TEST(CategoryDataTest, TheValueAtATimeIsTheLatestSampleAtOrBeforeIt)
{
  CategoryDataMap data;
  AddCategoryDataToGiven(C, 1, 10.0, &data, false);
  AddCategoryDataToGiven(C, 2, 20.0, &data, false);
  const struct
  {
    double time;
    bool found;
    int value;
    double sampleTime;
  } cases[] = {{5.0, false, -1, 0.0}, {10.0, true, 1, 10.0}, {15.0, true, 1, 10.0}, {20.0, true, 2, 20.0},
    {1000.0, true, 2, 20.0}};
  for (const auto& test : cases)
  {
    int value = 99;
    double sampleTime = 0.0;
    EXPECT_EQ(test.found, GetCategoryValueAtGivenTime(test.time, &data, C, &value, &sampleTime)) << test.time;
    EXPECT_EQ(test.value, value) << test.time;
    if (test.found)
    {
      EXPECT_EQ(test.sampleTime, sampleTime) << test.time;
    }
  }
  AddCategoryDataToGiven(C, 7, -1.0, &data, false);
  int value = 0;
  EXPECT_TRUE(GetCategoryValueAtGivenTime(0.0, &data, C, &value, nullptr));
  EXPECT_EQ(7, value);
}

TEST(CategoryDataTest, CurrentValuesLeaveOutCategoriesThatStartLater)
{
  CategoryDataMap data;
  AddCategoryDataToGiven(1, 3, 2.0, &data, false);
  AddCategoryDataToGiven(2, 5, 10.0, &data, false);
  data[3];
  CategoryCurrentMap current{{9, {9, 9.0}}};
  EXPECT_TRUE(GetCategoryDataAtGivenTime(5.0, &data, &current));
  EXPECT_EQ((CategoryCurrentMap{{1, {3, 2.0}}}), current);
  EXPECT_FALSE(GetCategoryDataAtGivenTime(5.0, nullptr, &current));
  EXPECT_EQ(1u, current.size());
}

TEST(CategoryDataTest, AddingKeepsOrReplacesBySampleTime)
{
  CategoryDataMap data;
  EXPECT_TRUE(AddCategoryDataToGiven(C, 1, 10.0, &data, false));
  EXPECT_TRUE(AddCategoryDataToGiven(C, 2, 10.0, &data, false));
  EXPECT_EQ(1, data.at(C).at(10.0));
  EXPECT_TRUE(AddCategoryDataToGiven(C, 2, 10.0, &data, true));
  EXPECT_EQ(2, data.at(C).at(10.0));
  EXPECT_FALSE(AddCategoryDataToGiven(-1, 2, 11.0, &data, false));
  EXPECT_FALSE(AddCategoryDataToGiven(C, -1, 11.0, &data, false));
  EXPECT_FALSE(AddCategoryDataToGiven(C, 1, 11.0, nullptr, false));
  EXPECT_TRUE(AddCategoryDataToGiven(C, -2, 12.0, &data, false));
  EXPECT_EQ((CategoryTimeMap{{10.0, 2}, {12.0, -2}}), data.at(C));
}

TEST(CategoryDataTest, RemovalsTakeOnlyWhatMatches)
{
  CategoryDataMap data;
  AddCategoryDataToGiven(C, 1, -1.0, &data, false);
  AddCategoryDataToGiven(C, 1, 10.0, &data, false);
  AddCategoryDataToGiven(C, 2, 20.0, &data, false);
  EXPECT_EQ(1, RemoveCategoryDataItem(C, 2, 20.000001, &data));
  EXPECT_EQ(1, RemoveCategoryDataItem(C, 1, 20.0, &data));
  EXPECT_EQ(0, RemoveCategoryDataItem(C, 2, 20.0, &data));
  RemoveCategoryValue(&data, C, 1);
  EXPECT_TRUE(data.at(C).empty());
  RemoveCategory(&data, C);
  EXPECT_TRUE(data.empty());
  CategoryCurrentMap current{{C, {1, 10.0}}, {5, {2, 3.0}}};
  RemoveCategoryValue(&current, C, 2);
  RemoveCategoryValue(&current, C, 1);
  RemoveCategory(&current, 5);
  EXPECT_TRUE(current.empty());
}

TEST(CategoryDataTest, CopyingBetweenRegistriesRegistersNamesAndValues)
{
  CategoryManager source;
  int affinity = -1;
  int hostile = -1;
  source.addAndGetCategoryName("A", nullptr);
  source.addAndGetCategoryName("B", nullptr);
  source.addAndGetCategoryNameAndValue("Affinity", "Hostile", &affinity, &hostile);
  ASSERT_EQ(3, affinity);
  CategoryDataMap from;
  AddCategoryDataToGiven(affinity, hostile, 5.0, &from, false);
  AddCategoryDataToGiven(affinity, -2, 6.0, &from, false);
  CategoryManager target;
  CategoryDataMap to;
  CopyCategoryDataFromTo(&from, &source, &to, &target);
  int categoryId = -1;
  int valueId = -1;
  ASSERT_TRUE(target.getCategoryNameAndValue("Affinity", "Hostile", &categoryId, &valueId));
  EXPECT_EQ(1, categoryId);
  EXPECT_EQ((CategoryDataMap{{1, {{5.0, valueId}, {6.0, -2}}}}), to);
}

TEST(CategoryDataTest, CopyingWithinOneRegistryKeepsIdsAndWithoutASourceRegistryCopiesNothing)
{
  CategoryManager registry;
  CategoryManager other;
  CategoryDataMap from{{2, {{1.0, 3}, {2.0, -1}}}};
  CategoryDataMap to{{2, {{1.0, 9}, {4.0, 8}}}};
  CopyCategoryDataFromTo(&from, &registry, &to, &registry);
  EXPECT_EQ((CategoryDataMap{{2, {{1.0, 3}, {4.0, 8}}}}), to);
  CategoryDataMap untouched;
  kelTest::StreamCapture standardError;
  CopyCategoryDataFromTo(&from, nullptr, &untouched, &other);
  EXPECT_TRUE(untouched.empty());
  EXPECT_EQ("ERRROR:  Unexpected NULL\n", standardError.text());
}

}
