/*
 * Runs the beam keyword commands as text lines against a scenario and checks the messages, the
 * command objects and the beam entity they change. Declarative lines such as the widths and
 * offsets show up in the beam's header, while timed lines such as colours, switches and targets
 * are read back from the command returned by run. Order matters throughout: the platform has to
 * exist before its beam, the beam before any line that names it, and DegreeAngles before the data
 * it affects. A beam's type also steers which later data lines it accepts.
 */
#include "core/time/Angle.h"
#include "plugins/filereader/asi/AngleKeywords.h"
#include "plugins/filereader/asi/BeamColorCmd.h"
#include "plugins/filereader/asi/BeamData.h"
#include "plugins/filereader/asi/BeamDataRAE.h"
#include "plugins/filereader/asi/BeamDesc.h"
#include "plugins/filereader/asi/BeamInterpolate.h"
#include "plugins/filereader/asi/BeamInterpolatePos.h"
#include "plugins/filereader/asi/BeamMissileOffset.h"
#include "plugins/filereader/asi/BeamOnOffCmd.h"
#include "plugins/filereader/asi/BeamTargetCmd.h"
#include "plugins/filereader/asi/BeamTargetIdCmd.h"
#include "plugins/filereader/asi/BeamType.h"
#include "plugins/filereader/asi/BodyOffset.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/PlatformName.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;
using kelCore::DEG2RAD;

const char* const NO_BEAM = "Could not find corresponding BeamID command";

/// A harness with platform 1 and its beam 7.
struct Beams : KeywordHarness
{
  // The platform comes first because BeamID refuses a host that does not exist.
  Beams()
  {
    run<PlatformId>("PlatformID 1");
    run<BeamId>("BeamID 1 7");
  }
  // Dereferences the lookup, so beam 7 has to exist; the constructor sees to that.
  BeamEntity& beam() { return *scenario->getBeamEntity(7); }
  // Fills a new header on each call, so a test sees the beam's state at that moment and not an
  // earlier copy.
  DOVeri::PIBeamHeader header()
  {
    DOVeri::PIBeamHeader result;
    beam().header(result);
    return result;
  }
};

TEST(BeamKeywords, Declaration)
{
  Beams h;
  EXPECT_FALSE(h.last->canDelayStage1());
  EXPECT_EQ(h.beam().hostId(), 1u);
  EXPECT_EQ(h.beam().originalId(), 7u);
  // Puts an entity under id 0, so that "BeamID 1 0" below meets an id that is taken.
  h.scenario->addEntity(0, new ScenarioEntity());
  // Ids are shared between kinds of entity: "BeamID 1 1" clashes with platform 1, not with another
  // beam.
  h.expectMessages<BeamId>({{"BeamID 1 0", "Beam ID already used"},
                            {"BeamID 1 1", "Beam ID already used"},
                            {"BeamID 7 8", "Missing host platform"},
                            {"BeamID x 8", "Expecting positive number for Host ID"},
                            {"BeamID 1 -8", "Expecting positive number for the BeamID"},
                            {"BeamID 1", "Expecting 2 arguments"}});
  // The refused "BeamID 1 1" must not have displaced the platform.
  EXPECT_NE(h.scenario->getPlatformEntity(1), nullptr);
  // Id 1 exists but belongs to a platform, so the search for a beam still fails.
  h.expectMessages<BeamDesc>(
    {{"BeamDesc 1 x", NO_BEAM}, {"BeamDesc z x", "Expecting positive number for the BeamID"}});
}

TEST(BeamKeywords, HeaderLines)
{
  Beams h;
  // Quotes join the words into one argument and are dropped; the text becomes both the entity's
  // name and the header's description.
  h.run<BeamDesc>("BeamDesc 7 \"search beam\"");
  EXPECT_EQ(h.beam().name(), "search beam");
  EXPECT_EQ(h.header().description, "search beam");
  // A width of zero is reported and then replaced, by 1 degree for the vertical and 360 degrees
  // for the horizontal width. The horizontal line shows that a tiny value such as 0.0000001 counts
  // as zero too.
  h.expectMessages<VertBW>({{"VertBW 7 0", "Invalid vertical beam width, setting to 1"}});
  EXPECT_EQ(h.header().verticalBeamWidth, kelCore::DEG2RAD);
  h.expectMessages<HorzBW>({{"HorzBW 7 0.0000001", "Invalid horizontal beam width, setting to 360"}});
  EXPECT_EQ(h.header().horizontalBeamWidth, 6.283185307179586);
  // A negative width is accepted. The header is read after the bad second line and still holds -5
  // degrees, so a refused line leaves the earlier value in place.
  h.expectMessages<VertBW>({{"VertBW 7 -5", ""}, {"VertBW 7 wide", "Invalid vertical beam width"}});
  EXPECT_DOUBLE_EQ(h.header().verticalBeamWidth, -0.08726646259971647);
  h.expectMessages<HorzBW>({{"HorzBW 7 wide", "Invalid horizontal beam width"}});
  // Offsets are not folded into one turn: 400 degrees is stored as about 6.98 radians, more than 2
  // pi.
  h.expectMessages<AzimOffset>({{"AzimOffset 7 400", ""}, {"AzimOffset 7 x", "Invalid azimuth offset"}});
  EXPECT_DOUBLE_EQ(h.header().azimuthOffset, 6.981317007977318);
  h.expectMessages<ElevOffset>({{"ElevOffset 7 -10", ""}, {"ElevOffset 7 x", "Invalid elevation offset"}});
  EXPECT_DOUBLE_EQ(h.header().elevationOffset, -10 * DEG2RAD);
  h.expectMessages<BeamMissileOffset>({{"BeamMissileOffset 7", ""}, {"BeamMissileOffset 7 1", "Expecting 1 argument"}});
  EXPECT_TRUE(h.header().missileOffset);
}

// A refused type still uses up the one allowed BeamType line. "BODY_AXIS" is invalid, the valid
// "body" after it comes too late, and beam 7 stays unknown; beam 8 shows that "body" works when it
// comes first.
TEST(BeamKeywords, TypeIsGivenOnce)
{
  Beams h;
  h.expectMessages<BeamType>(
    {{"BeamType 7 BODY_AXIS", "Invalid beam type"}, {"BeamType 7 body", "Can only specified the command once"}});
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_UNKNOWN);
  h.run<BeamId>("BeamID 1 8");
  h.run<BeamType>("BeamType 8 body");
  DOVeri::PIBeamHeader header;
  h.scenario->getBeamEntity(8)->header(header);
  EXPECT_EQ(header.beamType, DOVeri::PI_BEAMTYPE_BODY_AXIS);
}

TEST(BeamKeywords, OffsetsColoursAndSwitches)
{
  Beams h;
  RollOffset& roll = h.run<RollOffset>("RollOffset 7 90");
  EXPECT_DOUBLE_EQ(roll.angle(), 90 * DEG2RAD);
  EXPECT_EQ(roll.id(), 7u);
  // Beam 9 does not exist, yet the bad angle is what gets reported: the value is checked before
  // the beam is looked up. The offset and colour lines below follow the same order.
  h.expectMessages<RollOffset>({{"RollOffset 9 abc", "Invalid angle"}, {"RollOffset 9 5", NO_BEAM}});
  EXPECT_EQ(h.run<BodyOffset>("BodyOffset 7 1 2 3").offset().y, 2.0);
  h.expectMessages<BodyOffset>({{"BodyOffset 9 1 x 3", "Invalid point"}, {"BodyOffset 9 1 2 3", NO_BEAM}});
  BeamColorCmd& color = h.run<BeamColorCmd>("BeamColorCmd 7 12 red");
  EXPECT_EQ(color.time(), 12.0);
  EXPECT_EQ(color.color(), 0xff000080u);
  h.expectMessages<BeamColorCmd>({{"BeamColorCmd 9 -3 red", "Invalid time"}, {"BeamColorCmd 9 3 red", NO_BEAM}});
  // Time -1 is accepted, and a nonzero flag such as 5 is reduced to 1.
  EXPECT_EQ(h.run<BeamOnOffCmd>("BeamOnOffCmd 7 -1 5").on(), 1u);
  EXPECT_EQ(h.run<BeamOnOffCmd>("BeamOnOffCmd 7 1 0").on(), 0u);
  h.expectMessages<BeamOnOffCmd>({{"BeamOnOffCmd 7 1 on", "Invalid flag for BeamOnOffCmd command"}});
  EXPECT_FALSE(h.run<BeamInterpolate>("BeamInterpolate 7 0").interpolate());
  BeamInterpolatePos& position = h.run<BeamInterpolatePos>("BeamInterpolatePos 7 1");
  EXPECT_EQ(position.name(), "BeamInterpolatePos");
  EXPECT_TRUE(position.interpolate());
  h.expectMessages<BeamInterpolatePos>({{"BeamInterpolatePos 7 -1", "Expecting positive number"}});
}

TEST(BeamKeywords, Targets)
{
  Beams h;
  // Platforms 4 and 3 share a name, with 4 declared and named first, to show which one a search by
  // name picks.
  h.run<PlatformId>("PlatformID 4");
  h.run<PlatformName>("PlatformName 4 Tango");
  h.run<PlatformId>("PlatformID 3");
  h.run<PlatformName>("PlatformName 3 Tango");
  BeamTargetIdCmd& byId = h.run<BeamTargetIdCmd>("BeamTargetIDCmd 7 20 4");
  EXPECT_EQ(byId.targetId(), 4u);
  EXPECT_EQ(byId.time(), 20.0);
  h.expectMessages<BeamTargetIdCmd>({{"BeamTargetIDCmd 7 20 four", "Invalid Target ID"}});
  BeamTargetCmd& byName = h.run<BeamTargetCmd>("BeamTargetCmd 7 20 Tango");
  EXPECT_EQ(byName.name(), "BeamTargetCmd");
  // The search gives 3, not the platform that was declared first.
  EXPECT_EQ(byName.targetId(), 3u);
  // The word NULL in any case stands for no target, giving id 0.
  EXPECT_EQ(h.run<BeamTargetCmd>("BeamTargetCmd 7 20 nuLL").targetId(), 0u);
  // Unlike NULL, platform names are matched with their case, so "tango" does not find "Tango".
  h.expectMessages<BeamTargetCmd>({{"BeamTargetCmd 7 20 tango", "Invalid target"}});
}

// The form of a BeamData line follows from what comes after the colour: "target", a length with
// "body", or azimuth, elevation and length with an optional "body". The header's beam type changes
// with each line, so every check belongs to the line just run.
TEST(BeamKeywords, DataForms)
{
  Beams h;
  BeamData& target = h.run<BeamData>("BeamData 7 10 red target");
  EXPECT_TRUE(target.isTargetForm());
  EXPECT_EQ(target.point().azimuth, 0.0);
  EXPECT_EQ(target.point().length, 0.0);
  EXPECT_EQ(target.point().time, 10.0);
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_TARGET);
  // No BeamDesc line was given, so name and description are made from the id.
  EXPECT_EQ(h.beam().name(), "Beam 7");
  EXPECT_EQ(h.header().description, "Beam 7");

  BeamData& body = h.run<BeamData>("BeamData 7 10 red 500 Body");
  EXPECT_EQ(body.point().length, 500.0);
  EXPECT_EQ(body.point().elevation, 0.0);
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_BODY_AXIS);

  BeamData& absolute = h.run<BeamData>("BeamData 7 10 red 45 10 500");
  // Without DegreeAngles the angles are radians: 45 less seven turns, 43.982, leaves 1.0177.
  EXPECT_DOUBLE_EQ(absolute.point().azimuth, 1.0177028497428964);
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_ABSOLUTE);
  // An unknown last word is ignored and the beam stays absolute, whereas "body" in the same place
  // changes the type.
  h.run<BeamData>("BeamData 7 10 red 45 10 500 xyz");
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_ABSOLUTE);
  h.run<BeamData>("BeamData 7 10 red 45 10 500 body");
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_BODY_AXIS);

  // A lone unknown word brings no message; the colour is still read, and values that were not
  // given hold -999999999, as the length does in the line with two numbers below.
  BeamData& foo = h.run<BeamData>("BeamData 7 10 red foo");
  EXPECT_TRUE(h.messages.written.empty());
  EXPECT_EQ(foo.point().azimuth, -999999999.0);
  EXPECT_EQ(foo.color(), 0xff000080u);
  EXPECT_EQ(h.header().beamType, DOVeri::PI_BEAMTYPE_ABSOLUTE);
  EXPECT_EQ(h.run<BeamData>("BeamData 7 10 red 45 10").point().length, -999999999.0);

  h.expectMessages<BeamData>({{"BeamData 7 10 red", "Expecting at least 4 arguments"},
                              {"BeamData 7 10 red 1 2 3 body extra", "Expecting less than 7 arguments"},
                              {"BeamData 7 10 red x 1 2", "Invalid azimuth"},
                              {"BeamData 7 10 red 1 x 2", "Invalid elevation"},
                              {"BeamData 7 10 red 1 2 x", "Invalid length"},
                              {"BeamData 7 10 red x body", "Invalid length"},
                              {"BeamData 7 10 red 1 2 -3", ""}});

  // The same line now reads 45 as degrees.
  h.run<DegreeAngles>("DegreeAngles 1");
  EXPECT_DOUBLE_EQ(h.run<BeamData>("BeamData 7 10 red 45 10 500").point().azimuth, 45 * DEG2RAD);
}

TEST(BeamKeywords, RangeAzimuthElevationData)
{
  Beams h;
  h.run<DegreeAngles>("DegreeAngles 1");
  // Azimuth is folded to 0 up to 360 degrees and elevation to -180 up to 180, so -90 becomes 270
  // and 270 becomes -90. A negative range is refused below, although BeamData accepts a length of
  // -3.
  DOVeri::PIBeamPoint point = h.run<BeamDataRAE>("BeamDataRAE 7 5 -90 270 1000").point();
  EXPECT_DOUBLE_EQ(point.azimuth, 270 * DEG2RAD);
  EXPECT_DOUBLE_EQ(point.elevation, -90 * DEG2RAD);
  EXPECT_EQ(point.length, 1000.0);
  EXPECT_EQ(point.time, 5.0);
  h.expectMessages<BeamDataRAE>(
    {{"BeamDataRAE 7 5 a 0 1", "Invalid BeamRAE coordinate"}, {"BeamDataRAE 7 5 0 0 -1", "Beam range must be >= 0"}});
  // The refusal depends on the beam's current type: a target beam rejects range data, and once a
  // body line has changed the type the same text passes.
  h.run<BeamData>("BeamData 7 10 red target");
  h.expectMessages<BeamDataRAE>({{"BeamDataRAE 7 5 0 0 1", "Target Beam cannot have BeamDataRAE commands"}});
  h.run<BeamData>("BeamData 7 10 red 5 body");
  h.expectMessages<BeamDataRAE>({{"BeamDataRAE 7 5 0 0 1", ""}});
}

}
