/*
 * Checks ParseGPXFile with small documents written by the tests themselves, comparing the
 * platforms, their states, the answer, the streams and the warnings with values worked out by
 * hand. Most tests wrap a body with gpx(), pass it through readGpx(), which writes it to a file
 * and captures both streams, and take the states out as plain numbers with stateValues(). Where
 * the reader fills in a velocity or an orientation, positionOnly() supplies the expected one from
 * the same fixes. Tests that need the reason of a refusal call ParseGPXFile directly. Where the
 * year could come from the clock, the clock is set before the read.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "plugins/filereader/legacy/GpxTime.h"
#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/legacy/test/ReadCapture.h"
#include "plugins/filereader/legacy/test/ScenarioContents.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

using kelCore::DEG2RAD;
using legacyTest::NOW;
using legacyTest::Read;

std::string gpx(const std::string& body)
{
  return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n" + body + "</gpx>\n";
}

// Writes the contents to a file of its own and reads it into the given scenario, which may already
// hold earlier files. The answer, the path and the text of both streams come back together, since
// messages and descriptions contain the path.
Read readGpx(ScenarioUD& scenario, const std::string& contents, bool append = false)
{
  // One directory serves all calls in the process and lasts until the program ends, so a path
  // stays good after the call. The running number gives each call a new file: the second read of a
  // test does not overwrite the first, and their descriptions can be told apart.
  static kelTest::ScratchDirectory directory;
  static int count = 0;
  Read read;
  read.path = directory.write("track" + std::to_string(++count) + ".gpx", contents);
  // The capture begins after the file is written and ends on return, so the texts have to be taken
  // out before that.
  kelTest::StreamCapture out(std::cout);
  kelTest::StreamCapture err(std::cerr);
  read.result = ParseGPXFile(read.path.c_str(), &scenario, append);
  read.out = out.text();
  read.err = err.text();
  return read;
}

// Holds copies of the numbers of a motion state, so the values can outlive the scenario they come
// from. positionOnly() needs this, as its scenario ends with the call.
struct State
{
  // Seconds from the start of the scenario's reference year, or -1 for the state of a waypoint.
  double time;
  // Latitude and longitude in radians, then the height as the file gives it.
  double lla[3];
  // In radians, the heading first and the pitch second. A course in the file becomes the heading,
  // with a pitch of 0.
  double orientation[3];
  // East, north and up, as the test of fixes along the equator and a meridian shows: a speed of
  // 6.5 on an eastward leg is {6.5, 0, 0}.
  double velocity[3];
};

// Keeps the order of legacyTest::states, which the tests expect to be ascending time.
std::vector<State> stateValues(const PlatformUD& platform)
{
  std::vector<State> result;
  for (const MotionStateUD* s : legacyTest::states(platform))
    result.push_back({s->time, {s->lla()[0], s->lla()[1], s->lla()[2]},
      {s->orientation()[0], s->orientation()[1], s->orientation()[2]},
      {s->velocity()[0], s->velocity()[1], s->velocity()[2]}});
  return result;
}

// Compares with EXPECT checks alone, so one call reports each value that is off. The bound of
// 1e-12 for positions is an angle of a few micrometres on the ground; velocities get a wider one,
// as they are worked out from differences of positions.
void expectState(const State& expected, const State& actual)
{
  EXPECT_DOUBLE_EQ(expected.time, actual.time);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(expected.lla[i], actual.lla[i], 1e-12) << "position " << i << " at " << expected.time;
    EXPECT_NEAR(expected.orientation[i], actual.orientation[i], 1e-12) << "orientation " << i << " at " << expected.time;
    EXPECT_NEAR(expected.velocity[i], actual.velocity[i], 1e-9) << "velocity " << i << " at " << expected.time;
  }
}

/// The states of a track of the same fixes with no course and no speed, its velocities and orientations worked
/// out as for every track of positions only.
std::vector<State> positionOnly(const std::string& fixes)
{
  ScenarioUD scenario;
  // An ASSERT cannot stand in a function that returns a value, so a failed read is reported here
  // with an EXPECT.
  EXPECT_EQ(0, readGpx(scenario, gpx("<trk><trkseg>" + fixes + "</trkseg></trk>\n")).result);
  // The cast is not checked at run time: it relies on the platform of a track having this class of
  // motion.
  auto* motion = static_cast<LinearPlatMotionUD*>(scenario.findPlatform(1)->motion());
  // The reader leaves zeros in the states of a track that gives no course and no speed anywhere,
  // so the values are worked out here. The velocities come first and then the pitch, a flight path
  // angle being the angle of the velocity above the level.
  motion->CalculateVelocities();
  motion->CalculateFlightPathAnglePitch();
  return stateValues(*scenario.findPlatform(1));
}

/// The warnings told while the file is read.
std::string warningsOf(ScenarioUD& scenario, const std::string& contents, Read& read)
{
  // Has to exist before the read, or the warnings would go elsewhere. The outcome of the read goes
  // into the parameter, as the return value is taken by the warnings.
  kelTest::NotifyCapture notices;
  read = readGpx(scenario, contents);
  std::string warnings;
  // Errors and other messages are passed over. The newline after each warning keeps two of them
  // apart in one text.
  for (const kelTest::NotifyCapture::Message& message : notices.messages())
    if (message.severity == kelNotify::NOTIFY_WARN)
      warnings += message.text + "\n";
  return warnings;
}

/// That many elements of no GPX version, one a line.
std::string foreign(size_t count)
{
  std::string lines;
  for (size_t i = 0; i < count; ++i)
    lines += "<a/>\n";
  return lines;
}

/// The standard error stream's lines of that many of them, from line 4 on.
std::string reported(size_t count)
{
  std::string lines;
  for (size_t i = 0; i < count; ++i)
    lines += "Unsupported GPX element type on line " + std::to_string(4 + i) + " type: a\n";
  return lines;
}

// A missing platform gives a text that no reader would produce, so that a comparison fails with a
// readable message and no null pointer is followed.
std::string callSign(const ScenarioUD& scenario, uint64_t id)
{
  const PlatformUD* platform = scenario.findPlatform(id);
  return platform == nullptr ? "<none>" : platform->header()->callSign();
}

}

// Two answers are told apart: -2 for a path that cannot be opened as a regular file, with the
// message on the output stream, and -1 for a file that is opened but is no GPX document, with the
// message on the error stream.
TEST(ParseGPXFileTest, RefusedFilesLeaveTheScenarioUntouched)
{
  kelTest::ScratchDirectory directory;
  // Nothing is written under this name, so opening it fails.
  const std::string missing = directory.file("missing.gpx");
  {
    ScenarioUD scenario;
    kelTest::StreamCapture out(std::cout);
    EXPECT_EQ(-2, ParseGPXFile(missing.c_str(), &scenario, false));
    EXPECT_EQ("\nERROR: Cannot open input file " + missing + ": No such file or directory\n", out.text());
    EXPECT_TRUE(scenario.platforms.empty());
  }
  {
    // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
    const std::string fifoPath = directory.file("fifo.gpx");
    // The held writer keeps the FIFO from ending, so a reader that tried to read it would wait.
    const kelTest::HeldFifo fifo(fifoPath);
    ScenarioUD scenario;
    kelTest::StreamCapture out(std::cout);
    EXPECT_EQ(-2, ParseGPXFile(fifoPath.c_str(), &scenario, false));
    EXPECT_EQ("\nERROR: Cannot open input file " + fifoPath + ": Not a regular file\n", out.text());
    // Tells a refusal at once from one that came only after the writer's time was up.
    EXPECT_FALSE(fifo.deadlinePassed());
  }
  // The messages are the whole text of the error stream. The third row shows that the name of the
  // root must match in case as well, unlike the names of the elements below it.
  const struct
  {
    const char* contents;
    const char* message;
  } cases[] = {
    {"", "XML Parser Error: no element found\n"},
    {"not xml at all", "XML Parser Error: syntax error\n"},
    {"<GPX><trk/></GPX>", "Expecting \"gpx\", but found \"GPX\".\n"},
    {"<kml><wpt lat=\"1\" lon=\"2\"/></kml>", "Expecting \"gpx\", but found \"kml\".\n"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    const Read read = readGpx(scenario, c.contents);
    EXPECT_EQ(-1, read.result) << c.contents;
    EXPECT_EQ(c.message, read.err) << c.contents;
    EXPECT_TRUE(scenario.platforms.empty());
    // The description a new scenario starts with, so nothing of the refused file has been set.
    EXPECT_EQ("New Scenario", scenario.desc);
  }
}

// Covers what the caller is told through the last parameter: each reason has the full path, and
// the line as well where the parser had come to one.
TEST(ParseGPXFileTest, ARefusalGivesItsReasonWithTheFileAndTheParsersLine)
{
  kelTest::ScratchDirectory directory;
  const std::string missing = directory.file("missing.gpx");
  // A large sparse file is refused by the parser at its first byte, before the rest of it is read.
  const std::string zeros = directory.write("zeros.gpx", "");
  ASSERT_EQ(0, truncate(zeros.c_str(), off_t(1) << 30));
  const std::string longText = directory.write("long.gpx", gpx("<trk>\n\n<name>" +
    std::string(kelCore::MAX_LINE_LENGTH + 1, 'n') + "</name></trk>\n"));
  const std::string garbage = directory.write("garbage.gpx", "<?xml version=\"1.0\"?>\n\nnot xml at all\n");
  const std::string kml = directory.write("places.kml.gpx", "<?xml version=\"1.0\"?>\n\n<kml/>\n");
  const struct
  {
    std::string path;
    int answer;
    std::string reason;
  } cases[] = {
    {missing, -2, "Cannot read file " + missing + ": No such file or directory."},
    {zeros, -1, zeros + ", line 1: the XML parser reports \"not well-formed (invalid token)\""},
    {longText, -1, longText + ": Line 5 holds a tag or a text longer than 1048576 bytes"},
    {garbage, -1, garbage + ", line 3: the XML parser reports \"syntax error\""},
    {kml, -1, kml + ", line 3: the root element is \"kml\", not \"gpx\""},
  };
  for (const auto& row : cases)
  {
    ScenarioUD scenario;
    // The captures only keep the messages out of the test's output; what they should say is
    // checked in the test before this one.
    kelTest::StreamCapture out(std::cout);
    kelTest::StreamCapture err(std::cerr);
    std::string reason;
    EXPECT_EQ(row.answer, ParseGPXFile(row.path.c_str(), &scenario, false, &reason)) << row.path;
    EXPECT_EQ(row.reason, reason);
    EXPECT_TRUE(scenario.platforms.empty()) << row.path;
  }
}

TEST(ParseGPXFileTest, ATrackOfMoreBytesThanALargeLoggerFileIsReadToItsEnd)
{
  // A track's points with some 65 MiB between them, in comments of half a mebibyte each, as long as no line of
  // its format: the file is not refused by its size, and the point after them is read.
  kelTest::ScopedSystemTime clock(NOW);
  std::string body = "<trk><name>Week</name><trkseg>\n"
    "<trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>\n";
  // With its marks a comment has 524298 bytes, about half of what one text may hold, so the length
  // of the document is tested and not that of a single piece.
  const std::string comment = "<!-- " + std::string(size_t(1) << 19, 'c') + " -->\n";
  // The loop ends at the first size of 65 MiB or more, which takes 130 comments.
  while (body.size() < (size_t(65) << 20))
    body += comment;
  body += "<trkpt lat=\"11\" lon=\"-21\"><ele>7</ele><time>2015-03-04T12:00:05Z</time></trkpt>\n</trkseg></trk>\n";
  ScenarioUD scenario;
  const Read read = readGpx(scenario, gpx(body));
  body.clear();
  ASSERT_EQ(0, read.result) << read.err;
  ASSERT_EQ(1u, scenario.platforms.size());
  const std::vector<State> states = stateValues(*scenario.findPlatform(1));
  ASSERT_EQ(2u, states.size());
  // The latitude of the second point, which stands after all the comments, shows that reading went
  // on to the end.
  EXPECT_NEAR(11 * DEG2RAD, states[1].lla[0], 1e-12);
  EXPECT_DOUBLE_EQ(states[0].time + 5, states[1].time);
}

// One document holds many cases at once: points out of order, two at one time, missing values,
// points that must be left out and points with a course, a speed or both. The expected states are
// then built row by row.
TEST(ParseGPXFileTest, TrackBecomesOnePlatformInAscendingTime)
{
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  // Ten elements look like points and four states come of them. Left out are the one without a
  // latitude, the one called "other", the two with years far beyond 9999 and the one outside the
  // segment. Of the two points at 12:00:05 the later in the file replaces the earlier. The second
  // name of the track wins over the first, and the name in the metadata plays no part.
  const Read read = readGpx(scenario, gpx(
    "<metadata><name>ignored</name></metadata>\n"
    "<trk><name>First</name><name>Ferry</name>\n"
    " <trkseg>\n"
    "  <trkpt lat=\"10.5\" lon=\"-20.25\"><ele>12.5</ele><time>2015-03-04T12:00:10Z</time>"
    "<course>90</course><speed>4</speed></trkpt>\n"
    "  <trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>\n"
    "  <trkpt lat=\"11\" lon=\"-21\"><ele>7</ele><time>2015-03-04T12:00:05Z</time><speed>3</speed></trkpt>\n"
    "  <trkpt lat=\"12\" lon=\"-22\"><ele>8</ele><time>2015-03-04T12:00:05Z</time><course>180</course></trkpt>\n"
    "  <trkpt lat=\"13\" lon=\"-23\"><time>2015-03-04T12:00:20Z</time></trkpt>\n"
    "  <trkpt lon=\"-23\"><ele>1</ele><time>2015-03-04T12:00:20Z</time></trkpt>\n"
    "  <other lat=\"13\" lon=\"-23\"><ele>1</ele><time>2015-03-04T12:00:30Z</time></other>\n"
    "  <trkpt lat=\"13\" lon=\"-23\"><ele>1</ele><time>4294967295-03-04T12:00:31Z</time></trkpt>\n"
    "  <trkpt lat=\"13\" lon=\"-23\"><ele>1</ele><time>2147483647-03-04T12:00:32Z</time></trkpt>\n"
    " </trkseg>\n"
    " <trkpt lat=\"14\" lon=\"-24\"><ele>1</ele><time>2015-03-04T12:00:40Z</time></trkpt>\n"
    "</trk>\n"));
  ASSERT_EQ(0, read.result);
  // The points left out are not reported on the error stream; the reader tells them as a warning.
  EXPECT_EQ("", read.err);

  EXPECT_EQ("GPX File: " + read.path, scenario.desc);
  EXPECT_EQ(2015, scenario.dataFormat.referenceYear);
  EXPECT_EQ("UNCLASSIFIED", scenario.classification);
  EXPECT_EQ(0x8000FF00u, scenario.classificationColor);
  EXPECT_EQ(UTILS::CS_LLA, scenario.coordSystem);
  EXPECT_TRUE(scenario.dataFormat.degreeAngles);
  // The origin is the earliest point of the track, not the first one written, which has latitude
  // 10.5.
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(-20 * DEG2RAD, scenario.refOrigin.referenceLon());
  // The earliest point has a height of 5, but the origin stays at height 0.
  EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt());

  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD& platform = *scenario.findPlatform(1);
  // The call sign is the name, a blank and the platform's number.
  EXPECT_EQ("Ferry 1", platform.header()->callSign());
  EXPECT_EQ("x", platform.header()->iconName());
  EXPECT_EQ(UTILS::CS_LLA, platform.header()->coordSystem());
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, platform.header()->converter().referenceLat());
  EXPECT_EQ(1u, scenario.highestId);
  // The first category is what tells a track from a waypoint, which has "GPS WPT" in its place.
  EXPECT_EQ((std::vector<std::string>{"Platform Type=GPS TRK@-1", "Data Format=GPX@-1"}),
    legacyTest::categories(scenario, platform));

  // 4 March 2015 comes after 31 days of January, 28 of February and 3 of March, which makes 62;
  // with 12 hours this is 5400000 seconds.
  const double noon = 62 * 86400.0 + 12 * 3600.0;
  // A point without a course or a speed gets what the same fixes give a track of positions only.
  const std::vector<State> fixes = positionOnly(
    "<trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>"
    "<trkpt lat=\"12\" lon=\"-22\"><ele>8</ele><time>2015-03-04T12:00:05Z</time></trkpt>"
    "<trkpt lat=\"10.5\" lon=\"-20.25\"><ele>12.5</ele><time>2015-03-04T12:00:10Z</time></trkpt>"
    "<trkpt lat=\"13\" lon=\"-23\"><time>2015-03-04T12:00:20Z</time></trkpt>");
  // The rows below index all four states, so their number is checked first.
  ASSERT_EQ(4u, fixes.size());
  // Returns a pointer into "fixes", as an array cannot be returned by value, so it may be used
  // only while that vector stays unchanged.
  const auto velocityOf = [&fixes](size_t i) { return fixes[i].velocity; };
  // The third row has a speed of 4 on a course of 90 degrees: the east part is 4 times the sine,
  // which is 4, and the north part is 4 times the cosine, which in floating point is not quite 0.
  // The second row has the velocity of the fixes, because the speed of 3 belonged to the point
  // that was replaced and is not carried over.
  const std::vector<State> expected = {
    {noon, {10 * DEG2RAD, -20 * DEG2RAD, 5}, {fixes[0].orientation[0], fixes[0].orientation[1], 0},
     {velocityOf(0)[0], velocityOf(0)[1], velocityOf(0)[2]}},
    // The later of two points at one time stays: course without speed.
    {noon + 5, {12 * DEG2RAD, -22 * DEG2RAD, 8}, {180 * DEG2RAD, 0, 0},
     {velocityOf(1)[0], velocityOf(1)[1], velocityOf(1)[2]}},
    {noon + 10, {10.5 * DEG2RAD, -20.25 * DEG2RAD, 12.5}, {90 * DEG2RAD, 0, 0}, {4, 4 * std::cos(90 * DEG2RAD), 0}},
    // Without "ele", after the last point with one: at its altitude.
    {noon + 20, {13 * DEG2RAD, -23 * DEG2RAD, 12.5}, {fixes[3].orientation[0], fixes[3].orientation[1], 0},
     {velocityOf(3)[0], velocityOf(3)[1], velocityOf(3)[2]}},
  };
  const std::vector<State> actual = stateValues(platform);
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i)
    expectState(expected[i], actual[i]);
  // The scenario's span runs from the first to the last state kept. The point at 12:00:40 outside
  // the segment would have moved the end by another 20 seconds.
  EXPECT_DOUBLE_EQ(noon, scenario.startTime);
  EXPECT_DOUBLE_EQ(noon + 20, scenario.endTime);
}

TEST(ParseGPXFileTest, ASpeedWithoutACourseRunsAlongTheCourseOfTheFixes)
{
  // East along the equator, then north along the meridian of 0.001 degrees east: a speed runs where the fixes do,
  // level; a lone point shows no course, so its speed has none to run along.
  const struct
  {
    // The heights rise from 3 to 9 and fall back to 3, so that a speed laid along the slope would
    // show in the third number of a velocity, which has to be 0.
    std::string points;
    std::vector<std::vector<double>> velocities;
  } cases[] = {
    {"<trkpt lat=\"0\" lon=\"0\"><ele>3</ele><time>2015-01-01T00:00:01Z</time><speed>6.5</speed></trkpt>"
     "<trkpt lat=\"0\" lon=\"0.001\"><ele>9</ele><time>2015-01-01T00:00:21Z</time><speed>5.5</speed></trkpt>"
     "<trkpt lat=\"0.001\" lon=\"0.001\"><ele>3</ele><time>2015-01-01T00:00:41Z</time><speed>4.5</speed></trkpt>",
     {{6.5, 0, 0}, {5.5, 0, 0}, {0, 4.5, 0}}},
    {"<trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2015-01-01T00:00:01Z</time><speed>6.5</speed></trkpt>",
     {{0, 0, 0}}},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    ASSERT_EQ(0, readGpx(scenario, gpx("<trk><trkseg>" + c.points + "</trkseg></trk>")).result);
    const std::vector<State> actual = stateValues(*scenario.findPlatform(1));
    ASSERT_EQ(c.velocities.size(), actual.size());
    // The first point has no leg behind it and takes the direction of the one ahead; the second
    // and third take the leg that ends at them, which is why the second still runs east although
    // the track turns north there.
    for (size_t i = 0; i < actual.size(); ++i)
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(c.velocities[i][axis], actual[i].velocity[axis], 1e-6) << c.points << " point " << i << " axis "
                                                                           << axis;
    // Neither track has a name, so the reader's own one for tracks is used.
    EXPECT_EQ("GPX trk 1", callSign(scenario, 1));
  }
}

// Reads the four fixes twice, once as positions alone and once with speeds, and compares the two
// point by point. Points with a speed keep the direction of the first reading but not its length.
TEST(ParseGPXFileTest, APointWithoutASpeedAmongPointsWithOneGetsTheVelocityOfItsFixes)
{
  // A speed at every other point: the points between get the velocity of their fixes, as in a track of positions
  // only, and keep it marked as not given.
  const std::string fix[] = {
    "<trkpt lat=\"10\" lon=\"20\"><ele>0</ele><time>2015-01-01T00:00:00Z</time>",
    "<trkpt lat=\"10.001\" lon=\"20.002\"><ele>0</ele><time>2015-01-01T00:00:30Z</time>",
    "<trkpt lat=\"10.003\" lon=\"20.002\"><ele>0</ele><time>2015-01-01T00:01:00Z</time>",
    "<trkpt lat=\"10.003\" lon=\"20.001\"><ele>0</ele><time>2015-01-01T00:01:30Z</time>",
  };
  std::string positions;
  std::string everyOther;
  for (size_t i = 0; i < 4; ++i)
  {
    positions += fix[i] + "</trkpt>";
    // The elements in "fix" lack their end tags so that a speed can be put in before closing them.
    // Points 0 and 2 get one, points 1 and 3 do not.
    everyOther += fix[i] + (i % 2 == 0 ? "<speed>7</speed>" : "") + "</trkpt>";
  }
  const std::vector<State> fixes = positionOnly(positions);
  ScenarioUD scenario;
  ASSERT_EQ(0, readGpx(scenario, gpx("<trk><trkseg>" + everyOther + "</trkseg></trk>")).result);
  const PlatformUD& platform = *scenario.findPlatform(1);
  // One point with a speed is enough for the platform to count as having velocities given, so the
  // difference between its points is kept in the states themselves.
  EXPECT_TRUE(platform.velocityGiven());
  const std::vector<const MotionStateUD*> states = legacyTest::states(platform);
  ASSERT_EQ(4u, states.size());
  for (size_t i = 0; i < 4; ++i)
  {
    const double* velocity = states[i]->velocity();
    const double* shown = fixes[i].velocity;
    if (i % 2 == 1)
    {
      // Compared with EXPECT_DOUBLE_EQ, as both readings should come to the same number by the
      // same calculation.
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_DOUBLE_EQ(shown[axis], velocity[axis]) << "point " << i << " axis " << axis;
      EXPECT_FALSE(states[i]->velocityGiven()) << "point " << i;
      continue;
    }
    // The length of the level part. Dividing by it gives a direction of length 1, which times 7 is
    // the expected velocity: a level velocity of (3, 4) has the length 5 and would become (4.2,
    // 5.6).
    const double level = std::hypot(shown[0], shown[1]);
    EXPECT_NEAR(7 * shown[0] / level, velocity[0], 1e-9) << "point " << i;
    EXPECT_NEAR(7 * shown[1] / level, velocity[1], 1e-9) << "point " << i;
    EXPECT_EQ(0.0, velocity[2]) << "point " << i;
    EXPECT_TRUE(states[i]->velocityGiven()) << "point " << i;
  }
}

// The same for courses: the first and last points keep the 33 and 44 degrees they are given, while
// the middle one takes the heading and pitch worked out from the positions.
TEST(ParseGPXFileTest, APointWithoutACourseAmongPointsWithOneGetsTheHeadingOfItsFixes)
{
  const std::string points =
    "<trkpt lat=\"10\" lon=\"20\"><ele>0</ele><time>2015-01-01T00:00:00Z</time><course>33</course></trkpt>"
    "<trkpt lat=\"10.001\" lon=\"20.002\"><ele>0</ele><time>2015-01-01T00:00:30Z</time></trkpt>"
    "<trkpt lat=\"10.003\" lon=\"20.002\"><ele>0</ele><time>2015-01-01T00:01:00Z</time><course>44</course></trkpt>";
  const std::vector<State> fixes = positionOnly(
    "<trkpt lat=\"10\" lon=\"20\"><ele>0</ele><time>2015-01-01T00:00:00Z</time></trkpt>"
    "<trkpt lat=\"10.001\" lon=\"20.002\"><ele>0</ele><time>2015-01-01T00:00:30Z</time></trkpt>"
    "<trkpt lat=\"10.003\" lon=\"20.002\"><ele>0</ele><time>2015-01-01T00:01:00Z</time></trkpt>");
  ScenarioUD scenario;
  ASSERT_EQ(0, readGpx(scenario, gpx("<trk><trkseg>" + points + "</trkseg></trk>")).result);
  const std::vector<State> actual = stateValues(*scenario.findPlatform(1));
  ASSERT_EQ(3u, actual.size());
  EXPECT_NEAR(33 * DEG2RAD, actual[0].orientation[0], 1e-12);
  // Guards the comparison after it: the heading of this leg is about 1.1 radians, and if it were 0
  // the check would also pass for a reader that filled in nothing.
  EXPECT_GT(fixes[1].orientation[0], 0.5);
  EXPECT_NEAR(fixes[1].orientation[0], actual[1].orientation[0], 1e-12);
  EXPECT_NEAR(fixes[1].orientation[1], actual[1].orientation[1], 1e-12);
  EXPECT_NEAR(44 * DEG2RAD, actual[2].orientation[0], 1e-12);
}

// Checks the choice of call sign and icon, the numbering, and that a waypoint has one state at
// time -1 without orientation or velocity.
TEST(ParseGPXFileTest, WaypointsBecomeStaticPlatforms)
{
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  // A year set beforehand in a scenario without platforms does not count: the file sets the year
  // of the clock, 2023, in its place.
  scenario.setReferenceYear(2019);
  // The time of the first waypoint is not used, neither for the year nor for the state. The
  // waypoint without a longitude is left out and uses up no number, so the one after it becomes
  // platform 4.
  const Read read = readGpx(scenario, gpx(
    "<wpt lat=\"30\" lon=\"40\"><ele>9</ele><name>Summit</name><time>2015-01-01T00:00:00Z</time></wpt>\n"
    "<Wpt lat=\"31\" lon=\"41\"><name>HBR</name><desc>Harbour</desc><cmt>comment</cmt><sym>Flag, Red</sym></Wpt>\n"
    "<WPT lat=\"32\" lon=\"42\"><cmt>Light</cmt><name>LGT</name><sym>flag, red</sym></WPT>\n"
    "<wpt lat=\"33\"><desc>No longitude</desc></wpt>\n"
    "<wpt lat=\"34\" lon=\"44\"><sym>Pin, Green</sym></wpt>\n"));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("", read.err);
  EXPECT_EQ(2023, scenario.dataFormat.referenceYear);
  EXPECT_DOUBLE_EQ(30 * DEG2RAD, scenario.refOrigin.referenceLat());

  // The description goes before the comment and the comment before the name, wherever they stand
  // in the element. The symbol is matched with its capitals: "Flag, Red" has an icon and "flag,
  // red" gets "x".
  const struct
  {
    uint64_t id;
    const char* callSign;
    const char* icon;
    double lla[3];
  } cases[] = {
    {1, "Summit 1", "x", {30 * DEG2RAD, 40 * DEG2RAD, 9}},
    {2, "Harbour 2", "red-flag.png", {31 * DEG2RAD, 41 * DEG2RAD, 0}},
    {3, "Light 3", "x", {32 * DEG2RAD, 42 * DEG2RAD, 0}},
    {4, "wpt 4", "green-pin.png", {34 * DEG2RAD, 44 * DEG2RAD, 0}},
  };
  ASSERT_EQ(4u, scenario.platforms.size());
  for (const auto& c : cases)
  {
    const PlatformUD* platform = scenario.findPlatform(c.id);
    ASSERT_NE(nullptr, platform) << c.id;
    EXPECT_EQ(c.callSign, platform->header()->callSign());
    EXPECT_EQ(c.icon, platform->header()->iconName());
    EXPECT_TRUE(platform->isStatic()) << c.id;
    // A waypoint has no course and no speed, which the host would draw as given.
    EXPECT_FALSE(platform->orientationGiven()) << c.id;
    EXPECT_FALSE(platform->velocityGiven()) << c.id;
    EXPECT_EQ((std::vector<std::string>{"Platform Type=GPS WPT@-1", "Data Format=GPX@-1"}),
      legacyTest::categories(scenario, *platform));
    const std::vector<State> actual = stateValues(*platform);
    // Also needed before the first state is taken in the next line.
    ASSERT_EQ(1u, actual.size());
    expectState({-1.0, {c.lla[0], c.lla[1], c.lla[2]}, {0, 0, 0}, {0, 0, 0}}, actual[0]);
  }
}

// A value of white space alone counts as missing, so the choice moves on from the description to
// the comment, then to the name and at last to the reader's own text. A value with other
// characters is kept as it stands: " Ferry " keeps both blanks, which gives two blanks before the
// number.
TEST(ParseGPXFileTest, AnEmptyOrBlankNameNamesNothing)
{
  const std::string point = "<trkseg><trkpt lat=\"1\" lon=\"2\"><time>2015-01-01T00:00:01Z</time></trkpt></trkseg>";
  const struct
  {
    std::string element;
    const char* callSign;
  } cases[] = {
    {"<trk><name/>" + point + "</trk>", "GPX trk 1"},
    {"<trk><name> \n\t</name>" + point + "</trk>", "GPX trk 1"},
    {"<trk><name> Ferry </name>" + point + "</trk>", " Ferry  1"},
    {"<wpt lat=\"1\" lon=\"2\"><desc/><cmt>Light</cmt></wpt>", "Light 1"},
    {"<wpt lat=\"1\" lon=\"2\"><desc>\n</desc><cmt> </cmt></wpt>", "wpt 1"},
    {"<wpt lat=\"1\" lon=\"2\"><desc> </desc><cmt/><name>Summit</name></wpt>", "Summit 1"},
    {"<wpt lat=\"1\" lon=\"2\"><name>Summit</name><cmt>Summit of the Eiger</cmt></wpt>", "Summit of the Eiger 1"},
    {"<wpt lat=\"1\" lon=\"2\"><cmt>\t</cmt><name> </name></wpt>", "wpt 1"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    ASSERT_EQ(0, readGpx(scenario, gpx(c.element)).result) << c.element;
    EXPECT_EQ(c.callSign, callSign(scenario, 1)) << c.element;
  }
}

// The route and the extensions are there to show that neither brings a line on the error stream.
TEST(ParseGPXFileTest, ElementNamesBelowTheRootMatchInAnyCase)
{
  ScenarioUD scenario;
  const Read read = readGpx(scenario, gpx(
    "<rte><rtept lat=\"1\" lon=\"2\"/></rte>\n"
    "<TRK><NAME>Loud</NAME><TrkSeg><TrkPt lat=\"1\" lon=\"2\"><ele>3</ele><time>2016-02-01T00:00:00Z</time></TrkPt>"
    "</TrkSeg></TRK>\n"
    "<extensions/>\n"));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("", read.err);
  EXPECT_EQ("Loud 1", callSign(scenario, 1));
  // 1 February is 31 days after the start of the year, and the year is 2016, the track's own, so
  // no clock has to be set.
  EXPECT_DOUBLE_EQ(31 * 86400.0, stateValues(*scenario.findPlatform(1))[0].time);
}

// The tracks of one file may be of different years, but the scenario has one reference year. The
// third track, of 2014, is the earliest, so the two read before it must come out with later times
// than their own year alone would give.
TEST(ParseGPXFileTest, LaterTracksKeepTheSetUpAndAreShiftedOntoTheReferenceYear)
{
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  const Read read = readGpx(scenario, gpx(
    "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2015-06-01T00:00:00Z</time></trkpt></trkseg></trk>\n"
    "<trk><trkseg><trkpt lat=\"5\" lon=\"6\"><ele>3</ele><time>2017-01-01T00:00:07Z</time></trkpt></trkseg></trk>\n"
    "<trk><trkseg><trkpt lat=\"7\" lon=\"8\"><ele>3</ele><time>2014-01-01T00:00:09Z</time></trkpt></trkseg></trk>\n"
    // A track that runs over the turn of the year keeps its order and its points' years.
    "<trk><trkseg>"
    "<trkpt lat=\"1\" lon=\"1\"><ele>0</ele><time>2016-01-01T00:00:01Z</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"1\"><ele>0</ele><time>2015-12-31T23:59:59Z</time></trkpt>"
    "</trkseg></trk>\n"
    "<wpt lat=\"9\" lon=\"9\"/>\n"));
  ASSERT_EQ(0, read.result);
  // The reference year is the earliest of all track points, the origin the first track's.
  EXPECT_EQ(2014, scenario.dataFormat.referenceYear);
  // The position of the first track, although the third one set the year: origin and reference
  // year may come from different tracks.
  EXPECT_DOUBLE_EQ(1 * DEG2RAD, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(2 * DEG2RAD, scenario.refOrigin.referenceLon());
  ASSERT_EQ(5u, scenario.platforms.size());
  // Each track is shifted by the whole years from the reference year to its own.
  EXPECT_DOUBLE_EQ((365 + 151) * 86400.0, stateValues(*scenario.findPlatform(1))[0].time);
  // 2014 and 2015 have 365 days each and 2016 has 366, which makes 1096 days to the start of 2017,
  // and 7 seconds more.
  EXPECT_DOUBLE_EQ((365 + 365 + 366) * 86400.0 + 7, stateValues(*scenario.findPlatform(2))[0].time);
  EXPECT_DOUBLE_EQ(9.0, stateValues(*scenario.findPlatform(3))[0].time);
  const std::vector<State> turn = stateValues(*scenario.findPlatform(4));
  ASSERT_EQ(2u, turn.size());
  // 31535999 is the last second of a year of 365 days, and the 365 days in front are those of
  // 2014. The point of 2015 comes first here although the file has it second.
  EXPECT_DOUBLE_EQ(365 * 86400.0 + 31535999.0, turn[0].time);
  // Two seconds after the other point, in 2016: the points of a track are dated one by one and not
  // all by the year of the first.
  EXPECT_DOUBLE_EQ(365 * 86400.0 + 31536001.0, turn[1].time);
  // A waypoint stays static even after a track set an earlier reference year.
  EXPECT_TRUE(scenario.findPlatform(5)->isStatic());
  EXPECT_EQ("wpt 5", callSign(scenario, 5));
}

TEST(ParseGPXFileTest, TracksAfterWaypointsAreDatedInTheirOwnYears)
{
  // Waypoints carry the current year, 2023 here; the tracks after them decide the reference year.
  kelTest::ScopedSystemTime clock(NOW);
  const std::string waypoint = "<wpt lat=\"45\" lon=\"14\"><desc>Lake</desc></wpt>\n";
  // Makes a track of one point at another place than the waypoint, so that the origin shows which
  // of the two it was taken from.
  const auto track = [](const std::string& time) {
    return "<trk><trkseg><trkpt lat=\"46\" lon=\"15\"><ele>3</ele><time>" + time +
           "</time></trkpt></trkseg></trk>\n";
  };
  // 2 June is day 152 counted from 0 and 5 August is day 216. In the third row the later track
  // lowers the year to 2010, so the earlier one lies 365, 365 and 366 days further on. The last
  // row has a second waypoint in place of a track, whose time stays -1.
  const struct
  {
    const char* what;
    std::string body;
    int referenceYear;
    std::vector<double> firstTimes;  ///< of the platforms after the waypoint
  } cases[] = {
    {"a hike of 2 June 2013", waypoint + track("2013-06-02T10:00:00Z"), 2013, {152 * 86400.0 + 10 * 3600}},
    {"a leap day", waypoint + track("2012-02-29T12:00:00Z"), 2012, {59 * 86400.0 + 12 * 3600}},
    {"two tracks of different years", waypoint + track("2013-06-02T10:00:00Z") + track("2010-08-05T14:23:59Z"), 2010,
     {(365 + 365 + 366 + 152) * 86400.0 + 10 * 3600, 216 * 86400.0 + 14 * 3600 + 23 * 60 + 59}},
    {"waypoints only", waypoint + waypoint, 2023, {-1.0}},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    ASSERT_EQ(0, readGpx(scenario, gpx(c.body)).result) << c.what;
    EXPECT_EQ(c.referenceYear, scenario.dataFormat.referenceYear) << c.what;
    // The waypoint is the first platform and gives the origin, even where a track decides the
    // year.
    EXPECT_DOUBLE_EQ(45 * DEG2RAD, scenario.refOrigin.referenceLat()) << c.what;
    // One more than the times, for the waypoint in front.
    ASSERT_EQ(c.firstTimes.size() + 1, scenario.platforms.size()) << c.what;
    EXPECT_TRUE(scenario.findPlatform(1)->isStatic()) << c.what;
    // Platform 1 is the waypoint, so the first time belongs to platform 2.
    for (size_t i = 0; i < c.firstTimes.size(); ++i)
      EXPECT_DOUBLE_EQ(c.firstTimes[i], stateValues(*scenario.findPlatform(i + 2))[0].time) << c.what << " " << i;
  }
}

// With "append" set, the second track makes no platform but adds its point to the first, which
// keeps its name. The track without points adds nothing.
TEST(ParseGPXFileTest, AppendAddsLaterPointsToThePlatformMadeFirst)
{
  ScenarioUD scenario;
  const Read read = readGpx(scenario, gpx(
    "<trk><name>A</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2015-01-01T00:00:01Z</time></trkpt>"
    "</trkseg></trk>\n"
    "<trk><name>B</name><trkseg><trkpt lat=\"4\" lon=\"5\"><ele>6</ele><time>2015-01-01T00:00:02Z</time></trkpt>"
    "</trkseg></trk>\n"
    "<trk><name>Empty</name><trkseg/></trk>\n"),
    true);
  ASSERT_EQ(0, read.result);
  ASSERT_EQ(1u, scenario.platforms.size());
  EXPECT_EQ("A 1", callSign(scenario, 1));
  const std::vector<State> actual = stateValues(*scenario.findPlatform(1));
  ASSERT_EQ(2u, actual.size());
  EXPECT_DOUBLE_EQ(2.0, actual[1].time);
  EXPECT_DOUBLE_EQ(4 * DEG2RAD, actual[1].lla[0]);
  // The two categories are written once, when the platform is made, and not again for the second
  // track.
  EXPECT_EQ(2u, legacyTest::categories(scenario, *scenario.findPlatform(1)).size());
}

TEST(ParseGPXFileTest, AFileReadIntoAScenarioHoldingAnEarlierOneIsDatedFromTheScenariosReferenceYear)
{
  // The first file sets the scenario up in 2015; the second, of 2017 and elsewhere, joins it as a new platform or,
  // appended, on the platform made first, its point 731 days into the scenario (2016 has a leap day).
  const auto track = [](const char* lat, const char* time) {
    // Latitude and time are the parts that differ between the two files; the latitude shows later
    // whose origin was kept.
    return gpx(std::string("<trk><trkseg><trkpt lat=\"") + lat + "\" lon=\"2\"><ele>3</ele><time>" + time +
               "</time></trkpt></trkseg></trk>\n");
  };
  const double first = 151 * 86400.0;
  const double second = 731 * 86400.0 + 7;
  // Both ways of joining must give the same times, start and end, and differ in the number of
  // platforms alone.
  for (const bool append : {false, true})
  {
    SCOPED_TRACE(append ? "appended" : "read");
    ScenarioUD scenario;
    // Kept for its path: the description must still name the first file after the second is read.
    const Read earlier = readGpx(scenario, track("1", "2015-06-01T00:00:00Z"), append);
    ASSERT_EQ(0, earlier.result);
    ASSERT_EQ(0, readGpx(scenario, track("5", "2017-01-01T00:00:07Z"), append).result);
    EXPECT_EQ(2015, scenario.dataFormat.referenceYear);
    EXPECT_DOUBLE_EQ(1 * DEG2RAD, scenario.refOrigin.referenceLat());
    EXPECT_EQ("GPX File: " + earlier.path, scenario.desc);
    // Gathers the times of all platforms in one list, so that two platforms of one state and one
    // platform of two states are compared in the same way.
    std::vector<double> times;
    for (const auto& platform : scenario.platforms)
      for (const State& state : stateValues(*platform.second))
        times.push_back(state.time);
    EXPECT_EQ(append ? 1u : 2u, scenario.platforms.size());
    EXPECT_EQ((std::vector<double>{first, second}), times);
    EXPECT_DOUBLE_EQ(first, scenario.startTime);
    EXPECT_DOUBLE_EQ(second, scenario.endTime);
  }
}

// An XML error after the root has begun is no refusal: the answer is 0, the fault is told once as
// an error, and the fixes read up to there stay. Each row breaks the document at another place and
// gives the fixes, the error and the warning that follow.
TEST(ParseGPXFileTest, ADocumentBrokenOffAfterTheRootKeepsWhatCameBeforeAndTellsWhereAndWhy)
{
  // Six fixes of a ride, one a line from line 4 on, ten seconds apart.
  std::vector<std::string> fixes;
  // Latitude and height count up with the fix, so the list of heights tells which of the fixes
  // were read.
  for (int i = 0; i < 6; ++i)
    fixes.push_back("<trkpt lat=\"46.00" + std::to_string(i) + "\" lon=\"14\"><ele>" + std::to_string(300 + i) +
      "</ele><time>2026-05-04T10:00:" + std::to_string(i) + "0Z</time></trkpt>\n");
  const auto ride = [&fixes](size_t count) {
    std::string text = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><name>Ride</name><trkseg>\n";
    for (size_t i = 0; i < count; ++i)
      text += fixes[i];
    return text;
  };
  const std::string whole = ride(6) + "</trkseg></trk>\n</gpx>\n";
  // Makes the fourth fix anew with a description in it and takes the rest of that fix from behind
  // its start tag. The two good fixes after it must not be read.
  const std::string withAmpersand = ride(3) + "<trkpt lat=\"46.003\" lon=\"14\"><desc>A & B</desc>" +
    fixes[3].substr(fixes[3].find('>') + 1) + fixes[4] + fixes[5] + "</trkseg></trk>\n</gpx>\n";
  // The two endings tell a file that simply stops from one with a fault in the middle, where more
  // text follows that is left out.
  const std::string cut = " where the file ends, which may have been cut short; what came before is read";
  const std::string fault = "; what came before is read, the rest of the file is left out";
  // The fix left open has no time read.
  const std::string leftOpen =
    ": opened without 1 track point that lacks a readable position or a readable time from year 0 to 9999\n";
  // The warning depends on how far the broken fix had come. With its start tag complete but no
  // time it counts as a track point left out; cut inside the start tag it never began and is not
  // counted. In the second row the time was complete, so the fix stays, and the "31" of the
  // unfinished height is not taken for a height. The byte C5 begins a character of two bytes in
  // UTF-8.
  const struct
  {
    const char* what;
    std::string contents;
    std::vector<double> heights;  ///< of the fixes read
    std::string error;            ///< after the file's name
    std::string warnings;         ///< after the file's name
  } cases[] = {
    {"cut inside the fourth fix's time", ride(4).substr(0, ride(4).find("-05-04T10:00:3")), {300, 301, 302},
     ", line 7: the XML parser reports \"no element found\"" + cut, leftOpen},
    // The height left open is left out: the fix has the nearest one's.
    {"cut inside the fourth fix's height, after its time",
     ride(3) + "<trkpt lat=\"46.003\" lon=\"14\"><time>2026-05-04T10:00:30Z</time><ele>31", {300, 301, 302, 302},
     ", line 7: the XML parser reports \"no element found\"" + cut, ""},
    {"cut inside the fourth fix's start tag", ride(3) + "<trkpt lat=\"46.0", {300, 301, 302},
     ", line 7: the XML parser reports \"unclosed token\"" + cut, ""},
    {"cut inside a character of the fourth fix's name", ride(3) + "<trkpt lat=\"46.003\" lon=\"14\"><name>\xC5",
     {300, 301, 302}, ", line 7: the XML parser reports \"partial character\"" + cut, leftOpen},
    {"cut inside a character data section of the fourth fix",
     ride(3) + "<trkpt lat=\"46.003\" lon=\"14\"><desc><![CDATA[A & B", {300, 301, 302},
     ", line 7: the XML parser reports \"unclosed CDATA section\"" + cut, leftOpen},
    {"cut at the end of a line", ride(5), {300, 301, 302, 303, 304},
     ", line 9: the XML parser reports \"no element found\"" + cut, ""},
    {"an unescaped ampersand in the fourth fix", withAmpersand, {300, 301, 302},
     ", line 7: the XML parser reports \"not well-formed (invalid token)\"" + fault, leftOpen},
    {"text after the root", whole + "<gpx/>\n", {300, 301, 302, 303, 304, 305},
     ", line 12: the XML parser reports \"junk after document element\"" + fault, ""},
    {"whole", whole, {300, 301, 302, 303, 304, 305}, "", ""},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    kelTest::NotifyCapture notices;
    const Read read = readGpx(scenario, c.contents);
    // ASSERT, because the platform is looked up and followed further down.
    ASSERT_EQ(0, read.result) << c.what;
    EXPECT_EQ("", read.err) << c.what;
    std::string errors;
    std::string warnings;
    // Errors are joined without a newline and warnings with one, which has to match the texts in
    // the rows: those of errors have none, while that of the warning ends in one.
    for (const kelTest::NotifyCapture::Message& message : notices.messages())
    {
      if (message.severity == kelNotify::NOTIFY_ERROR)
        errors += message.text;
      if (message.severity == kelNotify::NOTIFY_WARN)
        warnings += message.text + "\n";
    }
    // An empty text in a row means that nothing at all may be told, not even the path.
    EXPECT_EQ(c.error.empty() ? "" : read.path + c.error, errors) << c.what;
    EXPECT_EQ(c.warnings.empty() ? "" : read.path + c.warnings, warnings) << c.what;
    ASSERT_EQ("Ride 1", callSign(scenario, 1)) << c.what;
    std::vector<double> heights;
    for (const State& state : stateValues(*scenario.findPlatform(1)))
      heights.push_back(state.lla[2]);
    EXPECT_EQ(c.heights, heights) << c.what;
  }
  // A waypoint before a track and a waypoint whose start tag breaks off: the first two are kept.
  ScenarioUD scenario;
  kelTest::NotifyCapture notices;
  // The third line opens a tag inside a tag. The text of all notices is compared as a whole, so
  // that a warning beside the error would fail the check: the broken waypoint is not counted as
  // left out.
  const Read read = readGpx(scenario,
    "<gpx><wpt lat=\"1\" lon=\"2\"></wpt>\n<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele>"
    "<time>2015-01-01T00:00:01Z</time></trkpt></trkseg></trk>\n<wpt lat=\"3\" lon=\"4\" <wpt lat=\"5\" lon=\"6\"/>");
  ASSERT_EQ(0, read.result);
  EXPECT_EQ(read.path + ", line 3: the XML parser reports \"not well-formed (invalid token)\"" + fault, notices.text());
  ASSERT_EQ(2u, scenario.platforms.size());
  EXPECT_EQ("wpt 1", callSign(scenario, 1));
  EXPECT_EQ("GPX trk 2", callSign(scenario, 2));
}

// Unlike a broken document, one that goes past a bound of the reader or brings an internal subset
// is refused as a whole, and the tracks already read are dropped with it.
TEST(ParseGPXFileTest, ARefusalAfterATrackLeavesTheScenarioUntouched)
{
  // Takes one line of the file, on which the expected line numbers below depend.
  const std::string track =
    "<trk><name>Kept</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2015-01-01T00:00:01Z</time></trkpt>"
    "</trkseg></trk>\n";
  // A text as long as the bound in two runs a comment apart: no run is too long, the text is.
  const std::string half(kelCore::MAX_LINE_LENGTH / 2 + 1, 'n');
  // After the track's 10 names and those of the extensions, 10001 names from line 5 on, the last on line 9993.
  std::string names;
  for (int i = 0; i < 9989; ++i)
    names += "<a n" + std::to_string(i) + "=\"\"/>\n";
  const std::string pastTheNames = "Line 9993 brings the distinct element and attribute names of the document past 10000";
  const std::string doctype = "Line 2 holds a document type declaration with an internal subset, which a file of this "
                              "kind does not have";
  const struct
  {
    const char* what;
    std::string contents;
    std::string reason;  ///< after the file's name
    std::string err;
  } cases[] = {
    {"more elements of no GPX version than the bound", gpx(track + foreign(10001)),
     ", line 10004: the root holds more than 10000 elements that are no elements of a GPX file",
     reported(10000) + "GPX file refused on line 10004: the root holds more than 10000 elements that are no elements "
     "of a GPX file\n"},
    {"a track name longer than the bound", gpx(track + "<trk>\n<name>" + half + "<!-- -->" + half + "</name></trk>\n"),
     ": Line 5 holds a tag or a text longer than 1048576 bytes",
     "XML Parser Error: Line 5 holds a tag or a text longer than 1048576 bytes\n"},
    {"more distinct names than the bound", gpx(track + "<extensions>\n" + names + "</extensions>\n"),
     ": " + pastTheNames, "XML Parser Error: " + pastTheNames + "\n"},
    {"a document type with an internal subset",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY e \"x\">]>\n<gpx version=\"1.1\">\n" + track + "</gpx>\n",
     ": " + doctype, "XML Parser Error: " + doctype + "\n"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    kelTest::ScratchDirectory directory;
    // ParseGPXFile is called directly here, as readGpx() does not hand out the reason.
    const std::string path = directory.write("refused.gpx", c.contents);
    kelTest::StreamCapture err(std::cerr);
    std::string reason;
    EXPECT_EQ(-1, ParseGPXFile(path.c_str(), &scenario, false, &reason)) << c.what;
    EXPECT_EQ(path + c.reason, reason) << c.what;
    EXPECT_EQ(c.err, err.text()) << c.what;
    // The track named "Kept" had been read by the time of the refusal in the first three rows, and
    // still no platform of it may be left.
    EXPECT_TRUE(scenario.platforms.empty()) << c.what;
    EXPECT_EQ("New Scenario", scenario.desc) << c.what;
  }
}

// The elements here are known to the reader as parts of GPX and bring no message on the error
// stream and no warning. What is inside them is passed over too: "a" is reported when it stands
// directly in the root, but not within the extensions.
TEST(ParseGPXFileTest, ElementsOfTheFormatThatAreNotReadArePassedOverWithoutAWord)
{
  ScenarioUD scenario;
  Read read;
  // Uses warningsOf() so that both ways of telling are covered, the error stream through "read"
  // and the warnings through the return value.
  const std::string warnings = warningsOf(scenario, gpx(
    "<time>2016-02-01T00:00:00Z</time><Bounds minlat=\"1\"/><name>n</name><author>a</author>\n"
    "<topografix:active_point lat=\"1\" lon=\"2\"><a/></topografix:active_point>\n"
    "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2016-02-01T00:00:00Z</time></trkpt>"
    "<extensions><x/></extensions></trkseg><extensions/></trk>\n"
    "<wpt lat=\"1\" lon=\"2\"/>\n<extensions><a/></extensions>\n"), read);
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("", read.err);
  EXPECT_EQ("", warnings);
  EXPECT_EQ("GPX trk 1", callSign(scenario, 1));
  // Number 2 shows that the active_point made no platform, though it has a latitude and a
  // longitude.
  EXPECT_EQ("wpt 2", callSign(scenario, 2));
}

TEST(ParseGPXFileTest, ElementsOfNoGpxVersionAreReportedAndSkippedUpToABound)
{
  // A link written at the top, a copyright outside the metadata, and an element of another namespace given as the
  // default one: each reported, the rest of the file read.
  {
    ScenarioUD scenario;
    // The waypoint inside "place" is skipped with the element around it, so the one after it is
    // the only platform.
    const Read read = readGpx(scenario, gpx(
      "<link href=\"http://example.com\"><text>t</text></link>\n"
      "<copyright author=\"a\"><year>2015</year></copyright>\n"
      "<place xmlns=\"http://example.com/other\"><wpt lat=\"5\" lon=\"6\"/></place>\n"
      "<wpt lat=\"1\" lon=\"2\"/>\n"));
    ASSERT_EQ(0, read.result);
    EXPECT_EQ("Unsupported GPX element type on line 3 type: link\n"
              "Unsupported GPX element type on line 4 type: copyright\n"
              "Unsupported GPX element type on line 5 type: place\n",
      read.err);
    ASSERT_EQ(1u, scenario.platforms.size());
    EXPECT_EQ("wpt 1", callSign(scenario, 1));
  }
  // As many as the bound: read, each reported.
  ScenarioUD scenario;
  const Read read = readGpx(scenario, gpx("<wpt lat=\"1\" lon=\"2\"/>\n" + foreign(10000)));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ(reported(10000), read.err);
  EXPECT_EQ(1u, scenario.platforms.size());
}

// Each kind of thing left out has a warning of its own, with the number and the wording for one or
// for several. The read succeeds all the same.
TEST(ParseGPXFileTest, WhatTheReaderLeavesOutIsToldAsAWarning)
{
  kelTest::ScopedSystemTime clock(NOW);
  std::string planner;
  for (int i = 1; i <= 4; ++i)
    planner += "<wpt lat=\"4" + std::to_string(i) + "\" lon=\"14\"><name>P" + std::to_string(i) + "</name></wpt>\n";
  // A route counts once, however many points it has: this one has five and the warning says 1
  // route.
  planner += "<rte><name>Tour</name>";
  for (int i = 1; i <= 5; ++i)
    planner += "<rtept lat=\"4" + std::to_string(i) + "\" lon=\"15\"/>";
  planner += "</rte>\n";
  // Where several kinds are missing, the warning of the routes comes before that of the track
  // points. Of the zones, "+0100" and "+01" are read but "+1" is not. The row with 4 values counts
  // the height of the waypoint and the height, course and speed of the track point; the points
  // themselves are kept.
  const struct
  {
    const char* what;
    std::string body;
    size_t platforms;
    std::string warnings;  ///< after the file's name
  } cases[] = {
    {"a planner's file of four waypoints and a route", planner, 4,
     ": opened without its 1 route, as the GPX reader reads tracks and waypoints only\n"},
    {"two routes", "<rte/><wpt lat=\"1\" lon=\"2\"/><RTE><rtept lat=\"1\" lon=\"2\"/></RTE>", 1,
     ": opened without its 2 routes, as the GPX reader reads tracks and waypoints only\n"},
    {"a file of the older version with its time and bounds",
     "<time>2013-05-19T04:21:21Z</time><bounds minlat=\"1\" minlon=\"2\" maxlat=\"3\" maxlon=\"4\"/>\n"
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2013-05-18T08:23:04Z</time></trkpt></trkseg></trk>\n",
     1, ""},
    {"track points without a time or a position",
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>1</ele></trkpt>"
     "<trkpt lat=\"1\"><ele>1</ele><time>2013-05-18T08:23:04Z</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><ele>1</ele><time>2013-05-18T08:23:05Z</time></trkpt></trkseg></trk>\n"
     "<rte/>",
     1,
     ": opened without its 1 route, as the GPX reader reads tracks and waypoints only\n"
     ": opened without 2 track points that lack a readable position or a readable time from year 0 to 9999\n"},
    {"track points of times a little off the format's form, read, and one of a zone not read",
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2015-12-11 15:43:13Z</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T16:43:14+0100</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T16:43:15+01</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T16:43:16+1</time></trkpt></trkseg></trk>\n",
     1, ": opened without 1 track point that lacks a readable position or a readable time from year 0 to 9999\n"},
    {"track points of a longitude, a latitude and a longitude that are no number",
     "<trk><trkseg><trkpt lat=\"1\" lon=\"abc\"><time>2013-05-18T08:23:04Z</time></trkpt>"
     "<trkpt lat=\"\" lon=\"2\"><time>2013-05-18T08:23:05Z</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"nan\"><time>2013-05-18T08:23:06Z</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2013-05-18T08:23:07Z</time></trkpt></trkseg></trk>\n",
     1, ": opened without 3 track points that lack a readable position or a readable time from year 0 to 9999\n"},
    {"track points of an empty time, a blank one and one of a zone's name",
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time></time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time> </time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2013-05-18T08:23:05 CET</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2013-05-18T08:23:07Z</time></trkpt></trkseg></trk>\n",
     1, ": opened without 3 track points that lack a readable position or a readable time from year 0 to 9999\n"},
    {"waypoints of a position that is no number or not given, and one of a whole one",
     "<wpt lat=\"1\" lon=\"abc\"/><wpt lat=\"inf\" lon=\"2\"/><wpt lon=\"2\"/><wpt lat=\"1\" lon=\"2\"/>\n", 1,
     ": opened without 3 waypoints that lack a readable position\n"},
    {"heights, a course and a speed that are empty or no number",
     "<wpt lat=\"1\" lon=\"2\"><ele/></wpt>"
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele></ele><time>2013-05-18T08:23:04Z</time><course>x</course>"
     "<speed/></trkpt></trkseg></trk>\n",
     2, ": opened with 4 heights, courses or speeds that are empty or no number, taken as not given\n"},
    {"one height that is no number", "<wpt lat=\"1\" lon=\"2\"><ele>nan</ele></wpt>\n", 1,
     ": opened with 1 height, course or speed that is empty or no number, taken as not given\n"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    Read read;
    const std::string warnings = warningsOf(scenario, gpx(c.body), read);
    ASSERT_EQ(0, read.result) << c.what;
    EXPECT_EQ("", read.err) << c.what;
    EXPECT_EQ(c.platforms, scenario.platforms.size()) << c.what;
    std::string expected;
    // Puts the path in front of each line of the expected text, since the rows cannot know it: two
    // lines become two warnings that both begin with the path. An empty text gives no rounds. Each
    // text in the rows has to end with a newline, because the next start is worked out from it.
    for (size_t from = 0; from < c.warnings.size();)
    {
      const size_t end = c.warnings.find('\n', from) + 1;
      expected += read.path + c.warnings.substr(from, end - from);
      from = end;
    }
    EXPECT_EQ(expected, warnings) << c.what;
  }
}

// A file of which no track point or waypoint is read sets no scenario up, whose reference year, this year's for want
// of a point's, would date the files read after it: it is refused with what it holds that is left out.
TEST(ParseGPXFileTest, AFileOfWhichNoPointIsReadIsRefusedWithWhatItLeavesOut)
{
  // Set so that the year of the clock is known, should the reader take it up from there.
  kelTest::ScopedSystemTime clock(NOW);
  const std::string noPoint = ": no track point or waypoint is read, so nothing is opened: ";
  // The reasons use the same wording as the warnings of a file that is read, but in one text:
  // "and" joins the kinds, and "the file holds none" stands where nothing was left out.
  const struct
  {
    const char* what;
    std::string body;
    std::string reason;  ///< after the file's name
  } cases[] = {
    {"a track whose times are all in a zone by name",
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2013-05-18T08:23:05 CET</time></trkpt>"
     "<trkpt lat=\"1\" lon=\"2\"><time>2013-05-18T08:23:07 CET</time></trkpt></trkseg></trk>\n",
     noPoint + "the file is read without 2 track points that lack a readable position or a readable time from year 0 "
               "to 9999"},
    {"one track point of no calendar year",
     "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>12345-05-18T08:23:04Z</time></trkpt></trkseg></trk>\n",
     noPoint + "the file is read without 1 track point that lacks a readable position or a readable time from year 0 "
               "to 9999"},
    {"one waypoint of a position that is no number and a route", "<wpt lat=\"-\" lon=\"2\"/><rte/>\n",
     noPoint + "the file is read without its 1 route, as the GPX reader reads tracks and waypoints only and without 1 "
               "waypoint that lacks a readable position"},
    {"a track without a segment and an empty segment", "<trk><name>Walk</name></trk><trk><trkseg/></trk>\n",
     noPoint + "the file holds none"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    // Taken before the read, as the check is that the year stays what it was, whichever year a new
    // scenario has.
    const int year = scenario.dataFormat.referenceYear;
    kelTest::NotifyCapture notices;
    kelTest::ScratchDirectory directory;
    const std::string file = directory.write("nothing.gpx", gpx(c.body));
    std::string reason;
    EXPECT_EQ(-1, ParseGPXFile(file.c_str(), &scenario, false, &reason)) << c.what;
    EXPECT_EQ(file + c.reason, reason) << c.what;
    EXPECT_TRUE(scenario.platforms.empty()) << c.what;
    EXPECT_EQ("New Scenario", scenario.desc) << c.what;
    EXPECT_EQ(year, scenario.dataFormat.referenceYear) << c.what;
    // The message after the check is put together only when the check fails, so the first notice
    // is taken only where there is one. A refusal tells its reason to the caller and sends no
    // warning besides.
    EXPECT_TRUE(notices.messages().empty()) << c.what << ": " << notices.messages().front().text;
  }
}

// Compares two reads: one with the unreadable value and one with the element left out. Both must
// give the same states, and the first must also give one warning.
TEST(ParseGPXFileTest, AHeightCourseOrSpeedThatIsNoNumberIsReadAsNotGiven)
{
  // Three fixes of known heights, courses and speeds, the middle one's value replaced, or left out.
  const auto track = [](const std::string& middle) {
    // The middle fix is halfway in time between heights of 100 and 300, so without a height of its
    // own it lies at 200.
    return gpx("<trk><trkseg>"
      "<trkpt lat=\"1\" lon=\"2\"><ele>100</ele><time>2015-01-01T00:00:00Z</time><course>10</course><speed>3</speed>"
      "</trkpt><trkpt lat=\"1.001\" lon=\"2.001\"><time>2015-01-01T00:00:10Z</time>" + middle + "</trkpt>"
      "<trkpt lat=\"1.002\" lon=\"2.002\"><ele>300</ele><time>2015-01-01T00:00:20Z</time><course>30</course>"
      "<speed>5</speed></trkpt></trkseg></trk>\n");
  };
  const std::string given = "<course>20</course><speed>4</speed>";
  // In each row exactly one value is no number, so the warning is the same for all of them. The
  // text "1e999" is too large for a double, and "nan" and "inf" are words some parsers would take
  // for numbers; none of them may become a height.
  const struct
  {
    std::string value;    ///< the middle fix's values
    std::string without;  ///< the same without the one that is no number
  } cases[] = {
    {"<ele/>" + given, given}, {"<ele></ele>" + given, given}, {"<ele> \n</ele>" + given, given},
    {"<ele>-</ele>" + given, given}, {"<ele>nan</ele>" + given, given}, {"<ele>inf</ele>" + given, given},
    {"<ele>1e999</ele>" + given, given},
    {"<ele>200</ele><speed/><course>20</course>", "<ele>200</ele><course>20</course>"},
    {"<ele>200</ele><speed>n/a</speed><course>20</course>", "<ele>200</ele><course>20</course>"},
    {"<ele>200</ele><course></course><speed>4</speed>", "<ele>200</ele><speed>4</speed>"},
  };
  for (const auto& c : cases)
  {
    // Read first to supply the expected states; what it gives is covered by other tests.
    ScenarioUD withoutIt;
    ASSERT_EQ(0, readGpx(withoutIt, track(c.without)).result) << c.value;
    ScenarioUD scenario;
    Read read;
    const std::string warnings = warningsOf(scenario, track(c.value), read);
    ASSERT_EQ(0, read.result) << c.value;
    EXPECT_EQ(read.path + ": opened with 1 height, course or speed that is empty or no number, taken as not given\n",
      warnings) << c.value;
    const std::vector<State> expected = stateValues(*withoutIt.findPlatform(1));
    const std::vector<State> actual = stateValues(*scenario.findPlatform(1));
    EXPECT_EQ(expected.size(), actual.size()) << c.value;
    // The sizes are compared with an EXPECT, which lets the test go on, so the loop stops at the
    // shorter of the two.
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
      expectState(expected[i], actual[i]);
  }
}

// The clock is in 2023 and the track in 2022: if the point with the empty time took a date from
// the clock or from the year 0, the reference year or the span of the scenario would change.
TEST(ParseGPXFileTest, ATrackPointOfATimeNotReadLeavesTheTrackInItsYear)
{
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  Read read;
  // The warning about the point left out is not looked at here; the call keeps it out of the
  // test's output.
  warningsOf(scenario, gpx("<trk><trkseg>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2022-03-01T00:00:00Z</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time></time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2022-03-01T00:00:30Z</time></trkpt></trkseg></trk>\n"), read);
  ASSERT_EQ(0, read.result);
  EXPECT_EQ(2022, scenario.dataFormat.referenceYear);
  // 1 March 2022 is day 59 of its year.
  EXPECT_DOUBLE_EQ(59 * 86400.0, scenario.startTime);
  // The third point is 30 seconds after the first, so reading went on after the point that was
  // left out.
  EXPECT_DOUBLE_EQ(59 * 86400.0 + 30, scenario.endTime);
  EXPECT_EQ(2u, legacyTest::states(*scenario.findPlatform(1)).size());
}

// Text in nested elements is no part of the value, and the pieces around them are joined: "Fer"
// and "ry" make the name, and "4" and "2" make a height of 42. A nested element of the same name
// does not replace the outer one, nor does a height inside the extensions.
TEST(ParseGPXFileTest, AValueIsTheTextDirectlyInsideItsElement)
{
  ScenarioUD scenario;
  const Read read = readGpx(scenario, gpx(
    "<trk><name>Fer<b>x<name>y</name></b>ry</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>4<x>9</x>2</ele>"
    "<time>2015-01-01T00:00:01Z</time><extensions><ele>7</ele></extensions></trkpt></trkseg></trk>\n"));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("Ferry 1", callSign(scenario, 1));
  const std::vector<State> actual = stateValues(*scenario.findPlatform(1));
  ASSERT_EQ(1u, actual.size());
  EXPECT_DOUBLE_EQ(42.0, actual[0].lla[2]);
}

// The second point has no end tag, but its position and time were complete when the text stopped,
// so it is kept.
TEST(ParseGPXFileTest, ADocumentBrokenOffInsideATrackKeepsThePointsReadOfIt)
{
  ScenarioUD scenario;
  const Read read = readGpx(scenario,
    "<gpx><trk><name>Cut</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2015-01-01T00:00:01Z</time></trkpt>"
    "<trkpt lat=\"5\" lon=\"6\"><ele>7</ele><time>2015-01-01T00:00:04Z</time><ele");
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("", read.err);
  ASSERT_EQ("Cut 1", callSign(scenario, 1));
  const std::vector<State> actual = stateValues(*scenario.findPlatform(1));
  ASSERT_EQ(2u, actual.size());
  // No point of this track has a course or a speed, and then the reader fills in neither: both
  // stay 0, although the two fixes lie apart.
  expectState({4.0, {5 * DEG2RAD, 6 * DEG2RAD, 7}, {0, 0, 0}, {0, 0, 0}}, actual[1]);
}

TEST(ParseGPXFileTest, APointWithoutCourseOrSpeedGivesItsStateNoOrientationOrVelocity)
{
  // Orientation follows the course alone and velocity the speed alone; one being given does not
  // mark the other as given.
  const struct
  {
    const char* values;
    bool orientationGiven;
    bool velocityGiven;
  } cases[] = {
    {"", false, false},
    {"<course>55</course>", true, false},
    {"<speed>0.62</speed>", false, true},
    {"<course>55</course><speed>0.62</speed>", true, true},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    // Both points get the same values, so the platform's answer does not depend on which of them
    // is asked.
    ASSERT_EQ(0, readGpx(scenario, gpx(std::string("<trk><trkseg>"
      "<trkpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2015-01-01T00:00:01Z</time>") + c.values + "</trkpt>"
      "<trkpt lat=\"1.1\" lon=\"2.1\"><ele>3</ele><time>2015-01-01T00:00:09Z</time>" + c.values + "</trkpt>"
      "</trkseg></trk>\n")).result) << c.values;
    const PlatformUD& platform = *scenario.findPlatform(1);
    EXPECT_EQ(c.orientationGiven, platform.orientationGiven()) << c.values;
    EXPECT_EQ(c.velocityGiven, platform.velocityGiven()) << c.values;
  }
}

// Covers a blank for the "T", small letters, a zone without a colon or without minutes, "UTC" and
// "GMT" after the time, and a fraction of a second.
TEST(ParseGPXFileTest, TimesALittleOffTheFormatsFormAreReadAsUtc)
{
  ScenarioUD scenario;
  // The seconds all differ, so that no point replaces another and each time can be found again in
  // the sorted list. 16:43:14 at one hour ahead of UTC and 14:43:15 at one hour behind both fall
  // at 15:43.
  ASSERT_EQ(0, readGpx(scenario, gpx("<trk><trkseg>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11 15:43:13Z</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11 15:43:17Z</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T16:43:14+0100</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T14:43:15-01</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11t15:43:16z</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T15:43:20 UTC</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11 15:43:18GMT</time></trkpt>"
    "<trkpt lat=\"1\" lon=\"2\"><time>2015-12-11T15:43:19.5 utc</time></trkpt>"
    "</trkseg></trk>\n")).result);
  // 11 December 2015 is day 344 of its year.
  const double clock = 344 * 86400.0 + 15 * 3600 + 43 * 60;
  std::vector<double> times;
  for (const MotionStateUD* state : legacyTest::states(*scenario.findPlatform(1)))
    times.push_back(state->time);
  // The eight points come back in ascending time, not in the order of the file, in which second 17
  // stands before 14.
  EXPECT_EQ((std::vector<double>{clock + 13, clock + 14, clock + 15, clock + 16, clock + 17, clock + 18,
              clock + 19.5, clock + 20}),
    times);
}

TEST(ParseGPXFileTest, ATrackPointWithoutElevationLiesOnTheLineInTimeBetweenTheHeightsOfItsTrack)
{
  // Makes a point at the given second of one minute; a null elevation leaves the element out. The
  // second is filled up to two digits, which the form of the time demands.
  const auto point = [](int second, const char* elevation) {
    return std::string("<trkpt lat=\"1\" lon=\"") + std::to_string(second) + "\">" +
      (elevation ? std::string("<ele>") + elevation + "</ele>" : std::string()) + "<time>2015-01-01T00:00:" +
      (second < 10 ? "0" : "") + std::to_string(second) + "Z</time></trkpt>";
  };
  // In the first row the heights 100 at 10 s and 160 at 40 s rise by 2 a second, which gives 120
  // at 20 s and 130 at 25 s; before and after them the nearest height holds. The second row shows
  // that segments share their heights. In the third the 500 goes with the point that was replaced,
  // so 20 s lies at 100 + 60 * 10 / 30 = 120, and the second track takes no height from the first.
  const struct
  {
    const char* what;
    std::string tracks;
    std::vector<std::vector<double>> altitudes;  ///< of each platform, in ascending time
  } cases[] = {
    {"unknown heights before, between (at uneven times) and after the known ones, written out of order",
     "<trk><trkseg>" + point(40, "160") + point(0, nullptr) + point(20, nullptr) + point(10, "100") +
       point(50, nullptr) + point(25, nullptr) + "</trkseg></trk>",
     {{100, 100, 120, 130, 160, 160}}},
    {"one known height, in the second segment",
     "<trk><trkseg>" + point(1, nullptr) + "</trkseg><trkseg>" + point(2, "-7.5") + point(3, nullptr) +
       "</trkseg></trk>",
     {{-7.5, -7.5, -7.5}}},
    {"a point replaced by a later one of its time without a height, and a second track that has none",
     "<trk><trkseg>" + point(10, "100") + point(20, "500") + point(20, nullptr) + point(40, "160") +
       "</trkseg></trk><trk><trkseg>" + point(10, nullptr) + point(20, nullptr) + "</trkseg></trk>",
     {{100, 120, 160}, {0, 0}}},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    ASSERT_EQ(0, readGpx(scenario, gpx(c.tracks + "\n")).result) << c.what;
    // A wrong number of platforms would make the lookup by number in the loop pointless, so the
    // test ends here.
    ASSERT_EQ(c.altitudes.size(), scenario.platforms.size()) << c.what;
    for (size_t i = 0; i < c.altitudes.size(); ++i)
    {
      std::vector<double> altitudes;
      for (const State& state : stateValues(*scenario.findPlatform(i + 1)))
        altitudes.push_back(state.lla[2]);
      // The vectors are compared exactly, as the expected heights are all numbers a double holds
      // without rounding.
      EXPECT_EQ(c.altitudes[i], altitudes) << c.what << ", platform " << i + 1;
    }
  }
}
