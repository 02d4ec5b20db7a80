/*
 * Exercises gates from loading to deletion: text lines and direct calls fill a gate's header,
 * command tables and motion states, and queries read them back. The fixture gives each test a
 * fresh gate 4 on its beam, and load() feeds it token lists. The motion container exists once a
 * data line or SetMotion has created it, so motion() comes after that. Lines give angles in
 * degrees, while headers and states hold radians. Messages are checked through captured streams,
 * where take() empties the buffer between two checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/StreamCapture.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;

class GateUDTest : public BeamFixture, public ::testing::Test
{
protected:
  // gate is declared before header, so it is initialised first; with the two members swapped,
  // header would be read through an unset pointer.
  GateUDTest() : gate(addGate(4)), header(gate->header()) {}

  ErrorCodesUD load(std::vector<std::string> tokens) { return gate->Load(tokens, &scenario, 9); }
  // Dereferences the cast without a check, so the gate must already hold a LinearGateMotionUD.
  const LinearGateMotionUD& motion() const { return *dynamic_cast<const LinearGateMotionUD*>(gate->motion()); }

  GateUD* gate;
  GateHeaderUD* header;
};

TEST_F(GateUDTest, JoinsItsBeamAndRegisters)
{
  EXPECT_EQ(4u, gate->UniqueID());
  EXPECT_EQ(OT_GATE, gate->objectType());
  EXPECT_EQ(gate, beam->FindGate(4));
  EXPECT_EQ(UD_GATE_ALREADY_EXISTS, beam->AddGate(gate));
  EXPECT_EQ(gate, scenario.findGate(4));
  EXPECT_EQ(gate, scenario.findObject("Gate 4"));
  EXPECT_EQ(nullptr, gate->motion()) << "the first data line creates the container";
}

TEST_F(GateUDTest, AGateWithATakenIdIsRefusedAndTheRegisteredOneStays)
{
  EXPECT_EQ(UD_GATE_DUPLICATE_ID, scenario.addGate(std::make_unique<GateUD>(beam, std::make_unique<GateHeaderUD>(4))));
  ASSERT_EQ(1u, beam->gates().size());
  EXPECT_EQ(gate, beam->gates().front());
  EXPECT_EQ(gate, scenario.findGate(4));
  EXPECT_EQ(header, scenario.gateHeaders.at(4).get());
}

TEST_F(GateUDTest, ReadsDescriptionTypeAndOffsets)
{
  EXPECT_EQ(UD_BAD_GATE_DESC, load({"GateDesc", "4", ""}));
  EXPECT_EQ("Gate 4", gate->Desc());
  EXPECT_EQ(UD_NO_ERROR, load({"GateType", "4", "clutter"}));
  EXPECT_EQ(UTILS::GT_CLUTTER, header->gateType);
  // The word fence is no error and sets GT_UNKNOWN; an empty type is refused.
  EXPECT_EQ(UD_NO_ERROR, load({"GateType", "4", "fence"}));
  EXPECT_EQ(UTILS::GT_UNKNOWN, header->gateType);
  EXPECT_EQ(UD_BAD_GATE_TYPE, header->SetGateType(""));
  EXPECT_EQ(UD_NO_ERROR, load({"GateElevOffset", "4", "120"}));
  EXPECT_DOUBLE_EQ(PI / 2, header->elevationOffset);
  // Whole turns come off before the limit applies: 400 becomes 40 and is kept, while 120 is cut to
  // 90. Azimuth is wrapped to a half turn either side of zero instead, so 270 becomes -90.
  EXPECT_EQ(UD_NO_ERROR, load({"GateElevOffset", "4", "400"}));
  EXPECT_NEAR(40 * DEG2RAD, header->elevationOffset, 1e-12);
  EXPECT_EQ(UD_NO_ERROR, load({"GateAzimOffset", "4", "270"}));
  EXPECT_DOUBLE_EQ(-PI / 2, header->azimuthOffset);
  EXPECT_EQ(UD_BAD_GATE_OFFSET, load({"GateRollOffset", "4", "tilt"}));
  GateUD bare(nullptr, nullptr);
  EXPECT_EQ(UD_NO_GATE_HEADER, bare.SetDesc("x"));
}

TEST_F(GateUDTest, ReadsInterpolation)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GateInterpolate", "4", "0"}));
  EXPECT_FALSE(gate->getInterpolate());
  EXPECT_EQ(UD_NO_ERROR, load({"GateInterpolate", "4"}));
  EXPECT_TRUE(gate->getInterpolate());
  EXPECT_EQ(UD_BAD_NUMBER, load({"GateInterpolatePos", "4", "x"}));
}

TEST_F(GateUDTest, WrongCountsAndOldRaeLinesEndAsUnknown)
{
  ErrorStreamCapture capture;
  // The line is one token short, with a single range where two are needed. The count message comes
  // first, then the line ends in the unknown keyword message.
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load({"GateData", "4", "1", "red", "0", "0", "1", "1", "10"}));
  EXPECT_EQ("\nError:  line 9 of /data/run.asi doesn't contain the required number of values.\n"
            "Unknown Gate Keyword: GateData Line#: 9\n",
    capture.take());
  // The count is right this time; version 17 makes the keyword unknown, so no count message
  // appears. Under the fixture's own version the same layout loads.
  scenario.version = 17;
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load({"GateDataRAE", "4", "1", "0", "0", "1", "1", "10", "20"}));
  EXPECT_EQ("Unknown Gate Keyword: GateDataRAE Line#: 9\n", capture.take());
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load({"GateFollowData", "4"}));
}

TEST_F(GateUDTest, TargetGateLinesHaveNoAngles)
{
  // The columns after the colour are width, height, minimum and maximum range. With no centroid
  // column the middle is taken: (100 + 200) / 2 = 150.
  ASSERT_EQ(UD_NO_ERROR, load({"TargetGateData", "4", "5", "red", "2", "1", "100", "200"}));
  EXPECT_EQ(UTILS::GT_TARGET, header->gateType);
  EXPECT_TRUE(motion().targetGate());
  EXPECT_FALSE(motion().bodyGate());
  const GateStateUD& state = *motion().EndPoint();
  EXPECT_EQ(150.0, state.centroid);
  EXPECT_EQ(0.0, state.azimuth());
  EXPECT_EQ(0.0, state.elevation());
  EXPECT_NEAR(2 * DEG2RAD, state.width, 1e-15);
  // The data line also leaves a colour command at its own time. From the high byte down the value
  // holds alpha, blue, green and red.
  EXPECT_EQ(0x800000ffu, gate->colorCmds().at(5.0).color);
}

TEST_F(GateUDTest, DataLinesTurnAnOddTypeIntoARangeGate)
{
  header->gateType = UTILS::GT_BODY;
  ASSERT_EQ(UD_NO_ERROR, load({"GateData", "4", "5", "red", "10", "5", "0", "-3", "100", "200"}));
  EXPECT_EQ(UTILS::GT_RANGE, header->gateType);
  EXPECT_FALSE(motion().bodyGate());
  const GateStateUD& state = *motion().EndPoint();
  EXPECT_EQ(-1.0, state.width) << "a width of 0 means none";
  EXPECT_EQ(-1.0, state.height);
  EXPECT_EQ(150.0, state.centroid) << "no centroid column";
  EXPECT_NEAR(10 * DEG2RAD, state.azimuth(), 1e-12);
  ASSERT_EQ(UD_NO_ERROR, load({"GateData", "4", "6", "red", "10", "5", "1", "1", "100", "200", "120"}));
  EXPECT_EQ(120.0, motion().EndPoint()->centroid);
  // 250 lies beyond the maximum range of 200, so the given centroid is dropped for the midpoint,
  // 150, and the line still loads.
  ASSERT_EQ(UD_NO_ERROR, load({"BodyGateData", "4", "7", "red", "10", "5", "1", "1", "100", "200", "250"}));
  EXPECT_TRUE(motion().bodyGate());
  EXPECT_EQ(150.0, motion().EndPoint()->centroid) << "a centroid outside the ranges";
}

TEST_F(GateUDTest, BadDataLinesAddNothing)
{
  ErrorStreamCapture capture;
  EXPECT_EQ(UD_BAD_TIME_VALUE, load({"GateData", "4", "-5", "red", "10", "5", "1", "1", "100", "200"}));
  EXPECT_EQ("Bad data time -5 on line #0\n", capture.take());
  EXPECT_EQ(UD_GATE_BAD_AZIMUTH, load({"GateData", "4", "5", "red", "x", "5", "1", "1", "100", "200"}));
  EXPECT_EQ(UD_GATE_BAD_WIDTH, load({"GateData", "4", "5", "red", "1", "5", "w", "1", "100", "200"}));
  EXPECT_EQ(UD_GATE_BAD_MAX_RANGE, load({"GateData", "4", "5", "red", "1", "5", "1", "1", "100", "far"}));
  EXPECT_EQ(UD_GATE_BAD_CENTROID, load({"GateData", "4", "5", "red", "1", "5", "1", "1", "100", "200", "c"}));
  // The refused lines have still created the container, or motion() would have nothing to return.
  EXPECT_EQ(0u, motion().Size());
}

TEST_F(GateUDTest, BadValuesAreReportedOnStandardOutput)
{
  kelTest::StreamCapture output(std::cout);
  ErrorStreamCapture capture;
  gate->SetMotion(std::make_unique<LinearGateMotionUD>());
  // Direct calls take radians: 7 is more than a full turn, about 6.283, and the height 1.6 below
  // is more than a quarter turn, about 1.571.
  EXPECT_EQ(UD_GATE_BAD_WIDTH, gate->AddState(1.0, 10, 20, 15, 7.0, 0.1, 0.0, 0.0));
  EXPECT_EQ("Bad gate width: 7\n", output.take());
  EXPECT_EQ(UD_GATE_BAD_HEIGHT, gate->AddState(1.0, 10, 20, 15, 0.1, 1.6, 0.0, 0.0));
  EXPECT_EQ("Bad gate height: 1.6\n", output.take());
  // These values exceed the largest float, about 3.4e38.
  EXPECT_EQ(UD_GATE_BAD_CENTROID, gate->AddState(1.0, 1e39, 2e39, 1.5e39, 0.1, 0.1, 0.0, 0.0));
  EXPECT_EQ("Bad gate centroid: 1.5e+39\n", output.take()) << "the centroid is tested first";
  EXPECT_EQ(UD_BAD_TIME_VALUE, gate->AddState(-1.0, 10, 20, 15, 0.1, 0.1, 0.0, 0.0));
  EXPECT_EQ("", output.take());

  const DataFormatUD& format = scenario.dataFormat;
  // The token form takes degrees, so 100 is over the height limit of 90, and its message goes to
  // the error stream.
  EXPECT_EQ(UD_GATE_BAD_HEIGHT,
    gate->AddState({"GateData", "4", "5", "red", "1", "5", "1", "100", "100", "200"}, &format, nullptr));
  EXPECT_EQ("ERROR:  Invalid Input Gate Data! (ranges not finite or\n        ranges > 3.40282e+38 or angles not "
            "finite or\n        azimuth > 360. or elevation > 90. or \n        width > 360. or height > 90.)\n",
    capture.take());
}

TEST_F(GateUDTest, RaeLinesFollowTheHeaderType)
{
  // GateDataRAE names no gate kind and has no colour column, so the kind comes from the header and
  // no colour command is added.
  header->gateType = UTILS::GT_TARGET;
  ASSERT_EQ(UD_NO_ERROR, load({"GateDataRAE", "4", "5", "10", "5", "1", "1", "100", "200"}));
  EXPECT_TRUE(motion().targetGate());
  EXPECT_EQ(150.0, motion().EndPoint()->centroid);
  EXPECT_TRUE(gate->colorCmds().empty());
}

TEST_F(GateUDTest, TheSpanFollowsTheOnOffCommands)
{
  EXPECT_EQ(-987654321.0, gate->StartTime());
  // States at 5 and 50 give no span by themselves: until an on/off command exists, both ends
  // return -987654321.
  load({"GateData", "4", "5", "red", "10", "5", "1", "1", "100", "200"});
  load({"GateData", "4", "50", "red", "10", "5", "1", "1", "100", "200"});
  EXPECT_EQ(-987654321.0, gate->EndTime());
  EXPECT_EQ(UD_NO_ERROR, load({"GateOnOffCmd", "4", "8", "on"}));
  EXPECT_EQ(UD_NO_ERROR, load({"GateOnOffCmd", "4", "20", "0"}));
  EXPECT_EQ(8.0, gate->StartTime());
  EXPECT_EQ(20.0, gate->EndTime()) << "off at the last command, though states go on";
  EXPECT_EQ(UD_NO_ERROR, load({"GateColorCmd", "4", "9", "blue"}));
  EXPECT_EQ(0x80ff0000u, gate->colorCmds().at(9.0).color);
}

TEST_F(GateUDTest, StatesAndPointsFollowTheBeam)
{
  beam->Load({"BeamData", "2", "10", "red", "0", "0", "1000"}, &scenario, 1);
  beam->AddOnOffCmd(10.0, true);
  // Azimuth 90 points east, and the second element of the points grows eastwards, so the three
  // ranges must come out in rising order there.
  load({"GateData", "4", "10", "red", "90", "0", "1", "1", "100", "300", "200"});
  load({"GateData", "4", "20", "red", "90", "0", "1", "1", "300", "500", "400"});
  gate->AddOnOffCmd(10.0, true);
  GateStateUD state(0, 0, 0, 0, 0, 0, 0, 0);
  bool active = false;
  double minimum[3];
  double centroid[3];
  double centroidEc[3];
  double maximum[3];
  double origin[3];
  ASSERT_TRUE(gate->GetState(15.0, &state, true, &active, minimum, centroid, centroidEc, maximum, origin));
  EXPECT_TRUE(active);
  // Time 15 is halfway between the states at 10 and 20, so the minimum range is halfway between
  // 100 and 300.
  EXPECT_EQ(200.0, state.minRange);
  EXPECT_NEAR(0.1, origin[0], 1e-12);
  EXPECT_GT(minimum[1], origin[1]) << "east of the origin";
  EXPECT_GT(centroid[1], minimum[1]);
  EXPECT_GT(maximum[1], centroid[1]);
  EXPECT_NE(0.0, centroidEc[0]);

  gate->Update(15.0);
  EXPECT_TRUE(gate->Active());
  EXPECT_EQ(15.0, gate->currentState().time);
  EXPECT_EQ(centroid[1], gate->centroidPoint()[1]);
  // Before the first state there is nothing to return: the call fails and marks the caller's state
  // with the time -987654321. The point arguments may be null, while a null state makes the call
  // fail.
  EXPECT_FALSE(gate->GetState(5.0, &state, true, &active, nullptr, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(-987654321.0, state.time);
  EXPECT_FALSE(gate->GetState(15.0, nullptr, true, &active, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(GateUDTest, ATargetGateIsOnWhileItsBeamHasATarget)
{
  PlatformUD* bandit = addPlatform(3, "Bandit", 0.0);
  // The gate has no on/off command at first, so it is the beam's target that makes it active.
  beam->AddTargetCmd(0.0, bandit);
  load({"TargetGateData", "4", "5", "red", "2", "1", "100", "200"});
  GateStateUD state(0, 0, 0, 0, 0, 0, 0, 0);
  bool active = false;
  EXPECT_TRUE(gate->GetState(6.0, &state, true, &active, nullptr, nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(active);
  EXPECT_EQ(0.0, state.azimuth());
  gate->AddOnOffCmd(1.0, false);
  EXPECT_TRUE(gate->GetState(6.0, &state, true, &active, nullptr, nullptr, nullptr, nullptr, nullptr))
    << "a target makes an off gate active";
}

TEST_F(GateUDTest, ValidityNamesWhatIsMissing)
{
  ErrorStreamCapture capture;
  DataFormatUD format;
  format.saveEnd = 100.0;
  EXPECT_FALSE(gate->Valid(&format));
  EXPECT_EQ("\n\nERROR  No on/off commands were found for Gate with ID: 4\n", capture.take());
  gate->AddOnOffCmd(1.0, true);
  EXPECT_FALSE(gate->Valid(&format));
  EXPECT_EQ("\n\nERROR  No data points were found for Gate with ID: 4\n", capture.take());
  load({"GateData", "4", "5", "red", "10", "5", "1", "1", "100", "200"});
  EXPECT_TRUE(gate->Valid(&format));

  GateUD target(beam, std::make_unique<GateHeaderUD>(6));
  target.Load({"TargetGateData", "6", "5", "red", "2", "1", "100", "200"}, &scenario, 1);
  EXPECT_TRUE(target.Valid(&format)) << "a target gate needs no on/off commands";
  // target is a local object, so it must leave the beam before it is destroyed, or the beam could
  // keep a dangling pointer.
  beam->RemoveGate(&target);
  GateUD orphan(nullptr, nullptr);
  orphan.SetUniqueID(8);
  EXPECT_FALSE(orphan.Valid(&format));
  EXPECT_EQ("\n\nERROR  Unique ID for host beam has not been set for Gate with ID: 8\n", capture.take());
}

TEST_F(GateUDTest, DeletingTheBeamDeletesItsGates)
{
  // Deletes gate 4 through the scenario while the beam stays; the checks use the beam and the id,
  // not the old gate pointer.
  scenario.deleteGate(gate, true);
  EXPECT_TRUE(beam->gates().empty());
  EXPECT_EQ(nullptr, scenario.findGate(4));
}

}
