/*
 * Checks how a track takes a vector of line fields into its members: the least number of fields,
 * lines that end early, trimming, field order and the default of the truth field. Each test builds
 * its fields with line(), whose count includes the keyword, and passes them to parseLine, which
 * returns 0 when the line is taken and 1 when it is refused.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/wam/WAMTrack.h"
#include "plugins/filereader/wam/test/WamTestSupport.h"
#include "testing/StreamCapture.h"

using wamTest::line;

TEST(WAMTrackTest, LineOfFewerThanThreeFieldsIsRefused)
{
  WAMLib::WAMTrack track;
  EXPECT_EQ(1, track.getDataType());
  {
    kelTest::StreamCapture capture;
    EXPECT_EQ(1, track.parseLine(line("TRACK", 2, {{1, "LTS"}})));
    EXPECT_EQ("\nError parsing TRACK, expected at least 3 tokens, received 2\n", capture.text());
  }
  EXPECT_EQ("", track.trackSource);
}

TEST(WAMTrackTest, ShortLineFillsItsFieldsOnly)
{
  WAMLib::WAMTrack track;
  {
    kelTest::StreamCapture capture;
    // The blanks and quotes around LTS go, while 0042 keeps its zeros, as the number is held as
    // text.
    EXPECT_EQ(0, track.parseLine(line("TRACK", 3, {{1, " \"LTS\" "}, {2, "0042"}})));
    EXPECT_EQ("", capture.text());
  }
  EXPECT_EQ("LTS", track.trackSource);
  EXPECT_EQ("0042", track.trackNumber);
  EXPECT_EQ("LTS_0042", track.unitTrackID());
  EXPECT_EQ("", track.trackName);
  EXPECT_EQ("", track.truthData);
  EXPECT_EQ("", track.taxonomy);

  WAMLib::WAMTrack unnamed;
  EXPECT_EQ(0, unnamed.parseLine(line("TRACK", 3)));
  EXPECT_EQ("_", unnamed.unitTrackID());
}

TEST(WAMTrackTest, FieldsAreReadInLineOrder)
{
  std::map<size_t, std::string> values;
  for (size_t i = 1; i <= 21; ++i)
    values[i] = " f" + std::to_string(i) + " ";
  WAMLib::WAMTrack track;
  // The 22 fields are the keyword and f1 to f21. Field i+1 belongs to members[i], so f20 and f21
  // are compared with nothing.
  EXPECT_EQ(0, track.parseLine(line("TRACK", 22, values)));
  const std::string* const members[] = {&track.trackSource, &track.trackNumber, &track.trackName, &track.unitNumber,
    &track.unitType, &track.field6, &track.mission, &track.field8, &track.field9, &track.exercise, &track.field11,
    &track.field12, &track.country, &track.field14, &track.field15, &track.field16, &track.truthData,
    &track.taxonomy, &track.field19};
  for (size_t i = 0; i < 19; ++i)
    EXPECT_EQ("f" + std::to_string(i + 1), *members[i]);
}

TEST(WAMTrackTest, EmptyTruthFieldFollowsTheSource)
{
  // Only an exact "TRU" turns an empty truth field into "Y"; "tru" gives "N". A given value wins
  // over the source, and quotes around a blank count as empty.
  const struct
  {
    const char* source;
    size_t count;
    const char* truth;
    const char* expected;
  } cases[] = {
    {"TRU", 18, "", "Y"}, {"tru", 18, "", "N"}, {"LTS", 18, "", "N"}, {"TRU", 18, "N", "N"}, {"LTS", 18, "Y", "Y"},
    {"TRU", 17, "", ""}, {"TRU", 18, " \" \" ", "Y"},
  };
  for (const auto& c : cases)
  {
    WAMLib::WAMTrack track;
    std::map<size_t, std::string> values = {{1, c.source}};
    // Field 17 exists from a count of 18 on; setting it in a shorter line would make line() throw.
    if (c.count > 17)
      values[17] = c.truth;
    EXPECT_EQ(0, track.parseLine(line("TRACK", c.count, values)));
    EXPECT_EQ(c.expected, track.truthData) << c.source << " " << c.count << " '" << c.truth << "'";
  }
}
