/*
 * Checks a beam from its keyword lines to its place in a scenario. Load turns tokens into header
 * values, colours, commands and states; the beam type decides which kind of motion container takes
 * the states, and a first data line can set that type. On/off commands bound the time span, and
 * GetState and Update combine them with the motion, the offsets and the target for a given time.
 * The links have to be made after loading: that step resolves target ids, supplies missing colours
 * and, for older files, derives the missile offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/TargetBeamMotionUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;

class BeamUDTest : public BeamFixture, public ::testing::Test
{
};

TEST_F(BeamUDTest, JoinsItsHostAndTakesTheHeadersId)
{
  EXPECT_EQ(2u, beam->UniqueID());
  EXPECT_EQ(OT_BEAM, beam->objectType());
  EXPECT_EQ(&scenario, beam->scenario());
  ASSERT_EQ(1u, host->beams().size());
  EXPECT_EQ(beam, host->FindBeam(2));
  // The beam already joined its host while the fixture was set up, so adding it by hand is
  // reported as a duplicate.
  EXPECT_EQ(UD_BEAM_ALREADY_EXISTS, host->AddBeam(beam));
  EXPECT_EQ(beam, scenario.findBeam(2));
  EXPECT_EQ(beam, scenario.findObject(2));
  EXPECT_EQ(beam, scenario.findBeam("Beam 2"));
  EXPECT_EQ(-987654321.0, beam->currentState().time);
}

TEST_F(BeamUDTest, ABeamWithATakenIdIsRefusedAndLeavesItsHost)
{
  PlatformUD* other = addPlatform(3, "Other", 0.0);
  // The scenario does not keep the refused beam, so a pointer left behind in its host would
  // outlive it.
  EXPECT_EQ(UD_BEAM_DUPLICATE_ID, scenario.addBeam(std::make_unique<BeamUD>(other, std::make_unique<BeamHeaderUD>(2))));
  EXPECT_TRUE(other->beams().empty());
  EXPECT_EQ(beam, scenario.findBeam(2));
  // Headers are kept in a map of their own, where the refused beam's header must not replace the
  // first one.
  EXPECT_EQ(beamHeader, scenario.beamHeaders.at(2).get());
}

TEST_F(BeamUDTest, DescriptionIsTheHeaders)
{
  EXPECT_EQ("Beam 2", beam->Desc());
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamDesc", "2", "Search"}));
  EXPECT_EQ("Search", beam->Desc());
  EXPECT_EQ(UD_BAD_BEAM_DESC, beam->SetDesc(""));
  // Without a header there is nowhere to store a description: setting one is an error, reading it
  // gives an empty text.
  BeamUD bare(nullptr, nullptr);
  EXPECT_EQ(UD_NO_BEAM_HEADER, bare.SetDesc("x"));
  EXPECT_EQ("", bare.Desc());
}

TEST_F(BeamUDTest, UnknownKeywordsAndWrongCountsEndIn52)
{
  ErrorStreamCapture capture;
  // The value is missing. A wrong count is reported first and the line then still ends as an
  // unknown keyword, which gives two messages and one return code.
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, loadBeam({"BeamDesc", "2"}));
  EXPECT_EQ("\nError:  line 7 of /data/run.asi doesn't contain the required number of values.\n"
            "Unknown Beam Keyword: BeamDesc Line#: 7\n",
    capture.take());
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, loadBeam({"BeamLengthCmd", "2", "10", "5"}));
  EXPECT_EQ("Unknown Beam Keyword: BeamLengthCmd Line#: 7\n", capture.take());
  // One version too early for BeamDataRAE, so even a complete line is not recognised.
  scenario.version = 17;
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, loadBeam({"BeamDataRAE", "2", "10", "0", "0", "100"}));
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, loadBeam({"BeamData", "2", "10", "red", "0", "0", "100", "x", "y"}));
  // Load needs a scenario; a null one is an error of its own, whatever the tokens say.
  EXPECT_EQ(UD_UNFORESEEN_ERROR, beam->Load({"BeamDesc", "2", "x"}, nullptr, 7));
}

TEST_F(BeamUDTest, ReadsWidthsAndOffsets)
{
  // Zero is an error for the vertical width, while for the horizontal width below it means a full
  // circle.
  EXPECT_EQ(UD_BAD_BEAM_WIDTH, loadBeam({"VertBW", "2", "0"}));
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"VertBW", "2", "3"}));
  EXPECT_NEAR(3 * DEG2RAD, beamHeader->verticalBeamWidth, 1e-15);
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"HorzBW", "2", "0"}));
  EXPECT_DOUBLE_EQ(2 * PI, beamHeader->horizontalBeamWidth);
  EXPECT_EQ(UD_BAD_BEAM_WIDTH, loadBeam({"HorzBW", "2", "wide"}));
  // The two offsets treat large angles differently: elevation stops at 90 degrees, so 100 becomes
  // 90, while azimuth wraps, so 270 becomes -90.
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"ElevOffset", "2", "100"}));
  EXPECT_DOUBLE_EQ(PI / 2, beamHeader->elevationOffset);
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AzimOffset", "2", "270"}));
  EXPECT_DOUBLE_EQ(-PI / 2, beamHeader->azimuthOffset);
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"RollOffset", "2", "10"}));
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, beamHeader->rollOffset);
  EXPECT_EQ(UD_BAD_BEAM_OFFSET, loadBeam({"RollOffset", "2", "roll"}));
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BodyOffset", "2", "1", "2", "3"}));
  EXPECT_TRUE(beamHeader->bodyOffsetSet);
  EXPECT_EQ(3.0, beamHeader->bodyOffset[2]);
  EXPECT_EQ(UD_BAD_BEAM_OFFSET, loadBeam({"BodyOffset", "2", "1", "z", "3"}));
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamMissileOffset", "2"}));
  EXPECT_TRUE(beamHeader->missileOffset);
}

TEST_F(BeamUDTest, ReadsTheAntenna)
{
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AntennaPattern", "2", "TABLE", "pattern.txt"}));
  EXPECT_EQ("pattern.txt", beamHeader->antenna()->name);
  // This keyword brings its own pattern type, so the TABLE set by the line before does not affect
  // how GAUSS is read.
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AntennaAlgorithm", "2", "GAUSS"}));
  EXPECT_EQ("ALGORITHM", beamHeader->antenna()->patternType);
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AntennaGain", "2", "30"}));
  EXPECT_DOUBLE_EQ(30.0, beamHeader->AntGain());
  EXPECT_EQ(UD_BAD_NUMBER, loadBeam({"AntennaGain", "2", "high"}));
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AntennaPeakPower", "2", "500"}));
  EXPECT_EQ(500.0, beamHeader->antenna()->peakPower);
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AntennaFrequency", "2", "10000"}));
  EXPECT_DOUBLE_EQ(10000.0, beamHeader->AntFreq());
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AntennaPolarity", "2", "leftcirc"}));
  EXPECT_EQ(kelCore::POLARITY_LEFTCIRC, beamHeader->AntPolarity());
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"AREPSPattern", "2", "a.prop"}));
  EXPECT_EQ(1u, beamHeader->arepsFiles.size());
}

TEST_F(BeamUDTest, OnOffValues)
{
  // Yes, 1, on and true switch the beam on, whatever their letter case. Other values, even 2 or an
  // empty text, mean off and are not reported as errors.
  const struct
  {
    const char* token;
    bool on;
  } cases[] = {{"Yes", true}, {"1", true}, {"on", true}, {"TRUE", true}, {"2", false}, {"", false}, {"0", false},
    {"off", false}};
  // Commands are stored by time, so each case gets a time of its own. Whole numbers survive the
  // way through text exactly, which lets at(time) find the command again.
  double time = 1.0;
  for (const auto& c : cases)
  {
    EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamOnOffCmd", "2", std::to_string(time), c.token}));
    EXPECT_EQ(c.on, beam->onOffCmds().at(time).on) << c.token;
    time += 1.0;
  }
  EXPECT_EQ(UD_BAD_TIME_VALUE, loadBeam({"BeamOnOffCmd", "2", "-1", "1"}));
}

TEST_F(BeamUDTest, AFirstTargetDataLineMakesATargetBeam)
{
  // The beam has no container yet, so the word "target" decides the type and the container. No
  // state is stored, since the direction will come from the target, but the colour is, with red in
  // the lowest byte.
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamData", "2", "5", "red", "target"}));
  EXPECT_EQ(UTILS::SP_STEADY, beamHeader->beamType);
  EXPECT_NE(nullptr, dynamic_cast<TargetBeamMotionUD*>(beam->motion()));
  EXPECT_EQ(0u, beam->motion()->Size());
  ASSERT_EQ(1u, beam->colorCmds().size());
  EXPECT_EQ(0x800000ffu, beam->colorCmds().at(5.0).color);
}

TEST_F(BeamUDTest, AnEightTokenLineEndingInBodyMakesABodyBeam)
{
  // The values after the colour are azimuth, elevation and range. The same line that makes the
  // container also adds its first state.
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamData", "2", "5", "red", "10", "5", "1000", "body"}));
  EXPECT_EQ(UTILS::SP_BODY_AXIS, beamHeader->beamType);
  auto* body = dynamic_cast<BodyBeamMotionUD*>(beam->motion());
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(1u, body->Size());
  EXPECT_NEAR(10 * DEG2RAD, body->states().begin()->second->azimuth(), 1e-12);
}

TEST_F(BeamUDTest, LinearDataLinesAddStatesAndColours)
{
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamData", "2", "5", "blue", "370", "5", "1000"}));
  auto* linear = dynamic_cast<LinearBeamMotionUD*>(beam->motion());
  ASSERT_NE(nullptr, linear);
  EXPECT_NEAR(10 * DEG2RAD, linear->EndPoint()->azimuth(), 1e-12) << "the state's own wrapping";
  // Loading a state makes it the current one at once, without an update.
  EXPECT_EQ(1000.0, beam->currentState().range());
  EXPECT_EQ(UD_BEAM_BAD_RANGE, loadBeam({"BeamData", "2", "6", "blue", "10", "5", "-1"}));
  EXPECT_EQ(UD_BEAM_BAD_AZIMUTH, loadBeam({"BeamData", "2", "6", "blue", "east", "5", "1"}));
  // Five tokens without the word "target" add just a colour. The counts below also show that the
  // two refused lines at 6 left neither a state nor a colour behind.
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamData", "2", "7", "green", "notbody"}));
  EXPECT_EQ(1u, linear->Size()) << "a colour alone";
  EXPECT_EQ(2u, beam->colorCmds().size());
}

TEST_F(BeamUDTest, AStateWithoutContainerIsRefused)
{
  ErrorStreamCapture capture;
  DataFormatUD format;
  // AddState does not create a container; Load does that beforehand. Called directly on a new
  // beam, all the forms used here fail.
  EXPECT_EQ(UD_NO_MOTION, beam->AddState({"BeamData", "2", "5", "red", "1", "2", "3"}, &format));
  EXPECT_EQ("ERROR:  Invalid Input Beam Data! (range not finite or\n        range > 3.40282e+38 or angles not "
            "finite or\n        azimuth > 360. or elevation > 90.)\n",
    capture.take());
  EXPECT_EQ(UD_NO_MOTION, beam->AddState(5.0, 1.0, 0.0, 0.0));
  EXPECT_EQ(UD_NO_MOTION, beam->AddState(std::make_unique<BeamStateUD>(1.0, 1.0, 0.0, 0.0)));
}

TEST_F(BeamUDTest, ChecksTheValuesOfAState)
{
  ErrorStreamCapture capture;
  // With a container in place the calls get as far as the checks of their values.
  beam->SetMotion(std::make_unique<LinearBeamMotionUD>());
  EXPECT_EQ(UD_BAD_TIME_VALUE, beam->AddState(-1.0, 1.0, 0.0, 0.0));
  EXPECT_EQ("Bad beam data time: -1\n", capture.take());
  EXPECT_EQ(UD_BEAM_BAD_AZIMUTH, beam->AddState(1.0, 1.0, NAN, 0.0));
  EXPECT_EQ("Bad beam az: nan\n", capture.take());
  EXPECT_EQ(UD_BEAM_BAD_ELEVATION, beam->AddState(1.0, 1.0, 0.0, INFINITY));
  EXPECT_EQ("Bad beam el: inf\n", capture.take());
  // The limit is the largest float, about 3.4e38, although the value is passed as a double and
  // 1e39 is finite there.
  EXPECT_EQ(UD_BEAM_BAD_RANGE, beam->AddState(1.0, 1e39, 0.0, 0.0));
  EXPECT_EQ("Bad rng: 1e+39\n", capture.take());
  // Angles are radians in this call and are wrapped, not refused: -0.5 becomes 2 pi - 0.5 and 4.0
  // becomes 4.0 - 2 pi.
  EXPECT_EQ(UD_NO_ERROR, beam->AddState(1.0, -5.0, -0.5, 4.0));
  const BeamStateUD& state = *static_cast<LinearBeamMotionUD*>(beam->motion())->EndPoint();
  EXPECT_EQ(-5.0, state.range()) << "a negative range is accepted here";
  EXPECT_DOUBLE_EQ(2 * PI - 0.5, state.azimuth());
  EXPECT_DOUBLE_EQ(4.0 - 2 * PI, state.elevation());
  EXPECT_EQ(UD_BEAM_DATA_PARAMETERS,
    beam->AddState({"BeamData", "2", "5", "red", "1", "2", "3", "4", "5"}, &scenario.dataFormat));
}

TEST_F(BeamUDTest, RaeLinesNeedVersion18)
{
  // The values are azimuth, elevation and range, without a colour. A beam loaded only from such
  // lines gets its colour when the links are made.
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamDataRAE", "2", "10", "90", "0", "500"}));
  auto* linear = dynamic_cast<LinearBeamMotionUD*>(beam->motion());
  ASSERT_NE(nullptr, linear);
  EXPECT_NEAR(PI / 2, linear->EndPoint()->azimuth(), 1e-12);
  EXPECT_EQ(UD_BEAM_BAD_RANGE, loadBeam({"BeamDataRAE", "2", "11", "90", "0", "-1"}));
}

TEST_F(BeamUDTest, TargetCommandsByCallSignAndId)
{
  // The return code reports the old keyword, but the command is stored all the same, so a caller
  // must not take this code for a lost line. With version 7 the same keyword raises no complaint.
  EXPECT_EQ(UD_DEPRECATED_BEAM_TARGET, loadBeam({"BeamTargetCmd", "2", "5", "Bandit"}));
  ASSERT_EQ(1u, beam->targetCmds().size());
  EXPECT_EQ("Bandit", beam->targetCmds().at(5.0).getCallsign());
  scenario.version = 7;
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamTargetCmd", "2", "6", "Bandit"}));
  scenario.version = 24;
  // The id command creates a target container because the type is already SP_STEADY.
  beamHeader->beamType = UTILS::SP_STEADY;
  EXPECT_EQ(UD_NO_ERROR, loadBeam({"BeamTargetIDCmd", "2", "8", "42"}));
  EXPECT_NE(nullptr, dynamic_cast<TargetBeamMotionUD*>(beam->motion()));
  EXPECT_EQ(42u, beam->targetCmds().at(8.0).getId());
  // The command in force is the latest one at or before the time: none at 4, the one of 5 at 5.5,
  // the one of 8 long after it.
  EXPECT_EQ(nullptr, beam->TargetAtTime(4.0));
  EXPECT_EQ(5.0, beam->TargetAtTime(5.5)->time());
  EXPECT_EQ(8.0, beam->TargetAtTime(99.0)->time());
}

TEST_F(BeamUDTest, ATargetCommandAtAnExistingTimeTakesItsValues)
{
  beam->AddTargetCmd(5.0, std::string("A"));
  beam->AddTargetCmd(5.0, uint64_t{9});
  ASSERT_EQ(1u, beam->targetCmds().size());
  EXPECT_EQ(9u, beam->targetCmds().at(5.0).getId());
  EXPECT_EQ("", beam->targetCmds().at(5.0).getCallsign());
  // An empty call sign names no target and adds no command. For the null platform at the end, the
  // call just has to return.
  beam->AddTargetCmd(6.0, std::string());
  EXPECT_EQ(1u, beam->targetCmds().size());
  beam->AddTargetCmd(nullptr);
}

TEST_F(BeamUDTest, TheSpanFollowsTheOnOffCommands)
{
  // Data alone gives no span: the start and end stay unset until there are on/off commands, even
  // with states at 10 and 30.
  EXPECT_EQ(-987654321.0, beam->StartTime());
  loadBeam({"BeamData", "2", "10", "red", "0", "0", "100"});
  loadBeam({"BeamData", "2", "30", "red", "0", "0", "100"});
  EXPECT_EQ(-987654321.0, beam->StartTime());
  EXPECT_EQ(-987654321.0, beam->EndTime());
  // The span starts at the first command that switches on, 12, not at the earlier off command or
  // at the first state.
  beam->AddOnOffCmd(5.0, false);
  beam->AddOnOffCmd(12.0, true);
  EXPECT_EQ(12.0, beam->StartTime());
  EXPECT_EQ(30.0, beam->EndTime()) << "on at the last command: the track's end";
  // Now the last command switches off, so the span ends there and no longer at the last state, 30.
  beam->AddOnOffCmd(20.0, false);
  EXPECT_EQ(20.0, beam->EndTime());
  // The host answers with the span of its beams, here its single one.
  EXPECT_EQ(12.0, host->BeamStartTime());
  EXPECT_EQ(20.0, host->BeamEndTime());
}

TEST_F(BeamUDTest, StatesCarryThePointingOffsetsAndAnEndPoint)
{
  loadBeam({"BeamData", "2", "10", "red", "10", "0", "1000"});
  loadBeam({"BeamData", "2", "20", "red", "30", "0", "1000"});
  beamHeader->azimuthOffset = 5 * DEG2RAD;
  beam->AddOnOffCmd(10.0, true);
  beam->AddOnOffCmd(18.0, false);
  BeamStateUD state(0, 0, 0, 0);
  bool active = false;
  double origin[3];
  double end[3];
  PlatformUD* target = host;
  // Halfway between 10 and 30 degrees is 20, and the header's offset adds 5. The target starts out
  // as the host, so that the null found below must have been written by the call.
  EXPECT_TRUE(beam->GetState(15.0, &state, true, &active, origin, nullptr, &target, end));
  EXPECT_TRUE(active);
  EXPECT_NEAR(25 * DEG2RAD, state.azimuth(), 1e-12);
  EXPECT_EQ(nullptr, target);
  EXPECT_NEAR(0.1, origin[0], 1e-12);
  EXPECT_NE(origin[0], end[0]);
  // The beam went off at 18. The return value and the flag say so, but the state still holds the
  // pointing at 19; a caller has to test the result before using it.
  EXPECT_FALSE(beam->GetState(19.0, &state, true, &active, origin, nullptr, nullptr, end)) << "switched off";
  EXPECT_FALSE(active);
  EXPECT_EQ(19.0, state.time) << "the state is filled all the same";
  // Before the first state there is nothing to report, and the time is reset to show it. The
  // outputs passed as null are skipped.
  EXPECT_FALSE(beam->GetState(5.0, &state, true, &active, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(-987654321.0, state.time);
}

TEST_F(BeamUDTest, ScanningBeamsGiveNoState)
{
  loadBeam({"BeamData", "2", "10", "red", "10", "0", "1000"});
  beam->AddOnOffCmd(10.0, true);
  // Changed after loading, so the data and the on command are in place and the type alone makes
  // the lookup fail.
  beamHeader->beamType = UTILS::SP_HORZ_RASTER;
  BeamStateUD state(0, 0, 0, 0);
  EXPECT_FALSE(beam->GetState(10.0, &state, true, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(BeamUDTest, ATargetBeamPointsAtItsResolvedTarget)
{
  PlatformUD* bandit = addPlatform(3, "Bandit", 0.0, 0.1001);
  beamHeader->beamType = UTILS::SP_STEADY;
  loadBeam({"BeamTargetIDCmd", "2", "0", "3"});
  beam->AddOnOffCmd(0.0, true);
  BeamStateUD state(0, 0, 0, 0);
  EXPECT_FALSE(beam->GetState(15.0, &state, true, nullptr, nullptr, nullptr, nullptr, nullptr))
    << "an id alone is not resolved before the links";
  // This step looks up the id 3 and ties the command to the platform.
  scenario.makeRefLinks();
  PlatformUD* target = nullptr;
  EXPECT_TRUE(beam->GetState(15.0, &state, true, nullptr, nullptr, nullptr, &target, nullptr));
  EXPECT_EQ(bandit, target);
  // The azimuth runs from 0 to 2 pi, so a direction a hair west of north reads as nearly 2 pi. The
  // smaller of the two values is the distance from north on either side.
  EXPECT_NEAR(0.0, std::min(state.azimuth(), 2 * PI - state.azimuth()), 1e-6) << "due north";
  // The latitude difference in radians times the earth's polar radius gives about 636 m.
  EXPECT_NEAR(0.0001 * 6356752.0, state.range(), 5.0);
}

TEST_F(BeamUDTest, MakeRefLinksReportsUnresolvedIdsAndGivesADefaultColour)
{
  ErrorStreamCapture capture;
  // These lines carry no colour, neither for the beam nor for the gate below, which leaves the
  // default to be supplied by MakeRefLinks.
  loadBeam({"BeamDataRAE", "2", "10", "0", "0", "100"});
  beam->AddOnOffCmd(10.0, true);
  beam->AddTargetCmd(1.0, uint64_t{42});
  beam->AddTargetCmd(2.0, std::string("Nobody"));
  GateUD* gate = addGate(4);
  gate->AddOnOffCmd(12.0, true);
  gate->Load({"GateDataRAE", "4", "12", "0", "0", "1", "1", "10", "20"}, &scenario, 3);
  // The id 42 is reported because no platform has it; the unknown name "Nobody" passes without a
  // message. The beam's gates are handled in the same call, and each default colour takes the time
  // at which its data and on command begin, 10 and 12.
  beam->MakeRefLinks(&scenario);
  EXPECT_EQ("ERROR: Unable to resolve target with ID 42\n", capture.take());
  ASSERT_EQ(1u, beam->colorCmds().size());
  EXPECT_EQ(0x80ffffffu, beam->colorCmds().at(10.0).color);
  ASSERT_EQ(1u, gate->colorCmds().size());
  EXPECT_EQ(0x80ffffffu, gate->colorCmds().at(12.0).color);
}

TEST_F(BeamUDTest, FilesBeforeVersionNineDeriveTheMissileOffsetFromTheHostsFirstPlatformType)
{
  struct Sample
  {
    double time;
    const char* name;
    const char* value;
  };
  struct Case
  {
    const char* what;
    double version;
    std::vector<Sample> hostCategories;
    bool bodyOffset;
    bool flagBefore;
    bool flagAfter;
  };
  // Before version 9 the flag becomes true when the host's first platform type is a missile and
  // the beam has no body offset. Later samples do not count, and category data without a platform
  // type turns the flag off. With no category data at all it keeps its value. Samples at -1 are
  // static values.
  const std::vector<Case> cases = {
    {"a static missile", 8.0, {{-1.0, "Platform Type", "Missile"}}, false, false, true},
    {"a missile from the first sample on", 5.0, {{10.0, "Platform Type", "Missile"}, {20.0, "Platform Type", "Aircraft"}},
      false, false, true},
    {"an aircraft that becomes a missile", 8.0,
      {{-1.0, "Platform Type", "Aircraft"}, {10.0, "Platform Type", "Missile"}}, false, true, false},
    {"a host without a platform type", 8.0, {{-1.0, "Mode", "Search"}}, false, true, false},
    {"a host without category data", 8.0, {}, false, true, true},
    {"a beam with a body offset", 8.0, {{-1.0, "Platform Type", "Missile"}}, true, false, false},
    {"a file of version 9", 9.0, {{-1.0, "Platform Type", "Missile"}}, false, false, false},
  };
  /// A fresh scenario for each case.
  struct Fresh : BeamFixture
  {
    using BeamFixture::addPlatform;
    using BeamFixture::beam;
    using BeamFixture::beamHeader;
    using BeamFixture::host;
    using BeamFixture::scenario;
  };
  for (const Case& c : cases)
  {
    // Each case builds a scenario of its own, since category data and flags from one case would
    // carry over into the next.
    Fresh fixture;
    PlatformUD* other = fixture.addPlatform(5, "Other", 0.0);
    // A second platform is a missile in every case, so reading the category data of the wrong
    // platform would change the results.
    fixture.scenario.addCategoryData(other, -1.0, "Platform Type", "Missile", true);
    fixture.scenario.version = c.version;
    for (const Sample& sample : c.hostCategories)
      fixture.scenario.addCategoryData(fixture.host, sample.time, sample.name, sample.value, true);
    fixture.beamHeader->bodyOffsetSet = c.bodyOffset;
    fixture.beamHeader->missileOffset = c.flagBefore;
    fixture.beam->MakeRefLinks(&fixture.scenario);
    EXPECT_EQ(c.flagAfter, fixture.beamHeader->missileOffset) << c.what;
  }
}

TEST_F(BeamUDTest, ValidityNamesWhatIsMissing)
{
  ErrorStreamCapture capture;
  DataFormatUD format;
  // Late enough for the state at 10 to fall before the save end.
  format.saveEnd = 100.0;
  EXPECT_FALSE(beam->Valid(&format));
  EXPECT_EQ("\n\nERROR  No on/off commands were found for Beam with ID: 2\n", capture.take());
  beam->AddOnOffCmd(0.0, true);
  EXPECT_FALSE(beam->Valid(&format));
  EXPECT_EQ("\n\nERROR  No data points were found for Beam with ID: 2\n", capture.take());
  loadBeam({"BeamData", "2", "10", "red", "0", "0", "100"});
  EXPECT_TRUE(beam->Valid(&format));
  // A target beam needs target commands; the state already loaded does not make up for them.
  beamHeader->beamType = UTILS::SP_STEADY;
  EXPECT_FALSE(beam->Valid(&format));
  EXPECT_EQ("\n\nERROR  No target commands were found for Beam with ID: 2\n", capture.take());

  // The missing host is reported before the missing commands and data. A null format gives false
  // as well.
  BeamUD orphan(nullptr, nullptr);
  orphan.SetUniqueID(5);
  EXPECT_FALSE(orphan.Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID for host platform has not been set for Beam with ID: 5\n", capture.take());
  EXPECT_FALSE(orphan.Valid(nullptr));
}

TEST_F(BeamUDTest, UpdateFollowsTheBeamAndItsGates)
{
  loadBeam({"BeamData", "2", "10", "red", "10", "0", "1000"});
  beam->AddOnOffCmd(10.0, true);
  // Updating the host reaches its beams. 12 lies after the single state at 10, which is held and
  // shown with the time of the update.
  host->Update(12.0, false);
  EXPECT_TRUE(beam->Active());
  EXPECT_EQ(12.0, beam->currentState().time);
  EXPECT_NEAR(0.1, beam->origin()[0], 1e-12);
  EXPECT_EQ(0x800000ffu, beam->currentColor());
}

TEST_F(BeamUDTest, DeletingThePlatformDeletesItsBeamsAndClearsTargets)
{
  PlatformUD* other = addPlatform(3, "Other", 0.0);
  beam->AddTargetCmd(1.0, other);
  addGate(4);
  // The command stays in the list, but its pointer is cleared and it then answers like one made
  // from a null platform.
  scenario.deletePlatform(other);
  EXPECT_EQ(nullptr, beam->targetCmds().at(1.0).target());
  EXPECT_EQ("NULL", beam->targetCmds().at(1.0).getCallsign());
  // Deleting the host takes along its beam and that beam's gate, with both headers, so the
  // scenario's maps end up empty.
  scenario.deletePlatform(host);
  EXPECT_TRUE(scenario.beams.empty());
  EXPECT_TRUE(scenario.beamHeaders.empty());
  EXPECT_TRUE(scenario.gates.empty());
  EXPECT_TRUE(scenario.gateHeaders.empty());
  EXPECT_TRUE(scenario.platforms.empty());
}

TEST_F(BeamUDTest, DeletingTheTargetDropsItAsTheCurrentTargetAtOnce)
{
  PlatformUD* other = addPlatform(3, "Other", 0.0);
  GateUD* gate = addGate(4);
  loadBeam({"BeamData", "2", "10", "red", "10", "0", "1000"});
  beam->AddOnOffCmd(10.0, true);
  beam->AddTargetCmd(1.0, other);
  // The update makes the command of time 1 the current target, for the gate as well as for the
  // beam.
  host->Update(12.0, false);
  ASSERT_EQ(other, beam->currentTarget());
  ASSERT_EQ(other, gate->Target());
  scenario.deletePlatform(other);
  // Before the next update: a target kept would be read from the deleted platform.
  const PlatformUD* target = beam->currentTarget();
  // The message is put together only if the check fails, so a null target is not dereferenced
  // here.
  EXPECT_EQ(nullptr, target) << "the beam aims at platform " << target->UniqueID();
  EXPECT_EQ(nullptr, gate->Target());
}

TEST_F(BeamUDTest, DeletingABeamTakesItOutOfItsHost)
{
  // The fixture's own pointer to the beam is no longer usable after this, so the checks go through
  // the host and the id.
  scenario.deleteBeam(beam, true);
  EXPECT_TRUE(host->beams().empty());
  EXPECT_EQ(nullptr, scenario.findBeam(2));
}

TEST_F(BeamUDTest, ACopiedScenarioHoldsCopiesOfBeamsAndGates)
{
  addGate(4);
  // Every link in the copy has to lead to the copy's own objects: beam to host, gate to beam, both
  // to the scenario. A link back into the source would dangle once the source is destroyed.
  ScenarioUD copy(scenario);
  BeamUD* copied = copy.findBeam(2);
  ASSERT_NE(nullptr, copied);
  EXPECT_NE(beam, copied);
  EXPECT_EQ(copy.findPlatform(1), copied->hostPlatform());
  EXPECT_NE(beamHeader, copied->header());
  ASSERT_NE(nullptr, copy.findGate(4));
  EXPECT_EQ(copied, copy.findGate(4)->hostBeam());
  EXPECT_EQ(&copy, copied->scenario());
  EXPECT_EQ(&copy, copy.findGate(4)->scenario());
}

}
