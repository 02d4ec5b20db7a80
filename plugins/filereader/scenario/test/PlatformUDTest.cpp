/*
 * Checks how a platform takes in states and text lines, and what it reports back for a given time.
 * The fixture registers platform 5 with a scenario; states go in through AddState, or as keyword
 * lines through load, and the tests read the outcome from the motion container, the header or the
 * error code. A state is checked before it is stored, so a refused one leaves the track as it was.
 * MakeRefLinks belongs after the states, because it derives from them the on/off commands that
 * GetState depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "core/geodesy/Coordinate.h"
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "plugins/filereader/scenario/test/ScenarioTestSupport.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;
using scenarioTest::INF;
using scenarioTest::NaN;
// AddState with pointers takes angles in radians, so LLA[0] reads back as 0.5. The text lines
// further down give degrees unless the format says otherwise.
const double LLA[] = {0.5, -1.2, 100.0};

/// A scenario with one platform, id 5, registered through addPlatform.
class PlatformUDTest : public ::testing::Test
{
protected:
  PlatformUDTest() : platform(addPlatform(5, &scenario.dataFormat)), header(platform->header()) {}

  /// Registers a platform of the id whose header takes the format.
  PlatformUD* addPlatform(uint64_t id, const DataFormatUD* format)
  {
    auto created = std::make_unique<PlatformUD>(&scenario, std::make_unique<PlatformHeaderUD>(id, format));
    // The plain pointer is taken before the move, which leaves the unique_ptr null. Pass an id
    // that is not registered yet: the scenario refuses a duplicate, and the returned pointer would
    // then name no registered platform.
    PlatformUD* registered = created.get();
    scenario.addPlatform(std::move(created));
    return registered;
  }

  // The cast is unchecked, so this holds only while the platform keeps its linear container. A
  // test that swaps the container with SetMotion must not call it.
  const LinearPlatMotionUD& motion() const { return *static_cast<LinearPlatMotionUD*>(platform->motion()); }

  // The tokens are the keyword, the platform id and then the values. The 12 is the line number
  // that the expected error texts repeat.
  ErrorCodesUD load(std::vector<std::string> tokens)
  {
    return platform->Load(tokens, &scenario, 12);
  }

  // Stands before the two pointers because members are initialised in order of declaration, and
  // addPlatform already needs a live scenario when platform is initialised.
  ScenarioUD scenario;
  PlatformUD* platform;
  PlatformHeaderUD* header;
};

TEST_F(PlatformUDTest, TakesTheHeadersIdAndRegistersOnce)
{
  EXPECT_EQ(5u, platform->UniqueID());
  EXPECT_EQ(platform, scenario.findPlatform(5));
  EXPECT_EQ(header, scenario.platformHeaders.at(5).get());
  EXPECT_EQ(5u, scenario.highestId);
  // The newcomer has the same id but its own header, so the lookups that follow would show it if
  // either registry entry had been replaced.
  EXPECT_EQ(UD_PLAT_DUPLICATE_ID,
    scenario.addPlatform(std::make_unique<PlatformUD>(&scenario, std::make_unique<PlatformHeaderUD>(5, nullptr))));
  EXPECT_EQ(platform, scenario.findPlatform(5));
  EXPECT_EQ(header, scenario.platformHeaders.at(5).get()) << "the refused platform's header goes with it";
}

TEST_F(PlatformUDTest, StaticStatesHaveTheTimeMinusOne)
{
  // The time -1.0 on the first state makes the platform static. From then on further negative
  // times are accepted, even -0.5, which a moving platform refuses.
  EXPECT_EQ(UD_NO_ERROR, platform->AddState(-1.0, LLA, nullptr, nullptr, nullptr));
  EXPECT_TRUE(platform->isStatic());
  EXPECT_TRUE(platform->Active());
  EXPECT_EQ(UD_NO_ERROR, platform->AddState(-1.0, LLA, nullptr, nullptr, nullptr));
  EXPECT_EQ(UD_NO_ERROR, platform->AddState(-0.5, LLA, nullptr, nullptr, nullptr));
}

TEST_F(PlatformUDTest, NegativeTimesAreRefusedOnAMovingPlatform)
{
  // This state at 0.0 must come first: it makes the platform a moving one, and so turns the -1.0
  // after it from a static marker into a bad time.
  ASSERT_EQ(UD_NO_ERROR, platform->AddState(0.0, LLA, nullptr, nullptr, nullptr));
  EXPECT_EQ(UD_BAD_TIME_VALUE, platform->AddState(-1.0, LLA, nullptr, nullptr, nullptr));
  EXPECT_EQ(UD_BAD_TIME_VALUE, platform->AddState(-0.5, LLA, nullptr, nullptr, nullptr));
  // NaN compares false with every number, so a plain "less than zero" test would let it through.
  // It needs its own refusal.
  EXPECT_EQ(UD_BAD_TIME_VALUE, platform->AddState(NaN, LLA, nullptr, nullptr, nullptr));
  EXPECT_EQ(1u, motion().Size());
}

TEST_F(PlatformUDTest, ChecksTheValuesOfAState)
{
  const double nanPosition[] = {NaN, 0.0, 0.0};
  // 1e39 is a finite double but lies above the largest float, about 3.4e38. A test for infinity
  // alone would accept it.
  const double hugePosition[] = {0.0, 0.0, 1e39};
  const double infinite[] = {0.0, INF, 0.0};
  const double fine[] = {0.0, 0.0, 0.0};
  EXPECT_EQ(UD_PLAT_BAD_POSITION, platform->AddState(1.0, nanPosition, nullptr, nullptr, nullptr));
  EXPECT_EQ(UD_PLAT_BAD_POSITION, platform->AddState(1.0, hugePosition, nullptr, nullptr, nullptr));
  // From here on the arguments before the bad one are good, so the error code can be traced to a
  // single argument.
  EXPECT_EQ(UD_PLAT_BAD_ANGLE, platform->AddState(1.0, LLA, infinite, nullptr, nullptr));
  EXPECT_EQ(UD_PLAT_BAD_VELOCITY, platform->AddState(1.0, LLA, fine, infinite, nullptr));
  EXPECT_EQ(UD_PLAT_BAD_ACCELERATION, platform->AddState(1.0, LLA, fine, fine, infinite));
  EXPECT_EQ(0u, motion().Size());
  // Two of the refused calls carried a good orientation and one a good velocity. The flags still
  // read false, so they are set only once the whole state has passed.
  EXPECT_FALSE(platform->orientationGiven());
  EXPECT_FALSE(platform->velocityGiven());
}

TEST_F(PlatformUDTest, NormalisesAnOrientationBeyondAFullTurn)
{
  const double orientation[] = {400 * DEG2RAD, 0.1, 0.0};
  ASSERT_EQ(UD_NO_ERROR, platform->AddState(1.0, LLA, orientation, nullptr, nullptr));
  // 400 degrees less one full turn of 360 leaves 40. The tolerance allows for rounding in the
  // radian arithmetic.
  EXPECT_NEAR(40 * DEG2RAD, motion().EndPoint()->orientation()[0], 1e-12);
  EXPECT_TRUE(platform->orientationGiven());
}

TEST_F(PlatformUDTest, StoresVelocityAccelerationAndSpeed)
{
  const double orientation[] = {PI / 2, 0.0, 0.0};
  const double velocity[] = {1.0, 2.0, 3.0};
  const double acceleration[] = {0.1, 0.2, 0.3};
  ASSERT_EQ(UD_NO_ERROR, platform->AddState(1.0, LLA, orientation, velocity, acceleration));
  EXPECT_TRUE(platform->velocityGiven());
  EXPECT_EQ(2.0, motion().EndPoint()->velocity()[1]);
  // A state may lack an acceleration, in which case the pointer is null. The assertion stops the
  // test before the next line would read through it.
  ASSERT_NE(nullptr, motion().EndPoint()->acceleration());
  EXPECT_EQ(0.3, motion().EndPoint()->acceleration()[2]);
  // The first state becomes the current one without a call to Update.
  EXPECT_EQ(1.0, platform->currentState().time);

  // The fourth argument of this overload is a speed, which is turned into a velocity along the
  // orientation. With a yaw of 90 degrees and no pitch, 10 * sin(90) puts the full 10 into
  // component 0.
  ASSERT_EQ(UD_NO_ERROR, platform->AddState(2.0, LLA, orientation, 10.0));
  EXPECT_NEAR(10.0, motion().EndPoint()->velocity()[0], 1e-12);
}

/// A container of a class that entity copies do not copy.
class UncopiedMotion : public BaseMotionUD
{
public:
  double StartTime() const override { return 0.0; }
  double EndTime() const override { return 0.0; }
  uint64_t Size() const override { return 0; }
  bool Valid(const DataFormatUD*) const override { return false; }
  void Save(std::ostream&, const DataFormatUD*) const override {}
};

TEST(PlatformUDStandaloneTest, AStateNeedsAMotionContainer)
{
  PlatformUD source(nullptr, nullptr);
  source.SetMotion(std::make_unique<UncopiedMotion>());
  PlatformUD platform(nullptr, nullptr);
  // Assignment drops a container whose class it does not copy. That is how this test gets a
  // platform with no container at all.
  platform = source;
  EXPECT_EQ(nullptr, platform.motion());
  const double lla[] = {0.0, 0.0, 0.0};
  EXPECT_EQ(UD_NO_MOTION, platform.AddState(0.0, lla, nullptr, nullptr, nullptr));
  EXPECT_EQ(UD_NO_MOTION, platform.AddState(0.0, lla, nullptr, 5.0));
  // The text overload reports the missing container too, although the line itself is well formed.
  EXPECT_EQ(UD_NO_MOTION, platform.AddState({"PlatformData", "1", "0", "0", "0", "0"}, 24.0));
  MotionStateUD state(0.0, nullptr, nullptr);
  EXPECT_FALSE(platform.GetState(0.0, &state, true, nullptr));
  // Without a container there is no start time, and this number is returned in its place. Code
  // that uses the times has to tell it from a real one.
  EXPECT_EQ(-987654321.0, platform.StartTime());
}

TEST_F(PlatformUDTest, GetStateNeedsOnOffCommands)
{
  platform->AddState(10.0, LLA, nullptr, nullptr, nullptr);
  MotionStateUD state(3.0, nullptr, nullptr);
  bool active = true;
  // A stored state is not enough. With no on/off command the call fails, overwrites the 3.0 in the
  // state with the no-time number and clears the active flag.
  EXPECT_FALSE(platform->GetState(10.0, &state, true, &active));
  EXPECT_EQ(-987654321.0, state.time);
  EXPECT_FALSE(active);

  platform->AddOnOffCmd(10.0, true);
  platform->AddOnOffCmd(20.0, false);
  // The command at 10 is the latest one at or before 15, so the platform is on. The track has a
  // single point, so the state keeps that point's time of 10 instead of the 15 asked for.
  EXPECT_TRUE(platform->GetState(15.0, &state, true, &active));
  EXPECT_TRUE(active);
  EXPECT_EQ(10.0, state.time);
  EXPECT_FALSE(platform->GetState(25.0, &state, true, &active)) << "switched off";
  EXPECT_FALSE(active);
  EXPECT_EQ(10.0, state.time) << "the state is filled all the same";
  // Reset to a recognisable value, so that the last check can tell an untouched state from a
  // filled one.
  state.time = 3.0;
  // 5.0 lies before the first command, and the third argument is false here. The call fails and
  // leaves the state alone.
  EXPECT_FALSE(platform->GetState(5.0, &state, false, &active));
  EXPECT_EQ(3.0, state.time);
}

TEST_F(PlatformUDTest, AStaticPlatformHoldsItsStateForAllTime)
{
  platform->AddState(-1.0, LLA, nullptr, nullptr, nullptr);
  // Supplies the commands that GetState needs. A static platform gets "on" at 0 and "off" at
  // infinity, so a query at 12345 finds it switched on.
  platform->MakeRefLinks(&scenario);
  ASSERT_EQ(2u, platform->onOffCmds().size());
  EXPECT_TRUE(platform->onOffCmds().at(0.0).on);
  EXPECT_FALSE(platform->onOffCmds().at(INF).on);
  MotionStateUD state(0.0, nullptr, nullptr);
  EXPECT_TRUE(platform->GetState(12345.0, &state, true, nullptr));
  // The state handed out keeps the static marker as its time, whereas Update below stamps the
  // current state with the time of the update.
  EXPECT_EQ(-1.0, state.time);
  EXPECT_EQ(LLA[0], state.lla()[0]);

  platform->Update(50.0, false);
  EXPECT_EQ(50.0, platform->currentState().time);
}

TEST_F(PlatformUDTest, MakeRefLinksSwitchesATrackOnForItsSpan)
{
  platform->AddState(10.0, LLA, nullptr, nullptr, nullptr);
  platform->AddState(30.0, LLA, nullptr, nullptr, nullptr);
  // The commands come from the first and last point of the track, 10 and 30, so both states have
  // to be in place before this call.
  platform->MakeRefLinks(&scenario);
  ASSERT_EQ(2u, platform->onOffCmds().size());
  EXPECT_TRUE(platform->onOffCmds().at(10.0).on);
  EXPECT_FALSE(platform->onOffCmds().at(30.0).on);
  // A platform that was given no call sign carries this text after linking.
  EXPECT_EQ("CallSign Error", header->callSign());

  platform->Update(20.0, false);
  EXPECT_TRUE(platform->Active());
  EXPECT_EQ(20.0, platform->currentState().time);
}

TEST_F(PlatformUDTest, StartAndEndTimesAreTheTracks)
{
  // The container exists here but is empty, and the result is the same number as with no
  // container.
  EXPECT_EQ(-987654321.0, platform->StartTime());
  platform->AddState(10.0, LLA, nullptr, nullptr, nullptr);
  platform->AddState(30.0, LLA, nullptr, nullptr, nullptr);
  EXPECT_EQ(10.0, platform->StartTime());
  EXPECT_EQ(30.0, platform->EndTime());
}

TEST_F(PlatformUDTest, ReferenceEciTimeComesFromTheScenarioOnFirstUse)
{
  scenario.dataFormat.eciRefTime = 300.0;
  EXPECT_EQ(300.0, platform->GetReferenceTimeECI());
  // The first call fixed the value at 300, so a later change of the scenario's format no longer
  // reaches this platform.
  scenario.dataFormat.eciRefTime = 400.0;
  EXPECT_EQ(300.0, platform->GetReferenceTimeECI());

  // A second platform is needed because the first one already holds its 300. The refused value
  // shows up as 0.0, not as an error.
  PlatformUD other(&scenario, std::make_unique<PlatformHeaderUD>(6, nullptr));
  scenario.dataFormat.eciRefTime = 90000.0;
  EXPECT_EQ(0.0, other.GetReferenceTimeECI()) << "refused by the header";
}

TEST_F(PlatformUDTest, DescriptionIsTheCallSign)
{
  EXPECT_EQ(UD_NO_ERROR, platform->SetDesc("Hawk"));
  EXPECT_EQ("Hawk", platform->Desc());
  EXPECT_EQ(UD_BAD_CALLSIGN, platform->SetDesc(""));
  PlatformUD bare(nullptr, nullptr);
  EXPECT_EQ("", bare.Desc());
  EXPECT_EQ(UD_NO_PLATFORM_HEADER, bare.SetDesc("Hawk"));
  platform->SetUniqueID(9);
  // Carries the new id over to the header, so it has to follow SetUniqueID.
  platform->UpdateHeaderIDs();
  EXPECT_EQ(9u, header->UniqueID());
}

TEST_F(PlatformUDTest, ValidityNamesWhatIsMissing)
{
  ErrorStreamCapture capture;
  DataFormatUD format;
  format.saveBgn = 0.0;
  format.saveEnd = 100.0;
  EXPECT_FALSE(platform->Valid(nullptr));
  // Call sign, icon and data points are all missing, yet one message is expected: the check stops
  // at the first gap. Filling the gaps in turn brings up the next message. The null format above
  // is refused without any text.
  EXPECT_FALSE(platform->Valid(&format));
  EXPECT_EQ("\n\nERROR  Platform callsign has not been set for Platform with ID: 5\n", capture.take());
  header->SetCallSign("Hawk");
  EXPECT_FALSE(platform->Valid(&format));
  EXPECT_EQ("\n\nERROR  Platform 3D icon has not been set for Platform: Hawk\n", capture.take());
  header->SetIconName("f18", 0);
  EXPECT_FALSE(platform->Valid(&format));
  EXPECT_EQ("\n\nERROR  No data points were found for Platform: Hawk\n", capture.take());
  // 50 lies inside the save range of 0 to 100 set above.
  platform->AddState(50.0, LLA, nullptr, nullptr, nullptr);
  EXPECT_TRUE(platform->Valid(&format));
  EXPECT_EQ("", capture.take());

  PlatformUD bare(nullptr, nullptr);
  // With no header there is no id either, and that is reported ahead of the call sign.
  EXPECT_FALSE(bare.Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID has not been set for Platform.\n", capture.take());
}

TEST_F(PlatformUDTest, CullLeavesAStaticPlatformAlone)
{
  platform->AddState(-1.0, LLA, nullptr, nullptr, nullptr);
  EXPECT_FALSE(platform->cull(10.0f));
}

TEST_F(PlatformUDTest, GivesTheCurrentStateInOtherSystems)
{
  platform->AddState(0.0, LLA, nullptr, nullptr, nullptr);
  kelCore::Coordinate coordinate;
  ASSERT_EQ(0, platform->State(UTILS::CS_LLA, &coordinate));
  EXPECT_EQ(kelCore::COORD_SYS_LLA, coordinate.coordinateSystem());
  EXPECT_DOUBLE_EQ(LLA[0], coordinate.position()[0]);
  ASSERT_EQ(0, platform->State(UTILS::CS_ECEF, &coordinate));
  EXPECT_EQ(kelCore::COORD_SYS_ECEF, coordinate.coordinateSystem());
  // Tells a real conversion from copied angles: with latitude 0.5 and longitude -1.2, x is roughly
  // 6.38e6 * cos(0.5) * cos(1.2), or about 2.0e6 metres.
  EXPECT_GT(std::fabs(coordinate.position()[0]), 1e6);
}

TEST_F(PlatformUDTest, ReadsPlatformKeywordsInAnyCase)
{
  ErrorStreamCapture capture;
  EXPECT_EQ(UD_NO_ERROR, load({"PLATFORMNAME", "5", "Hawk"}));
  EXPECT_EQ("Hawk", header->callSign());
  // The keyword is known but its value is missing. Such a line is reported twice, first for its
  // length and then as an unknown keyword, and the caller gets the second error's code.
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load({"PlatformName", "5"}));
  EXPECT_EQ("\nError:  line 12 of  doesn't contain the required number of values.\n"
            "Unknown Platform Keyword: PlatformName Line#: 12\n",
    capture.take());
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load({"PlatformSomething", "5"}));
  EXPECT_EQ("Unknown Platform Keyword: PlatformSomething Line#: 12\n", capture.take());
}

TEST_F(PlatformUDTest, ReadsOffsets)
{
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformOffset", "5", "1", "2", "3"}));
  // The 4 and 5 can be read, but the x cannot. The header still holds 1 and 3 afterwards, so
  // nothing is stored until the whole line has been read.
  EXPECT_EQ(UD_PLAT_BAD_OFFSET, load({"PlatformOffset", "5", "4", "5", "x"}));
  EXPECT_EQ(1.0, header->positionOffset()[0]);
  EXPECT_EQ(3.0, header->positionOffset()[2]);
  // The first angle wraps, 190 - 360 = -170, and so does the third, -540 + 720 = 180. The second
  // is limited instead, from 100 to 90. The header keeps these offsets in degrees.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformOriOffset", "5", "190", "100", "-540"}));
  EXPECT_EQ(-170.0f, header->orientationOffset()[0]);
  EXPECT_EQ(90.0f, header->orientationOffset()[1]);
  EXPECT_EQ(180.0f, header->orientationOffset()[2]);
  EXPECT_EQ(UD_PLAT_BAD_OFFSET, load({"PlatformOriOffset", "5", "1", "y", "2"}));
}

TEST_F(PlatformUDTest, ReadsInterpolationAndQuaternionOrder)
{
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformInterpolate", "5", "0"}));
  EXPECT_FALSE(platform->getInterpolate());
  // A missing value counts as "on", which reverses the 0 read just before.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformInterpolateOri", "5"}));
  EXPECT_TRUE(platform->getInterpolate());
  EXPECT_EQ(UD_BAD_NUMBER, load({"PlatformInterpolate", "5", "yes"}));
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformUsesQuaternion", "5"}));
  EXPECT_EQ(0, platform->quaternionOrder());
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformUsesQuaternion", "5", "2"}));
  EXPECT_EQ(2, platform->quaternionOrder());
  EXPECT_EQ(UD_BAD_NUMBER, load({"PlatformUsesQuaternion", "5", "two"}));
  // A bad order does not keep the former 2 but falls back to 0, unlike a bad offset, which leaves
  // the old values standing.
  EXPECT_EQ(0, platform->quaternionOrder());
}

TEST_F(PlatformUDTest, ReadsTheFrameOfThePlatform)
{
  // The altitude may be left out and is then 0.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformRefLLA", "5", "10", "20"}));
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, header->converter().referenceLat());
  EXPECT_EQ(0.0, header->converter().referenceAlt());
  // Degrees, minutes and seconds arrive as one token: 10 + 30/60 + 0/3600 = 10.5 degrees north.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformRefLLA", "5", "10 30 0 N", "20", "15"}));
  EXPECT_DOUBLE_EQ(10.5 * DEG2RAD, header->converter().referenceLat());
  EXPECT_EQ(15.0, header->converter().referenceAlt());
  EXPECT_EQ(UD_PLAT_BAD_REF_ORIGIN, load({"PlatformRefLLA", "5", "north", "20"}));
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformTangentPlaneOffset", "5", "100", "200", "90"}));
  EXPECT_EQ(UD_PLAT_BAD_TANGENT_PLANE, load({"PlatformTangentPlaneOffset", "5", "a", "200", "90"}));
}

TEST_F(PlatformUDTest, AReferenceEciTimeTheHeaderRefusesStillReads)
{
  ErrorStreamCapture capture;
  // The line reads without error although the header turns the value down, so the return code does
  // not tell whether a time was set. A negative time, below, does give an error.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformReferenceTimeECI", "5", "90000"}));
  EXPECT_FALSE(header->referenceTimeECISet());
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformReferenceTimeECI", "5", "600"}));
  EXPECT_EQ(600.0, header->referenceTimeECI());
  EXPECT_EQ(UD_BAD_ECI_REF_TIME, load({"PlatformReferenceTimeECI", "5", "-1"}));
}

TEST_F(PlatformUDTest, DataLinesWrapTheirAngles)
{
  // Set before platform 8 is created, so that its header is made from a format that wraps angles.
  scenario.dataFormat.wrapAngles = true;
  PlatformUD* wrapped = addPlatform(8, &scenario.dataFormat);
  ASSERT_EQ(UD_NO_ERROR, wrapped->Load({"PlatformData", "8", "10", "20", "30", "100", "370", "190", "0"}, &scenario, 1));
  const MotionStateUD& state = *static_cast<LinearPlatMotionUD*>(wrapped->motion())->EndPoint();
  EXPECT_NEAR(10 * DEG2RAD, state.orientation()[0], 1e-9);
  // 190 - 360 = -170. In a data line the pitch is wrapped like the yaw, not limited to 90 as in an
  // orientation offset.
  EXPECT_NEAR(-170 * DEG2RAD, state.orientation()[1], 1e-9);
  EXPECT_NEAR(20 * DEG2RAD, state.lla()[0], 1e-12);
  EXPECT_NEAR(30 * DEG2RAD, state.lla()[1], 1e-12);
  EXPECT_NEAR(100.0, state.lla()[2], 1e-6);
  EXPECT_TRUE(wrapped->orientationGiven());
  EXPECT_FALSE(wrapped->velocityGiven());
}

TEST_F(PlatformUDTest, PositionOnlyDataLines)
{
  ASSERT_EQ(UD_NO_ERROR, load({"PlatformData", "5", "10", "20", "30", "100"}));
  EXPECT_FALSE(platform->orientationGiven());
  // Each of the three refused lines has one unreadable word, and the code names the kind of column
  // it stands in. The size of 1 at the end shows that no part of them was stored.
  EXPECT_EQ(UD_PLAT_BAD_POSITION, load({"PlatformData", "5", "11", "north", "30", "100"}));
  EXPECT_EQ(UD_BAD_TIME_STRING, load({"PlatformData", "5", "soon", "20", "30", "100"}));
  EXPECT_EQ(UD_PLAT_BAD_ANGLE, load({"PlatformData", "5", "12", "20", "30", "100", "east"}));
  EXPECT_EQ(1u, motion().Size());
}

TEST_F(PlatformUDTest, SpeedColumnsGiveAVelocityAlongTheHeading)
{
  // Ten tokens with three angles leave one column for the speed. Heading 90 turns the speed of 10
  // into 10 east and 0 north.
  ASSERT_EQ(UD_NO_ERROR, load({"PlatformData", "5", "10", "0", "0", "100", "90", "0", "0", "10"}));
  const MotionStateUD& state = *motion().EndPoint();
  EXPECT_NEAR(10.0, state.velocity()[0], 1e-6);
  EXPECT_NEAR(0.0, state.velocity()[1], 1e-6);
  EXPECT_TRUE(platform->velocityGiven());
  EXPECT_EQ(UD_PLAT_BAD_VELOCITY, load({"PlatformData", "5", "11", "0", "0", "100", "90", "0", "0", "fast"}));
}

TEST_F(PlatformUDTest, VelocityColumnsAreTakenAsGiven)
{
  // Twelve tokens leave three columns after the angles. These are the velocity itself, so the
  // heading has no part in it.
  ASSERT_EQ(UD_NO_ERROR, load({"PlatformData", "5", "10", "0", "0", "100", "0", "0", "0", "1", "2", "3"}));
  const MotionStateUD& state = *motion().EndPoint();
  EXPECT_NEAR(1.0, state.velocity()[0], 1e-6);
  EXPECT_NEAR(2.0, state.velocity()[1], 1e-6);
  EXPECT_NEAR(3.0, state.velocity()[2], 1e-6);
}

TEST_F(PlatformUDTest, AnOddColumnCountKeepsTheLineWithoutVelocity)
{
  ErrorStreamCapture capture;
  // Eleven tokens fit neither a speed (10) nor a velocity (12). Eleven would suit quaternions with
  // a speed, but this platform has not been told to use them. The extra columns are dropped with a
  // message, and the state is kept.
  ASSERT_EQ(UD_NO_ERROR, load({"PlatformData", "5", "10", "0", "0", "100", "45", "0", "0", "1", "2"}));
  EXPECT_EQ("\nPlatform velocity not set, verify # of columns match input: 11\n"
            "  Orientation with speed: 10 columns, with velocity: 12 columns\n"
            "  Quaternions with speed: 11 columns, with velocity: 13 columns\n",
    capture.text());
  const MotionStateUD& state = *motion().EndPoint();
  EXPECT_NEAR(45 * DEG2RAD, state.orientation()[0], 1e-9);
  EXPECT_EQ(0.0, state.Speed());
}

TEST_F(PlatformUDTest, QuaternionColumnsAreReadInTheGivenOrder)
{
  // With order 1 the columns 6 to 9 are handed on as (7, 8, 9, 6): the scalar part, which comes
  // first, stands in column 7.
  ASSERT_EQ(UD_NO_ERROR, load({"PlatformUsesQuaternion", "5", "1"}));
  // Ten tokens would otherwise mean three angles and a speed, so the quaternion line has to be
  // read first. Columns 6 to 9 hold 0, 1, 0, 0 and become (1, 0, 0, 0), which is no rotation,
  // hence three zero angles.
  ASSERT_EQ(UD_NO_ERROR, load({"PlatformData", "5", "10", "0", "0", "100", "0", "1", "0", "0"}));
  const MotionStateUD& state = *motion().EndPoint();
  EXPECT_NEAR(0.0, state.orientation()[0], 1e-9);
  EXPECT_NEAR(0.0, state.orientation()[1], 1e-9);
  EXPECT_NEAR(0.0, state.orientation()[2], 1e-9);
  EXPECT_EQ(UD_PLAT_BAD_ANGLE, load({"PlatformData", "5", "11", "0", "0", "100", "0", "q", "0", "0"}));
}

TEST_F(PlatformUDTest, ARadianVersionTwoLatitudeTooLargeIsReadAsDegrees)
{
  header->SetCoordSystem(UTILS::CS_LLA);
  DataFormatUD radians = scenario.dataFormat;
  radians.degreeAngles = false;
  PlatformUD* old = addPlatform(9, &radians);
  // The format says radians, but 45 is beyond the largest latitude of pi/2, about 1.57. The whole
  // line is then taken as degrees, including the 0.5, which would have passed as radians.
  ASSERT_EQ(UD_NO_ERROR, old->AddState({"PlatformData", "9", "1", "45", "0.5", "10"}, 2.0));
  const MotionStateUD& degrees = *static_cast<LinearPlatMotionUD*>(old->motion())->EndPoint();
  EXPECT_NEAR(45 * DEG2RAD, degrees.lla()[0], 1e-12);
  EXPECT_NEAR(0.5 * DEG2RAD, degrees.lla()[1], 1e-12);
  // The choice is made anew for each line: 0.5 is a possible latitude in radians, so these values
  // stay as they are.
  ASSERT_EQ(UD_NO_ERROR, old->AddState({"PlatformData", "9", "2", "0.5", "0.25", "10"}, 2.0));
  const MotionStateUD& kept = *static_cast<LinearPlatMotionUD*>(old->motion())->EndPoint();
  EXPECT_NEAR(0.5, kept.lla()[0], 1e-12);
  EXPECT_NEAR(0.25, kept.lla()[1], 1e-12);
}

TEST_F(PlatformUDTest, CopiesHaveTheirOwnHeader)
{
  header->SetCallSign("Hawk");
  platform->AddState(1.0, LLA, nullptr, nullptr, nullptr);
  PlatformUD copy(*platform);
  ASSERT_NE(nullptr, copy.header());
  // The two headers are separate objects with equal contents, so a later change to one does not
  // show in the other.
  EXPECT_NE(header, copy.header());
  EXPECT_EQ("Hawk", copy.Desc());
  EXPECT_EQ(1u, copy.motion()->Size());
}

}

namespace
{

TEST_F(PlatformUDTest, ReadsDatumWordsWhateverTheSetterSays)
{
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformVerticalDatum", "5", "MSL"}));
  EXPECT_EQ(kelCore::VERTDATUM_MSL, header->verticalDatum());
  // An unknown word still reads without error. A caller who needs to know whether the datum was
  // taken must look at the header.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformVerticalDatum", "5", "moon"}));
  // A number in place of a word selects the user-defined variance.
  EXPECT_EQ(UD_NO_ERROR, load({"PlatformMagneticVariance", "5", "-3"}));
  EXPECT_EQ(kelCore::MAGVAR_USER, header->magneticVariance());
}

}

namespace
{

TEST_F(PlatformUDTest, RadarCrossSectionsComeFromTheScenario)
{
  // Without a table both getters return a floor value, and the two agree: 10^(-300/10) = 1e-30.
  EXPECT_EQ(-300.0f, platform->getRCSdB(1000.0f, 0.0f, 0.0f, kelCore::POLARITY_UNKNOWN));
  EXPECT_EQ(1e-30f, platform->getRCSsm(1000.0f, 0.0f, 0.0f, kelCore::POLARITY_UNKNOWN));
  // A call without a platform is refused with 1; success is 0.
  EXPECT_EQ(1, scenario.setRadarCrossSection("ship.rcs", nullptr, true));
  EXPECT_EQ(0, scenario.setRadarCrossSection("/data/ship.rcs", platform, true));
  ASSERT_NE(nullptr, platform->radarCrossSection());
  EXPECT_NE(std::string::npos, platform->getRCSFilename().find("ship.rcs"));
  EXPECT_EQ(platform->radarCrossSection(), scenario.findRadarCrossSection(5));
  RadarCrossSectionUD* table = platform->radarCrossSection();
  // Clears the platform's own pointer but not the scenario's link from id 5 to the table, which is
  // what MakeRefLinks uses to restore it.
  platform->setRadarCrossSection(nullptr);
  platform->MakeRefLinks(&scenario);
  EXPECT_EQ(table, platform->radarCrossSection()) << "linked again after the load";
  // An empty name counts as success and removes the table from the platform.
  EXPECT_EQ(0, scenario.setRadarCrossSection("", platform, true));
  EXPECT_EQ(nullptr, platform->radarCrossSection());
  EXPECT_EQ("", platform->getRCSFilename());
}

}
