/*
 * Checks the scenario text that platforms, beams, gates and motion states write, mostly by loading
 * or adding data, saving to a string and picking out the lines of one keyword. The format passed
 * to Save sets the time window, units, separator and coordinate system. Data inside the window is
 * written at its own time, and what is already in force when the window opens is written too, so
 * that the output stands on its own. Save's last flag asks for a static version, which changes or
 * drops timed data. Other tests cover the reading of coordinate system words and the frame a
 * platform inherits.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

/// The lines of a text that begin with the word.
std::vector<std::string> linesStarting(const std::string& text, const std::string& word)
{
  // Matches at the start of a line only, so a "#Keyword, PlatformID" comment line is not counted
  // as a "PlatformID" line. The lines come back without their line breaks.
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, word.size(), word) == 0)
      lines.push_back(line);
  return lines;
}

/// A scenario whose platform 1 and beam 2 are written in seconds and degrees with a window of 0 to 100.
class AsiOutputUDTest : public BeamFixture, public ::testing::Test
{
protected:
  AsiOutputUDTest()
  {
    format.saveBgn = 0.0;
    format.saveEnd = 100.0;
    host->header()->SetIconName("f18", 0);
  }

  // Saves with the static flag off, so timed data is written. Tests that need the static form call
  // Save themselves.
  std::string save(const PlatformUD& platform)
  {
    std::ostringstream out;
    platform.Save(out, &format, false);
    return out.str();
  }

  // Passed to Save by pointer, so a test changes the window or separator here before saving.
  DataFormatUD format;
  ErrorStreamCapture capture;
};

TEST_F(AsiOutputUDTest, AStaticPlatformWritesOneStateAtMinusOne)
{
  auto header = std::make_unique<PlatformHeaderUD>(5, &scenario.dataFormat);
  header->SetCallSign("Tower");
  header->SetIconName("x", 0);
  auto created = std::make_unique<PlatformUD>(&scenario, std::move(header));
  // Ownership passes to the scenario below, and this plain pointer is what the test uses
  // afterwards.
  PlatformUD* tower = created.get();
  const double lla[] = {0.0, 0.0, 10.0};
  // A time of -1 marks a state without a time. It lies before the window start at 0 but is still
  // written, once, with "-1" as its time.
  tower->AddState(-1.0, lla, nullptr, nullptr, nullptr);
  scenario.addPlatform(std::move(created));
  std::ostringstream out;
  static_cast<const LinearPlatMotionUD*>(tower->motion())->Save(out, &format, 1, false);
  EXPECT_EQ("#Keyword, PlatformID, Time(sec), Lat(deg), Lon(deg), Alt(m)\n"
            "PlatformData 5 \"-1\" 0. 0. 10. \n\n",
    out.str());
  EXPECT_EQ(-1.0, tower->motion()->StartTime()) << "the stored time stays";
}

TEST_F(AsiOutputUDTest, AWindowInsideTheTrackStartsWithTheStateInForce)
{
  // The host's states lie at 10, 15 and 20.
  format.saveBgn = 12.0;
  format.saveEnd = 18.0;
  const double lla[] = {0.0, 0.0, 100.0};
  host->AddState(15.0, lla, nullptr, nullptr, nullptr);
  // With interpolation, states are computed for both window edges, giving 12, 15 and 18. Without
  // it, the state in force at 12 is the one from 10, written at its own time, and the one at 20 is
  // left out. The edge entries stop short of the closing quote, so more digits may follow the
  // time.
  const struct
  {
    bool interpolate;
    std::vector<std::string> starts;
  } cases[] = {
    {true, {"PlatformData 1 \"12", "PlatformData 1 \"15\" 0. 0. 100. ", "PlatformData 1 \"18"}},
    {false, {"PlatformData 1 \"10", "PlatformData 1 \"15\" 0. 0. 100. "}},
  };
  for (const auto& c : cases)
  {
    host->setInterpolate(c.interpolate);
    std::ostringstream out;
    static_cast<const LinearPlatMotionUD*>(host->motion())->Save(out, &format, 1, false);
    const std::vector<std::string> lines = linesStarting(out.str(), "PlatformData");
    ASSERT_EQ(c.starts.size(), lines.size()) << out.str();
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(0u, lines[i].find(c.starts[i])) << c.interpolate << " " << lines[i];
  }
}

TEST_F(AsiOutputUDTest, WritesThePlatformWithItsBeam)
{
  // Azimuth 45, elevation 0 and range 1000 in the format's own units, so the same numbers must
  // reappear in the BeamDataRAE line. The color in the same line is written separately, as a
  // BeamColorCmd.
  beam->Load({"BeamData", "2", "10", "0xff0000ff", "45", "0", "1000"}, &scenario, 1);
  beam->AddOnOffCmd(10.0, true);
  const std::string text = save(*host);
  EXPECT_EQ(1u, linesStarting(text, "PlatformID").size()) << text;
  EXPECT_EQ(1u, linesStarting(text, "PlatformName").size());
  // The host's two states, at 10 and 20, both fall inside the window of 0 to 100.
  EXPECT_EQ(2u, linesStarting(text, "PlatformData").size());
  EXPECT_EQ(1u, linesStarting(text, "#Keyword, PlatformID, Time(sec), Lat(deg), Lon(deg), Alt(m), Yaw(deg)").size());
  EXPECT_EQ(1u, linesStarting(text, "BeamID").size());
  EXPECT_EQ((std::vector<std::string>{"BeamOnOffCmd 2 \"10\"  1"}), linesStarting(text, "BeamOnOffCmd"))
    << "no command is in force at the window start";
  EXPECT_EQ((std::vector<std::string>{"BeamDataRAE 2 \"10\" 45. 0. 1000."}), linesStarting(text, "BeamDataRAE"));
  EXPECT_EQ(1u, linesStarting(text, "BeamColorCmd").size());
}

TEST_F(AsiOutputUDTest, WritesTheSwitchesInForceAtTheWindowStartAndThoseUpToItsEnd)
{
  // Commands lie before, exactly at both ends of, and after the window of 12 to 20.
  beam->Load({"BeamData", "2", "10", "red", "45", "0", "1000"}, &scenario, 1);
  const struct
  {
    double time;
    bool on;
    // For the window of 12 to 20, the commands at 12.0 are the ones in force at its start, so
    // those at 5.0 and the red loaded for 10 are not written. The command at 20.0 lies on the end
    // and is included; the one at 30.0 is not. Two lines of each kind remain.
    uint32_t color;
  } commands[] = {{5.0, true, 0xff0000ffu}, {12.0, false, 0xffff0000u}, {20.0, true, 0xff00ff00u},
    {30.0, false, 0xffffffffu}};
  for (const auto& command : commands)
  {
    beam->AddOnOffCmd(command.time, command.on);
    beam->AddColorCmd(command.time, command.color, true);
  }
  format.saveBgn = 12.0;
  format.saveEnd = 20.0;
  std::ostringstream out;
  beam->Save(out, &format, false);
  EXPECT_EQ((std::vector<std::string>{"BeamOnOffCmd 2 \"12\"  0", "BeamOnOffCmd 2 \"20\"  1"}),
    linesStarting(out.str(), "BeamOnOffCmd"))
    << out.str();
  EXPECT_EQ((std::vector<std::string>{"BeamColorCmd 2 \"12\"  0xffff0000", "BeamColorCmd 2 \"20\"  0xff00ff00"}),
    linesStarting(out.str(), "BeamColorCmd"));
}

TEST_F(AsiOutputUDTest, SavingLeavesTheHeadersFormatAsItWas)
{
  format.referenceYear = 2001;
  format.separator = ",";
  // A copy by value, taken before saving, since a reference would follow any change made to the
  // header's format.
  const DataFormatUD before = host->header()->dataFormat();
  const std::string text = save(*host);
  // The comma shows that the passed format was used for the text, while the header keeps its own
  // year and separator.
  EXPECT_EQ(1u, linesStarting(text, "PlatformID,1").size()) << text;
  EXPECT_EQ(before.referenceYear, host->header()->dataFormat().referenceYear);
  EXPECT_EQ(before.separator, host->header()->dataFormat().separator);
}

TEST_F(AsiOutputUDTest, AnInvalidPlatformWritesNothing)
{
  host->header()->SetIconName("x", 0);
  // This platform has no callsign, and that alone must stop the save: the output stays empty and
  // the reason goes to the error stream.
  PlatformUD empty(&scenario, std::make_unique<PlatformHeaderUD>(9, nullptr));
  empty.SetUniqueID(9);
  EXPECT_EQ("", save(empty));
  EXPECT_EQ("\n\nERROR  Platform callsign has not been set for Platform with ID: 9\n", capture.take());
}

TEST_F(AsiOutputUDTest, WritesGatesUnderTheirBeam)
{
  beam->Load({"BeamData", "2", "10", "red", "45", "0", "1000"}, &scenario, 1);
  beam->AddOnOffCmd(10.0, true);
  // The gate is not saved directly. Saving the host writes its beam, which in turn writes the
  // gate.
  GateUD* gate = addGate(4);
  gate->AddOnOffCmd(10.0, true);
  gate->Load({"GateData", "4", "10", "red", "45", "0", "2", "2", "100", "200", "150"}, &scenario, 1);
  gate->Load({"GateData", "4", "20", "red", "45", "0", "2", "2", "100", "200", "150"}, &scenario, 1);
  const std::string text = save(*host);
  EXPECT_EQ(1u, linesStarting(text, "GateID").size()) << text;
  EXPECT_EQ(2u, linesStarting(text, "GateDataRAE").size());
  EXPECT_EQ(1u, linesStarting(text, "GateOnOffCmd").size());
  EXPECT_EQ(1u, linesStarting(text, "GateColorCmd").size()) << "the second red is redundant";
}

TEST_F(AsiOutputUDTest, ATargetBeamWritesItsTargetCommands)
{
  PlatformUD* bandit = addPlatform(3, "Bandit", 0.0);
  // With this type the beam is aimed by target commands, so Save writes BeamTargetIDCmd lines and
  // no BeamDataRAE lines.
  beamHeader->beamType = UTILS::SP_STEADY;
  // One target is given by platform id and the other by pointer, and both are written as id 3.
  beam->Load({"BeamTargetIDCmd", "2", "5", "3"}, &scenario, 1);
  beam->AddTargetCmd(30.0, bandit);
  // Before the first command no target is in force, and none is written for the window start.
  const struct
  {
    double begin;
    std::vector<std::string> lines;
  } cases[] = {
    {0.0, {"BeamTargetIDCmd 2 \"5\"  3", "BeamTargetIDCmd 2 \"30\"  3"}},
    {10.0, {"BeamTargetIDCmd 2 \"10\"  3", "BeamTargetIDCmd 2 \"30\"  3"}},
  };
  // The stream is shared by the cases and emptied before each save. With the window starting at
  // 10, the command from 5 is already in force and is written at 10; starting at 0, it keeps its
  // own time.
  std::ostringstream out;
  for (const auto& c : cases)
  {
    format.saveBgn = c.begin;
    out.str("");
    beam->Save(out, &format, false);
    EXPECT_EQ(c.lines, linesStarting(out.str(), "BeamTargetIDCmd")) << c.begin << "\n" << out.str();
  }
  EXPECT_TRUE(linesStarting(out.str(), "BeamDataRAE").empty());
  std::ostringstream skipped;
  // Target commands depend on time, so the static form leaves this beam out entirely.
  beam->Save(skipped, &format, true);
  EXPECT_EQ("", skipped.str());
}

TEST_F(AsiOutputUDTest, AStateWithoutVelocityIsWrittenWithoutOneInEverySystem)
{
  format.coordSystem = UTILS::CS_ENU;
  format.refOrigin.setReferenceOrigin(0.0, 0.0, 0.0);
  MotionStateUD state(1.0, nullptr, nullptr);
  // -1 in all three parts stands for no velocity. The lines therefore end after six numbers, three
  // for position and three for orientation, all 0 because the state was given neither.
  state.setVelocity(-1.0, -1.0, -1.0);
  std::ostringstream enu;
  state.Save(enu, &format, nullptr, 7, 0.0, 0);
  EXPECT_EQ("PlatformData 7 \"1\" 0. 0. 0. 0. 0. 0. \n", enu.str()) << "a velocity of -1 is not written";
  format.coordSystem = UTILS::CS_LLA;
  std::ostringstream lla;
  state.Save(lla, &format, nullptr, 7, 0.0, 0);
  EXPECT_EQ("PlatformData 7 \"1\" 0. 0. 0. 0. 0. 0. \n", lla.str()) << "a velocity of -1 is not written";
  std::ostringstream none;
  // Without a format nothing can be written, and the call leaves the stream empty.
  state.Save(none, nullptr, nullptr, 7, 0.0, 0);
  EXPECT_EQ("", none.str());
}

TEST_F(AsiOutputUDTest, ReadsCoordinateSystemWords)
{
  // The word is accepted in lower case.
  EXPECT_EQ(UD_NO_ERROR, host->Load({"PlatformCoordSystem", "1", "enu"}, &scenario, 1));
  EXPECT_EQ(UTILS::CS_ENU, host->header()->coordSystem());
  // An empty word gives LLA, whereas an unknown one such as "moon" gives NED.
  host->header()->SetCoordSystem("");
  EXPECT_EQ(UTILS::CS_LLA, host->header()->coordSystem());
  host->header()->SetCoordSystem("moon");
  EXPECT_EQ(UTILS::CS_NED, host->header()->coordSystem());
  // The scenario keeps the system in two places, its own field and its data format, and both must
  // change together.
  scenario.setCoordSystem("ECI");
  EXPECT_EQ(UTILS::CS_ECI, scenario.coordSystem);
  EXPECT_EQ(UTILS::CS_ECI, scenario.dataFormat.coordSystem);
}

TEST_F(AsiOutputUDTest, WritesTheTangentPlaneOfThePlatformsOwnFrame)
{
  // A platform takes the scenario's frame, tangent plane included, when it is created.
  scenario.setLatLonAlt(0.1, 0.2, 0.0, true);
  // The angle is given in radians, and 0.5235987755982988 is a sixth of pi, so it is written as 30
  // degrees. The offsets must be set before the platform is added, because the frame is taken over
  // at creation.
  scenario.setTangentPlaneOffsets(250.0, -40.0, 0.5235987755982988);
  PlatformUD* inherited = addPlatform(3, "Inherited", 0.0);
  inherited->header()->SetIconName("x", 0);
  EXPECT_EQ((std::vector<std::string>{"PlatformTangentPlaneOffset 3 250. -40. 30."}),
    linesStarting(save(*inherited), "PlatformTangentPlaneOffset"));
  // Loaded angles are in degrees, so 90 goes in and comes out unchanged, and the new values
  // replace the inherited ones for this platform.
  ASSERT_EQ(UD_NO_ERROR, inherited->Load({"PlatformTangentPlaneOffset", "3", "-7", "12", "90"}, &scenario, 1));
  EXPECT_EQ((std::vector<std::string>{"PlatformTangentPlaneOffset 3 -7. 12. 90."}),
    linesStarting(save(*inherited), "PlatformTangentPlaneOffset"));
}

}

namespace
{

TEST_F(AsiOutputUDTest, WritesCategoryDataAfterTheStates)
{
  // The value holds from time 10, which the timed save must show.
  ASSERT_TRUE(scenario.addCategoryData(host, 10.0, "Affinity", "Hostile", true));
  std::ostringstream timed;
  host->Save(timed, &format, false);
  const std::vector<std::string> lines = linesStarting(timed.str(), "CategoryData");
  ASSERT_EQ(1u, lines.size()) << timed.str();
  EXPECT_NE(std::string::npos, lines[0].find("\"10\"")) << lines[0];
  EXPECT_NE(std::string::npos, lines[0].find("\"Hostile\"")) << lines[0];
  std::ostringstream fixed;
  // The static form keeps the category but moves its time from 10 to -1, so it no longer depends
  // on time.
  host->Save(fixed, &format, true);
  const std::vector<std::string> staticLines = linesStarting(fixed.str(), "CategoryData");
  ASSERT_EQ(1u, staticLines.size()) << fixed.str();
  EXPECT_NE(std::string::npos, staticLines[0].find("\"-1\"")) << staticLines[0];
}

}

namespace
{

TEST_F(AsiOutputUDTest, WritesDataTablesUnlessStatic)
{
  DataTable* table = nullptr;
  ASSERT_TRUE(scenario.AddDataTable(1, "Fuel", {"kg"}, {UTILS::VT_FLOAT64}, &table));
  DataTableRowT row;
  // Lies inside the window of 0 to 100, so only the static flag can keep the row out of the second
  // save.
  row.time = 15.0;
  row.addCell(0, new DataTableCellTyped<double>(42.0));
  ASSERT_EQ(0, table->addRow(&row));
  std::ostringstream out;
  host->Save(out, &format, false);
  EXPECT_FALSE(linesStarting(out.str(), "DataTableRow").empty()) << out.str();
  std::ostringstream fixed;
  // Unlike category data, which is moved to -1, table rows are left out of the static form
  // altogether.
  host->Save(fixed, &format, true);
  EXPECT_TRUE(linesStarting(fixed.str(), "DataTableRow").empty());
}

}
