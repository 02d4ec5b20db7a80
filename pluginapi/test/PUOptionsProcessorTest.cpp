// Typed reads of an option map: absent and empty options, the true tokens,
// numbers, times and the option words of the three enumerations.

#include <gtest/gtest.h>
#include <map>
#include <string>
#include "pluginapi/PUOptionsProcessor.h"

namespace
{

TEST(PUOptionsProcessorTest, EmptyTextIsAStringButAbsentForTheOtherGetters)
{
  const std::map<std::string, std::string> options = {{"Title", ""}};
  const PUOptionsProcessor reader(options);
  EXPECT_EQ("", reader.getString("Title", "Untitled"));
  EXPECT_EQ("Untitled", reader.getString("Missing", "Untitled"));
  EXPECT_TRUE(reader.getBoolean("Title", true));
  EXPECT_EQ(2.5, reader.getDouble("Title", 2.5));
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, reader.getTimeFormat("Title", kelCore::TIMEFORMAT_DTG));
}

TEST(PUOptionsProcessorTest, ReadsSeeLaterChangesOfTheMap)
{
  std::map<std::string, std::string> options;
  const PUOptionsProcessor reader(options);
  options["Count"] = "3";
  EXPECT_EQ(3.0, reader.getDouble("Count", 0.0));
}

TEST(PUOptionsProcessorTest, BooleansAndNumbers)
{
  std::map<std::string, std::string> options;
  const PUOptionsProcessor reader(options);
  const struct
  {
    const char* text;
    bool value;
  } booleans[] = {{"YES", true}, {"On", true}, {"1", true}, {"true", true}, {"2", false}, {"maybe", false}};
  for (const auto& b : booleans)
  {
    options["Flag"] = b.text;
    EXPECT_EQ(b.value, reader.getBoolean("Flag", !b.value)) << b.text;
  }
  const struct
  {
    const char* text;
    double value;
  } numbers[] = {{"+5", 5.0}, {" 5", 0.0}, {"five", 0.0}, {"-1.25", -1.25}, {"0x10", 0.0}};
  for (const auto& n : numbers)
  {
    options["Value"] = n.text;
    EXPECT_EQ(n.value, reader.getDouble("Value", 9.0)) << n.text;
  }
}

TEST(PUOptionsProcessorTest, TimeThatIsNoTimeGivesTheDefault)
{
  std::map<std::string, std::string> options = {{"Start", "not a time"}, {"End", "60"}};
  const PUOptionsProcessor reader(options);
  EXPECT_EQ(-1.0, reader.getTime("Start", -1.0));
  EXPECT_EQ(60.0, reader.getTime("End", -1.0));
}

TEST(PUOptionsProcessorTest, WordsMatchWithoutCaseAndUnknownWordsGiveTheFallback)
{
  std::map<std::string, std::string> options;
  const PUOptionsProcessor reader(options);
  options["Format"] = "date-time group";
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, reader.getTimeFormat("Format", kelCore::TIMEFORMAT_HOURS));
  options["Format"] = "fortnights";
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, reader.getTimeFormat("Format", kelCore::TIMEFORMAT_HOURS));
  options["System"] = "x-east";
  EXPECT_EQ(DOVeri::PI_COORDSYS_XEAST, reader.getCoordinateSystem("System", DOVeri::PI_COORDSYS_ECEF));
  options["System"] = "polar";
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, reader.getCoordinateSystem("System", DOVeri::PI_COORDSYS_ECEF));
  options["Path"] = "STRIPPED";
  EXPECT_EQ(PIORVANE::PI_FILENAME_STRIPPED, reader.getFilePathType("Path", PIORVANE::PI_FILENAME_RELATIVE));
  options["Path"] = "sideways";
  EXPECT_EQ(PIORVANE::PI_FILENAME_ABSOLUTE, reader.getFilePathType("Path", PIORVANE::PI_FILENAME_RELATIVE));
}

TEST(PUOptionsProcessorTest, EveryWordIsReadBackToItsValue)
{
  std::map<std::string, std::string> options;
  const PUOptionsProcessor reader(options);
  for (int value = 1; value <= 6; ++value)
  {
    const auto format = kelCore::TimeFormat(value);
    options["Format"] = PUOptionsProcessor::timeFormatToString(format);
    EXPECT_EQ(format, reader.getTimeFormat("Format", kelCore::TIMEFORMAT_SECONDS)) << value;
  }
  for (int value : {0, 1, 2, 3, 4, 5, 8, 9})
  {
    const auto system = DOVeri::PICoordSystem_t(value);
    options["System"] = PUOptionsProcessor::coordinateSystemToString(system);
    EXPECT_EQ(system, reader.getCoordinateSystem("System", DOVeri::PI_COORDSYS_LLA)) << value;
  }
  for (int value = 0; value <= 3; ++value)
  {
    const auto type = PIORVANE::PIFilenameType_t(value);
    options["Path"] = PUOptionsProcessor::filePathTypeToString(type);
    EXPECT_EQ(type, reader.getFilePathType("Path", PIORVANE::PI_FILENAME_ABSOLUTE)) << value;
  }
  EXPECT_EQ("XEAST", PUOptionsProcessor::coordinateSystemToString(DOVeri::PI_COORDSYS_XEAST));
  EXPECT_EQ("Date-Time Group", PUOptionsProcessor::timeFormatToString(kelCore::TIMEFORMAT_DTG));
  EXPECT_EQ("", PUOptionsProcessor::timeFormatToString(kelCore::TimeFormat(0)));
  EXPECT_EQ("", PUOptionsProcessor::timeFormatToString(kelCore::TimeFormat(7)));
  EXPECT_EQ("", PUOptionsProcessor::coordinateSystemToString(DOVeri::PICoordSystem_t(6)));
  EXPECT_EQ("", PUOptionsProcessor::filePathTypeToString(PIORVANE::PIFilenameType_t(4)));
}

}
