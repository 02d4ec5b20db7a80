/*
 * Feeds short scenario texts through ScenarioRead and compares the host calls it records, and the
 * messages it collects, with exact strings in exact order. Created entities get ids from 101
 * upward in creation order, so an expected id also tells what was created before it. Entities that
 * belong to a host are created once that host exists, and lines that come too early are held and
 * replayed or refused with a message. Tests that merge entities hand a ScriptedResolver to the
 * read, which maps an id in the text to an existing host id.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include "plugins/filereader/asireader/test/ReadHarness.h"

// The call orders of gates, lasers, lines of bearing, projectors and custom renderings, and the interpolation
// lines of every kind.

using AsiReaderTest::CREATE_ALPHA;
using AsiReaderTest::header;
using AsiReaderTest::ScenarioRead;
using AsiReaderTest::ScriptedResolver;
using AsiReaderTest::withPlatform;

namespace
{

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Beam 2 on platform 1, complete enough that its BeamData line at time 0 creates it. Gate tests
// append their lines to this text.
const std::string BEAM_WITH_DATA = "BeamID 1 2\nBeamType 2 ABSOLUTE\nHorzBW 2 3\nVertBW 2 2\nBeamData 2 0 green 45 5 1000\n";
// What withPlatform() plus BEAM_WITH_DATA records. Tests skip exactly this many calls to reach the
// gate's own, so the text and this list must change together. The colour 16711808 is 0x00FF0080:
// green in the second byte and 0x80 in the lowest.
const Calls BEAM_WITH_DATA_CALLS = {CREATE_ALPHA, "createBeam(101, Beam 2/type 9, t=0, 1)", "flushEntityData(102, 0)",
                                    "setStatus(102, 1, 0)", "addDataPoint(102, t=0)", "setColor(102, 16711808, 0)"};

/// The calls after the first count ones.
Calls after(const ScenarioRead& read, size_t count)
{
  // A read that records fewer calls than count yields an empty list instead of an iterator beyond
  // the end, so the comparison fails with a readable difference.
  return count > read.calls().size() ? Calls{} : Calls(read.calls().begin() + count, read.calls().end());
}

// The first GateData creates the gate, at its own time 5 and with the described name. The colour,
// state and azimuth lines read before it are then replayed in file order with their own times,
// which is why time 1 follows time 5. The colour of the creating line comes last, so it is not
// overridden by the held one. The second GateData adds just a point and a colour.
TEST(GateTransmission, HeldLinesComeRightAfterTheCreationThenTheLinesOwnColour)
{
  ScenarioRead read;
  read.read(withPlatform() + BEAM_WITH_DATA +
            "GateID 2 3\nGateDesc 3 near\nGateType 3 RANGE\nGateColorCmd 3 1 red\nGateOnOffCmd 3 1 1\n"
            "GateAzimOffset 3 90\nGateData 3 5 red 45 5 2 2 100 500\nGateData 3 6 red 45 5 2 2 100 500\n");
  EXPECT_TRUE(read.texts().empty());
  // 4278190208 is 0xFF000080, red with 0x80 in the lowest byte, and 90 degrees arrive as
  // 1.5707963267948966 radians.
  EXPECT_EQ((Calls{"createGate(102, near, t=5, 1)", "flushEntityData(103, 0)", "setStatus(103, 1, 5)", "addDataPoint(103, t=5)",
                   "setColor(103, 4278190208, 1)", "setStatus(103, 1, 1)",
                   "setAzimuthOffset(103, 1.5707963267948966)", "setColor(103, 4278190208, 5)",
                   "addDataPoint(103, t=6)", "setColor(103, 4278190208, 6)"}),
            after(read, BEAM_WITH_DATA_CALLS.size()));
}

// Both gate data lines come before the BeamData that creates the beam. GateData is refused at
// once, while GateDataRAE is held and later creates the gate at time 2, although the beam itself
// starts at time 3. Without a GateDesc the gate is named Gate 3.
TEST(GateTransmission, GateDataBeforeTheBeamIsLostWhileGateDataRAEWaitsForTheBeam)
{
  ScenarioRead read;
  read.read(withPlatform() + "BeamID 1 2\nBeamType 2 ABSOLUTE\nHorzBW 2 3\nVertBW 2 2\n"
                             "GateID 2 3\nGateType 3 RANGE\nGateData 3 1 red 45 5 2 2 100 500\n"
                             "GateDataRAE 3 2 45 5 2 2 100 500\nBeamData 2 3 green 45 5 1000\n");
  EXPECT_EQ((Texts{"Line 14 GateData: Gate missing host beam."}), read.texts());
  // The held gate line is released between the beam's first point and the beam's colour, so the
  // beam's setColor comes after all the gate calls.
  EXPECT_EQ((Calls{CREATE_ALPHA, "createBeam(101, Beam 2/type 9, t=3, 1)", "flushEntityData(102, 0)", "setStatus(102, 1, 3)",
                   "addDataPoint(102, t=3)", "createGate(102, Gate 3, t=2, 1)", "flushEntityData(103, 0)", "setStatus(103, 1, 2)",
                   "addDataPoint(103, t=2)", "setColor(102, 16711808, 3)"}),
            read.calls());
}

// Gate 3 resolves to host gate 700, so nothing is created and neither the azimuth nor the roll
// offset held before the merge is sent. The data point and its colour still go to 700.
TEST(GateTransmission, AMergedGateKeepsTheHostOffsets)
{
  ScriptedResolver resolver;
  resolver.merges = {{3, 700}};
  ScenarioRead read;
  read.read(withPlatform() + BEAM_WITH_DATA + "GateID 2 3\nGateType 3 RANGE\nGateAzimOffset 3 90\nGateRollOffset 3 10\n"
                                    "GateData 3 5 red 45 5 2 2 100 500\n",
            true, &resolver);
  EXPECT_EQ((Calls{"addDataPoint(700, t=5)", "setColor(700, 4278190208, 5)"}), after(read, BEAM_WITH_DATA_CALLS.size()));
}

// The roll is part of a combined orientation, so each line reads the current value from the host,
// replaces the third component and writes all three back. The values 0.25 and 0.5 must come
// through unchanged, while the roll becomes 90 and then 180 degrees in radians. The gate exists
// already, so both lines act at once.
TEST(GateTransmission, ARollOffsetReplacesOnlyTheRollOfTheHostsOrientationOffset)
{
  ScenarioRead read;
  read.read(withPlatform() + BEAM_WITH_DATA + "GateID 2 3\nGateType 3 RANGE\nGateData 3 5 red 45 5 2 2 100 500\n"
                                              "GateRollOffset 3 90\nGateRollOffset 3 180\n");
  EXPECT_EQ((Calls{"getObjectOrientationOffset(103)", "setObjectOrientationOffset(103, (0.25 0.5 1.5707963267948966))",
                   "getObjectOrientationOffset(103)", "setObjectOrientationOffset(103, (0.25 0.5 3.1415926535897931))"}),
            Calls(read.calls().end() - 4, read.calls().end()));
}

// The first LaserOri completes the laser; the lines before it are replayed in file order ahead of
// that orientation. The coordinate system, reference point and body lines lead to no recorded call
// of their own. A width of 2.9 arrives as 2, cut off and not rounded.
TEST(LaserTransmission, HeldLinesComeBetweenTheCreationAndTheFirstOrientation)
{
  ScenarioRead read;
  read.read(withPlatform() +
            "Laser 1 5 pointer\nLaserCoordSystem 5 XEAST\nLaserRefLLA 5 10 20 30\nLaserAzElBody 5 1\n"
            "LaserColor 5 1 red\nLaserOn 5 1 1\nLaserWidth 5 1 2.9\nLaserMaxRange 5 1 2500\n"
            "LaserXYZOffset 5 1 2 3 4\nLaserOri 5 3 10 20 30\nLaserOri 5 4 10 20 30\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createLaser(101, pointer, 5)", "setColor(102, 4278190208, 1)",
                   "setStatus(102, 1, 1)", "addLaserWidthDataPoint(102, 1, 2)",
                   "addLaserMaxRangeDataPoint(102, 1, 2500)", "addLaserOffsetDataPoint(102, t=1)",
                   "addLaserOriDataPoint(102, t=3)", "addLaserOriDataPoint(102, t=4)"}),
            read.calls());
}

// Here both the laser and its orientation precede the PlatformData line that creates the platform.
// They are held until then, and the point is sent once.
TEST(LaserTransmission, ALaserBeforeItsPlatformWaitsForThePlatform)
{
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nLaser 1 5 pointer\nLaserOri 5 3 10 20 30\n"
                       "PlatformData 1 0 10 20 0\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "createLaser(101, pointer, 5)", "addLaserOriDataPoint(102, t=3)"}), read.calls());
}

// Time -1 marks a static point. After the merge into 800 the orientation, width and colour at -1
// are dropped without a message. The width at time 0 passes although the first orientation was at
// time 1, so the test is for the static time and not for points older than the latest one.
TEST(LaserTransmission, AMergedLaserTakesNoStaticPoints)
{
  ScriptedResolver resolver;
  resolver.merges = {{5, 800}};
  ScenarioRead read;
  read.read(withPlatform() + "Laser 1 5 pointer\nLaserOri 5 1 10 20 30\nLaserOri 5 -1 10 20 30\nLaserWidth 5 -1 3\n"
                             "LaserWidth 5 0 3\nLaserColor 5 -1 red\nLaserOri 5 2 10 20 30\n",
            true, &resolver);
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "addLaserOriDataPoint(800, t=1)", "addLaserWidthDataPoint(800, 0, 3)",
                   "addLaserOriDataPoint(800, t=2)"}),
            read.calls());
}

// The first LaserOri does two jobs: it merges the laser and carries a point. At time -1 the merge
// still happens but that point is dropped, and the next line goes to 800 as usual.
TEST(LaserTransmission, TheLineThatMergesALaserAddsItsPointUnlessItIsStatic)
{
  const struct
  {
    // Inserted as text into the first LaserOri line.
    const char* time;
    Calls calls;
  } cases[] = {
    {"-1", {CREATE_ALPHA, "addLaserOriDataPoint(800, t=2)"}},
    {"1", {CREATE_ALPHA, "addLaserOriDataPoint(800, t=1)", "addLaserOriDataPoint(800, t=2)"}},
  };
  for (const auto& c : cases)
  {
    ScriptedResolver resolver;
    resolver.merges = {{5, 800}};
    ScenarioRead read;
    read.read(withPlatform() + "Laser 1 5 pointer\nLaserOri 5 " + c.time + " 10 20 30\nLaserOri 5 2 10 20 30\n", true,
              &resolver);
    EXPECT_TRUE(read.texts().empty()) << c.time;
    EXPECT_EQ(c.calls, read.calls()) << c.time;
  }
}

// Every LaserOri tries the creation again and reports its own failure, so two lines give two
// messages, followed by one for the laser at the end of the read. The failure does not stop the
// read, and the platform is still created.
TEST(LaserTransmission, ALaserWithoutANameIsNeverCreatedAndReportedIncompleteAtTheEnd)
{
  ScenarioRead read;
  read.read(withPlatform() + "Laser 1 5 \"\"\nLaserOri 5 3 10 20 30\nLaserOri 5 4 10 20 30\n");
  EXPECT_EQ(2, read.result) << "read with errors";
  EXPECT_EQ((Texts{"Line 9 LaserOri: Laser definition missing description.",
                   "Line 10 LaserOri: Laser definition missing description.", "Incomplete definition for Laser 5"}),
            read.texts());
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
}

// With this application host the laser lines are accepted without a message, but just the platform
// is created.
TEST(LaserTransmission, ThePlottingProgramReadsLasersAndSendsNothingOfThem)
{
  ScenarioRead read(ZADezuri::PI_APPLICATIONHOST_LINTRA);
  read.read(withPlatform() + "Laser 1 5 pointer\nLaserColor 5 1 red\nLaserOri 5 3 10 20 30\n");
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
  EXPECT_TRUE(read.texts().empty());
}

// The style has time 8 and the first point time 6, yet the style is sent first: held lines follow
// the creation, not the time order. The style line mixes colour names with the forms ff00 and
// 0x00ff, and all are accepted.
TEST(LobTransmission, DrawStylesBeforeTheFirstPointAreSentRightAfterTheCreation)
{
  ScenarioRead read;
  read.read(withPlatform() + "LOBID 1 4\nLOBDesc 4 bearings\nLOBType 4 Relative\n"
                             "LOBDrawStyle 4 8 red green ff00 0x00ff 3\nLOBData 4 6 -90 200 1500\n"
                             "LOBData 4 7 -90 200 1500\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createLob(101, bearings)", "addLobDrawStyle(102, t=8)", "addDataPoint(102, t=6)",
                   "addDataPoint(102, t=7)"}),
            read.calls());
}

// The point is held until PlatformData creates the platform, and then triggers createLob itself.
// It must appear exactly once.
TEST(LobTransmission, APointBeforeThePlatformWaitsForItAndThenCreatesTheGroup)
{
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nLOBID 1 4\nLOBDesc 4 bearings\nLOBType 4 Relative\n"
                       "LOBData 4 6 -90 200 1500\nPlatformData 1 0 10 20 0\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createLob(101, bearings)", "addDataPoint(102, t=6)"}), read.calls());
}

// The description alone does not suffice; the missing type is noticed when the first LOBData asks
// for the group.
TEST(LobTransmission, AGroupWithoutTypeIsNeverCreated)
{
  ScenarioRead read;
  read.read(withPlatform() + "LOBID 1 4\nLOBDesc 4 bearings\nLOBData 4 6 -90 200 1500\n");
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
  // Stops the test before texts()[0] would index an empty list. Further messages after the first
  // are not checked.
  ASSERT_FALSE(read.texts().empty());
  EXPECT_EQ("Line 10 LOBData: Must specify a LOB type via a LOBType command", read.texts()[0]);
}

TEST(ProjectorTransmission, LinesBeforeTheProjectorWaitUnderItsOwnIdAndNeverGoToIdZero)
{
  ScenarioRead read;
  // Platform 5 shares its number with projector 5; its creation must not release the projector's lines.
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nPlatformID 5\nPlatformName 5 Five\n"
                       "Projector 1 5 lamp\nProjectorRasterFile 5 a.png\nProjectorFOV 5 4 10\nProjectorOn 5 4 1\n"
                       "ProjectorInterpolateFOV 5 1\nPlatformData 5 0 10 20 0\nPlatformData 1 0 10 20 0\n");
  EXPECT_TRUE(read.texts().empty());
  // Platform 5 is created first and takes 101, so Alpha is 102 and the projector on it 103. The
  // held projector lines then arrive in file order, with the raster file ahead of the field of
  // view that depends on it.
  EXPECT_EQ((Calls{"createPlatform(Five//5, t=0 system=3)", CREATE_ALPHA,
                   "createProjector(102, lamp/0)", "setProjectorRasterFileName(103, a.png)",
                   "addProjectorFOV(103, 4, 10)", "setStatus(103, 1, 4)", "setProjectorInterpolateFov(103, 1)"}),
            read.calls());
}

// Every interpolation line sends its own flag, off and on: of a platform, a beam, a gate and a projector.
TEST(InterpolationTransmission, EveryInterpolationLineSendsItsFlagOffAndOn)
{
  // The expected ids follow from the creation order: platform 101, beam 102, gate 103. The
  // projector sits directly on the platform with no beam before it, so it is 102 as well.
  const struct
  {
    const char* kind;
    std::string entity;  ///< the lines that make the entity
    std::string line;  ///< the interpolation line without its flag
    std::string call;  ///< the call without its flag
  } kinds[] = {
    {"platform", withPlatform(), "PlatformInterpolate 1 ", "setEntityInterpolate(101, "},
    {"beam", withPlatform() + BEAM_WITH_DATA, "BeamInterpolate 2 ", "setEntityInterpolate(102, "},
    {"gate", withPlatform() + BEAM_WITH_DATA + "GateID 2 3\nGateType 3 RANGE\nGateData 3 5 red 45 5 2 2 100 500\n",
      "GateInterpolate 3 ", "setEntityInterpolate(103, "},
    {"projector", withPlatform() + "Projector 1 5 lamp\n", "ProjectorInterpolateFOV 5 ", "setProjectorInterpolateFov(102, "},
  };
  for (const auto& kind : kinds)
  {
    for (const char* flag : {"0", "1"})
    {
      // Names the kind and flag in a failure message, since all eight reads share the same
      // assertions.
      SCOPED_TRACE(std::string(kind.kind) + " " + flag);
      ScenarioRead read;
      read.read(kind.entity + kind.line + flag + "\n");
      EXPECT_TRUE(read.texts().empty()) << ::testing::PrintToString(read.texts());
      const Calls calls = read.calls();
      // Counts the complete call text, such as "setEntityInterpolate(101, 0)", because the
      // creation calls before it differ by kind. Exactly one match with flag 0 shows that
      // switching off is sent too and not skipped.
      EXPECT_EQ(1, std::count(calls.begin(), calls.end(), kind.call + flag + ")")) << ::testing::PrintToString(calls);
    }
  }
}

// The projector is created at its own line, as its platform exists. The refused field of view at
// time 4 is not held for later: once the raster file is set, just the one at time 5 is sent.
TEST(ProjectorTransmission, AFieldOfViewBeforeTheRasterFileIsRefused)
{
  ScenarioRead read;
  read.read(withPlatform() + "Projector 1 5 lamp\nProjectorFOV 5 4 10\nProjectorRasterFile 5 a.png\n"
                             "ProjectorFOV 5 5 10\n");
  EXPECT_EQ((Texts{"Line 9 ProjectorFOV: Must specify raster file via the ProjectorRasterFile command"}),
            read.texts());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createProjector(101, lamp/0)", "setProjectorRasterFileName(102, a.png)",
                   "addProjectorFOV(102, 5, 10)"}),
            read.calls());
}

// A merged projector needs no raster file from the text, and the one given there is not sent on; a
// new projector must still name one before its field of view. The state at time -1 is sent in both
// cases, unlike the static laser points that a merge drops.
TEST(ProjectorTransmission, InAnAppendedFileTheFieldOfViewAsksForAMergedProjectorAndTheStateForAnAppend)
{
  const struct
  {
    const char* what;
    std::map<uint64_t, uint64_t> merges;
    const char* lines;
    Calls calls;
    Texts texts;
  } cases[] = {
    {"merged into host projector 900: its raster file is the host's",
     {{5, 900}},
     "Projector 1 5 lamp\nProjectorRasterFile 5 a.png\nProjectorFOV 5 4 10\nProjectorOn 5 -1 0\n",
     {CREATE_ALPHA, "addProjectorFOV(900, 4, 10)", "setStatus(900, 0, -1)"},
     {}},
    {"a new projector without a raster file",
     {},
     "Projector 1 5 lamp\nProjectorFOV 5 4 10\nProjectorOn 5 -1 0\n",
     {CREATE_ALPHA, "createProjector(101, lamp/0)", "setStatus(102, 0, -1)"},
     {"Line 9 ProjectorFOV: Must specify raster file via the ProjectorRasterFile command"}},
  };
  for (const auto& c : cases)
  {
    ScriptedResolver resolver;
    resolver.merges = c.merges;
    ScenarioRead read;
    read.read(withPlatform() + c.lines, true, &resolver);
    EXPECT_EQ(c.texts, read.texts()) << c.what;
    EXPECT_EQ(c.calls, read.calls()) << c.what;
  }
}

// The number after the slash is the original id. It stays 0 without an OriginalID line; the
// projector's own number 50 is not used in its place.
TEST(ProjectorTransmission, TheCreatingHeaderCarriesOnlyAnOriginalIdTheFileGives)
{
  struct Case
  {
    const char* what;
    std::string file;
    const char* creation;
  };
  // In the second case the projector is held for PlatformData, so the OriginalID line is read
  // before the creation and 9050 is part of the creating call.
  const Case cases[] = {
    {"without an OriginalID line", withPlatform() + "Projector 1 50 Camera\n", "createProjector(101, Camera/0)"},
    {"with an OriginalID line read while the projector waits for its platform",
     header() + "PlatformID 1\nPlatformName 1 Alpha\nProjector 1 50 Camera\nOriginalID 50 9050\nPlatformData 1 0 10 20 0\n",
     "createProjector(101, Camera/9050)"},
  };
  for (const Case& entry : cases)
  {
    ScenarioRead read;
    read.read(entry.file);
    EXPECT_TRUE(read.texts().empty()) << entry.what;
    EXPECT_EQ((Calls{CREATE_ALPHA, entry.creation}), read.calls()) << entry.what;
  }
}

// The colour at time 3 waits for the custom rendering, which itself waits for the platform.
// PlatformData releases both in that order, and the colour at time 4 then goes straight through.
TEST(CustomRenderingTransmission, ColoursBeforeThePlatformWaitTwiceOverAndArriveAfterTheCreation)
{
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nCustomRendering 1 6 cone cones\n"
                       "CustomRenderingColor 6 3 red\nPlatformData 1 0 10 20 0\nCustomRenderingColor 6 4 red\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createCustomRendering(101, cone/cones)", "setColor(102, 4278190208, 3)",
                   "setColor(102, 4278190208, 4)"}),
            read.calls());
}

// Custom rendering 6 maps to 950, so there is no creation. The colour at time -1 is dropped and
// the one at time 4 is sent.
TEST(CustomRenderingTransmission, AMergedCustomRenderingTakesNoStaticColour)
{
  ScriptedResolver resolver;
  resolver.merges = {{6, 950}};
  ScenarioRead read;
  read.read(withPlatform() + "CustomRendering 1 6 cone cones\nCustomRenderingColor 6 -1 red\n"
                             "CustomRenderingColor 6 4 red\n",
            true, &resolver);
  EXPECT_EQ((Calls{CREATE_ALPHA, "setColor(950, 4278190208, 4)"}), read.calls());
}

// Host number 0 means no platform, so there is nothing to wait for and the creation passes 0 as
// its host.
TEST(CustomRenderingTransmission, AFreeStandingCustomRenderingIsCreatedAtItsLine)
{
  ScenarioRead read;
  read.read(header() + "CustomRendering 0 6 ring rings\n");
  EXPECT_EQ((Calls{"createCustomRendering(0, ring/rings)"}), read.calls());
}

}

// A record reads kind, owner id/number in the text, name=new host id; a platform has no owner
// part. The owner is the id the host uses, so after a merge it is the merged id, as in "beam
// 500/2". A merged entity has no record and takes no new id, so every later id is one lower.
TEST(ResolverRecording, EveryEntityTheReadCreatesIsRecordedUnderItsOwnerAndNoneItMerges)
{
  // One entity of each kind, hosted on the platform except the gate, whose owner is the beam. That
  // is why merging the beam changes the gate's owner to 600 and leaves the others at 101.
  const std::string lines = withPlatform() + BEAM_WITH_DATA + "GateID 2 3\nGateType 3 RANGE\nGateData 3 5 red 45 5 2 2 100 500\n" +
                            "LOBID 1 4\nLOBDesc 4 bearings\nLOBType 4 Relative\nLOBData 4 6 -90 200 1500\n" +
                            "Laser 1 5 pointer\nLaserOri 5 3 10 20 30\nProjector 1 6 lamp\nCustomRendering 1 7 cone cones\n";
  const struct
  {
    const char* what;
    std::map<uint64_t, uint64_t> merges;
    Texts recorded;
  } cases[] = {
    {"nothing merged",
     {},
     {"platform 1 Alpha=101", "beam 101/2 Beam 2=102", "gate 102/3 Gate 3=103", "lob 101/4 bearings=104",
      "laser 101/5 pointer=105", "projector 101/6 lamp=106", "customRendering 101/7 cone=107"}},
    {"the platform merged",
     {{1, 500}},
     {"beam 500/2 Beam 2=101", "gate 101/3 Gate 3=102", "lob 500/4 bearings=103", "laser 500/5 pointer=104",
      "projector 500/6 lamp=105", "customRendering 500/7 cone=106"}},
    {"the beam merged",
     {{2, 600}},
     {"platform 1 Alpha=101", "gate 600/3 Gate 3=102", "lob 101/4 bearings=103", "laser 101/5 pointer=104",
      "projector 101/6 lamp=105", "customRendering 101/7 cone=106"}},
  };
  for (const auto& c : cases)
  {
    // A new resolver for each case starts with no records. It is declared before the read that
    // gets its address, so it outlives it.
    ScriptedResolver resolver;
    resolver.merges = c.merges;
    ScenarioRead read;
    // The second argument is true just for the cases that merge; the first case reads the same
    // text without it.
    read.read(lines, !c.merges.empty(), &resolver);
    EXPECT_EQ(Texts{}, read.texts()) << c.what;
    EXPECT_EQ(c.recorded, resolver.recorded) << c.what;
  }
}
