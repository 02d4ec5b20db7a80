/*
 * Tests line-of-bearing groups: loading their lines, searching and deleting bearings, saving,
 * copying and removal with the host platform. The fixture registers group 7 and keeps plain
 * pointers to objects the scenario owns. LOBData lines fill a motion container in time order,
 * LOBDrawStyle lines a table keyed by time, and other lines set the type and description. Angles
 * are in degrees in the lines and in radians in the states. bearings() dereferences the container
 * unchecked, so a LOBData line has to come first.
 */
#include <gtest/gtest.h>

#include <sstream>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/LOBMotionUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;

/// Line-of-bearing group 7 hosted by platform 1 and registered.
class LOBGroupUDTest : public BeamFixture, public ::testing::Test
{
protected:
  LOBGroupUDTest()
  {
    // The pointer is taken before the move, since created is empty once the scenario has the
    // group.
    auto created = std::make_unique<LOBGroupUD>(host, std::make_unique<LOBGroupHeaderUD>(7));
    group = created.get();
    header = group->header();
    scenario.addLOBGroup(std::move(created));
  }

  ErrorCodesUD load(std::vector<std::string> tokens) { return group->Load(tokens, &scenario, 6); }
  const LOBMotionUD& bearings() const { return *dynamic_cast<const LOBMotionUD*>(group->motion()); }

  LOBGroupHeaderUD* header;
  LOBGroupUD* group;
  ErrorStreamCapture capture;
};

TEST_F(LOBGroupUDTest, JoinsItsHostAndRegisters)
{
  EXPECT_EQ(7u, group->UniqueID());
  EXPECT_EQ(OT_LOB_GROUP, group->objectType());
  EXPECT_EQ("LOB 7", group->Desc());
  EXPECT_EQ(UTILS::LGT_RELATIVE, group->type());
  EXPECT_EQ(group, host->FindLOBGroup(7));
  EXPECT_EQ(group, scenario.findLOBGroup(7));
  EXPECT_EQ(group, scenario.findObject("LOB 7"));
}

TEST_F(LOBGroupUDTest, AGroupWithATakenIdIsRefusedAndTheRegisteredOneStays)
{
  EXPECT_EQ(UD_LOB_DUPLICATE_ID,
    scenario.addLOBGroup(std::make_unique<LOBGroupUD>(host, std::make_unique<LOBGroupHeaderUD>(7))));
  ASSERT_EQ(1u, host->lobGroups().size());
  EXPECT_EQ(group, host->lobGroups().front());
  EXPECT_EQ(group, scenario.findLOBGroup(7));
  EXPECT_EQ(header, scenario.lobGroupHeaders.at(7).get());
}

TEST_F(LOBGroupUDTest, ReadsTypeAndDescription)
{
  EXPECT_EQ(UD_NO_ERROR, load({"LOBType", "7", "absolute"}));
  EXPECT_EQ(UTILS::LGT_ABSOLUTE, group->type());
  EXPECT_EQ(UD_NO_ERROR, load({"LOBType", "7", "relative"}));
  EXPECT_EQ(UTILS::LGT_RELATIVE, group->type());
  EXPECT_EQ(UD_NO_ERROR, load({"LOBType", "7", "UNKNOWN"}));
  EXPECT_EQ(UTILS::LGT_ABSOLUTE, group->type());
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, load({"LOBType", "7", "relative", "x"}));
  // An empty description is accepted without an error but changes nothing, and an unknown keyword
  // such as LOBSomething is also passed over without an error.
  EXPECT_EQ(UD_NO_ERROR, load({"LOBDesc", "7", ""}));
  EXPECT_EQ("LOB 7", group->Desc());
  EXPECT_EQ(UD_NO_ERROR, load({"LOBDesc", "7", "Intercepts"}));
  EXPECT_EQ("Intercepts", group->Desc());
  EXPECT_EQ(UD_NO_ERROR, load({"LOBSomething", "7"}));
}

TEST_F(LOBGroupUDTest, ReadsBearings)
{
  EXPECT_EQ(UD_NO_ERROR, load({"LOBData", "7", "10", "370", "5", "1000"}));
  EXPECT_NEAR(10 * DEG2RAD, bearings().states().front()->azimuth(), 1e-12);
  // 1e39 is beyond the largest float, about 3.4028234663852886e38; that limit itself is accepted
  // by the next line.
  EXPECT_EQ(UD_LOB_BAD_RANGE, load({"LOBData", "7", "11", "0", "0", "1e39"}));
  EXPECT_EQ("Bad LOB rng: 1e+39\n", capture.take());
  EXPECT_EQ(UD_NO_ERROR, load({"LOBData", "7", "12", "0", "0", "3.4028234663852886e38"}));
  // A second bearing at time 10 goes behind the first and before the one at 12. The refused line
  // at 11 is not counted, which leaves three.
  EXPECT_EQ(UD_NO_ERROR, load({"LOBData", "7", "10", "20", "0", "500"}));
  ASSERT_EQ(3u, bearings().Size());
  EXPECT_NEAR(20 * DEG2RAD, bearings().states()[1]->azimuth(), 1e-12) << "equal times stay in file order";
  EXPECT_EQ(UD_LOB_BAD_AZIMUTH, load({"LOBData", "7", "13", "north", "0", "1"}));
}

TEST_F(LOBGroupUDTest, ReadsDrawStyles)
{
  EXPECT_EQ(UD_NO_ERROR, load({"LOBDrawStyle", "7", "5", "red", "blue", "0xff00", "0x00ff", "2"}));
  // A style at a time already in the table replaces the earlier one, so green, 0xffff and 3
  // remain. Unlike bearings, one time holds one style.
  EXPECT_EQ(UD_NO_ERROR, load({"LOBDrawStyle", "7", "5", "green", "blue", "0xffff", "0x1", "3"}));
  ASSERT_EQ(1u, group->drawStyles().size());
  const LOBDrawStyleCmd& style = group->drawStyles().at(5.0);
  EXPECT_EQ(0x8000ff00u, style.color1);
  EXPECT_EQ(0xffffu, style.stipple1);
  EXPECT_EQ(3u, style.width);
  EXPECT_EQ(UD_LOB_BAD_PIXEL_WIDTH, load({"LOBDrawStyle", "7", "6", "red", "blue", "0x1", "0x1", "abc"}));
  EXPECT_EQ(1u, group->drawStyles().size());
}

TEST_F(LOBGroupUDTest, FindsTheBearingsAroundATime)
{
  load({"LOBData", "7", "10", "1", "0", "1"});
  load({"LOBData", "7", "10", "2", "0", "1"});
  load({"LOBData", "7", "20", "3", "0", "1"});
  load({"LOBData", "7", "30", "4", "0", "1"});
  std::vector<LOBStateUD*> found;
  // The arguments are the time, how far to look back, and how many different times to return. From
  // 5 to 25 the latest two times are 10 and 20, which gives three bearings because two share time
  // 10.
  EXPECT_EQ(0, bearings().getState(25.0, 20.0, 2, found));
  ASSERT_EQ(3u, found.size());
  EXPECT_EQ(10.0, found[0]->time);
  EXPECT_EQ(10.0, found[1]->time);
  EXPECT_EQ(20.0, found[2]->time);
  EXPECT_EQ(0, bearings().getState(25.0, 20.0, 1, found));
  ASSERT_EQ(1u, found.size());
  EXPECT_EQ(20.0, found[0]->time);
  // Looking back 4 from 25 reaches 21, after the bearing at 20. Finding nothing still returns 0
  // and clears the vector; a count of 0 is the error case.
  EXPECT_EQ(0, bearings().getState(25.0, 4.0, 2, found));
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(1, bearings().getState(25.0, 20.0, 0, found));
}

TEST_F(LOBGroupUDTest, DeletesTheFirstOfTwoEqualBearings)
{
  load({"LOBData", "7", "10", "1", "0", "1"});
  load({"LOBData", "7", "10", "1", "0", "1"});
  // States hold radians, so the azimuth is converted to match the 1 degree in the lines. One call
  // removes a single bearing even when two are equal.
  group->deleteState(10.0, 1.0, 1 * DEG2RAD, 0.0);
  EXPECT_EQ(1u, bearings().Size());
}

TEST_F(LOBGroupUDTest, ValidityAndOutput)
{
  DataFormatUD format;
  format.saveEnd = 100.0;
  EXPECT_FALSE(group->Valid(&format));
  EXPECT_EQ("\n\nERROR  No data points were found for LOB with ID: 7\n", capture.take());
  load({"LOBData", "7", "10", "1", "0", "1"});
  load({"LOBDrawStyle", "7", "5", "red", "blue", "0xff00", "0x00ff", "2"});
  std::ostringstream out;
  group->Save(out, &format, false);
  EXPECT_NE(std::string::npos, out.str().find("LOBDrawStyle 7")) << out.str();
  EXPECT_NE(std::string::npos, out.str().find("LOBData 7 \"10\" 1. 0. 1.")) << out.str();
  std::ostringstream none;
  group->Save(none, &format, true);
  EXPECT_EQ("", none.str());
  LOBGroupUD orphan(nullptr, std::make_unique<LOBGroupHeaderUD>(9));
  EXPECT_FALSE(orphan.Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID for host platform has not been set for LOB with ID: 9\n", capture.take());
}

TEST_F(LOBGroupUDTest, CopiesHaveTheirOwnHeaderStylesAndBearings)
{
  load({"LOBData", "7", "10", "1", "0", "1"});
  load({"LOBDrawStyle", "7", "5", "red", "blue", "0xff00", "0x00ff", "2"});
  ScenarioUD copy(scenario);
  LOBGroupUD* copied = copy.findLOBGroup(7);
  ASSERT_NE(nullptr, copied);
  EXPECT_NE(group, copied);
  EXPECT_NE(header, copied->header());
  // The copy must point into itself: its host is the copy's platform 1 and its motion names the
  // copied group as owner, so neither leads back to the original scenario.
  EXPECT_EQ(copy.findPlatform(1), copied->host());
  ASSERT_NE(nullptr, copied->motion());
  EXPECT_EQ(copied, copied->motion()->owner());
  EXPECT_EQ(1u, copied->motion()->Size());
  EXPECT_EQ(1u, copied->drawStyles().size());
  EXPECT_EQ(&copy, copied->scenario());
}

TEST_F(LOBGroupUDTest, GoesWithItsHostAndCountsForTheSpan)
{
  load({"LOBData", "7", "40", "1", "0", "1"});
  scenario.setStartEndTimes();
  EXPECT_EQ(40.0, scenario.endTime);
  // The group goes with its host, so the checks look at the scenario's tables and no longer use
  // group or header.
  scenario.deletePlatform(host);
  EXPECT_TRUE(scenario.lobGroups.empty());
  EXPECT_TRUE(scenario.lobGroupHeaders.empty());
}

}
