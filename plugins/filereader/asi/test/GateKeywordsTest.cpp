/*
 * Checks the commands that declare a gate, name it, set its type and give it data, and then the
 * step that creates it in the host. A gate belongs to a beam and a beam to a platform, and the
 * fixture declares all three before a test begins. Later lines find the gate by its id in the
 * scenario, and some of them change it there, so a test can watch one gate alter from line to
 * line. The creation tests parse one GateData line and then call createGate_ on it themselves.
 */
#include "core/time/Angle.h"
#include "plugins/filereader/asi/AngleKeywords.h"
#include "plugins/filereader/asi/BodyGateData.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/GateColorCmd.h"
#include "plugins/filereader/asi/GateData.h"
#include "plugins/filereader/asi/GateDataRAE.h"
#include "plugins/filereader/asi/GateDesc.h"
#include "plugins/filereader/asi/GateInterpolate.h"
#include "plugins/filereader/asi/GateInterpolatePos.h"
#include "plugins/filereader/asi/GateType.h"
#include "plugins/filereader/asi/OnOffKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/TargetGateData.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;
using kelCore::DEG2RAD;

const char* const NO_GATE = "Could not find corresponding Gate ID command";

/// A harness with platform 1, its beam 2 and the beam's gate 3.
struct Gates : KeywordHarness
{
  // Each line names the id declared just before it: the beam names platform 1 and the gate names
  // beam 2. In another order the host would be missing.
  explicit Gates(int version = 24) : KeywordHarness(version)
  {
    run<PlatformId>("PlatformID 1");
    run<BeamId>("BeamID 1 2");
    run<GateId>("GateID 2 3");
  }
  // Looks the gate up on each call. It needs gate 3 to be in the scenario, which the constructor
  // sees to, and the scenario to make its gates as TestGate.
  AsiTest::TestGate& gate() { return static_cast<AsiTest::TestGate&>(*scenario->getGateEntity(3)); }
};

/// Opens the gate creation of the data commands to the tests.
class CreatingGateData : public GateData
{
public:
  using GateData::createGate_;
  using GateData::GateData;
};

TEST(GateKeywords, Declaration)
{
  Gates h;
  EXPECT_FALSE(h.last->canDelayStage1());
  EXPECT_EQ(h.gate().hostId(), 2u);
  // Puts an entity that is neither beam nor gate under id 0. The lines below then find 0 taken as
  // a gate id and unfit as a host beam.
  h.scenario->addEntity(0, new ScenarioEntity());
  h.expectMessages<GateId>({{"GateID 2 3", "Gate ID already used"},
                            {"GateID 2 0", "Gate ID already used"},
                            {"GateID 1 4", "Missing host beam"},
                            {"GateID 0 4", "Missing host beam"},
                            {"GateID b 4", "Expecting positive number for Host ID"},
                            {"GateID 2 g", "Expecting positive number for the GateID"}});
  // The refused duplicate must leave the first gate as it was.
  EXPECT_EQ(h.gate().hostId(), 2u);
  // Zero passes as a number and fails only because entity 0 is no gate; -3 already fails as a
  // number.
  h.expectMessages<GateDesc>(
    {{"GateDesc 0 x", NO_GATE}, {"GateDesc -3 x", "Expecting positive number for the Gate ID"}});
  h.run<GateDesc>("GateDesc 3 \"near gate\"");
  EXPECT_EQ(h.gate().name(), "near gate");
}

TEST(GateKeywords, TypesAndDataKinds)
{
  Gates h;
  // The type is matched by case, so "body" leaves the gate's type unknown. It still uses up the
  // keyword for gate 3, which is why the correct line after it is refused and the test goes on
  // with a new gate 4.
  h.expectMessages<GateType>({{"GateType 3 body", ""}, {"GateType 3 BODY", "Can only specified the command once"}});
  EXPECT_EQ(h.gate().type(), DOVeri::PI_GATETYPE_UNKNOWN);
  h.run<GateId>("GateID 2 4");
  h.run<GateType>("GateType 4 BODY");
  EXPECT_EQ(h.scenario->getGateEntity(4)->type(), DOVeri::PI_GATETYPE_BODY);
  // GateDataRAE leaves the type alone. The other data commands set it themselves, even over a
  // GateType line: GateData makes it RANGE, BodyGateData BODY and TargetGateData TARGET, so the
  // latest of them decides.
  h.run<GateDataRAE>("GateDataRAE 4 0 0 0 1 1 100 500");
  EXPECT_EQ(h.scenario->getGateEntity(4)->type(), DOVeri::PI_GATETYPE_BODY);
  h.run<GateData>("GateData 4 0 red 0 0 1 1 100 500");
  EXPECT_EQ(h.scenario->getGateEntity(4)->type(), DOVeri::PI_GATETYPE_RANGE);
  BodyGateData& body = h.run<BodyGateData>("BodyGateData 4 0 red 0 0 1 1 100 500");
  EXPECT_EQ(body.name(), "BodyGateData");
  EXPECT_EQ(h.scenario->getGateEntity(4)->type(), DOVeri::PI_GATETYPE_BODY);
  h.run<TargetGateData>("TargetGateData 4 0 red 1 1 100 500");
  EXPECT_EQ(h.scenario->getGateEntity(4)->type(), DOVeri::PI_GATETYPE_TARGET);
}

TEST(GateKeywords, DataPointsAndCentroids)
{
  Gates h;
  // The point is copied, so it stays usable after later lines. Width 0 and height -5 are not
  // positive and both become -1. Without a centroid on the line the middle of the ranges is used:
  // (100 + 500) / 2 = 300.
  DOVeri::PIGatePoint point = h.run<GateData>("GateData 3 5 red 0.5 -0.25 0 -5 100 500").point();
  EXPECT_EQ(point.time, 5.0);
  EXPECT_EQ(point.azimuth, 0.5);
  EXPECT_EQ(point.elevation, -0.25);
  EXPECT_EQ(point.width, -1.0);
  EXPECT_EQ(point.height, -1.0);
  EXPECT_EQ(point.centroid, 300.0);
  EXPECT_EQ(static_cast<GateData&>(*h.last).color(), 0xFF000080u);
  // A centroid of 600 lies outside 100 to 500 and is replaced by the middle, 300. The limits
  // themselves are allowed, so 100 is kept.
  EXPECT_EQ(h.run<GateData>("GateData 3 5 red 0 0 1 1 100 500 600").point().centroid, 300.0);
  EXPECT_EQ(h.run<GateData>("GateData 3 5 red 0 0 1 1 100 500 100").point().centroid, 100.0);
  // A colour name that is not known does not fail the line; the gate gets 0xFF800080.
  EXPECT_EQ(h.run<GateData>("GateData 3 5 nocolour 0 0 1 1 100 500").color(), 0xFF800080u);
  h.expectMessages<GateData>({{"GateData 3 5 red 0 0 1 1 100", "Expecting at least 9 arguments"},
                              {"GateData 3 5 red 0 0 1 1 100 500 300 1", "Expecting less than 10 arguments"},
                              {"GateData 3 5 red x 0 1 1 100 500", "Invalid azimuth"},
                              {"GateData 3 5 red 0 x 1 1 100 500", "Invalid elevation"},
                              {"GateData 3 5 red 0 0 x 1 100 500", "Invalid width"},
                              {"GateData 3 5 red 0 0 1 x 100 500", "Invalid height"},
                              {"GateData 3 5 red 0 0 1 1 x 500", "Invalid minimum range"},
                              {"GateData 3 5 red 0 0 1 1 100 x", "Invalid maximum range"},
                              {"GateData 3 5 red 0 0 1 1 100 500 x", "Invalid centroid"},
                              {"GateData 9 5 red 0 0 1 1 100 500", NO_GATE}});
  // Affects the lines that follow: until now the angles were kept as written, from here on they
  // are converted from degrees to radians.
  h.run<DegreeAngles>("DegreeAngles 1");
  point = h.run<GateData>("GateData 3 5 red 90 0 360 10 100 500").point();
  // A width of 360 degrees has to give exactly this value, so it is compared without the rounding
  // allowance used for the other angles.
  EXPECT_EQ(point.width, 6.283185307179586);
  EXPECT_DOUBLE_EQ(point.height, 10 * DEG2RAD);
  EXPECT_DOUBLE_EQ(point.azimuth, 90 * DEG2RAD);

  // This line has no azimuth or elevation, so both stay 0. The centroid is treated differently
  // from GateData: left out it is 0 and not the middle of the ranges, and a given 900 is kept
  // although it lies beyond 500.
  TargetGateData& target = h.run<TargetGateData>("TargetGateData 3 5 red 10 10 100 500");
  EXPECT_EQ(target.point().centroid, 0.0);
  EXPECT_EQ(target.point().azimuth, 0.0);
  EXPECT_EQ(target.point().elevation, 0.0);
  EXPECT_EQ(h.run<TargetGateData>("TargetGateData 3 5 red 10 10 100 500 900").point().centroid, 900.0);
  h.expectMessages<TargetGateData>({{"TargetGateData 3 5 red 10 10 100 x", "Invalid maximum range"}});
}

TEST(GateKeywords, RangeAzimuthElevationData)
{
  Gates h;
  // Width and centroid follow the rules of GateData: 0 becomes -1, and the missing centroid
  // becomes 300. The positive height is kept.
  DOVeri::PIGatePoint point = h.run<GateDataRAE>("GateDataRAE 3 5 1 0.5 0 2 100 500").point();
  EXPECT_EQ(point.width, -1.0);
  EXPECT_EQ(point.height, 2.0);
  EXPECT_EQ(point.centroid, 300.0);
  // A bad height and a bad centroid get the same message here, where GateData names the field.
  h.expectMessages<GateDataRAE>({{"GateDataRAE 3 5 1 0.5 0 2 100 500 1 2", "Expecting 8 to 9 arguments"},
                                 {"GateDataRAE 3 5 1 0.5 0 h 100 500", "Invalid coordinate"},
                                 {"GateDataRAE 3 5 1 0.5 0 1 100 500 z", "Invalid coordinate"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
}

TEST(GateKeywords, ColourStateInterpolationAndOffsets)
{
  Gates h;
  GateColorCmd& color = h.run<GateColorCmd>("GateColorCmd 3 7 red");
  EXPECT_EQ(color.time(), 7.0);
  EXPECT_EQ(color.color(), 0xFF000080u);
  // Any state is read as a number: 2 counts as visible just as GateInterpolate takes 2 as true, 0
  // hides the gate, and the word "on" is refused.
  EXPECT_EQ(h.run<GateOnOffCmd>("GateOnOffCmd 3 7 2").state(), DOVeri::PI_STATUS_VISIBLE);
  EXPECT_EQ(h.run<GateOnOffCmd>("GateOnOffCmd 3 7 0").state(), DOVeri::PI_STATUS_HIDDEN);
  h.expectMessages<GateOnOffCmd>({{"GateOnOffCmd 3 7 on", "Invalid flag"}});
  EXPECT_FALSE(h.run<GateInterpolate>("GateInterpolate 3 0").interpolate());
  EXPECT_TRUE(h.run<GateInterpolate>("GateInterpolate 3 2").interpolate());
  EXPECT_EQ(h.run<GateInterpolatePos>("GateInterpolatePos 3 1").name(), "GateInterpolatePos");
  h.expectMessages<GateInterpolate>({{"GateInterpolate 3 x", "Expecting only 1 argument"}});
  // The offsets are read as degrees without a DegreeAngles line: 90 becomes half of pi.
  EXPECT_DOUBLE_EQ(h.run<GateAzimOffset>("GateAzimOffset 3 90").angle(), 1.5707963267948966);
  EXPECT_DOUBLE_EQ(h.run<GateElevOffset>("GateElevOffset 3 -45").angle(), -45 * DEG2RAD);
  // The angle is checked before the gate is looked up. Gate 9 does not exist, yet the first line
  // is reported for its angle.
  h.expectMessages<GateRollOffset>({{"GateRollOffset 9 x", "Invalid angle"}, {"GateRollOffset 9 1", NO_GATE}});
}

TEST(GateKeywords, CreationInTheHost)
{
  Gates h(18);
  auto& command = h.run<CreatingGateData>("GateData 3 5 red 0 0 1 1 100 500");
  // The harness deletes its last command when it runs the next line; this one is used after the GateType line.
  const std::unique_ptr<FileReaderPlugin::CommandParser> keep(h.last.release());
  const DOVeri::PIGatePoint point = command.point();
  h.messages.written.clear();
  // createGate_ returns true on failure. The beam has been declared but has no unique id yet, and
  // that is reported before the missing type is looked at.
  EXPECT_TRUE(command.createGate_(&h.gate(), point));
  EXPECT_EQ(h.messages.texts(), std::vector<std::string>{"Line 5 GateData: Gate missing host beam."});
  // No GateDesc line was run, so the gate takes a name made from its id in the file.
  EXPECT_EQ(h.gate().name(), "Gate 3");

  // With an id the beam counts as existing, and the call gets as far as the creation itself. That
  // still fails, as createdId has not been set on the test gate.
  h.scenario->getBeamEntity(2)->setUniqueId(20);
  h.messages.written.clear();
  EXPECT_TRUE(command.createGate_(&h.gate(), point));
  EXPECT_EQ(h.messages.texts(),
            (std::vector<std::string>{"Line 5 GateData: Should specify a gate type via a GateType command",
                                      "Line 5 GateData: Failed to create gate; check console for error messages"}));

  // The log is shared by the test and the command, so it can be read whatever becomes of the
  // command.
  auto log = std::make_shared<AsiTest::TransmitLog>();
  auto* held = new AsiTest::Transmitting<GateColorCmd>(log, h.scenario);
  held->setLineNumber(9);
  // Stored under gate 3 to wait for it. Creating the gate has to send it on, which the log shows
  // below as GateColorCmd@9, 9 being the line number set above.
  h.scenario->addCommand(3, held);
  h.gate().createdId = 30;
  // Gives the gate its type, so the successful call below writes no warning.
  h.run<GateType>("GateType 3 RANGE");
  h.messages.written.clear();
  EXPECT_FALSE(command.createGate_(&h.gate(), point));
  EXPECT_TRUE(h.messages.written.empty());
  EXPECT_EQ(h.gate().uniqueId(), 30u);
  EXPECT_EQ(h.gate().createdHeader.description, "Gate 3");
  EXPECT_EQ(h.gate().createdHeader.gateType, DOVeri::PI_GATETYPE_RANGE);
  // The header carries the id used in the file, 3, while uniqueId is now the 30 that came from the
  // creation.
  EXPECT_EQ(h.gate().createdHeader.originalID, 3u);
  EXPECT_EQ(log->entries, std::vector<std::string>{"GateColorCmd@9"});
}

TEST(GateKeywords, AGateWithoutATypeIsWarnedAboutFromVersion18)
{
  // The missing type is passed over in silence at version 17 and brings a warning at 18. The gate
  // is created in both cases.
  const struct
  {
    int version;
    std::vector<std::string> texts;
  } cases[] = {
    {17, {}},
    {18, {"Line 5 GateData: Should specify a gate type via a GateType command"}},
  };
  for (const auto& c : cases)
  {
    Gates h(c.version);
    auto& command = h.run<CreatingGateData>("GateData 3 5 red 0 0 1 1 100 500");
    const std::unique_ptr<FileReaderPlugin::CommandParser> keep(h.last.release());
    // Beam id and createdId are both set so that creation succeeds and the missing type is the
    // only thing left to report.
    h.scenario->getBeamEntity(2)->setUniqueId(20);
    h.gate().createdId = 30;
    // Drops what parsing the lines may have written, so the comparison sees only the messages of
    // createGate_.
    h.messages.written.clear();
    EXPECT_FALSE(command.createGate_(&h.gate(), command.point())) << c.version;
    EXPECT_EQ(c.texts, h.messages.texts()) << c.version;
  }
}

}
