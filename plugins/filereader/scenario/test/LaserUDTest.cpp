/*
 * Tests lasers as entities of the scenario: ids and names, the link to the host platform, on/off
 * lookup and the text written for a save window. A laser starts with the name of its host;
 * makeRefLinks() turns that into a platform pointer, and until then the laser is invalid and Save
 * writes nothing. Data points are rows with a time that need not set every column. The window
 * tests make the links, add rows and update the laser, then pick lines out of the text by keyword.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/LaserStoreUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/StreamCapture.h"

namespace
{

// Returns the lines that begin with word. The caller sets how narrow the match is: "LaserOn" finds
// on/off lines, while "Laser " with its blank finds the main laser line and none of the longer
// keywords.
std::vector<std::string> linesStarting(const std::string& text, const std::string& word)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, word.size(), word) == 0)
      lines.push_back(line);
  return lines;
}

/// Laser 12 "Pointer" of the scenario, carried by platform 1 once the links are made.
class LaserUDTest : public BeamFixture, public ::testing::Test
{
protected:
  LaserUDTest()
  {
    Laser* created = nullptr;
    EXPECT_TRUE(scenario.AddLaser("Pointer", 12, &created));
    laser = dynamic_cast<LaserUD*>(created);
    laser->setHostName("Host");
    host->AddLaser(laser);
  }

  std::string save(const DataFormatUD& format, bool isStatic = false)
  {
    std::ostringstream out;
    laser->Save(out, &format, isStatic);
    return out.str();
  }

  LaserUD* laser = nullptr;
  ErrorStreamCapture capture;
};

TEST_F(LaserUDTest, IsAnEntityOfTheScenario)
{
  ASSERT_NE(nullptr, laser);
  EXPECT_EQ(12u, laser->UniqueID());
  EXPECT_EQ(OT_LASER, laser->objectType());
  EXPECT_EQ("Pointer", laser->Desc());
  EXPECT_EQ(laser, scenario.findLaser(12));
  EXPECT_EQ(laser, scenario.findLaser("Pointer"));
  EXPECT_EQ(laser, scenario.findObject(12));
  EXPECT_EQ(laser, scenario.findObject("Pointer"));
  EXPECT_EQ(12u, scenario.highestId);
  EXPECT_EQ(UD_UNFORESEEN_ERROR, laser->Load({"Laser", "1"}, &scenario, 1));
  EXPECT_EQ(UD_NO_ERROR, laser->SetDesc("Marker"));
  EXPECT_EQ("Marker", laser->getLaserName());
}

TEST_F(LaserUDTest, RefusesIdsInUse)
{
  kelTest::StreamCapture standardError;
  Laser* created = nullptr;
  // Ids are shared between kinds of entity: 1 is refused because of a platform, 12 because of a
  // laser.
  EXPECT_FALSE(scenario.AddLaser("Clash", 1, &created)) << "platform 1 has the id";
  EXPECT_FALSE(scenario.AddLaser("Again", 12, &created));
  EXPECT_NE("", standardError.take());
}

TEST_F(LaserUDTest, NewLasersTakeTheNextFreeId)
{
  // The next id is one above highestId, so 41 gives 42, which also goes into the default name.
  scenario.highestId = 41;
  scenario.addLaser(host);
  LaserUD* added = scenario.findLaser(42);
  ASSERT_NE(nullptr, added);
  EXPECT_EQ("New_Laser_42", added->Desc());
  EXPECT_EQ("Host", added->getHostName());
  EXPECT_EQ(added, host->FindLaser(42));
}

TEST_F(LaserUDTest, ValidityNeedsIdAndHost)
{
  DataFormatUD format;
  EXPECT_FALSE(laser->Valid(nullptr));
  EXPECT_FALSE(laser->Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID for host platform has not been set for Laser with ID: 12\n", capture.take());
  EXPECT_EQ("", save(format)) << "no host, nothing written";
  scenario.makeRefLinks();
  EXPECT_EQ(host, laser->hostPlatform());
  EXPECT_TRUE(laser->Valid(&format));
  LaserUD nameless(&scenario, "x", 0);
  EXPECT_FALSE(nameless.Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID has not been set for Laser.\n", capture.take());
}

TEST_F(LaserUDTest, OnOffComesFromTheAttributeTable)
{
  bool on = true;
  // The result tells whether an on/off value is in force; on is written when it is. Before the
  // first command the call returns false and leaves on at true.
  EXPECT_FALSE(laser->ActiveAtTime(5.0, on));
  laser->AddOnOffCmd(5.0, true);
  laser->AddOnOffCmd(10.0, false);
  // This row at 11 carries no on/off value, so the lookup at 12 must go past it to the off command
  // at 10.
  laser->addMaxRangeDataPoint(11.0, 1.0);
  on = true;
  EXPECT_FALSE(laser->ActiveAtTime(4.0, on));
  EXPECT_TRUE(on);
  EXPECT_TRUE(laser->ActiveAtTime(5.0, on));
  EXPECT_TRUE(on);
  EXPECT_TRUE(laser->ActiveAtTime(12.0, on));
  EXPECT_FALSE(on);
}

TEST_F(LaserUDTest, WritesTheValuesInForceAtTheWindowStartFirst)
{
  scenario.makeRefLinks();
  laser->AddOnOffCmd(5.0, true);
  laser->AddOnOffCmd(10.0, false);
  laser->addColorDataPoint(12.0, OpenGLColor{0xff00ff00});
  laser->addMaxRangeDataPoint(30.0, 500.0);
  laser->update(40.0);
  DataFormatUD format;
  format.saveBgn = 8.0;
  format.saveEnd = 20.0;
  const std::string text = save(format);
  EXPECT_EQ(1u, linesStarting(text, "Laser ").size()) << text;
  // The on command at 5 lies before the window but is in force at 8, so it is written with time
  // -1. The command at 10 keeps its own time.
  EXPECT_EQ((std::vector<std::string>{"LaserOn 12 \"-1\" 1 ", "LaserOn 12 \"10\" 0 "}), linesStarting(text, "LaserOn"))
    << text;
  EXPECT_EQ((std::vector<std::string>{"LaserColor 12 \"12\" 0xff00ff00 "}), linesStarting(text, "LaserColor"));
  EXPECT_TRUE(linesStarting(text, "LaserMaxRange").empty()) << "after the save end";
  EXPECT_EQ("", save(format, true));
}

TEST_F(LaserUDTest, RowsAtTheWindowBoundsAreWrittenWithTheirOwnTimes)
{
  scenario.makeRefLinks();
  laser->AddOnOffCmd(5.0, true);
  // Both bounds belong to the window: the rows at 8 and 20 are written, the one at 21 is not. The
  // value from 5 still comes first at -1, although the row at 8 replaces it.
  laser->AddOnOffCmd(8.0, false);
  laser->AddOnOffCmd(20.0, true);
  laser->AddOnOffCmd(21.0, false);
  laser->update(40.0);
  DataFormatUD format;
  format.saveBgn = 8.0;
  format.saveEnd = 20.0;
  const std::string text = save(format);
  EXPECT_EQ((std::vector<std::string>{"LaserOn 12 \"-1\" 1 ", "LaserOn 12 \"8\" 0 ", "LaserOn 12 \"20\" 1 "}),
    linesStarting(text, "LaserOn"))
    << text;
}

TEST_F(LaserUDTest, KeepsTheValuesInForceWhenNoRowLiesInTheWindow)
{
  scenario.makeRefLinks();
  laser->AddOnOffCmd(5.0, true);
  laser->addMaxRangeDataPoint(6.0, 500.0);
  laser->addWidthDataPoint(30.0, 2);
  laser->update(40.0);
  DataFormatUD format;
  format.saveBgn = 8.0;
  format.saveEnd = 20.0;
  const std::string text = save(format);
  EXPECT_EQ((std::vector<std::string>{"LaserOn 12 \"-1\" 1 "}), linesStarting(text, "LaserOn")) << text;
  EXPECT_EQ(1u, linesStarting(text, "LaserMaxRange 12 \"-1\"").size()) << text;
  EXPECT_TRUE(linesStarting(text, "LaserWidth").empty()) << "after the save end";
}

TEST_F(LaserUDTest, PositionOffsetsNeedAllThreeColumns)
{
  scenario.makeRefLinks();
  // The two rows fill different columns. The row at 11 has no position, so it gives no second
  // offset line, and the row at 10 gives no orientation line.
  laser->addPositionOffsetDataPoint(10.0, 1.0, 2.0, 3.0);
  laser->addOriDataPoint(11.0, 0.5, 0.0, 0.0);
  laser->update(20.0);
  DataFormatUD format;
  format.saveBgn = 0.0;
  format.saveEnd = 20.0;
  const std::string text = save(format);
  ASSERT_EQ(1u, linesStarting(text, "LaserXYZOffset").size()) << text;
  ASSERT_EQ(1u, linesStarting(text, "LaserOri").size()) << text;
  // 0.5 radians times 180 / pi is 28.6478898.
  EXPECT_NE(std::string::npos, linesStarting(text, "LaserOri")[0].find("28.6478898")) << "degrees";
}

TEST_F(LaserUDTest, GoesWithItsPlatform)
{
  scenario.makeRefLinks();
  scenario.deletePlatform(host);
  // The laser is looked up by id, since the old pointer must not be used once the platform is
  // deleted.
  EXPECT_EQ(nullptr, scenario.findLaser(12));
  EXPECT_EQ(0u, scenario.laserStore().getNumLasers());
}

}
