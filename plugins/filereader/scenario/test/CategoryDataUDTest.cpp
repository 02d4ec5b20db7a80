/*
 * Checks how platform types and friend-or-foe standings translate between integer codes, single
 * keyword words and category value texts. The first tests call the free conversion functions
 * directly, over tables and round trips. The fixture tests build a scenario that owns a platform,
 * add timed category entries through the scenario, and then ask which type or standing holds at a
 * given time. In the category functions 14 stands for no type and 4 for no standing, while the
 * keyword functions answer 0 for a word they do not know.
 */
#include <gtest/gtest.h>

#include <string>
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "testing/StreamCapture.h"

namespace
{

// Case is ignored, but the word must be the single keyword: "ship" gives 1, while the category
// text "Surface Ship" gives 0. Unknown and empty words also give 0, so a caller cannot tell them
// from a real "unknown".
TEST(CategoryDataUDTest, ReadsKeywordWordsInAnyCase)
{
  const struct
  {
    const char* word;
    int code;
  } cases[] = {
    {"SHIP", 1}, {"ship", 1}, {"Surface Ship", 0}, {"landsite", 11}, {"land site", 0}, {"", 0},
    {"unknown", 0}, {"Contact", 13}, {"TORPEDO", 12}, {"vehicle", 10}, {"none", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.code, checkPlatType(c.word)) << c.word;
}

// Codes outside 0 to 13 are written as "unknown", so 14 and -1 both lose their value when written
// as a keyword.
TEST(CategoryDataUDTest, WritesKeywordWords)
{
  const struct
  {
    int code;
    const char* word;
  } cases[] = {{0, "unknown"}, {14, "unknown"}, {-1, "unknown"}, {1, "ship"}, {9, "reference"}, {13, "contact"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.word, getPlatType(c.code)) << c.code;
}

TEST(CategoryDataUDTest, CodesSurviveTheRoundTrips)
{
  for (int code = 0; code <= 13; ++code)
    EXPECT_EQ(code, GetPlatTypeFromCatValueUD(GetPlatTypeCatValueUD(code))) << code;
  for (int code = 1; code <= 13; ++code)
    EXPECT_EQ(code, checkPlatType(getPlatType(code))) << code;
  // Code 3 is left out because it has no text: it yields "", which reads back as 4. Code 4
  // survives because it also yields "".
  for (int code : {0, 1, 2, 4})
    EXPECT_EQ(code, GetFHNFromCatValueUD(GetFHNCategoryDataUD(code))) << code;
}

// Unlike the keywords, category values are matched with their exact case: "surface ship" gives 14,
// not 1. The text "Unknown" is a real value with code 0, distinct from the 14 of an unmatched
// text.
TEST(CategoryDataUDTest, GivesTheCategoryValuesOfPlatformTypes)
{
  EXPECT_EQ("Surface Ship", GetPlatTypeCatValueUD(1));
  EXPECT_EQ("Reference Site", GetPlatTypeCatValueUD(9));
  EXPECT_EQ("Land Vehicle", GetPlatTypeCatValueUD(10));
  EXPECT_EQ(14, GetPlatTypeFromCatValueUD("surface ship"));
  EXPECT_EQ(14, GetPlatTypeFromCatValueUD(""));
  EXPECT_EQ(0, GetPlatTypeFromCatValueUD("Unknown"));
}

// The codes for "no value", 14 and 4, give an empty text silently. Other codes without a text,
// here 15 and 3, give the same empty text but also write an error line. Each take() empties the
// capture, so each check sees only the output since the one before.
TEST(CategoryDataUDTest, UnrecognisedCodesAreReportedOnStandardError)
{
  kelTest::StreamCapture capture;
  EXPECT_EQ("", GetPlatTypeCatValueUD(14));
  EXPECT_EQ("", capture.take());
  EXPECT_EQ("", GetPlatTypeCatValueUD(15));
  EXPECT_EQ("ERROR:  Unrecognized platform type (15).\n", capture.take());
  EXPECT_EQ("", GetFHNCategoryDataUD(4));
  EXPECT_EQ("", capture.take());
  EXPECT_EQ("", GetFHNCategoryDataUD(3));
  EXPECT_EQ("ERROR:  Unrecognized FHN (3).\n", capture.take());
}

TEST(CategoryDataUDTest, GivesTheStandingOfFHNValues)
{
  const struct
  {
    const char* value;
    int code;
  } cases[] = {{"Friendly", 0}, {"Hostile", 1}, {"Neutral", 2}, {"", 4}, {"hostile", 4}, {"Enemy", 4}};
  for (const auto& c : cases)
    EXPECT_EQ(c.code, GetFHNFromCatValueUD(c.value)) << c.value;
  EXPECT_EQ("Hostile", GetFHNCategoryDataUD(1));
}

}

#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// A platform whose category data holds types and standings from given times.
class CategoryInForceTest : public ::testing::Test
{
protected:
  CategoryInForceTest()
  {
    // The raw pointer has to be fetched before the move, because addPlatform takes over the
    // unique_ptr and leaves it empty.
    auto created = std::make_unique<PlatformUD>(&scenario, std::make_unique<PlatformHeaderUD>(3, nullptr));
    platform = created.get();
    scenario.addPlatform(std::move(created));
  }

  ScenarioUD scenario;
  // Not owned: the platform belongs to the scenario above and is valid only as long as that
  // scenario keeps it.
  PlatformUD* platform;
};

TEST_F(CategoryInForceTest, GivesTheTypeAndStandingInForce)
{
  ScenarioUD owner;
  auto header = std::make_unique<PlatformHeaderUD>(4, nullptr);
  header->SetCallSign("Hawk");
  auto created = std::make_unique<PlatformUD>(&owner, std::move(header));
  PlatformUD* hawk = created.get();
  owner.addPlatform(std::move(created));
  // With no entries the answer is 14, whether or not a category manager is passed.
  EXPECT_EQ(14, GetPlatTypeUD(hawk->categoryData(), 10.0, &owner.categoryManager));
  EXPECT_EQ(14, GetPlatTypeUD(hawk->categoryData(), 10.0, nullptr));
  // An entry holds from its own time until the next one of the same category. Aircraft from 10 and
  // Helicopter from 20 give 14 at time 5, 3 at time 15 and 5 at time 99. The standing follows the
  // same rule under its own category: 4 at time 5, then 1.
  ASSERT_TRUE(owner.addCategoryData(hawk, 10.0, "Platform Type", "Aircraft", true));
  ASSERT_TRUE(owner.addCategoryData(hawk, 20.0, "Platform Type", "Helicopter", true));
  ASSERT_TRUE(owner.addCategoryData(hawk, 10.0, "Affinity", "Hostile", true));
  EXPECT_EQ(14, GetPlatTypeUD(hawk->categoryData(), 5.0, &owner.categoryManager)) << "before the first entry";
  EXPECT_EQ(3, GetPlatTypeUD(hawk->categoryData(), 15.0, &owner.categoryManager));
  EXPECT_EQ(5, GetPlatTypeUD(hawk->categoryData(), 99.0, &owner.categoryManager)) << "the last entry";
  EXPECT_EQ(1, GetFHNUD(hawk->categoryData(), 15.0, &owner.categoryManager));
  EXPECT_EQ(4, GetFHNUD(hawk->categoryData(), 5.0, &owner.categoryManager));

  // The entry at -1 precedes the timed ones and is added before the icon lines are loaded. The
  // icon token "0" then becomes a name in the header, while an empty token is an error.
  ASSERT_TRUE(owner.addCategoryData(hawk, -1.0, "Platform Type", "Aircraft", true));
  EXPECT_EQ(UD_NO_ERROR, hawk->Load({"PlatformIcon", "4", "0"}, &owner, 1));
  EXPECT_EQ("f-16c_falcon", hawk->header()->iconName());
  EXPECT_EQ(UD_UNFORESEEN_ERROR, hawk->Load({"PlatformIcon", "4", ""}, &owner, 2));
}

TEST_F(CategoryInForceTest, MakeRefLinksGivesAnIconWhenThereIsNone)
{
  platform->MakeRefLinks(&scenario);
  EXPECT_EQ("x", platform->header()->iconName());
  EXPECT_EQ("CallSign Error", platform->header()->callSign());
  PlatformUD bare(nullptr, nullptr);
  EXPECT_EQ(UD_NO_PLATFORM_HEADER, bare.SetIconName("f18", nullptr));
}

}
