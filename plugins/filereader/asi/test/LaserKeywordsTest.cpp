/*
 * Runs single laser lines through the harness and checks the message written, the laser in the
 * scenario or the value held by the command. Each test builds its own Lasers, which declares
 * platform 1 and then laser 5; the lines that follow share that scenario, so their order counts.
 * Declaration and frame lines are checked on the entity, data lines on the command that run
 * returns. That command lives until the next run, so its values are copied or checked at once.
 */
#include "core/time/Angle.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/LaserAzElBody.h"
#include "plugins/filereader/asi/LaserColor.h"
#include "plugins/filereader/asi/LaserCoordSystem.h"
#include "plugins/filereader/asi/LaserMaxRange.h"
#include "plugins/filereader/asi/LaserOri.h"
#include "plugins/filereader/asi/LaserRefLla.h"
#include "plugins/filereader/asi/LaserWidth.h"
#include "plugins/filereader/asi/LaserXYZOffset.h"
#include "plugins/filereader/asi/OnOffKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;
using kelCore::DEG2RAD;

const char* const NO_LASER = "Could not find corresponding Laser command";

/// A harness with platform 1 and its laser 5.
struct Lasers : KeywordHarness
{
  // The platform has to come first: a laser whose host is not a platform is refused with "Missing
  // host platform", and laser() dereferences its lookup, so it needs laser 5 to exist.
  Lasers()
  {
    run<PlatformId>("PlatformID 1");
    run<LaserId>("Laser 1 5 \"range finder\"");
  }
  LaserEntity& laser() { return *scenario->getLaserEntity(5); }
  DOVeri::PICoordReferenceFrame frame()
  {
    DOVeri::PICoordReferenceFrame result;
    laser().referenceFrame(result);
    return result;
  }
};

TEST(LaserKeywords, Declaration)
{
  Lasers h;
  EXPECT_FALSE(h.last->canDelayStage1());
  EXPECT_EQ(h.laser().name(), "range finder");
  EXPECT_EQ(h.laser().hostId(), 1u);
  EXPECT_EQ(h.frame().originLLA.x, -999999999.0);
  // Beam 2 and a plain entity at 0 take up ids without being platforms. So a new laser 0 meets a
  // used id, and hosts 2 and 0 exist but are refused as hosts.
  h.run<BeamId>("BeamID 1 2");
  h.scenario->addEntity(0, new ScenarioEntity());
  h.expectMessages<LaserId>({{"Laser 1 5 again", "Laser ID already used"},
                             {"Laser 1 0 zero", "Laser ID already used"},
                             {"Laser 2 6 onbeam", "Missing host platform"},
                             {"Laser 0 6 onscenario", "Missing host platform"},
                             {"Laser h 6 x", "Expecting positive number for Host ID"},
                             {"Laser 1 l x", "Expecting positive number for the Laser ID"},
                             {"Laser 1 6", "Expecting 3 arguments"},
                             {"Laser 1 7 \"\"", ""}});
  // Id 0 passes as a number and fails at the lookup, since entity 0 is no laser; -5 already fails
  // as a number.
  h.expectMessages<LaserColor>(
    {{"LaserColor 0 1 red", NO_LASER}, {"LaserColor -5 1 red", "Expecting positive number for the Laser ID"}});
}

TEST(LaserKeywords, FrameAndBodyFlag)
{
  Lasers h;
  for (const char* system : {"enu", "ENU", "2"})
  {
    h.run<LaserCoordSystem>(std::string("LaserCoordSystem 5 ") + system);
    EXPECT_EQ(h.frame().coordSystem, DOVeri::PI_COORDSYS_ENU);
  }
  h.expectMessages<LaserCoordSystem>({{"LaserCoordSystem 5 10", "Unrecognized argument for the CoordSystem"},
                                      {"LaserCoordSystem 5 XYZ", "Unrecognized argument for the CoordSystem"}});
  EXPECT_EQ(h.frame().coordSystem, DOVeri::PI_COORDSYS_ENU);
  // Degrees are taken here without a DegreeAngles line: 10S becomes -10 * DEG2RAD, about -0.1745.
  h.run<LaserRefLla>("LaserRefLLA 5 10S 20 30");
  EXPECT_DOUBLE_EQ(h.frame().originLLA.x, -10 * DEG2RAD);
  EXPECT_EQ(h.frame().originLLA.z, 30.0);
  h.expectMessages<LaserRefLla>({{"LaserRefLLA 5 1 2 up", "Invalid coordinates"}});
  EXPECT_DOUBLE_EQ(h.frame().originLLA.x, -10 * DEG2RAD);
  h.run<LaserAzElBody>("LaserAzElBody 5 yes");
  EXPECT_TRUE(h.laser().bodyFlag());
  h.run<LaserAzElBody>("LaserAzElBody 5 0");
  EXPECT_FALSE(h.laser().bodyFlag());
  // As a number 00 would equal 0, yet it turns the flag on, so reading this argument as a number
  // would break the check.
  h.run<LaserAzElBody>("LaserAzElBody 5 00");
  EXPECT_TRUE(h.laser().bodyFlag());
}

TEST(LaserKeywords, DataLines)
{
  Lasers h;
  h.run<DegreeAngles>("DegreeAngles 1");
  // Azimuth 370 wraps to 10 and roll -190 to 170, while elevation 100 is kept and not folded back
  // to 80. The wrapped angles are compared with a tolerance because wrapping can add rounding.
  DOVeri::PILaserPoint point = h.run<LaserOri>("LaserOri 5 3 370 100 -190").point();
  EXPECT_EQ(point.time, 3.0);
  EXPECT_NEAR(point.azimuth, 10 * DEG2RAD, 1e-12);
  EXPECT_DOUBLE_EQ(point.elevation, 100 * DEG2RAD);
  EXPECT_NEAR(point.roll, 170 * DEG2RAD, 1e-12);
  EXPECT_NEAR(h.run<LaserOri>("LaserOri 5 3 0 0 200").point().roll, -160 * DEG2RAD, 1e-12);
  h.expectMessages<LaserOri>({{"LaserOri 5 3 0 x 0", "Invalid angles"},
                              {"LaserOri 5 -3 0 0 0", "Invalid time"},
                              {"LaserOri 6 3 0 0 0", NO_LASER}});
  DOVeri::PILaserOffset offset = h.run<LaserXYZOffset>("LaserXYZOffset 5 1 2 3 4").offset();
  EXPECT_EQ(offset.time, 1.0);
  EXPECT_EQ(offset.z, 4.0);
  h.expectMessages<LaserXYZOffset>({{"LaserXYZOffset 5 1 2 x 4", "Invalid coordinate"}});
  EXPECT_EQ(h.run<LaserMaxRange>("LaserMaxRange 5 1 2500").range(), 2500.0);
  h.expectMessages<LaserMaxRange>({{"LaserMaxRange 5 1 far", "Invalid range"}});
  // A width loses its fraction towards zero, 3.7 to 3 and -2.9 to -2, and one too large for an int
  // stops at 2147483647.
  EXPECT_EQ(h.run<LaserWidth>("LaserWidth 5 1 3.7").width(), 3);
  EXPECT_EQ(h.run<LaserWidth>("LaserWidth 5 1 -2.9").width(), -2);
  EXPECT_EQ(h.run<LaserWidth>("LaserWidth 5 1 1e300").width(), 2147483647);
  h.expectMessages<LaserWidth>({{"LaserWidth 5 1 wide", "Invalid width"}});
  EXPECT_EQ(h.run<LaserColor>("LaserColor 5 1 red").color(), 0xFF000080u);
  // An unknown colour name still leaves the command with a colour, 0xFF800080.
  EXPECT_EQ(h.run<LaserColor>("LaserColor 5 1 nosuchcolour").color(), 0xFF800080u);
  EXPECT_EQ(h.run<LaserOnOffCmd>("LaserOn 5 1 1").state(), DOVeri::PI_STATUS_VISIBLE);
  EXPECT_EQ(h.run<LaserOnOffCmd>("LaserOn 5 1 0").state(), DOVeri::PI_STATUS_HIDDEN);
  h.expectMessages<LaserOnOffCmd>({{"LaserOn 5 1 on", "Invalid flag"}, {"LaserOn 5 1", "Expecting 3 arguments"}});
}

}
