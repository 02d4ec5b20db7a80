// Every icon that a sample scenario names is installed where the program's data search path finds
// it (<installation>/data/models), so that the samples draw their platforms with their own icons.

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup/test/OrvaneProcess.h"

TEST(StagedIconsTest, EveryIconTheSamplesNameIsInstalled)
{
  ASSERT_FALSE(startupTest::OrvaneProcess::executable().empty()) << "ORVANE_EXECUTABLE names the staged program";
  const std::filesystem::path models =
    std::filesystem::path(startupTest::OrvaneProcess::executable()).parent_path().parent_path().parent_path() / "data" /
    "models";
  int icons = 0;
  for (const auto& sample : std::filesystem::directory_iterator(SAMPLES_DIR))
  {
    std::ifstream in(sample.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
      std::istringstream words(line);
      std::string keyword, platform, icon;
      if (!(words >> keyword >> platform >> icon) || keyword != "PlatformIcon")
        continue;
      ++icons;
      EXPECT_TRUE(std::filesystem::is_regular_file(models / icon)) << sample.path() << ":" << number << " names " << icon;
    }
  }
  EXPECT_GT(icons, 0) << "the samples name icons";
}
