/*
 * Checks the motion containers of beams and gates: which states Save writes for a time window,
 * what GetState finds at, between and outside the stored times, and which flags and times a
 * container reports. A container is handed over with SetMotion and then fetched back through
 * motion(), because ownership has moved and because it takes settings such as interpolation,
 * header type, host and target commands from its owner. Containers without an owner, or with a
 * beam that has no host, cover the cases where those settings cannot be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/TargetBeamMotionUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;

class BeamGateMotionUDTest : public BeamFixture, public ::testing::Test
{
};

/// The times of the data lines of a written block, as written.
std::vector<std::string> writtenTimes(const std::string& text)
{
  std::vector<std::string> times;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
  {
    // The time is the text between the first two quotes, so a line such as 4 "15" 0.1 yields 15.
    // Searching for '#' backwards from position 0 can match only at the start of the line, which
    // skips comment lines.
    const size_t open = line.find('"');
    if (line.rfind('#', 0) != 0 && open != std::string::npos)
      times.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
  }
  return times;
}

TEST_F(BeamGateMotionUDTest, GatesWriteTheStateInForceAtTheWindowStartFirst)
{
  // The states lie at 10, 20 and 30. For the window 15 to 25, interpolation makes a state at each
  // edge around the stored 20. When held, the state in force at 15 is the one of 10, written with
  // its own time, and nothing is made for the end. A window that starts exactly on 20 writes that
  // state once, not twice.
  const struct
  {
    bool body;
    bool interpolate;
    double begin;
    double end;
    std::vector<std::string> times;
  } cases[] = {
    {false, true, 15.0, 25.0, {"15", "20", "25"}},
    {false, true, 20.0, 25.0, {"20", "25"}},
    {false, false, 15.0, 25.0, {"10", "20"}},
    {true, true, 15.0, 25.0, {"15", "20", "25"}},
    {true, true, 20.0, 25.0, {"20", "25"}},
    {true, false, 15.0, 25.0, {"10", "20"}},
  };
  for (const auto& c : cases)
  {
    // The gate has neither beam nor header; it is here to carry the interpolation setting for its
    // container.
    GateUD gate(nullptr, nullptr);
    gate.SetMotion(std::make_unique<LinearGateMotionUD>());
    gate.setInterpolate(c.interpolate);
    auto* motion = static_cast<LinearGateMotionUD*>(gate.motion());
    for (double time : {10.0, 20.0, 30.0})
      motion->AddState(std::make_unique<GateStateUD>(time, 100, 200, 150, 0.1, 0.1, 0.0, 0.0));
    // Set after the states, because AddState sets the target and body flags itself and an earlier
    // value could be lost.
    motion->setBodyGate(c.body);
    DataFormatUD format;
    format.saveBgn = c.begin;
    format.saveEnd = c.end;
    std::ostringstream out;
    motion->Save(out, &format);
    EXPECT_EQ(c.times, writtenTimes(out.str()))
      << (c.body ? "body " : "") << (c.interpolate ? "interpolated " : "held ") << c.begin << "\n" << out.str();
  }
}

TEST_F(BeamGateMotionUDTest, LinearBeamsWriteTheStateInForceAtTheWindowStartFirst)
{
  beam->SetMotion(std::make_unique<LinearBeamMotionUD>());
  auto* linear = static_cast<LinearBeamMotionUD*>(beam->motion());
  for (double time : {10.0, 20.0, 30.0})
    linear->AddState(std::make_unique<BeamStateUD>(time, 500.0, 0.0, 0.0));
  // The outcomes match those of the gates. The host's states end at 20, yet 25 is still written
  // for an interpolated window, so a linear beam is not cut off at the end of its host, unlike the
  // body beam in the next test.
  const struct
  {
    bool interpolate;
    double begin;
    std::vector<std::string> times;
  } cases[] = {{true, 15.0, {"15", "20", "25"}}, {true, 20.0, {"20", "25"}}, {false, 15.0, {"10", "20"}}};
  for (const auto& c : cases)
  {
    beam->setInterpolate(c.interpolate);
    DataFormatUD format;
    format.saveBgn = c.begin;
    format.saveEnd = 25.0;
    std::ostringstream out;
    linear->Save(out, &format);
    EXPECT_EQ(c.times, writtenTimes(out.str())) << (c.interpolate ? "interpolated " : "held ") << c.begin << "\n"
                                                << out.str();
  }
}

TEST_F(BeamGateMotionUDTest, BodyBeamsWriteTheStateFoundAtTheWindowStartFirst)
{
  beam->SetMotion(std::make_unique<BodyBeamMotionUD>());
  auto* body = static_cast<BodyBeamMotionUD*>(beam->motion());
  // The host's states end at 20, which ends the window of its body beam.
  for (double time : {10.0, 14.0, 20.0, 25.0})
    body->AddState(std::make_unique<BeamStateUD>(time, 500.0, 0.0, 0.0));
  DataFormatUD format;
  format.saveBgn = 12.0;
  format.saveEnd = 30.0;
  // The window starts at 12, between the states of 10 and 14. Interpolated, a state is made at 12;
  // held, the state of 10 is written in its place. The state of 25 is missing both times although
  // saveEnd is 30.
  const struct
  {
    bool interpolate;
    std::vector<std::string> times;
  } cases[] = {{true, {"12", "14", "20"}}, {false, {"10", "14", "20"}}};
  for (const auto& c : cases)
  {
    beam->setInterpolate(c.interpolate);
    std::ostringstream out;
    body->Save(out, &format);
    EXPECT_EQ(c.times, writtenTimes(out.str())) << out.str();
  }
}

TEST_F(BeamGateMotionUDTest, BodyStatesTurnWithTheHost)
{
  beam->SetMotion(std::make_unique<BodyBeamMotionUD>());
  auto* body = static_cast<BodyBeamMotionUD*>(beam->motion());
  body->AddState(std::make_unique<BeamStateUD>(10.0, 500.0, 0.0, 0.0));
  body->AddState(std::make_unique<BeamStateUD>(20.0, 500.0, 90 * DEG2RAD, 0.0));
  // Adding states to a body container does not move its last added time, whereas a gate container
  // reports the time of the state just added.
  EXPECT_EQ(-987654321.0, body->lastAddedTime());

  BeamStateUD state(0, 0, 0, 0);
  // The last argument picks the frame: false returns the angle as stored, true turns it by the
  // host's attitude. The host's yaw is 90 degrees, so a stored 0 comes out as 90 and a stored 90
  // as 180.
  ASSERT_TRUE(body->GetState(10.0, &state, false));
  EXPECT_EQ(0.0, state.azimuth()) << "body-relative as stored";
  ASSERT_TRUE(body->GetState(10.0, &state, true));
  EXPECT_NEAR(90 * DEG2RAD, state.azimuth(), 1e-12) << "along the host's heading";
  ASSERT_TRUE(body->GetState(20.0, &state, true));
  EXPECT_NEAR(180 * DEG2RAD, state.azimuth(), 1e-9) << "to the right of an eastward host";
  EXPECT_EQ(500.0, state.range());
  // 5 lies before the first state of the beam and of the host, so there is nothing to hold.
  EXPECT_FALSE(body->GetState(5.0, &state, true));
}

TEST_F(BeamGateMotionUDTest, ABodyContainerNeedsAHostedBeam)
{
  // The host can be missing in two ways: the container belongs to no beam, or its beam has a null
  // host. A state exists at exactly the requested time, so the failure is due to the host alone,
  // and it occurs even when the body-relative angles are asked for.
  BodyBeamMotionUD loose;
  loose.AddState(std::make_unique<BeamStateUD>(10.0, 500.0, 0.0, 0.0));
  BeamStateUD state(0, 0, 0, 0);
  EXPECT_FALSE(loose.GetState(10.0, &state, false));
  BeamUD orphan(nullptr, nullptr);
  orphan.SetMotion(std::make_unique<BodyBeamMotionUD>());
  auto* body = static_cast<BodyBeamMotionUD*>(orphan.motion());
  body->AddState(std::make_unique<BeamStateUD>(10.0, 500.0, 0.0, 0.0));
  EXPECT_FALSE(body->GetState(10.0, &state, false));
}

TEST_F(BeamGateMotionUDTest, AHeldBodyStateKeepsItsTime)
{
  beam->SetMotion(std::make_unique<BodyBeamMotionUD>());
  auto* body = static_cast<BodyBeamMotionUD*>(beam->motion());
  beam->setInterpolate(false);
  body->AddState(std::make_unique<BeamStateUD>(10.0, 500.0, 0.0, 0.0));
  body->AddState(std::make_unique<BeamStateUD>(20.0, 500.0, 0.0, 0.0));
  BeamStateUD state(0, 0, 0, 0);
  // The state of 10 is returned unchanged, its time included, so a caller must not expect the
  // requested 15 in it. The gate lookup further down does fill in the requested time.
  ASSERT_TRUE(body->GetState(15.0, &state, false));
  EXPECT_EQ(10.0, state.time);
}

TEST_F(BeamGateMotionUDTest, BodyAssignmentReplacesTheStates)
{
  BodyBeamMotionUD source;
  source.AddState(std::make_unique<BeamStateUD>(1.0, 1.0, 0.0, 0.0));
  BodyBeamMotionUD target;
  // This state has a different time, so that one remaining state starting at 1 proves replacement
  // and not merging.
  target.AddState(std::make_unique<BeamStateUD>(2.0, 1.0, 0.0, 0.0));
  target = source;
  ASSERT_EQ(1u, target.Size());
  EXPECT_EQ(1.0, target.StartTime());
}

TEST_F(BeamGateMotionUDTest, GateStatesSetTheFlagsFromTheHeader)
{
  GateUD* gate = addGate(4);
  gate->SetMotion(std::make_unique<LinearGateMotionUD>());
  auto* motion = static_cast<LinearGateMotionUD*>(gate->motion());
  // The type has to be in the header before a state is added, since AddState derives both flags
  // from it. The second state below makes the flags switch over to the new type.
  gate->header()->gateType = UTILS::GT_TARGET;
  motion->AddState(std::make_unique<GateStateUD>(5.0, 1, 2, 1.5, 0.1, 0.1, 0.0, 0.0));
  EXPECT_TRUE(motion->targetGate());
  EXPECT_FALSE(motion->bodyGate());
  EXPECT_EQ(5.0, motion->lastAddedTime());
  gate->header()->gateType = UTILS::GT_BODY;
  motion->AddState(std::make_unique<GateStateUD>(6.0, 1, 2, 1.5, 0.1, 0.1, 0.0, 0.0));
  EXPECT_FALSE(motion->targetGate());
  EXPECT_TRUE(motion->bodyGate());

  LinearGateMotionUD loose;
  // Set by hand first, so that the check shows AddState clearing the flag and not just a default
  // value.
  loose.setTargetGate(true);
  loose.AddState(std::make_unique<GateStateUD>(5.0, 1, 2, 1.5, 0.1, 0.1, 0.0, 0.0));
  EXPECT_FALSE(loose.targetGate()) << "no gate, no header: both flags false";
}

TEST_F(BeamGateMotionUDTest, GateLookupCarriesTheRequestedTime)
{
  GateUD* gate = addGate(4);
  gate->SetMotion(std::make_unique<LinearGateMotionUD>());
  auto* motion = static_cast<LinearGateMotionUD*>(gate->motion());
  motion->AddState(std::make_unique<GateStateUD>(10.0, 100, 200, 150, 0.1, 0.1, 10 * DEG2RAD, 0.0));
  // From 10 to 350 degrees the short way is 20 degrees through north. A quarter of the way, at
  // 12.5, that gives 10 - 5 = 5 degrees; the long way round would give 95. The minimum range moves
  // from 100 to 150 by the same quarter.
  motion->AddState(std::make_unique<GateStateUD>(20.0, 300, 400, 350, 0.1, 0.1, 350 * DEG2RAD, 0.0));
  GateStateUD state(0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(motion->GetState(5.0, &state));
  // After the last state its values are held, but the time is the requested one.
  ASSERT_TRUE(motion->GetState(30.0, &state));
  EXPECT_EQ(30.0, state.time);
  EXPECT_EQ(300.0, state.minRange);
  ASSERT_TRUE(motion->GetState(12.5, &state));
  EXPECT_NEAR(5 * DEG2RAD, state.azimuth(), 1e-12);
  EXPECT_DOUBLE_EQ(150.0, state.minRange);
}

TEST_F(BeamGateMotionUDTest, GateAssignmentCopiesTheFlagsButNotTheLastTime)
{
  LinearGateMotionUD source;
  source.AddState(std::make_unique<GateStateUD>(5.0, 1, 2, 1.5, 0.1, 0.1, 0.0, 0.0));
  // This too has to follow AddState, which would clear the flag of a container without a gate.
  source.setBodyGate(true);
  LinearGateMotionUD target;
  target = source;
  EXPECT_TRUE(target.bodyGate());
  EXPECT_EQ(1u, target.Size());
  EXPECT_EQ(-987654321.0, target.lastAddedTime());
  DataFormatUD format;
  // The single state, at 5, lies before the window of 10 to 20 but is still in force when it
  // begins, so the container has something to save.
  format.saveBgn = 10.0;
  format.saveEnd = 20.0;
  EXPECT_TRUE(target.Valid(&format)) << "states before the save start still count";
}

TEST_F(BeamGateMotionUDTest, TargetBeamTimesAreThoseOfTheTargetCommands)
{
  // A target beam container stores no states. Its start and end are the first and last target
  // command of its beam, and with no commands both give the same value that marks a missing time
  // elsewhere in these tests.
  beam->SetMotion(std::make_unique<TargetBeamMotionUD>());
  auto* motion = static_cast<TargetBeamMotionUD*>(beam->motion());
  DataFormatUD format;
  format.saveEnd = 10.0;
  EXPECT_EQ(-987654321.0, motion->StartTime());
  EXPECT_EQ(-987654321.0, motion->EndTime());
  EXPECT_FALSE(motion->Valid(&format));
  beam->AddTargetCmd(10.0, uint64_t{3});
  beam->AddTargetCmd(30.0, uint64_t{4});
  EXPECT_EQ(10.0, motion->StartTime());
  EXPECT_EQ(30.0, motion->EndTime());
  EXPECT_TRUE(motion->Valid(&format)) << "the first command exactly at the save end";
  // The first command, at 10, now comes after the save end, so nothing falls within the saved
  // time.
  format.saveEnd = 9.0;
  EXPECT_FALSE(motion->Valid(&format));
  // The state is dropped without a report; the size stays 0.
  motion->AddState(std::make_unique<BeamStateUD>(1.0, 1.0, 0.0, 0.0));
  EXPECT_EQ(0u, motion->Size());
}

TEST_F(BeamGateMotionUDTest, ALaterTargetCommandAtTheSameTimeReplacesTheEarlierOne)
{
  beam->SetMotion(std::make_unique<TargetBeamMotionUD>());
  beam->AddTargetCmd(10.0, uint64_t{3});
  beam->AddTargetCmd(10.0, uint64_t{4});
  ASSERT_NE(nullptr, beam->TargetAtTime(10.0));
  EXPECT_EQ(4u, beam->TargetAtTime(10.0)->getId());
  // A command holds one form of target at a time: once a name takes the place of the id 4, the id
  // reads 0 again.
  beam->AddTargetCmd(10.0, std::string("Bandit"));
  beam->AddTargetCmd(10.0, std::string("Raider"));
  EXPECT_EQ("Raider", beam->TargetAtTime(10.0)->getCallsign());
  EXPECT_EQ(0u, beam->TargetAtTime(10.0)->getId());
}

TEST_F(BeamGateMotionUDTest, TargetBeamStatesUseTheHostsFrame)
{
  // 0.0001 radians of latitude puts the target some 640 m north of the host, near enough for a
  // curved and a flat frame to agree on the range within a metre.
  PlatformUD* bandit = addPlatform(3, "Bandit", 0.0, 0.1001);
  beam->SetMotion(std::make_unique<TargetBeamMotionUD>());
  auto* motion = static_cast<TargetBeamMotionUD*>(beam->motion());
  const double origin[] = {0.1, 0.2, 1000.0};
  BeamStateUD tangent(0, 0, 0, 0);
  ASSERT_TRUE(motion->GetState(15.0, origin, bandit, &tangent));
  EXPECT_EQ(15.0, tangent.time);

  // The same lookup with the host in a flat frame, referred to the host's own latitude and
  // longitude.
  host->header()->SetCoordSystem(UTILS::CS_ENU);
  host->header()->LatLonAlt(0.1, 0.2, 0.0, true);
  BeamStateUD flat(0, 0, 0, 0);
  ASSERT_TRUE(motion->GetState(15.0, origin, bandit, &flat));
  EXPECT_NEAR(tangent.range(), flat.range(), 1.0);

  for (UTILS::ECoordSystemType unsupported : {UTILS::CS_LLA_DMS, UTILS::CS_LLA_DMD})
  {
    host->header()->SetCoordSystem(unsupported);
    // The time starts at 1, so that the check below shows a failed lookup overwriting it instead
    // of leaving the caller's state alone.
    BeamStateUD none(1, 0, 0, 0);
    EXPECT_FALSE(motion->GetState(15.0, origin, bandit, &none));
    EXPECT_EQ(-987654321.0, none.time);
  }
  BeamStateUD missing(1, 0, 0, 0);
  EXPECT_FALSE(motion->GetState(15.0, nullptr, bandit, &missing));
  EXPECT_EQ(-987654321.0, missing.time);
  // A null result is refused before anything is written to it.
  EXPECT_FALSE(motion->GetState(15.0, origin, bandit, nullptr));
}

TEST(TargetCmdUDTest, KeepsOneOfThreeForms)
{
  ScenarioUD scenario;
  auto header = std::make_unique<PlatformHeaderUD>(7, nullptr);
  header->SetCallSign("Bandit");
  auto created = std::make_unique<PlatformUD>(&scenario, std::move(header));
  PlatformUD* platform = created.get();
  scenario.addPlatform(std::move(created));

  TargetCmdUD byPlatform(1.0, platform);
  EXPECT_EQ(7u, byPlatform.getId());
  EXPECT_EQ("Bandit", byPlatform.getCallsign());
  // A command made from a null platform still answers: it is named NULL, has the id 0 and resolves
  // to nothing.
  TargetCmdUD none(1.0, static_cast<PlatformUD*>(nullptr));
  EXPECT_EQ("NULL", none.getCallsign());
  EXPECT_EQ(0u, none.getId());
  EXPECT_EQ(nullptr, none.resolveTarget(&scenario));

  // An id command has no call sign until resolveTarget finds its platform; from then on it reports
  // the name found there.
  TargetCmdUD byId(2.0, uint64_t{7});
  EXPECT_EQ("", byId.getCallsign());
  EXPECT_EQ(platform, byId.resolveTarget(&scenario));
  EXPECT_EQ("Bandit", byId.getCallsign());
  TargetCmdUD byName(3.0, std::string("Bandit"));
  // Without a scenario there is nowhere to search. The command stays usable, and the next call
  // resolves it.
  EXPECT_EQ(nullptr, byName.resolveTarget(nullptr));
  EXPECT_EQ(platform, byName.resolveTarget(&scenario));
  // An id that matches no platform is kept, so that it can still be named in a message.
  TargetCmdUD unknown(3.0, uint64_t{8});
  EXPECT_EQ(nullptr, unknown.resolveTarget(&scenario));
  EXPECT_EQ(8u, unknown.getId());

  // Equality needs the same time and the same form: the id 5 and the name "5" are different
  // targets.
  EXPECT_TRUE(TargetCmdUD(1.0, uint64_t{5}) == TargetCmdUD(1.0, uint64_t{5}));
  EXPECT_FALSE(TargetCmdUD(1.0, uint64_t{5}) == TargetCmdUD(2.0, uint64_t{5}));
  EXPECT_FALSE(TargetCmdUD(1.0, uint64_t{5}) == TargetCmdUD(1.0, std::string("5")));
}

}
