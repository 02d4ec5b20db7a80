/*
 * Exercises the small helpers that the scenario reader relies on: token counts, times, angles,
 * range checks, entity ids, motion states and a file name collector. Many of the tests run a table
 * of tokens and expected results through one helper. Output variables start at a value no case
 * expects, which shows whether a failing call wrote to them. Where a helper reports problems as
 * text, a capture object created first collects the message for comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "plugins/filereader/scenario/test/ScenarioTestSupport.h"

namespace
{

using kelCore::PI;
using scenarioTest::INF;
using scenarioTest::NaN;

// True means that the count is wrong and has been reported. With both limits at 2, three tokens
// are too many, one is too few, and two pass without a message. The last argument is the line
// number quoted in the message.
TEST(ConvenienceFuncsUDTest, TokenCountOutsideTheLimitsIsReported)
{
  ErrorStreamCapture capture;
  EXPECT_TRUE(udCheckNumTokens("a.asi", 3, 2, 2, 12));
  EXPECT_EQ("\nError:  line 12 of a.asi contains too many values.\n", capture.take());
  EXPECT_TRUE(udCheckNumTokens("a.asi", 1, 2, 2, 13));
  EXPECT_EQ("\nError:  line 13 of a.asi doesn't contain the required number of values.\n", capture.take());
  EXPECT_FALSE(udCheckNumTokens("a.asi", 2, 2, 2, 14));
  EXPECT_EQ("", capture.take());
}

TEST(ConvenienceFuncsUDTest, MinusOneIsATimeOnlyWhenAccepted)
{
  ErrorStreamCapture capture;
  double time = 0.0;
  EXPECT_EQ(UD_NO_ERROR, udParseTimeString("-1", 2020, 4, true, time));
  EXPECT_EQ(-1.0, time);
  EXPECT_EQ("", capture.take());
  // Reset so that the next check proves something: a refused -1 returns an error, yet is still
  // stored in the output.
  time = 0.0;
  EXPECT_EQ(UD_BAD_TIME_VALUE, udParseTimeString("-1", 2020, 4, false, time));
  EXPECT_EQ(-1.0, time);
  EXPECT_EQ("Bad data time -1 on line #4\n", capture.take());
  // The flag admits -1 alone; other negative times are refused even when it is true.
  EXPECT_EQ(UD_BAD_TIME_VALUE, udParseTimeString("-2.5", 2020, 5, true, time));
  EXPECT_EQ("Bad data time -2.5 on line #5\n", capture.take());
}

TEST(ConvenienceFuncsUDTest, ReadsTimesAndReportsTextThatIsNoTime)
{
  ErrorStreamCapture capture;
  double time = 0.0;
  EXPECT_EQ(UD_NO_ERROR, udParseTimeString("125.5", 2020, 3, false, time));
  EXPECT_EQ(125.5, time);
  EXPECT_EQ(UD_BAD_TIME_STRING, udParseTimeString("nonsense", 2020, 9, false, time));
  EXPECT_EQ("Time parsing error on line #9:  Time format not recognized.\n", capture.take());
  // The token "10" is readable by itself; the reference year before 1900 makes the call fail, with
  // the same code as unreadable text.
  EXPECT_EQ(UD_BAD_TIME_STRING, udParseTimeString("10", 1899, 10, false, time));
  EXPECT_NE(std::string::npos, capture.text().find("The reference year is < 1900.")) << capture.text();
}

TEST(ConvenienceFuncsUDTest, ConvertsAndWrapsAngleTokens)
{
  // Mode 0 only converts, mode 1 wraps to 0 up to 2 PI, and mode 2 wraps to -PI through PI with
  // both ends kept. For example, 450 degrees in mode 1 loses one turn and becomes 90, or PI / 2.
  // The tiny negative angle in the last row must come out near 0 and not just below 2 PI.
  const struct
  {
    bool degrees;
    int mode;
    const char* token;
    double angle;
  } cases[] = {
    {true, 1, "450", PI / 2},  {true, 1, "-90", 3 * PI / 2}, {true, 1, "360", 0.0},
    {true, 2, "270", -PI / 2}, {true, 2, "180", PI},         {true, 2, "-180", -PI},
    {true, 2, "540", PI},      {true, 0, "720", 4 * PI},     {false, 1, "-1", 2 * PI - 1},
    {false, 0, "+7", 7.0},     {true, 1, "-1e-12", 0.0},
  };
  for (const auto& c : cases)
  {
    double angle = -5.0;
    EXPECT_TRUE(udRadianConvert(c.degrees, c.mode, c.token, angle)) << c.token;
    EXPECT_NEAR(c.angle, angle, 1e-12) << c.token << " mode " << c.mode;
  }
  double angle = -5.0;
  // Unreadable text returns false and sets the angle to 0, replacing the -5 it held.
  EXPECT_FALSE(udRadianConvert(true, 1, "abc", angle));
  EXPECT_EQ(0.0, angle);
}

TEST(ConvenienceFuncsUDTest, FixesOrientationTriples)
{
  double orientation[] = {7.0, 4.0, -4.0};
  udFixOrientationAngles(orientation);
  EXPECT_DOUBLE_EQ(7.0 - 2 * PI, orientation[0]);
  EXPECT_DOUBLE_EQ(4.0 - 2 * PI, orientation[1]);
  EXPECT_DOUBLE_EQ(2 * PI - 4.0, orientation[2]);
  double kept[] = {1.0, -PI, PI};
  udFixOrientationAngles(kept);
  EXPECT_EQ(1.0, kept[0]);
  EXPECT_EQ(-PI, kept[1]);
  EXPECT_EQ(PI, kept[2]);
  // A null pointer is accepted; the check is simply that the call returns.
  udFixOrientationAngles(nullptr);
}

TEST(ConvenienceFuncsUDTest, TestsSingleValuesAndTriples)
{
  EXPECT_TRUE(udIsBadAngle(6.2833));
  EXPECT_FALSE(udIsBadAngle(6.2832));
  EXPECT_TRUE(udIsBadElevAngle(-1.5709));
  EXPECT_FALSE(udIsBadElevAngle(1.5708));
  EXPECT_TRUE(udIsFltMax(-3.5e38));
  EXPECT_FALSE(udIsFltMax(3.4e38));
  EXPECT_FALSE(udIsFinite(NaN));
  EXPECT_FALSE(udIsFinite(-INF));
  EXPECT_TRUE(udIsFinite(1e300));
  // NaN is not reported by the range checks, so a caller that must reject it also needs
  // udIsFinite.
  EXPECT_FALSE(udIsBadAngle(NaN));
  EXPECT_FALSE(udIsBadElevAngle(NaN));
  EXPECT_FALSE(udIsFltMax(NaN));

  // For triples, one element out of range is enough to make the range checks true, whereas
  // udIsFinite needs all three to be finite.
  const double fine[] = {1.0, 1.0, 1.0};
  const double lastBad[] = {1.0, 1.0, 7.0};
  const double lastNaN[] = {1.0, 1.0, NaN};
  EXPECT_TRUE(udIsFinite(fine));
  EXPECT_FALSE(udIsFinite(lastNaN));
  EXPECT_FALSE(udIsBadAngle(fine));
  EXPECT_TRUE(udIsBadAngle(lastBad));
  EXPECT_TRUE(udIsBadElevAngle(lastBad));
  const double huge[] = {0.0, 1e39, 0.0};
  EXPECT_TRUE(udIsFltMax(huge));
  EXPECT_FALSE(udIsFltMax(lastNaN));
}

// An id is plain digits with an optional plus sign, up to the largest 64-bit value; one more than
// that is refused rather than wrapped. Leading blanks, minus signs and fractions are refused too.
// The flag decides whether 0 counts as an id. Each refusal overwrites the initial 99 with 0.
TEST(ConvenienceFuncsUDTest, ReadsEntityIds)
{
  const struct
  {
    const char* token;
    bool allowZero;
    bool result;
    uint64_t id;
  } cases[] = {
    {"12", false, true, 12},  {"0", false, false, 0},   {"0", true, true, 0},
    {"-3", false, false, 0},  {"1-2", true, false, 0},  {"", true, false, 0},
    {"1.5", false, false, 0}, {"+7", false, true, 7},   {"18446744073709551615", false, true, 18446744073709551615u},
    {"18446744073709551616", false, false, 0}, {" 5", false, false, 0},
  };
  for (const auto& c : cases)
  {
    uint64_t id = 99;
    EXPECT_EQ(c.result, udGetObjectID(c.token, id, c.allowZero)) << c.token;
    EXPECT_EQ(c.id, id) << c.token;
  }
}

// A motion state that starts at time 5 and writes nothing when saved, so only its time matters to
// the test.
class TestState : public BaseMotionStateUD
{
public:
  TestState() : BaseMotionStateUD(5.0) {}
  void Save(std::ostream&, const DataFormatUD*, ScenarioUD*, uint64_t, double, int) const override {}
};

// The first argument controls only whether the time is replaced by the bogus value; the active
// flag is cleared either way. A null state or a null flag is skipped, and the other one is still
// handled.
TEST(ConvenienceFuncsUDTest, MarksStatesBogusAndInactive)
{
  TestState state;
  bool active = true;
  udSetBogusTimeAndActiveFalse(false, &state, &active);
  EXPECT_EQ(5.0, state.time);
  EXPECT_FALSE(active);
  active = true;
  udSetBogusTimeAndActiveFalse(true, &state, nullptr);
  EXPECT_EQ(-987654321.0, state.time);
  udSetBogusTimeAndActiveFalse(true, nullptr, &active);
  EXPECT_FALSE(active);
}

// Names are kept as they arrive, neither sorted nor stripped of duplicates, and each call returns
// 0.
TEST(ConvenienceFuncsUDTest, CollectsFileNamesInTheOrderReceived)
{
  ListRecurseExecute collector;
  EXPECT_TRUE(collector.filesList().empty());
  for (const char* name : {"b.gog", "a.gog", "b.gog"})
    EXPECT_EQ(0, collector.processFile(name));
  EXPECT_EQ((std::vector<std::string>{"b.gog", "a.gog", "b.gog"}), collector.filesList());
}

}
