/*
 * Checks the platform commands from the declaration through names, categories, offsets and frame
 * settings to the PlatformData line, which has the most forms. A test runs lines in one scenario
 * and then looks at the messages, at platform 7 or at the values of the returned command. Earlier
 * lines steer later ones: the file version, the coordinate system, DegreeAngles and the quaternion
 * type all change how PlatformData reads its columns. In the checks, -999999999 in a point marks a
 * value that was not set.
 */
#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/asi/CoordSystem.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/PlatformAttachedGOG.h"
#include "plugins/filereader/asi/PlatformData.h"
#include "plugins/filereader/asi/PlatformFHN.h"
#include "plugins/filereader/asi/PlatformFrameKeywords.h"
#include "plugins/filereader/asi/PlatformIcon.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/PlatformInterpolate.h"
#include "plugins/filereader/asi/PlatformInterpolateOri.h"
#include "plugins/filereader/asi/PlatformName.h"
#include "plugins/filereader/asi/PlatformOffset.h"
#include "plugins/filereader/asi/PlatformOriOffset.h"
#include "plugins/filereader/asi/PlatformRCS.h"
#include "plugins/filereader/asi/PlatformType.h"
#include "plugins/filereader/asi/PlatformUsesQuaternion.h"
#include "plugins/filereader/asi/ReferenceTimeEci.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;
using kelCore::DEG2RAD;

const char* const NO_PLATFORM = "Could not find corresponding Platform ID";
const char* const COLUMNS = "Platform velocity not set, verify # of columns match input";

/// A harness whose platform 7 is declared (in an LLA scenario unless said otherwise).
struct Platforms : KeywordHarness
{
  // The version goes to the scenario before any line runs, as PlatformData reads angles
  // differently in old files. The system may be a name or a number, such as "7".
  explicit Platforms(int version = 24, const char* system = "LLA") : KeywordHarness(version)
  {
    run<CoordSystem>(std::string("CoordSystem ") + system);
    run<PlatformId>("PlatformID 7");
  }
  PlatformEntity& platform() { return *scenario->getPlatformEntity(7); }
  DOVeri::PICoordReferenceFrame frame()
  {
    DOVeri::PICoordReferenceFrame result;
    platform().referenceFrame(result);
    return result;
  }
};

TEST(PlatformKeywords, Declaration)
{
  Platforms h;
  // The harness keeps the last command as its base type; the cast holds because the constructor's
  // last line ran a PlatformId.
  EXPECT_EQ(static_cast<PlatformId&>(*h.last).platformId(), 7u);
  EXPECT_FALSE(h.last->canDelayStage1());
  EXPECT_EQ(h.frame().coordSystem, DOVeri::PI_COORDSYS_LLA);
  EXPECT_EQ(h.platform().originalId(), 7u);
  // A beam placed at 8 shows that a platform cannot take an id used by another kind of entity.
  h.scenario->addEntity(8, h.scenario->createBeamEntity(7));
  h.expectMessages<PlatformId>({{"PlatformID 7", "Platform ID already used"},
                                {"PlatformID 8", "Platform ID already used"},
                                {"PlatformID seven", "Expecting 1 positive number for the Platform ID command"},
                                {"PlatformID 1 2", "Expecting 1 argument"}});
  // This looks at the last case alone, the line with too many arguments, because each run clears
  // the messages.
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
}

TEST(PlatformKeywords, NamesAndIcons)
{
  Platforms h;
  // The words after the id are joined with a blank, so a name needs no quotes.
  h.run<PlatformName>("PlatformName 7 Red Leader");
  EXPECT_EQ(h.platform().name(), "Red Leader");
  // Quote marks inside the words are dropped from the name: Re"d and Le"ader come out as Red
  // Leader.
  h.run<PlatformName>("PlatformName 7 Re\"d 'Le\"ader'");
  EXPECT_EQ(h.platform().name(), "Red Leader");
  h.run<PlatformName>("PlatformName 7 'x\"\"' \"\"");
  EXPECT_EQ(h.platform().name(), "x");
  // Once the quotes are gone only blanks are left, and the name becomes "None" instead of being
  // empty.
  h.run<PlatformName>("PlatformName 7 '\"  \"'");
  EXPECT_EQ(h.platform().name(), "None");
  h.expectMessages<PlatformName>({{"PlatformName 7", "Expecting at least 2 arguments"},
                                  {"PlatformName 9 Blue", NO_PLATFORM},
                                  {"PlatformName -7 Blue", "Expecting positive number for the Platform ID"}});
  // For an icon the quotes keep a file name with a blank together as one argument.
  h.run<PlatformIcon>("PlatformIcon 7 \"icons/f 16.ive\"");
  EXPECT_EQ(h.platform().iconName(), "icons/f 16.ive");
  h.expectMessages<PlatformIcon>({{"PlatformIcon 8 a", NO_PLATFORM}});
}

TEST(PlatformKeywords, TypeAndAffinityCategories)
{
  // No platform is declared here, yet the lines are read without error: stage 1 of these two
  // commands does not need the platform to exist.
  KeywordHarness h;
  DOVeri::PICategoryDataPoint point = h.run<PlatformType>("PlatformType 7 3").point();
  EXPECT_EQ(point.time, -1.0);
  EXPECT_EQ(point.category, "Platform Type");
  EXPECT_EQ(point.value, "Aircraft");
  EXPECT_EQ(h.run<PlatformType>("PlatformType 7 SHIP").point().value, "Surface Ship");
  // A number or a word that names no type is replaced by "Unknown". That is reported as
  // information and sets neither the error nor the warning flag, so the point is still usable.
  for (const char* line : {"PlatformType 7 14", "PlatformType 7 jet"})
  {
    PlatformType& type = h.run<PlatformType>(line);
    EXPECT_EQ(type.point().value, "Unknown");
    // An assertion that stops the test is needed before the message is indexed; with none written,
    // the index would be out of range.
    ASSERT_EQ(h.messages.written.size(), 1u);
    EXPECT_EQ(h.messages.written[0].text, "Line 5 PlatformType: Invalid Platform type; changing to \"Unknown\"");
    EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_INFO);
    EXPECT_FALSE(type.hasError() || type.hasWarning());
  }
  h.expectMessages<PlatformType>({{"PlatformType x ship", "Invalid ID"}});
  // The letter is accepted in either case: h, F and n give Hostile, Friendly and Neutral.
  PlatformFHN& hostile = h.run<PlatformFHN>("PlatformFHN 7 h");
  EXPECT_EQ(hostile.point().category, "Affinity");
  EXPECT_EQ(hostile.point().value, "Hostile");
  EXPECT_EQ(h.run<PlatformFHN>("PlatformFHN 7 F").point().value, "Friendly");
  EXPECT_EQ(h.run<PlatformFHN>("PlatformFHN 7 n").point().value, "Neutral");
  h.expectMessages<PlatformFHN>(
    {{"PlatformFHN 7 X", "Invalid designation"}, {"PlatformFHN 7", "Expecting 2 arguments"}});
}

TEST(PlatformKeywords, FilesAndInterpolation)
{
  Platforms h;
  // Platform 9 is not declared, yet both file names are read: stage 1 leaves the platform
  // unchecked in these commands, while PlatformInterpolate reports a missing one.
  EXPECT_EQ(h.run<PlatformRCS>("PlatformRCS 9 ship.rcs").fileName(), "ship.rcs");
  EXPECT_EQ(h.run<PlatformAttachedGOG>("PlatformAttachedGOG 9 ring.gog").fileName(), "ring.gog");
  h.expectMessages<PlatformAttachedGOG>({{"PlatformAttachedGOG x ring.gog", "Invalid ID"}});
  EXPECT_FALSE(h.run<PlatformInterpolate>("PlatformInterpolate 7 0").interpolate());
  // Any signed integer is read, and +2 counts as on; a word such as yes is refused.
  EXPECT_TRUE(h.run<PlatformInterpolate>("PlatformInterpolate 7 +2").interpolate());
  PlatformInterpolateOri& ori = h.run<PlatformInterpolateOri>("PlatformInterpolateOri 7 0");
  EXPECT_EQ(ori.name(), "PlatformInterpolateOri");
  EXPECT_FALSE(ori.interpolate());
  h.expectMessages<PlatformInterpolate>(
    {{"PlatformInterpolate 7 yes", "Expecting only 1 integer argument"}, {"PlatformInterpolate 8 1", NO_PLATFORM}});
}

TEST(PlatformKeywords, Offsets)
{
  Platforms h;
  DOVeri::PIPoint offset = h.run<PlatformOffset>("PlatformOffset 7 1 -2 3.5").offset();
  EXPECT_EQ(offset.x, 1.0);
  EXPECT_EQ(offset.z, 3.5);
  // The angles are degrees even without a DegreeAngles line: 90 becomes about 1.5708.
  offset = h.run<PlatformOriOffset>("PlatformOriOffset 7 90 0 -45").offset();
  EXPECT_DOUBLE_EQ(offset.x, 90 * DEG2RAD);
  EXPECT_DOUBLE_EQ(offset.z, -45 * DEG2RAD);
  // The point is read before the platform is looked up.
  h.expectMessages<PlatformOffset>(
    {{"PlatformOffset 9 1 2 x", "Invalid point"}, {"PlatformOffset 9 1 2 3", NO_PLATFORM}});
  // The last line's 1 2 3 is a valid point, but platform 9 is missing, so the command's offset
  // reads as not set instead of 1.
  EXPECT_EQ(static_cast<PlatformOffset&>(*h.last).offset().x, -999999999.0);
}

TEST(PlatformKeywords, ReferenceFrameLines)
{
  Platforms h;
  // Each accepted line changes its own part of one frame. The refused lines further down must
  // leave those parts alone, which the closing checks confirm.
  h.run<PlatformCoordSystem>("PlatformCoordSystem 7 ned");
  EXPECT_EQ(h.frame().coordSystem, DOVeri::PI_COORDSYS_NED);
  EXPECT_FALSE(h.last->canDelayStage1());
  h.run<PlatformReferenceLla>("PlatformRefLLA 7 10 20 30");
  EXPECT_DOUBLE_EQ(h.frame().originLLA.x, 10 * DEG2RAD);
  EXPECT_EQ(h.frame().originLLA.z, 30.0);
  h.run<PlatformTangentPlaneOffset>("PlatformTangentPlaneOffset 7 5 6 90");
  EXPECT_DOUBLE_EQ(h.frame().tpAngle, 90 * DEG2RAD);
  h.run<PlatformVerticalDatum>("PlatformVerticalDatum 7 MSL");
  EXPECT_EQ(h.frame().verticalDatum, DOVeri::PI_VERTDATA_MSL);
  h.run<PlatformMagneticVariance>("PlatformMagneticVariance 7 wmm");
  EXPECT_EQ(h.frame().magneticVariance, DOVeri::PI_MAGVAR_WMM);
  h.expectMessages<PlatformCoordSystem>({{"PlatformCoordSystem 7 polar", "Unrecognized argument for the CoordSystem"}});
  h.expectMessages<PlatformReferenceLla>({{"PlatformRefLLA 7 1 2 high", "Invalid coordinates"}});
  h.expectMessages<PlatformTangentPlaneOffset>({{"PlatformTangentPlaneOffset 7 a 2 3", "Invalid coordinates"}});
  h.expectMessages<PlatformVerticalDatum>({{"PlatformVerticalDatum 7 sea", "Unknown argument"}});
  EXPECT_EQ(h.frame().coordSystem, DOVeri::PI_COORDSYS_NED);
  EXPECT_DOUBLE_EQ(h.frame().originLLA.x, 10 * DEG2RAD);
  EXPECT_EQ(h.frame().verticalDatum, DOVeri::PI_VERTDATA_MSL);
}

TEST(PlatformKeywords, PlatformInertialReferenceTime)
{
  Platforms h;
  h.run<ReferenceTimeEci>("ReferenceTimeECI 600");
  // The upper end of the range is included, so 86400 is accepted and replaces the scenario's 600
  // for this platform.
  h.run<PlatformReferenceTimeEci>("PlatformReferenceTimeECI 7 86400");
  EXPECT_EQ(h.frame().referenceTimeECI, 86400.0);
  h.expectMessages<PlatformReferenceTimeEci>(
    {{"PlatformReferenceTimeECI 7 90000", "Invalid Platform ECI reference time value, valid range is 0 to 86400"}});
  // The refused 90000 does not leave the earlier 86400 in place: the platform goes back to the
  // scenario's reference time, 600.
  EXPECT_EQ(h.frame().referenceTimeECI, 600.0);
  h.expectMessages<PlatformReferenceTimeEci>({{"PlatformReferenceTimeECI 7 x", "Expecting only 1 double argument"}});
}

TEST(PlatformKeywords, QuaternionType)
{
  Platforms h;
  EXPECT_TRUE(h.platform().usingEuler());
  h.run<PlatformUsesQuaternion>("PlatformUsesQuaternion 7 3");
  EXPECT_EQ(h.platform().quaternion(), 3);
  // The values 4 and -1 are read as numbers and then refused as types, while q fails as a number.
  // None of them disturbs the type 3 set before.
  h.expectMessages<PlatformUsesQuaternion>({{"PlatformUsesQuaternion 7 4", "Invalid type"},
                                            {"PlatformUsesQuaternion 7 q", "Invalid number"},
                                            {"PlatformUsesQuaternion 7 -1", "Invalid type"}});
  EXPECT_EQ(h.platform().quaternion(), 3);
}

TEST(PlatformKeywords, DataPositionsAndTimes)
{
  Platforms h;
  h.run<DegreeAngles>("DegreeAngles 1");
  // Time -1 is accepted, while -2 is refused below. Latitude and longitude are converted from
  // degrees, but the altitude of 100 is not an angle and stays as written.
  DOVeri::PIPlatformPoint point = h.run<PlatformData>("PlatformData 7 -1 10 20 100").point();
  EXPECT_EQ(point.time, -1.0);
  EXPECT_DOUBLE_EQ(point.position.x, 10 * DEG2RAD);
  EXPECT_DOUBLE_EQ(point.position.y, 20 * DEG2RAD);
  EXPECT_EQ(point.position.z, 100.0);
  EXPECT_EQ(point.orientation.x, -999999999.0);
  EXPECT_EQ(point.referenceFrame.coordSystem, DOVeri::PI_COORDSYS_LLA);
  // After the id and time come three position columns, up to three angles, then either one speed
  // or three velocity components. Five values after the position leave two for the velocity, which
  // fits neither form and gives the column message.
  h.expectMessages<PlatformData>({{"PlatformData 7 0 10", "Expecting at least 5 arguments"},
                                  {"PlatformData 7 0 95 20 0", "Latitude position out of range"},
                                  {"PlatformData 7 0 10 361 0", "Longitude position out of range"},
                                  {"PlatformData 7 0 10 20 high", "Invalid platform position"},
                                  {"PlatformData 7 -2 10 20 0", "Invalid time"},
                                  {"PlatformData 8 0 10 20 0", NO_PLATFORM},
                                  {"PlatformData 7 0 1 2 3 0 0 0 0 0", COLUMNS},
                                  {"PlatformData 7 0 1 2 3 x", "Invalid platform yaw/psi"},
                                  {"PlatformData 7 0 1 2 3 0 x", "Invalid platform pitch/theta"},
                                  {"PlatformData 7 0 1 2 3 0 0 x", "Invalid platform roll/phi"},
                                  {"PlatformData 7 0 1 2 3 0 0 0 fast", "Invalid platform speed"},
                                  {"PlatformData 7 0 1 2 3 0 0 0 1 2 x", "Invalid platform velocity"}});
  // The last line had a good position and a bad velocity; the whole point is dropped, not just the
  // velocity.
  EXPECT_EQ(static_cast<PlatformData&>(*h.last).point().position.x, -999999999.0);
}

// A latitude past a pole names no place: its line is refused, with the line's number, whether the file gives degrees
// or radians (no DegreeAngles line), and in a file of the first version, which takes radians or degrees as they lie.
// A longitude past a whole turn is refused in degrees alone, as it always was.
TEST(PlatformKeywords, ALatitudePastAPoleIsRefusedInDegreesAsInRadians)
{
  const std::string pastThePole = "Latitude position out of range";
  // The longer text is expected where a newer file has no DegreeAngles line; the rows of version 2
  // expect the short one.
  const std::string pastThePoleInRadians =
    pastThePole + ": the file's angles are radians, as no DegreeAngles line turns degrees on";
  // The rows test the limits closely: half a turn over two, 1.5707963267948966, is still read, and
  // -1.5708 is just past it. Longitude 7 exceeds a whole turn of about 6.283 but passes in
  // radians. In version 2, latitude 4 is refused although it would be valid in degrees, and 95 is
  // past the pole in degrees as well.
  const struct
  {
    int version;
    bool degrees;
    const char* line;
    std::string message;  ///< empty where the point is read
  } cases[] = {
    {24, false, "PlatformData 7 6 4 1 0", pastThePoleInRadians},
    {24, false, "PlatformData 7 66 -1.5708 1 0", pastThePoleInRadians},
    {24, false, "PlatformData 7 0 1.5707963267948966 1 0", ""},
    {24, false, "PlatformData 7 0 -1.5 7 0", ""},
    {24, true, "PlatformData 7 0 90.001 20 0", pastThePole},
    {24, true, "PlatformData 7 0 10 361 0", "Longitude position out of range"},
    {24, true, "PlatformData 7 0 -89.5 359 0", ""},
    {2, false, "PlatformData 7 0 4 0.3 0", pastThePole},
    {2, false, "PlatformData 7 0 95 0.3 0", pastThePole},
    {2, false, "PlatformData 7 0 1.5 0.3 0", ""},
  };
  for (const auto& c : cases)
  {
    // Every case gets a new scenario, so a DegreeAngles line from one row cannot affect the next.
    Platforms h(c.version);
    if (c.degrees)
      h.run<DegreeAngles>("DegreeAngles 1");
    const DOVeri::PIPlatformPoint point = h.run<PlatformData>(c.line).point();
    const std::vector<std::string> told =
      c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Line 5 PlatformData: " + c.message};
    // The whole list of messages is compared, so an extra message fails as surely as a missing
    // one.
    EXPECT_EQ(told, h.messages.texts()) << c.line;
    // This works both ways: a refused line must leave the position unset, and an accepted one must
    // set it.
    EXPECT_EQ(c.message.empty(), point.position.x != -999999999.0) << c.line;
  }
}

TEST(PlatformKeywords, DataOfTheFirstVersionGuessesDegrees)
{
  Platforms h(2);
  // Both values are small enough to be taken as radians and are kept as written.
  DOVeri::PIPlatformPoint point = h.run<PlatformData>("PlatformData 7 0 0.6 0.3 0").point();
  EXPECT_EQ(point.position.x, 0.6);
  EXPECT_EQ(point.position.y, 0.3);
  // Latitude 35 cannot be radians, so the whole position is taken as degrees: the longitude 0.3 is
  // converted too, to about 0.005236.
  point = h.run<PlatformData>("PlatformData 7 0 35 0.3 0").point();
  EXPECT_DOUBLE_EQ(point.position.x, 35 * DEG2RAD);
  EXPECT_DOUBLE_EQ(point.position.y, 0.3 * DEG2RAD);
  // In version 2 a latitude that is not a number reads as 0; from the check below, version 3
  // refuses the same line.
  EXPECT_EQ(h.run<PlatformData>("PlatformData 7 0 abc 0.3 0").point().position.x, 0.0);
  Platforms later(3);
  later.expectMessages<PlatformData>({{"PlatformData 7 0 abc 0.3 0", "Invalid platform position"}});
}

TEST(PlatformKeywords, DataOrientationAndVelocity)
{
  Platforms h(24, "ENU");
  h.run<DegreeAngles>("DegreeAngles 1");
  // One value after the angles is a speed, turned into a velocity along the heading. In ENU x
  // points east, so yaw 90 at speed 10 gives 10, 0. The tolerance covers the cosine of 90 degrees
  // not being exactly zero.
  DOVeri::PIPlatformPoint point = h.run<PlatformData>("PlatformData 7 0 1 2 3 90 0 0 10").point();
  EXPECT_DOUBLE_EQ(point.orientation.x, 90 * DEG2RAD);
  EXPECT_NEAR(point.velocity.x, 10.0, 1e-12);
  EXPECT_NEAR(point.velocity.y, 0.0, 1e-12);
  // Yaw is brought into a whole turn from zero, so -90 becomes 270. The missing pitch is filled
  // with 0, while the missing velocity stays unset.
  point = h.run<PlatformData>("PlatformData 7 0 1 2 3 -90").point();
  EXPECT_DOUBLE_EQ(point.orientation.x, 270 * DEG2RAD);
  EXPECT_EQ(point.orientation.y, 0.0);
  EXPECT_EQ(point.velocity.x, -999999999.0);
  // Pitch is brought to the signed form instead, 270 to -90. Three values after the angles are the
  // velocity itself and need no heading.
  point = h.run<PlatformData>("PlatformData 7 0 1 2 3 0 270 0 4 5 6").point();
  EXPECT_DOUBLE_EQ(point.orientation.y, -90 * DEG2RAD);
  EXPECT_EQ(point.velocity.z, 6.0);

  Platforms ned(24, "NED");
  ned.run<DegreeAngles>("DegreeAngles 1");
  // The same line in NED swaps the two components, as x points north and y east there: 0, 10.
  point = ned.run<PlatformData>("PlatformData 7 0 1 2 3 90 0 0 10").point();
  EXPECT_NEAR(point.velocity.x, 0.0, 1e-12);
  EXPECT_NEAR(point.velocity.y, 10.0, 1e-12);

  Platforms odd(24, "7");
  odd.run<PlatformData>("PlatformData 7 0 1 2 3 0 0 0 10");
  // No velocity can be derived from a speed in this system, so the reason is written first and the
  // column message follows. Two messages are expected, which expectMessages could not check.
  EXPECT_EQ(odd.messages.texts(), (std::vector<std::string>{
                                    "Line 5 PlatformData: Platform velocity generation, unsupported coordinate system:",
                                    std::string("Line 5 PlatformData: ") + COLUMNS}));
}

TEST(PlatformKeywords, DataQuaternions)
{
  Platforms h(24, "ENU");
  h.run<PlatformUsesQuaternion>("PlatformUsesQuaternion 7 3");
  // With a quaternion platform the four values after the position are the quaternion; for an Euler
  // platform they would be three angles and a speed. Here 0 0 0 1 is no rotation, so all three
  // angles are zero.
  DOVeri::PIPlatformPoint point = h.run<PlatformData>("PlatformData 7 0 1 2 3 0 0 0 1").point();
  EXPECT_NEAR(point.orientation.x, 0.0, 1e-12);
  EXPECT_NEAR(point.orientation.y, 0.0, 1e-12);
  EXPECT_NEAR(point.orientation.z, 0.0, 1e-12);
  // Three more values after the quaternion are the velocity, 4 5 6. Two, as in the refused line
  // below, fit no form.
  point = h.run<PlatformData>("PlatformData 7 0 1 2 3 0 0 0 1 4 5 6").point();
  EXPECT_EQ(point.velocity.y, 5.0);
  h.expectMessages<PlatformData>(
    {{"PlatformData 7 0 1 2 3 0 0 x 1", "Invalid platform angles"}, {"PlatformData 7 0 1 2 3 0 0 0 1 4 5", COLUMNS}});
  // Up to three angles are Euler angles even for a quaternion platform.
  point = h.run<PlatformData>("PlatformData 7 0 1 2 3 1").point();
  // Without a DegreeAngles line the yaw is radians and stays 1.
  EXPECT_EQ(point.orientation.x, 1.0);
}

}
