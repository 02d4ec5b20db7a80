/*
 * Writes small WAM texts to scratch files, reads them through WAMLibrary::parseFile and checks the
 * result code, the messages, the platforms and the actions. Helpers build the lines from pairs of
 * field index and value, and the fixture's read() captures what is reported. The library keeps its
 * state between reads: an accepted TRACK line becomes the current platform, later points join it,
 * and a second file carries on from there. A test that wants a fresh start on the same library
 * therefore calls reset() first.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/wam/WAMLibrary.h"
#include "plugins/filereader/wam/test/WamTestSupport.h"
#include "testing/StreamCapture.h"
#include "testing/ScopedLocale.h"
#include "testing/ScratchDirectory.h"
#include "core/time/Exception.h"

using wamTest::line;
using wamTest::text;
using WAMLib::WAMLibrary;

namespace
{

// Builds the shortest TRACK line that is accepted, three fields. Source A and number 1 give the
// unit track ID A_1.
std::string bareTrack(const std::string& source, const std::string& number)
{
  return text(line("TRACK", 3, {{1, source}, {2, number}})) + "\n";
}

// Has 34 fields because the quality sits at index 33, the last one. An argument left out gives an
// empty quality or speed, which counts as not given.
std::string qualityPoint(const std::string& quality = "", const std::string& speed = "")
{
  return text(line("POINT", 34, {{1, "20200101"}, {2, "000000"}, {4, "0100"}, {5, "N"}, {6, "00100"}, {7, "E"},
                                  {10, speed}, {33, quality}})) + "\n";
}

// An ACTION line must have exactly 148 fields. The source at 5 and the number at 6 form the key
// under which the library stores it, such as LTS_1, and the text at 13 comes back as dataValue.
std::string action(const std::string& source, const std::string& number, const std::string& value)
{
  return text(line("ACTION", 148, {{1, "20200101"}, {2, "000000"}, {5, source}, {6, number}, {13, value},
                                     {67, "20200101"}, {68, "000000"}, {96, "20200101"}, {97, "000000"}})) + "\n";
}

// GoogleTest builds a new fixture object for each test, so library contents never pass from one
// test to another, but they do add up over several reads within one test.
class WAMLibraryTest : public testing::Test
{
protected:
  /// Reads the text as a file; the messages written on the standard error stream go to `messages`.
  int read(const std::string& contents, bool rejectZeroQuality = false)
  {
    kelTest::StreamCapture capture;
    // In these tests the result is 1 for a file that does not exist, 2 when the library ends up
    // without a platform and 0 when it has one.
    const int result = library.parseFile(scratch.write("tracks.wam", contents), rejectZeroQuality);
    // Replaces the text of an earlier read, so a test must check messages before it reads again.
    messages = capture.text();
    return result;
  }

  kelTest::ScratchDirectory scratch;
  WAMLibrary library;
  std::string messages;
};

}

TEST_F(WAMLibraryTest, EmptyOrMissingFile)
{
  EXPECT_EQ(2, read(""));
  EXPECT_EQ("", messages);
  EXPECT_EQ(1, library.parseFile(scratch.file("missing.wam"), false));
  EXPECT_EQ(nullptr, library.currentPlatform);
}

TEST_F(WAMLibraryTest, KeywordsAreComparedExactly)
{
  // Letter case and blanks around the keyword count, so the first three lines are all
  // unrecognized. The blank line and the line that starts with a backslash have an empty keyword
  // and are passed over without a message. The bare POINT is recognized and then refused for its
  // single field.
  EXPECT_EQ(2, read("track\\A\\1\n TRACK\\A\\1\nTRACK \\A\\1\n# comment\n\n\\TRACK\\A\\1\nPOINT\n"));
  EXPECT_EQ("Unrecognized keyword: track\nUnrecognized keyword:  TRACK\nUnrecognized keyword: TRACK \n"
            "Unrecognized keyword: # comment\n"
            "\nError parsing POINT, expected at least 8 tokens, received 1\nUnable to parse POINT:\nPOINT\n",
    messages);
}

TEST_F(WAMLibraryTest, TrailingWhiteSpaceOfALineIsDropped)
{
  // The last line has no line break and must still be read. The track number stays text, which
  // keeps the leading zeros of 0042.
  EXPECT_EQ(0, read("TRACK\\LTS\\0042 \t\r\n" + qualityPoint() + "TRACK\\LTS\\7"));
  // An assertion that ends the test on failure, because indexing a vector that is too short would
  // be undefined behaviour.
  ASSERT_EQ(2u, library.platforms.size());
  EXPECT_EQ("0042", library.platforms[0]->track->trackNumber);
  EXPECT_EQ(1u, library.platforms[0]->points.size());
  EXPECT_EQ("7", library.platforms[1]->track->trackNumber);
  EXPECT_EQ(library.platforms[1].get(), library.currentPlatform);
}

TEST_F(WAMLibraryTest, PointsJoinTheLastAcceptedTrack)
{
  // The first point has no platform yet and is dropped without a message. The refused TRACK line
  // for B leaves A current, so the point after it becomes A's second; C then gets one point and D
  // two.
  EXPECT_EQ(0, read(qualityPoint() + bareTrack("A", "1") + qualityPoint() + "TRACK\\B\n" + qualityPoint() +
    bareTrack("C", "3") + qualityPoint() + bareTrack("D", "4") + qualityPoint() + qualityPoint()));
  EXPECT_EQ("\nError parsing TRACK, expected at least 3 tokens, received 2\nUnable to parse TRACK:\nTRACK\n", messages);
  ASSERT_EQ(3u, library.platforms.size());
  EXPECT_EQ("A_1", library.platforms[0]->track->unitTrackID());
  EXPECT_EQ(2u, library.platforms[0]->points.size());
  EXPECT_EQ("C_3", library.platforms[1]->track->unitTrackID());
  EXPECT_EQ(1u, library.platforms[1]->points.size());
  EXPECT_EQ(2u, library.platforms[2]->points.size());

  // A second file adds to the first; its leading points join the last platform.
  EXPECT_EQ(0, read(qualityPoint() + bareTrack("A", "1")));
  ASSERT_EQ(4u, library.platforms.size());
  EXPECT_EQ(3u, library.platforms[2]->points.size());
  // A track ID that is already present still makes a new platform; the points are not merged into
  // the first A_1.
  EXPECT_EQ("A_1", library.platforms[3]->track->unitTrackID());

  library.reset();
  EXPECT_TRUE(library.platforms.empty());
  EXPECT_EQ(nullptr, library.currentPlatform);
  // reset() also clears the current platform, so this point has nothing to join and the result is
  // 2 again.
  EXPECT_EQ(2, read(qualityPoint()));
}

TEST_F(WAMLibraryTest, ZeroQualityPointsAreDroppedOnRequest)
{
  // Quality is cleaned and then compared as text: "0" and " 0 " are dropped, while "00", the empty
  // text and "1" stay, which makes two dropped and three kept.
  const std::string contents = bareTrack("A", "1") + qualityPoint("0") + qualityPoint(" 0 ") + qualityPoint("00") +
    qualityPoint("") + qualityPoint("1");
  EXPECT_EQ(0, read(contents, true));
  ASSERT_EQ(1u, library.platforms.size());
  EXPECT_EQ(3u, library.platforms[0]->points.size());
  EXPECT_EQ(2u, library.platforms[0]->droppedZeroQuality);
  EXPECT_EQ("00", library.platforms[0]->points[0]->localTrackQuality);

  library.reset();
  EXPECT_EQ(0, read(contents, false));
  EXPECT_EQ(5u, library.platforms[0]->points.size());
  EXPECT_EQ(0u, library.platforms[0]->droppedZeroQuality);
}

TEST_F(WAMLibraryTest, PlatformFlagsStaySetOnceAPointGivesThem)
{
  // Eight fields end at index 7, before the course at 9 and the speed at 10, so neither flag can
  // be set.
  const std::string shortPoint = text(line("POINT", 8, {{1, "20200101"}, {2, "000000"}})) + "\n";
  EXPECT_EQ(0, read(bareTrack("A", "1") + shortPoint));
  EXPECT_FALSE(library.platforms[0]->hasSpeed);
  EXPECT_FALSE(library.platforms[0]->hasOrientation);
  library.reset();
  // Only the middle point gives a speed; the empty speed of the last one must not clear the
  // platform's flag.
  EXPECT_EQ(0, read(bareTrack("A", "1") + shortPoint + qualityPoint("", "12") + qualityPoint("", "")));
  EXPECT_TRUE(library.platforms[0]->hasSpeed);
  EXPECT_FALSE(library.platforms[0]->hasOrientation);
}

TEST_F(WAMLibraryTest, LastActionOfAUnitTrackIdWins)
{
  // The third line has the same key as the first and takes its place, so four lines leave two
  // actions. The result is 2 because actions create no platform.
  EXPECT_EQ(2, read(action("LTS", "1", "first") + action("LTS", "2", "other") + action("LTS", "1", "second") +
    "ACTION\\short\n"));
  EXPECT_EQ("\nError parsing ACTION, expected 148 tokens, received 2\nUnable to parse ACTION:\nACTION\n", messages);
  ASSERT_EQ(2u, library.actions.size());
  EXPECT_EQ("second", library.actions.at("LTS_1")->dataValue);
  EXPECT_EQ("other", library.actions.at("LTS_2")->dataValue);
  library.reset();
  EXPECT_TRUE(library.actions.empty());
}

TEST_F(WAMLibraryTest, DateThatIsNoCalendarDateStopsTheRead)
{
  // Month 13 has the right length, so it passes the length check and fails only in the date
  // conversion, by exception.
  const std::string badPoint = text(line("POINT", 8, {{1, "20201301"}, {2, "000000"}})) + "\n";
  {
    kelTest::StreamCapture capture;
    EXPECT_THROW(library.parseFile(scratch.write("bad.wam", bareTrack("A", "1") + qualityPoint() + badPoint +
                                                              qualityPoint() + bareTrack("B", "2")), false),
      kelCore::TimeException);
  }
  // What was read before the exception stays in the library: track A with its one good point. The
  // point and track B after the bad line are never reached.
  ASSERT_EQ(1u, library.platforms.size());
  EXPECT_EQ(1u, library.platforms[0]->points.size());
}

TEST_F(WAMLibraryTest, NumbersReadTheSameInACommaDecimalLocale)
{
  const std::string track = bareTrack("LTS", "1");
  const std::string point = text(line("POINT", 41, {{1, "20200101"}, {2, "000001"}, {3, "250.5"}, {4, "3530.5"},
                                                      {5, "N"}, {6, "12000.25"}, {7, "W"}, {8, "1000.5"}, {9, "45.5"},
                                                      {10, "300.5"}, {38, "2.5"}, {39, "50.5"}, {40, "-1.5"}})) +
    "\n";
  const std::string actionLine = text(line("ACTION", 148, {{1, "20200101"}, {2, "000000"}, {5, "LTS"}, {6, "1"},
                                                             {18, "12.5"}, {67, "20200101"}, {68, "000000"},
                                                             {96, "20200101"}, {97, "000000"}})) +
    "\n";
  // With this locale the C library expects a comma as decimal sign, so a locale-dependent
  // conversion would stop at the point and read 3530.5 as 3530.
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  ASSERT_EQ(0, read(track + point + actionLine));
  ASSERT_EQ(1u, library.platforms.size());
  ASSERT_EQ(1u, library.platforms[0]->points.size());
  const WAMLib::WAMPoint& first = *library.platforms[0]->points[0];
  EXPECT_DOUBLE_EQ(1.2505, first.time);
  EXPECT_DOUBLE_EQ(35.0 + 30.5 / 60.0, first.latitude);
  EXPECT_DOUBLE_EQ(-(120.0 + 0.25 / 60.0), first.longitude);
  // Halves such as 1000.5 are exact in binary, so plain equality is enough here, unlike for the
  // computed time and angles above.
  EXPECT_EQ(1000.5, first.altitude);
  EXPECT_EQ(45.5, first.course);
  EXPECT_EQ(300.5, first.speed);
  EXPECT_EQ(2.5, first.pitch);
  EXPECT_EQ(50.5, first.heading);
  EXPECT_EQ(-1.5, first.roll);
  ASSERT_EQ(1u, library.actions.count("LTS_1"));
  EXPECT_EQ(12.5, library.actions.at("LTS_1")->field18);
}
