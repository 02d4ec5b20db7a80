/*
 * Tests the functions on time-stamped category values: look-up at a time, adding, removing,
 * copying between registries, limiting and comparing. CategoryDataMap leads from a category id to
 * samples ordered by time, and CategoryCurrentMap holds one value with its sample time per
 * category. A sample at time -1 is static: it is found before the timed ones start and survives
 * the limits. Many tests use bare ids; those that work with names build a CategoryManager first.
 */
#include <gtest/gtest.h>

#include "utils/category/CategoryData.h"
#include "utils/category/CategoryManager.h"
#include "testing/StreamCapture.h"

namespace
{

// An arbitrary category id; the calls that use it take bare ids, so no registry has to hold it.
constexpr int C = 4;

TEST(CategoryDataTest, TheValueAtATimeIsTheLatestSampleAtOrBeforeIt)
{
  CategoryDataMap data;
  AddCategoryDataToGiven(C, 1, 10.0, &data, false);
  AddCategoryDataToGiven(C, 2, 20.0, &data, false);
  // A sample holds until the next one: 15.0 still gives the value of 10.0, and 20.0 already gives
  // the new one. Before the first sample nothing is found.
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
    // Starting from 99 proves that a failed look-up overwrites the output with -1.
    int value = 99;
    double sampleTime = 0.0;
    EXPECT_EQ(test.found, GetCategoryValueAtGivenTime(test.time, &data, C, &value, &sampleTime)) << test.time;
    EXPECT_EQ(test.value, value) << test.time;
    if (test.found)
    {
      EXPECT_EQ(test.sampleTime, sampleTime) << test.time;
    }
  }
  // The static sample answers for 0.0, ahead of the first timed sample at 10.0. The null shows
  // that the sample time is optional.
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
  // The subscript creates category 3 without samples, which must not show up in the result.
  data[3];
  // The entry for category 9 must vanish, since the result replaces what the map held. At 5.0,
  // category 2 has not started yet.
  CategoryCurrentMap current{{9, {9, 9.0}}};
  EXPECT_TRUE(GetCategoryDataAtGivenTime(5.0, &data, &current));
  EXPECT_EQ((CategoryCurrentMap{{1, {3, 2.0}}}), current);
  // Null data fails and leaves the earlier result in place.
  EXPECT_FALSE(GetCategoryDataAtGivenTime(5.0, nullptr, &current));
  EXPECT_EQ(1u, current.size());
}

TEST(CategoryDataTest, AddingKeepsOrReplacesBySampleTime)
{
  CategoryDataMap data;
  EXPECT_TRUE(AddCategoryDataToGiven(C, 1, 10.0, &data, false));
  // A second value at the same time is not an error without the replace flag, but the first one
  // stays.
  EXPECT_TRUE(AddCategoryDataToGiven(C, 2, 10.0, &data, false));
  EXPECT_EQ(1, data.at(C).at(10.0));
  EXPECT_TRUE(AddCategoryDataToGiven(C, 2, 10.0, &data, true));
  EXPECT_EQ(2, data.at(C).at(10.0));
  // The id -1 is refused for category and value alike, whereas -2 (No Value) is stored like an
  // ordinary value.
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
  // A result of 1 means nothing was removed, 0 that the sample is gone. Both value and time must
  // match, and a millionth of a second is already a different time.
  EXPECT_EQ(1, RemoveCategoryDataItem(C, 2, 20.000001, &data));
  EXPECT_EQ(1, RemoveCategoryDataItem(C, 1, 20.0, &data));
  EXPECT_EQ(0, RemoveCategoryDataItem(C, 2, 20.0, &data));
  // Takes the samples at -1 and 10 together. The category remains with an empty map until
  // RemoveCategory drops it.
  RemoveCategoryValue(&data, C, 1);
  EXPECT_TRUE(data.at(C).empty());
  RemoveCategory(&data, C);
  EXPECT_TRUE(data.empty());
  CategoryCurrentMap current{{C, {1, 10.0}}, {5, {2, 3.0}}};
  // Value 2 is not the current one of this category; the next call names the current value and
  // removes the whole entry.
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
  // These two push Affinity to id 3, while it becomes 1 in the target, so copying the ids
  // unchanged would fail the test.
  source.addAndGetCategoryName("A", nullptr);
  source.addAndGetCategoryName("B", nullptr);
  source.addAndGetCategoryNameAndValue("Affinity", "Hostile", &affinity, &hostile);
  ASSERT_EQ(3, affinity);
  CategoryDataMap from;
  AddCategoryDataToGiven(affinity, hostile, 5.0, &from, false);
  // The special value needs no registration and must arrive as -2.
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
  // With one registry on both sides the ids are kept, even though this registry has no category 2.
  // The sample with value -1 is left out, the one at 1.0 replaces 9 by 3, and the one at 4.0
  // stays.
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

TEST(CategoryDataTest, LimitingByPointsKeepsTheNewestAndTheStaticSample)
{
  // Without a static sample, the newest samples up to the limit remain. With one, five samples and
  // a limit of 3 leave the static and the two newest, while four samples stay as they are. A limit
  // of 0 still keeps the static one.
  const struct
  {
    const char* what;
    CategoryTimeMap samples;
    uint64_t points;
    CategoryTimeMap kept;
  } cases[] = {
    {"five timed", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 3, {{3, 3}, {4, 4}, {5, 5}}},
    {"static and four", {{-1, 9}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, 3, {{-1, 9}, {3, 3}, {4, 4}}},
    {"static and one too many", {{-1, 9}, {1, 1}, {2, 2}, {3, 3}}, 3, {{-1, 9}, {1, 1}, {2, 2}, {3, 3}}},
    {"none kept", {{-1, 9}, {1, 1}, {2, 2}}, 0, {{-1, 9}}},
    {"within the limit", {{1, 1}, {2, 2}}, 2, {{1, 1}, {2, 2}}},
  };
  for (const auto& test : cases)
  {
    CategoryTimeMap samples = test.samples;
    LimitCategoryDataByPoints(&samples, test.points);
    EXPECT_EQ(test.kept, samples) << test.what;
  }
  // Passes if the call returns, as null samples must be tolerated.
  LimitCategoryDataByPoints(nullptr, 1);
}

TEST(CategoryDataTest, LimitingByAgeKeepsTheCutOffAndTheStaticSample)
{
  // The cut-off is now minus seconds, and a sample exactly on it stays: 20 - 10 = 10 keeps the
  // sample at 10, while 25 - 10 = 15 drops it.
  const CategoryTimeMap samples{{-1, 9}, {0, 1}, {10, 2}, {20, 3}};
  const struct
  {
    uint64_t seconds;
    double now;
    CategoryTimeMap kept;
  } cases[] = {{10, 25.0, {{-1, 9}, {20, 3}}}, {0, 20.0, {{-1, 9}, {20, 3}}}, {0, 30.0, {{-1, 9}}},
    {10, 20.0, {{-1, 9}, {10, 2}, {20, 3}}}};
  for (const auto& test : cases)
  {
    CategoryTimeMap kept = samples;
    LimitCategoryDataByTime(&kept, test.seconds, test.now);
    EXPECT_EQ(test.kept, kept) << test.seconds << " " << test.now;
  }
  // With no static sample and a cut-off of 29, nothing is left.
  CategoryTimeMap timed{{0, 1}, {10, 2}};
  LimitCategoryDataByTime(&timed, 1, 30.0);
  EXPECT_TRUE(timed.empty());
}

TEST(CategoryDataTest, LimitingAMapFollowsTheFlagAndTheKind)
{
  // The amount is 1 and the time 3.0: by points one sample remains, by seconds the cut-off is 2.0
  // and two remain. The other kinds, or a false flag, keep all three.
  const CategoryDataMap data{{1, {{1, 1}, {2, 2}, {3, 3}}}, {2, {{1, 1}, {2, 2}, {3, 3}}}};
  const struct
  {
    bool limiting;
    UTILS::EDataLimitType type;
    size_t first;
    size_t second;
  } cases[] = {{false, UTILS::DATA_LIMIT_POINTS, 3, 3}, {true, UTILS::DATA_LIMIT_NONE, 3, 3},
    {true, UTILS::DATA_LIMIT_POINTS_OR_SECONDS, 3, 3}, {true, UTILS::DATA_LIMIT_POINTS, 1, 1},
    {true, UTILS::DATA_LIMIT_SECONDS, 2, 2}};
  for (const auto& test : cases)
  {
    CategoryDataMap all = data;
    LimitCategoryData(&all, test.limiting, test.type, 1, 3.0);
    EXPECT_EQ(test.first, all.at(1).size()) << test.type;
    EXPECT_EQ(test.second, all.at(2).size()) << test.type;
    // The overload with a category id must leave category 1 at its three samples.
    CategoryDataMap one = data;
    LimitCategoryData(&one, 2, test.limiting, test.type, 1, 3.0);
    EXPECT_EQ(3u, one.at(1).size()) << test.type;
    EXPECT_EQ(test.second, one.at(2).size()) << test.type;
  }
}

TEST(CategoryDataTest, ComparingByIdsAndByText)
{
  CategoryManager manager;
  int color = -1, red = -1, blue = -1;
  manager.addAndGetCategoryNameAndValue("Color", "Red", &color, &red);
  manager.addAndGetCategoryNameAndValue("Color", "Blue", &color, &blue);
  CategoryDataMap data;
  AddCategoryDataToGiven(color, red, 10.0, &data, false);
  AddCategoryDataToGiven(color, CAT_VAL_NO_VAL, 20.0, &data, false);
  EXPECT_TRUE(CategoryDataEqualTo(&data, 15.0, color, red));
  // Nothing is found at 5.0, and the -1 of a failed look-up must not count as equal to the -1
  // passed in.
  EXPECT_FALSE(CategoryDataEqualTo(&data, 5.0, color, -1));
  // The text resolves to -2, the value stored at 20.0. Comparing by text needs a registry, so a
  // null one gives false.
  EXPECT_TRUE(CategoryDataEqualTo(&data, 25.0, "Color", "No Value", &manager));
  EXPECT_FALSE(CategoryDataEqualTo(&data, 15.0, "Color", "Blue", &manager));
  EXPECT_FALSE(CategoryDataEqualTo(&data, 15.0, "Color", "Red", nullptr));

  CategoryCurrentMap current;
  GetCategoryDataAtGivenTime(15.0, &data, &current);
  int value = 0;
  double sampleTime = 0.0;
  EXPECT_TRUE(GetCategoryValueAtGivenTime(&current, color, &value, &sampleTime));
  EXPECT_EQ(red, value);
  EXPECT_EQ(10.0, sampleTime);
  EXPECT_FALSE(GetCategoryValueAtGivenTime(&current, -1, &value, nullptr));
  EXPECT_EQ(-1, value);
  EXPECT_TRUE(CategoryDataEqualTo(&current, "Color", "Red", &manager));
  EXPECT_FALSE(CategoryDataEqualTo(&current, color, blue));

  // Equality looks at the values alone: 99.0 against 10.0 makes no difference.
  CategoryCurrentMap later{{color, {red, 99.0}}};
  EXPECT_TRUE(CategoryDataEqual(current, later));
  later[color].first = blue;
  EXPECT_FALSE(CategoryDataEqual(current, later));
  CopyCategoryDataFromToSameCategoryManager(current, &later, false);
  EXPECT_EQ(current, later);
  // Category 7 exists only in the destination, and passing true must remove it.
  later[7] = {1, 1.0};
  CopyCategoryDataFromToSameCategoryManager(current, &later, true);
  EXPECT_EQ(current, later);

  // Takes the sample at 20.0 by its text and leaves the red one.
  RemoveCategoryValue(&data, "Color", "No Value", &manager);
  EXPECT_EQ((CategoryTimeMap{{10.0, red}}), data.at(color));
}

TEST(CategoryDataTest, ValuePairsEnterCategoriesOnce)
{
  // The repeated pair is entered once, and the special id -3 is accepted as a value. A category id
  // of -1 and a null map are ignored.
  std::map<int, std::set<int>> valueIds;
  AddCategoryValuePair(&valueIds, 2, 5);
  AddCategoryValuePair(&valueIds, 2, 5);
  AddCategoryValuePair(&valueIds, 2, CAT_VAL_UNLISTED_VAL);
  AddCategoryValuePair(&valueIds, -1, 5);
  AddCategoryValuePair(nullptr, 2, 6);
  EXPECT_EQ((std::map<int, std::set<int>>{{2, {CAT_VAL_UNLISTED_VAL, 5}}}), valueIds);
}

}
