/*
 * Feeds short scenarios with a beam through the reader and compares the host calls, in order, and
 * the warnings with their line numbers. Each scenario gets a fresh ScenarioRead, so the first
 * entity created is host id 101. Beam definitions are held until a line arrives that can create
 * the beam, so the order of the input lines decides the result. Scripts and resolvers must be set
 * before read(), which does all the work.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/asireader/test/ReadHarness.h"

using AsiReaderTest::CREATE_ALPHA;
using AsiReaderTest::ScenarioRead;
using AsiReaderTest::ScriptedResolver;
using AsiReaderTest::withPlatform;

namespace
{

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

const std::string BEAM = "BeamID 1 2\nBeamType 2 ABSOLUTE\nHorzBW 2 3\nVertBW 2 2\n";

// The first BeamData creates the beam at its own time 5, and only then do the commands held for
// time 1 go out; the on/off value 5 arrives as status 1. The colour of the creating line comes
// last, after the antenna and the file, while the second BeamData sends point and colour together.
TEST(BeamTransmission, TheFirstDataLineCreatesTheBeamThenTheHeldLinesTheAntennaAndTheFilesFollow)
{
  ScenarioRead read;
  read.read(withPlatform() + BEAM +
            "BeamColorCmd 2 1 red\nBeamOnOffCmd 2 1 5\nAntennaPattern 2 table a.txt\nAREPSPattern 2 p.txt\n"
            "BeamData 2 5 green 45 5 1000\nBeamData 2 6 green 46 5 1000\n");
  EXPECT_EQ(0, read.result);
  EXPECT_EQ((Calls{CREATE_ALPHA, "createBeam(101, Beam 2/type 9, t=5, 1)", "flushEntityData(102, 0)", "setStatus(102, 1, 5)",
                   "addDataPoint(102, t=5)", "setColor(102, 4278190208, 1)", "setStatus(102, 1, 1)",
                   "setAntennaInfo(102, 5, 0, 0, a.txt, 20, 2000, 7000)", "rfpropSetInputFiles(102, [p.txt])",
                   "setColor(102, 16711808, 5)", "addDataPoint(102, t=6)", "setColor(102, 16711808, 6)"}),
            read.calls());
  EXPECT_TRUE(read.texts().empty());
}

// Type and vertical width are given, so the missing HorzBW alone stops the creation.
TEST(BeamTransmission, ABeamWithoutWidthIsNeverCreated)
{
  ScenarioRead read;
  read.read(withPlatform() + "BeamID 1 2\nBeamType 2 ABSOLUTE\nVertBW 2 2\nBeamData 2 5 green 45 5 1000\n");
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
  ASSERT_FALSE(read.texts().empty());
  EXPECT_EQ("Line 11 BeamData: Must specify a horizontal beam width via a HorzBW command", read.texts()[0]);
}

// A missing type does not stop the beam: the six calls are the platform, then creation, flush,
// status, point and colour.
TEST(BeamTransmission, ABeamWithoutTypeWarnsFromVersionEighteen)
{
  ScenarioRead read;
  read.read(withPlatform() + "BeamID 1 2\nHorzBW 2 3\nVertBW 2 2\nBeamData 2 5 green 45 5 1000\n");
  EXPECT_EQ((Texts{"Line 11 BeamData: Should specify a beam type via a BeamType command"}), read.texts());
  EXPECT_EQ(6u, read.calls().size());
}

TEST(BeamTransmission, TheBeamTypeIsAskedForFromVersionEighteenOn)
{
  const std::string body = "CoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\nPlatformName 1 Alpha\n"
                           "PlatformData 1 0 10 20 0\nBeamID 1 2\nHorzBW 2 3\nVertBW 2 2\nBeamData 2 5 green 45 5 1000\n";
  ScenarioRead older;
  older.read("Version 17\n" + body);
  EXPECT_TRUE(older.texts().empty());
  ScenarioRead newer;
  newer.read("Version 18\n" + body);
  EXPECT_EQ((Texts{"Line 11 BeamData: Should specify a beam type via a BeamType command"}), newer.texts());
}

TEST(BeamTransmission, BeamDataBeforeThePlatformFailsWhileBeamDataRAEWaitsForIt)
{
  ScenarioRead read;
  read.read(AsiReaderTest::header() + "PlatformID 1\nPlatformName 1 Alpha\n" + BEAM +
            "BeamData 2 1 green 45 5 1000\nBeamDataRAE 2 2 45 5 1000\nPlatformData 1 0 10 20 0\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "createBeam(101, Beam 2/type 9, t=2, 1)", "flushEntityData(102, 0)", "setStatus(102, 1, 2)",
                   "addDataPoint(102, t=2)"}),
            read.calls());
  EXPECT_EQ((Texts{"Line 11 BeamData: Missing host platform."}), read.texts());
}

// Target is the second entity created, so file id 3 becomes host id 102 and the beam gets 103.
// NULL is sent as target 0.
TEST(BeamTransmission, ATargetBeamIsCreatedByItsTargetLineWithoutAPoint)
{
  ScenarioRead read;
  read.read(withPlatform() + "PlatformID 3\nPlatformName 3 Target\nPlatformData 3 0 11 21 0\n"
                             "BeamID 1 2\nBeamType 2 TARGET\nHorzBW 2 3\nVertBW 2 2\nBeamTargetIDCmd 2 4 3\n"
                             "BeamTargetCmd 2 4.5 NULL\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "createPlatform(Target//3, t=0 system=3)", "createBeam(101, Beam 2/type 1, t=4, 1)",
                   "flushEntityData(103, 0)", "setStatus(103, 1, 4)", "setTarget(103, 102, 4)", "setTarget(103, 0, 4.5)"}),
            read.calls());
  EXPECT_TRUE(read.texts().empty());
}

TEST(BeamTransmission, ATargetLineWaitsForItsTargetPlatform)
{
  ScenarioRead read;
  read.read(withPlatform() + BEAM + "BeamData 2 5 green 45 5 1000\nPlatformID 3\nPlatformName 3 Target\n"
                                    "BeamTargetIDCmd 2 6 3\nPlatformData 3 0 11 21 0\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{"createPlatform(Target//3, t=0 system=3)", "setTarget(102, 103, 6)"}),
            Calls(read.calls().end() - 2, read.calls().end()));
}

// Id 2 is the beam itself, an entity that exists but is of the wrong kind.
TEST(BeamTransmission, ATargetThatIsNotAPlatformIsRefused)
{
  ScenarioRead read;
  read.read(withPlatform() + BEAM + "BeamData 2 5 green 45 5 1000\nBeamTargetIDCmd 2 6 2\n");
  EXPECT_EQ((Texts{"Line 13 BeamTargetIDCmd: Target ID must point to a platform"}), read.texts());
}

// The first six calls create platform and beam. A roll alone must be merged with the orientation
// the host holds, so that is fetched first: its 0.25 and 0.5 go back unchanged, and 90 degrees
// become 1.5707963267948966 radians.
TEST(BeamTransmission, OffsetsAndInterpolationOfAnExistingBeamAreSentAndRollKeepsYawAndPitch)
{
  ScenarioRead read;
  read.read(withPlatform() + BEAM + "BeamData 2 5 green 45 5 1000\nBodyOffset 2 1 2 3\nRollOffset 2 90\n"
                                    "BeamInterpolate 2 0\n");
  const Calls calls = read.calls();
  ASSERT_EQ(10u, calls.size());
  EXPECT_EQ((Calls{"setObjectOffset(102, (1 2 3))", "getObjectOrientationOffset(102)",
                   "setObjectOrientationOffset(102, (0.25 0.5 1.5707963267948966))", "setEntityInterpolate(102, 0)"}),
            Calls(calls.begin() + 6, calls.end()));
}

TEST(BeamTransmission, AMergedBeamAddsItsPointButNoFilesAndIgnoresOffsets)
{
  ScriptedResolver resolver;
  resolver.merges = {{1, 500}, {2, 600}};
  ScenarioRead read;
  read.read(withPlatform() + BEAM + "AREPSPattern 2 p.txt\nBeamData 2 5 green 45 5 1000\nBodyOffset 2 1 2 3\n", true,
            &resolver);
  // The skipped first call belongs to the platform. Entity 600 is in the host already, so no
  // createBeam, flush or status is expected.
  EXPECT_EQ((Calls{"addDataPoint(600, t=5)", "setColor(600, 16711808, 5)"}),
            Calls(read.calls().begin() + 1, read.calls().end()));
}

TEST(BeamTransmission, ThePlottingProgramIsSentNoAntenna)
{
  ScenarioRead read(ZADezuri::PI_APPLICATIONHOST_LINTRA);
  read.parser.script = [](AsiReaderTest::RecordingTransfer& transfer) {
    transfer.lintra = true;
    // A refused setAntennaInfo would bring a warning, so the empty texts also show that it was not
    // attempted.
    transfer.refused = {"setAntennaInfo"};
  };
  read.read(withPlatform() + BEAM + "AntennaPattern 2 table a.txt\nBeamData 2 5 green 45 5 1000\n");
  EXPECT_TRUE(read.texts().empty());
  for (const std::string& call : read.calls())
    EXPECT_EQ(std::string::npos, call.find("setAntennaInfo")) << call;
}

TEST(BeamTransmission, AnInvalidAntennaWarnsAndTheFirstLineSendsNoColour)
{
  ScenarioRead read;
  read.parser.script = [](AsiReaderTest::RecordingTransfer& transfer) { transfer.refused = {"setAntennaInfo"}; };
  read.read(withPlatform() + BEAM + "AntennaPattern 2 table a.txt\nAntennaAlgorithm 2 omni\n"
                                    "BeamData 2 5 green 45 5 1000\n");
  EXPECT_EQ((Texts{"Line 13 AntennaAlgorithm: Antenna Pattern previously defined; ignoring second definition",
                   "Line 14 BeamData: Invalid antenna definition; check console for error messages"}),
            read.texts());
  // The first definition, a.txt, is the one sent. A refused call is recorded too, and as the last
  // one it shows that no setColor followed.
  EXPECT_EQ("setAntennaInfo(102, 5, 0, 0, a.txt, 20, 2000, 7000)", read.calls().back());
}

}
