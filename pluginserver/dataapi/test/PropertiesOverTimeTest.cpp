// The on/off status and colour of entities over time, with the check that drops repeated values, the
// track validity of platforms, and the data of lasers and projectors.

#include <cmath>
#include <gtest/gtest.h>
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

class PropertiesOverTimeTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // The platform comes first because the beam, laser and projector are all created on it. Clearing
  // the server at the end drops whatever the set-up made it record, so a test that compares the
  // messages sees only those of its own calls.
  PropertiesOverTimeTest()
  {
    host = platform("host");
    const DOVeri::PIBeamHeader header("radar");
    const DOVeri::PIBeamPoint point(0.0, 0.1, 0.2, 500.0);
    beam = api.createBeam(host, &header, &point, false);
    const DOVeri::PILaserHeader laserHeader("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    laser = api.createLaser(host, &laserHeader, 0);
    const DOVeri::PIProjectorHeader projectorHeader("lamp");
    projector = api.createProjector(host, &projectorHeader);
    server.clear();
  }

  // Tests compare this count before and after their calls instead of expecting a fixed number, so
  // commands left by the beam's creation do not matter.
  size_t beamCommands() const { return store.beamCommandSlice(beam)->numItems(); }

  uint64_t host = 0, beam = 0, laser = 0, projector = 0;
};

TEST_F(PropertiesOverTimeTest, StatusIsACommandAndARepeatedValueIsDropped)
{
  // The value at 6 repeats the one in force since 5 and is dropped; the one at 8 differs and is
  // written. Three calls thus add two commands, and a reading at 7 still finds the value from 5.
  const size_t before = beamCommands();
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 5.0);
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 6.0);
  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 8.0);
  EXPECT_EQ(before + 2, beamCommands());
  EXPECT_EQ(DOVeri::PI_STATUS_VISIBLE, api.getStatus(beam, 7.0));
  EXPECT_EQ(DOVeri::PI_STATUS_HIDDEN, api.getStatus(beam, 9.0));
  std::vector<std::pair<double, bool>> states;
  // The interval includes its end, so the change at 8 is listed, and the dropped call at 6 leaves
  // no entry.
  api.getStates(beam, 1.0, 8.0, &states);
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{5.0, true}, {8.0, false}}), states);
  // Platforms have no status of their own.
  api.setStatus(host, DOVeri::PI_STATUS_HIDDEN, 1.0);
  EXPECT_EQ(0u, store.platformCommandSlice(host)->numItems());
}

// The value in force at a time is the last one set at or before it. A value that repeats the one before its time
// while another was set at that same time (a reader turns a new beam on at its first point, and the file then
// turns it off there) overrides the one at its time, and is written; one that repeats the value set at its time
// is dropped.
TEST_F(PropertiesOverTimeTest, AValueThatOverridesOneSetAtItsOwnTimeIsWritten)
{
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 8.0);
  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 8.0);
  EXPECT_EQ(DOVeri::PI_STATUS_HIDDEN, api.getStatus(beam, 8.0));
  EXPECT_EQ(DOVeri::PI_STATUS_HIDDEN, api.getStatus(beam, 9.0));
  const size_t commands = beamCommands();
  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 8.0);
  EXPECT_EQ(commands, beamCommands()) << "a repeat of the value set at its time";

  // The third call brings back the value from 2, but by then the one in force at 4 is 0x20C040FF,
  // so it is no repeat. Both entries at 4 stay in the list in the order they were set, and the
  // later one answers a reading at 5.
  api.setColor(beam, 0xC02040FF, 2.0);
  api.setColor(beam, 0x20C040FF, 4.0);
  api.setColor(beam, 0xC02040FF, 4.0);
  EXPECT_EQ(0xC02040FFu, api.getColor(beam, 5.0));
  std::vector<std::pair<double, unsigned int>> colors;
  api.getColors(beam, 0.0, 10.0, &colors);
  EXPECT_EQ((std::vector<std::pair<double, unsigned int>>{{2.0, 0xC02040FF}, {4.0, 0x20C040FF}, {4.0, 0xC02040FF}}),
            colors);
}

TEST_F(PropertiesOverTimeTest, ColoursBeforeTheBeginReadTheBeginsAndOtherKindsAreRefused)
{
  // The colour at 3 repeats the one from 2 and is dropped, so three calls leave two entries. A
  // reading at 3.5 still gives the colour from 2, and one at 10 the last colour set.
  api.setColor(beam, 0xC02040FF, 2.0);
  api.setColor(beam, 0xC02040FF, 3.0);
  api.setColor(beam, 0x20C040FF, 4.0);
  EXPECT_EQ(0xC02040FFu, api.getColor(beam, 3.5));
  EXPECT_EQ(0x20C040FFu, api.getColor(beam, 10.0));
  std::vector<std::pair<double, unsigned int>> colors;
  api.getColors(beam, 0.0, 10.0, &colors);
  EXPECT_EQ(2u, colors.size());
  // A projector is not a kind whose colour can be read: the call answers 0 and reports an error,
  // so 0 alone does not tell a refusal from a stored colour of 0.
  EXPECT_EQ(0u, api.getColor(projector, 1.0));
  EXPECT_EQ((std::vector<std::string>{"getColor(): invalid entity or invalid entity type.\n"}), server.texts("error"));
}

TEST_F(PropertiesOverTimeTest, LaserOrientationsWidthsAndOffsetsAreStored)
{
  // The time -1 is kept as given and not replaced by the clock's. The search therefore starts at
  // -5, to be sure to lie before it.
  const DOVeri::PILaserPoint point(-1.0, 0.5, 0.25, 0.125);
  EXPECT_EQ(0, api.addLaserOriDataPoint(laser, &point));
  EXPECT_EQ(-1.0, store.laserUpdateSlice(laser)->lower_bound(-5.0).next()->time());
  EXPECT_EQ(0, api.addLaserWidthDataPoint(laser, 2.0, 4));
  const DOVeri::PILaserOffset offset(3.0, 1.0, 2.0, 3.0);
  EXPECT_EQ(0, api.addLaserOffsetDataPoint(laser, &offset));
  // Width and offset are stored as commands while the orientation went to the update slice, so
  // three accepted points leave two commands. The laser calls answer 0 when they accept and 1 when
  // they refuse.
  EXPECT_EQ(2u, store.laserCommandSlice(laser)->numItems());
  EXPECT_EQ(1, api.addLaserWidthDataPoint(host, 2.0, 4));
  EXPECT_EQ((std::vector<std::string>{"addLaserWidthDataPoint(): object is not a laser.\n"}), server.texts("error"));
}

TEST_F(PropertiesOverTimeTest, TrackValidityIsReadForwardFromTheScenarioStart)
{
  // The three commands make the track invalid before 10, valid from 10, invalid from 20 and valid
  // again from 30. The rows at exactly 10 and 20 check that a command already counts at its own
  // time.
  api.setTrackingStatus(host, DOVeri::PI_TRACKING_STATUS_VALID, 10.0);
  api.setTrackingStatus(host, DOVeri::PI_TRACKING_STATUS_INVALID, 20.0);
  api.setTrackingStatus(host, DOVeri::PI_TRACKING_STATUS_VALID, 30.0);
  const struct
  {
    double time;
    DOVeri::PITrackingStatus_t status;
  } cases[] = {
    {5.0, DOVeri::PI_TRACKING_STATUS_INVALID}, {10.0, DOVeri::PI_TRACKING_STATUS_VALID},
    {15.0, DOVeri::PI_TRACKING_STATUS_VALID}, {20.0, DOVeri::PI_TRACKING_STATUS_INVALID},
    {29.0, DOVeri::PI_TRACKING_STATUS_INVALID}, {31.0, DOVeri::PI_TRACKING_STATUS_VALID},
    // A negative time is no "now": nothing before the start counts.
    {-1.0, DOVeri::PI_TRACKING_STATUS_INVALID},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.status, api.getTrackingStatus(host, c.time)) << "at " << c.time;
  // An invalid track, even one without a command in force yet, is an ordinary answer and not an
  // error.
  EXPECT_TRUE(server.texts("error").empty());
}

TEST_F(PropertiesOverTimeTest, TrackValidityIsStoredAsZeroOrTwoAtTheClockTimeForANegativeTime)
{
  // With the clock at 40, the command given for -1 is stored at 40.
  scenario.setTime(40.0);
  api.setTrackingStatus(host, DOVeri::PI_TRACKING_STATUS_VALID, -1.0);
  // The value 7 is neither of the two statuses used here. It is stored as 2 and reads back as
  // invalid, while a valid status is stored as 0.
  api.setTrackingStatus(host, static_cast<DOVeri::PITrackingStatus_t>(7), 50.0);
  auto it = store.platformCommandSlice(host)->lower_bound(0.0);
  const kelData::PlatformCommand* first = it.next();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(40.0, first->time());
  EXPECT_EQ(0, first->updateprefs().trackvalidity());
  EXPECT_FALSE(first->updateprefs().has_commonprefs()) << "only the track validity is written";
  const kelData::PlatformCommand* second = it.next();
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(50.0, second->time());
  EXPECT_EQ(2, second->updateprefs().trackvalidity());
  EXPECT_EQ(DOVeri::PI_TRACKING_STATUS_INVALID, api.getTrackingStatus(host, 60.0));
  // The store applies the command from its time on.
  store.update(45.0);
  kelData::DataStore::Transaction txn;
  // At 45 the command from 40 is in force and the one at 50 is not, so the preference reads as
  // valid although the last command written says otherwise.
  EXPECT_EQ(kelData::PlatformPrefs::VALID_TRACK, store.platformPrefs(host, &txn)->trackvalidity());
}

TEST_F(PropertiesOverTimeTest, TrackValidityOfAnythingButAPlatformIsRefused)
{
  const size_t before = beamCommands();
  // The beam is an object of the wrong kind and 999 is an id that was never created; reading
  // either gives the same text and the invalid status. The refused write leaves no command on the
  // beam.
  api.setTrackingStatus(beam, DOVeri::PI_TRACKING_STATUS_VALID, 1.0);
  EXPECT_EQ(DOVeri::PI_TRACKING_STATUS_INVALID, api.getTrackingStatus(beam, 1.0));
  EXPECT_EQ(DOVeri::PI_TRACKING_STATUS_INVALID, api.getTrackingStatus(999, 1.0));
  EXPECT_EQ((std::vector<std::string>{"setTrackingStatus(): Specified object is not a platform.\n",
                                      "getTrackingStatus(): Data object not found or not a platform.\n",
                                      "getTrackingStatus(): Data object not found or not a platform.\n"}),
            server.texts("error"));
  EXPECT_EQ(before, beamCommands());
}

TEST_F(PropertiesOverTimeTest, LaserMaximumRangesAreCommandsReadBackOverAnInterval)
{
  EXPECT_EQ(0, api.addLaserMaxRangeDataPoint(laser, 2.0, 1500.0));
  EXPECT_EQ(0, api.addLaserMaxRangeDataPoint(laser, 4.0, 2500.0));
  // The width at 3 lies between the two ranges in the same command slice, so reading the ranges
  // from 2 to 4 has to pass over a command that carries none.
  EXPECT_EQ(0, api.addLaserWidthDataPoint(laser, 3.0, 5));
  const kelData::LaserCommand* command = store.laserCommandSlice(laser)->lower_bound(0.0).next();
  ASSERT_NE(nullptr, command);
  EXPECT_EQ(2.0, command->time());
  EXPECT_EQ(1500.0, command->updateprefs().maxrange());
  // A command carries only the field its call sets, so adding a range does not also write a width.
  EXPECT_FALSE(command->updateprefs().has_laserwidth());

  std::vector<std::pair<double, double>> ranges{{0.5, 1.0}};
  EXPECT_EQ(0, api.getLaserMaxRange(laser, 2.0, 4.0, &ranges));
  EXPECT_EQ((std::vector<std::pair<double, double>>{{0.5, 1.0}, {2.0, 1500.0}, {4.0, 2500.0}}), ranges)
    << "both ends included, appended to what the list held";
  std::vector<std::pair<double, int>> widths;
  EXPECT_EQ(0, api.getLaserWidths(laser, 3.5, 10.0, &widths));
  EXPECT_TRUE(widths.empty()) << "only maximum ranges after 3.5";
  ranges.clear();
  // An interval whose end lies before its begin is not an error: the call succeeds and adds
  // nothing.
  EXPECT_EQ(0, api.getLaserMaxRange(laser, 5.0, 1.0, &ranges));
  EXPECT_TRUE(ranges.empty());
  EXPECT_TRUE(server.texts("error").empty());
}

TEST_F(PropertiesOverTimeTest, LaserMaximumRangesAreRefusedWithTheCallsTexts)
{
  const size_t before = store.laserCommandSlice(laser)->numItems();
  std::vector<std::pair<double, double>> ranges;
  // The invalid marker and NaN are tried separately because NaN compares unequal to everything,
  // itself included, so a comparison with the marker would not catch it.
  EXPECT_EQ(1, api.addLaserMaxRangeDataPoint(laser, DOVeri::PI_INVALID_DOUBLE, 10.0));
  EXPECT_EQ(1, api.addLaserMaxRangeDataPoint(laser, std::nan(""), 10.0));
  EXPECT_EQ(1, api.addLaserMaxRangeDataPoint(host, 1.0, 10.0));
  EXPECT_EQ(1, api.getLaserMaxRange(laser, 0.0, 1.0, nullptr));
  EXPECT_EQ(1, api.getLaserMaxRange(beam, 0.0, 1.0, &ranges));
  EXPECT_EQ((std::vector<std::string>{"addLaserMaxRangeDataPoint(): time is not valid.\n",
                                      "addLaserMaxRangeDataPoint(): time is not valid.\n",
                                      "addLaserMaxRangeDataPoint(): object is not a laser.\n",
                                      "getLaserMaxRange(): dataPoints is NULL.\n",
                                      "getLaserMaxRange(): object is not a laser.\n"}),
            server.texts("error"));
  // A time the scenario does not take is refused without a message.
  server.clear();
  EXPECT_EQ(1, api.addLaserMaxRangeDataPoint(laser, scenario.rejectedTime, 10.0));
  EXPECT_TRUE(server.texts("error").empty());
  // None of the refused calls may leave a command behind, neither those with a message nor the
  // silent one.
  EXPECT_EQ(before, store.laserCommandSlice(laser)->numItems());
}

TEST_F(PropertiesOverTimeTest, ProjectorFieldsOfViewAreStoredInRadiansAndTheSwitchIsItsStatus)
{
  // The projector calls answer 1 on success and 0 on refusal, the reverse of the laser calls. The
  // 45 degrees given here are stored as a quarter of pi, about 0.785.
  EXPECT_EQ(1, api.addProjectorFOV(projector, 1.0, 45.0));
  EXPECT_EQ(0.7853981633974483, store.projectorUpdateSlice(projector)->lower_bound(0.0).next()->fov());
  EXPECT_EQ(0, api.addProjectorFOV(host, 1.0, 45.0));
  EXPECT_EQ(1, api.addProjectorOnOff(projector, 2.0, true));
  EXPECT_EQ(DOVeri::PI_STATUS_VISIBLE, api.getStatus(projector, 3.0));
  EXPECT_EQ(1, api.setProjectorRasterFileName(projector, "map.png"));
  std::string file;
  EXPECT_EQ(1, api.getProjectorRasterFileName(projector, &file));
  EXPECT_EQ("map.png", file);
  EXPECT_EQ(1, api.removeProjector(projector));
  EXPECT_EQ(kelData::NONE, store.objectTypeOf(projector));
}

/// The duplicate check switched on or off.
class DuplicateSetting : public PIServer::DataApiSettings
{
public:
  bool generateOrientation() const override { return true; }
  bool rejectNaN() const override { return false; }
  // The answer comes from a public field, so a test can turn the check on and off while the
  // interface holds this object; the other two answers stay fixed.
  bool rejectDuplicateData() const override { return reject; }
  bool reject = true;
};

TEST_F(PropertiesOverTimeTest, AValueOutOfOrderIsWrittenAndKeepsTheLaterTimeWithAWarningOnlyLive)
{
  const size_t before = beamCommands();
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 10.0);
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 5.0);
  EXPECT_EQ(before + 2, beamCommands()) << "an earlier time is written without a look back";
  // The check still holds 10: 7 is out of order too and is written, although 5 set the same value.
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 7.0);
  EXPECT_EQ(before + 3, beamCommands());
  EXPECT_TRUE(server.texts("warning").empty()) << "a file says nothing";

  // Mode 2 makes the scenario live, and the same kind of late value now warns. The status at 3
  // lies before 10, as does the colour at 4, which is written although it repeats the colour at
  // 10. With the colour at 10 itself, that makes three more commands.
  scenario.mode = 2;
  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 3.0);
  api.setColor(beam, 0xff0000ffu, 10.0);
  api.setColor(beam, 0xff0000ffu, 4.0);
  EXPECT_EQ(before + 6, beamCommands());
  EXPECT_EQ((std::vector<std::string>{"setStatus(): Status values received out of order while \"Reject Duplicate "
                                      "Data\" is on. Results may not be valid.\n",
              "setColor(): Color values received out of order while \"Reject Duplicate Data\" is on. Results may "
              "not be valid.\n"}),
    server.texts("warning"));
  EXPECT_TRUE(server.texts("error").empty());
}

TEST_F(PropertiesOverTimeTest, WithTheDuplicateSettingOffEveryValueIsWritten)
{
  DuplicateSetting setting;
  // The interface keeps the pointer and asks it again on later calls, which is why changing the
  // field afterwards takes effect.
  api.setSettings(&setting);
  const size_t before = beamCommands();
  setting.reject = false;
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 5.0);
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 6.0);
  api.setColor(beam, 0x00ff00ffu, 7.0);
  api.setColor(beam, 0x00ff00ffu, 8.0);
  EXPECT_EQ(before + 4, beamCommands());
  // The values at 9 repeat those written at 6 and 8 while the check was off, so commands stored
  // unchecked still count as the ones to compare with.
  setting.reject = true;
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 9.0);
  api.setColor(beam, 0x00ff00ffu, 9.0);
  EXPECT_EQ(before + 4, beamCommands()) << "switched on again, repeats are dropped";
  // The interface belongs to the fixture and outlives this local object, so the pointer has to be
  // taken back before the test ends.
  api.setSettings(nullptr);
}

TEST_F(PropertiesOverTimeTest, TheDuplicateCheckLooksBackTenCommands)
{
  // The loop below gives a different colour at each step, so none of its nine commands is dropped
  // as a repeat, and exactly nine stand between this status and the next one.
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 1.0);
  // Nine commands of other values between: the status command is the tenth looked at.
  for (int step = 2; step <= 10; ++step)
    api.setColor(beam, static_cast<unsigned int>(step), step);
  const size_t before = beamCommands();
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 20.0);
  EXPECT_EQ(before, beamCommands()) << "found among ten";
  // Ten between: the status command would be the eleventh.
  api.setColor(beam, 11u, 11.0);
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 21.0);
  // The two new commands are the colour at 11 and the status at 21. That status still repeats the
  // value in force, but the search ends before reaching it.
  EXPECT_EQ(before + 2, beamCommands()) << "not found among ten";
}

TEST_F(PropertiesOverTimeTest, TargetZeroIsWrittenOnABeamWithoutATargetCommand)
{
  // A beam without a target command already reads as target 0, yet the first 0 must be written:
  // the check compares with a command in force, not with that default. The second 0, at 6, finds
  // the command from 5 and is dropped.
  const size_t before = beamCommands();
  api.setTarget(beam, 0, 5.0);
  std::vector<std::pair<double, unsigned long>> targets;
  api.getTargets(beam, 0.0, 100.0, &targets);
  EXPECT_EQ((std::vector<std::pair<double, unsigned long>>{{5.0, 0}}), targets);
  api.setTarget(beam, 0, 6.0);
  EXPECT_EQ(before + 1, beamCommands()) << "now a command in force holds it";
  api.setTarget(beam, host, 7.0);
  EXPECT_EQ(host, api.getTarget(beam, 7.5));
  EXPECT_EQ(0u, api.getTarget(beam, 6.5));
}

TEST_F(PropertiesOverTimeTest, MinusTwoIsATimeForTheTargetCheck)
{
  scenario.setTime(10.0);
  api.setTarget(beam, host, 5.0);
  // This applies the command from 5 to the beam's current preferences, which a reading at -1
  // answers from; -2 is looked up among the commands like any other time.
  store.update(10.0);
  ASSERT_EQ(host, api.getTarget(beam, -1.0)) << "the beam's current target";
  EXPECT_EQ(0u, api.getTarget(beam, -2.0)) << "no target command in force at -2";
  const size_t before = beamCommands();
  // At -2 no target command is in force, so the same target is written again.
  api.setTarget(beam, host, -2.0);
  EXPECT_EQ(before + 1, beamCommands());
  api.setTarget(beam, host, 8.0);
  EXPECT_EQ(before + 1, beamCommands()) << "at 8 the command at 5 holds it";
}

TEST_F(PropertiesOverTimeTest, AGateStandsForItsHostBeamInTheTargetCalls)
{
  const DOVeri::PIGateHeader gateHeader("gate");
  const DOVeri::PIGatePoint gatePoint(1.0, 0.1, 0.2, 0.3, 0.4, 100.0, 200.0);
  const uint64_t gate = api.createGate(beam, &gateHeader, &gatePoint, true);
  uint64_t platformGate = 0;
  {
    kelData::DataStore::Transaction txn;
    // This gate is made directly in the store, so that it can hang on a platform instead of a
    // beam. The block commits and ends the transaction before the calls under test use the gate.
    kelData::GateProperties* properties = store.addGate(&txn);
    properties->set_hostid(host);
    platformGate = properties->id();
    txn.commit();
  }
  server.clear();
  api.setTarget(gate, host, 5.0);
  EXPECT_EQ(host, api.getTarget(beam, 6.0)) << "written on the beam";
  EXPECT_EQ(host, api.getTarget(gate, 6.0));
  const size_t before = beamCommands();
  // With no beam to stand for, reading gives target 0 and setting writes nothing, each with its
  // own error text.
  EXPECT_EQ(0u, api.getTarget(platformGate, 6.0));
  api.setTarget(platformGate, host, 6.0);
  EXPECT_EQ(before, beamCommands());
  EXPECT_EQ((std::vector<std::string>{"getTarget(): gate does not have host beam\n",
              "setTarget(): gate does not have host beam\n"}),
    server.texts("error"));
}

}
