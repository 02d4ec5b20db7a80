/*
 * Checks which categories a read records on platforms: type, affinity, source and data format.
 * Each test reads its lines through a temporary file into a scenario, then collects the four
 * values as text in a fixed order and compares them as one list, with "-" for a category that is
 * absent. The cases cover new legends, a repeated legend and platforms made from positions alone.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "plugins/filereader/csv/CSVFile.h"
#include "plugins/filereader/csv/test/CsvLines.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

using csvTest::PKL_PMRF;
using csvTest::PKL_SCORE;

/// Reads the lines as one file into the scenario, with the standard streams captured.
void read(const std::vector<std::string>& lines, ScenarioUD& scenario)
{
  kelTest::ScratchDirectory scratch;
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  const std::string path = scratch.write("range.csv", text);
  kelTest::StreamCapture out(std::cout);
  kelTest::StreamCapture err(std::cerr);
  CSVFile reader;
  // An empty pause, so an unrecognized origin cannot hold up the tests.
  reader.setPause([](unsigned int) {});
  // The result is dropped; the tests notice a failed read by the number of platforms.
  reader.ParseCSVFile(path.c_str(), &scenario, -1, 0);
}

/// The static value (time -1) of the category on the entity, or "-" when it has none.
std::string category(const ScenarioUD& scenario, const ObjectUD* entity, const std::string& name)
{
  // Goes from name to name id, from there to the entity's value id, and then to the text. A name
  // the scenario does not know and an entity without a value both end in "-".
  int nameId = -1;
  if (!scenario.categoryManager.getCategoryName(name, &nameId))
    return "-";
  int valueId = -1;
  if (!GetCategoryValueAtGivenTime(-1.0, entity->categoryData(), nameId, &valueId, nullptr))
    return "-";
  return scenario.categoryManager.getCategoryValueString(nameId, valueId);
}

/// The categories Platform Type, Affinity, Source and Data Format of the platform, in that order.
std::vector<std::string> categories(const ScenarioUD& scenario, const PlatformUD* platform)
{
  return {category(scenario, platform, "Platform Type"), category(scenario, platform, "Affinity"),
    category(scenario, platform, "Source"), category(scenario, platform, "Data Format")};
}

// The last row has the first row's legend, but the origin line that settles the format comes after
// it. The same F18 and 2 are then recorded as Buoy and Neutral, with no source and the format
// UNKNOWN.
TEST(CSVPosCategoryTest, RecordsTheCategoriesOfNewLegends)
{
  const struct
  {
    std::vector<std::string> lines;
    std::vector<std::string> values;
  } cases[] = {
    {{PKL_SCORE, csvTest::join(csvTest::scoreLeg("LTS", "1", "A", "F18", "2"))},
      {"Aircraft", "Hostile", "LTS", "SCORE CSV"}},
    {{PKL_SCORE, csvTest::join(csvTest::scoreLeg("RER", "1", "A", "ship", "1"))},
      {"Surface Ship", "Friendly", "IFF", "SCORE CSV"}},
    {{PKL_SCORE, csvTest::join(csvTest::scoreLeg("LTS", "1", "A", "Land Site", "9"))},
      {"Reference Site", "Unknown", "LTS", "SCORE CSV"}},
    {{PKL_PMRF, "LEG,5,BRAVO,Sub,x,PMRF"}, {"Submarine", "Neutral", "-", "PMRF CSV"}},
    {{csvTest::join(csvTest::scoreLeg("LTS", "1", "A", "F18", "2")), "ORG,33.026669,-118.578636,x,0"},
      {"Buoy", "Neutral", "-", "UNKNOWN CSV"}},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    read(c.lines, scenario);
    // Stops the test here if the platform is missing, as the next line dereferences begin().
    ASSERT_EQ(1u, scenario.platforms.size());
    EXPECT_EQ(c.values, categories(scenario, scenario.platforms.begin()->second.get())) << c.lines.back();
  }
}

// Both legends are for RER 1, so a single platform has to remain. The first alone would make it a
// hostile aircraft.
TEST(CSVPosCategoryTest, ASecondLegendReplacesTypeAndAffinityOnly)
{
  ScenarioUD scenario;
  read({PKL_SCORE, csvTest::join(csvTest::scoreLeg("RER", "1", "A", "F18", "2")),
         csvTest::join(csvTest::scoreLeg("RER", "1", "B", "Ship", "1"))},
    scenario);
  ASSERT_EQ(1u, scenario.platforms.size());
  EXPECT_EQ((std::vector<std::string>{"Surface Ship", "Friendly", "IFF", "SCORE CSV"}),
    categories(scenario, scenario.platforms.begin()->second.get()));
}

TEST(CSVPosCategoryTest, DefaultLegendsKeepTheirSourceAndHaveNoDataFormat)
{
  ScenarioUD scenario;
  auto sono = csvTest::scorePos("RER", "77", "2");
  // Makes sure that fields 23 and 24 exist before they are set; any added in between are empty.
  sono.resize(25);
  sono[23] = "SON";
  sono[24] = "BUOY-";
  read({PKL_SCORE, csvTest::join(csvTest::scorePos("RER", "12", "1")), csvTest::join(sono)}, scenario);
  ASSERT_EQ(2u, scenario.platforms.size());
  auto platform = scenario.platforms.begin();
  // The source stays RER here, where a legend would have recorded IFF. The increment hands over
  // the first platform and moves on to the second for the check below.
  EXPECT_EQ((std::vector<std::string>{"Unknown", "Unknown", "RER", "-"}),
    categories(scenario, (platform++)->second.get()));
  EXPECT_EQ((std::vector<std::string>{"Buoy", "Unknown", "RER", "-"}), categories(scenario, platform->second.get()));
}

}
