/*
 * Feeds Kepler text to readKeplerInput through a string stream and checks the fields of
 * KeplerInput, the error lines and the step count derived from the fields. The helper read does
 * the parsing and, on request, collects the errors. Tests not concerned with the state vector
 * append STATE, because input without one is refused.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "plugins/filereader/legacy/KeplerInput.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedLocale.h"

namespace KEPLER2ASI
{
namespace
{

// No file of this name is opened: the path only appears in messages and supplies the default
// output name.
const std::string PATH = "/data/runs/arc.kp";
const std::string STATE = "statevec 0 20925646 0 0 1000 0 2000\n";

/// Reads `text` as the Kepler file PATH; `errors` receives the error lines.
bool read(const std::string& text, KeplerInput& input, std::string* errors = nullptr)
{
  kelTest::NotifyCapture capture;
  std::istringstream in(text);
  const bool ok = readKeplerInput(in, PATH, input);
  if (errors != nullptr)
  {
    errors->clear();
    // Messages of other severities are dropped, so the expected texts hold nothing but errors,
    // each closed by a line break.
    for (const auto& message : capture.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR)
        *errors += message.text + "\n";
  }
  return ok;
}

TEST(KeplerInputTest, ReadsEveryKeyword)
{
  const std::string text =
    "# a ballistic arc\n"
    "ind 3\n"
    "tzero 10.5\n"
    "tend 400   // seconds\n"
    "dt 2\n"
    "hgd 1000\n"
    "otfile \"out dir/arc track.asi\"\n"
    "latref 35.5\n"
    "lonref -117.25\n"
    "statevec 12 20925646 100 200 1000 -2000 3000\n";
  KeplerInput input;
  ASSERT_TRUE(read(text, input));
  EXPECT_EQ(3, input.mode);
  EXPECT_EQ(10.5, input.firstStepTime);
  EXPECT_EQ(400.0, input.endTime);
  EXPECT_EQ(2.0, input.step);
  // hgd is given in feet and kept in metres: 1000 becomes 304.79999.
  EXPECT_EQ(1000.0 * 0.30479999, input.eventAltitude);
  EXPECT_EQ("out dir/arc track.asi", input.outputFile);
  EXPECT_EQ(35.5, input.referenceLatitude);
  EXPECT_EQ(-117.25, input.referenceLongitude);
  EXPECT_EQ(12.0, input.epochTime);
  const double state[6] = {20925646.0, 100.0, 200.0, 1000.0, -2000.0, 3000.0};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(state[i], input.stateVector[i]) << i;
  // The span of 400 - 10.5 = 389.5 s holds 194.75 steps of 2 s, which is rounded to the nearest
  // whole number.
  EXPECT_EQ(195, input.stepCount());
}

TEST(KeplerInputTest, DefaultsAndTheOutputNameOfThePath)
{
  KeplerInput input;
  ASSERT_TRUE(read("tend 1\n" + STATE, input));
  EXPECT_EQ(0, input.mode);
  EXPECT_EQ(0.0, input.firstStepTime);
  EXPECT_EQ(0.0, input.step);
  EXPECT_EQ(0.0, input.eventAltitude);
  EXPECT_EQ("/data/runs/arc.asi", input.outputFile);
  EXPECT_EQ(22.5, input.referenceLatitude);
  EXPECT_EQ(-160.0, input.referenceLongitude);
  EXPECT_EQ(0, input.stepCount());
}

// A keyword matches as the beginning of the first word, whatever its case: "TzeroTime" counts as
// tzero and "Index" as ind. Words after the needed value are ignored, and so is a line that starts
// with no keyword.
TEST(KeplerInputTest, KeywordsAreLeadingLettersInAnyCase)
{
  KeplerInput input;
  ASSERT_TRUE(read("TEND 100\nTzeroTime 5\nDT 0.5 ignored 7\nIndex 2\nnot a keyword 9\n" + STATE, input));
  EXPECT_EQ(100.0, input.endTime);
  EXPECT_EQ(5.0, input.firstStepTime);
  EXPECT_EQ(0.5, input.step);
  EXPECT_EQ(2, input.mode);
}

// Text that is no number counts as the value 0, so "dt x" is accepted, whereas a bare "dt" is
// refused for lacking a value. The mode is cut to a whole number: 2.9 gives 2.
TEST(KeplerInputTest, NumbersAreTheirLeadingDigits)
{
  KeplerInput input;
  ASSERT_TRUE(read("tend 12.5abc\ndt x\nind 2.9\nlatref +1e1\n" + STATE, input));
  EXPECT_EQ(12.5, input.endTime);
  EXPECT_EQ(0.0, input.step);
  EXPECT_EQ(2, input.mode);
  EXPECT_EQ(10.0, input.referenceLatitude);
}

// German number formatting uses a decimal comma, so a parser that follows the locale would stop at
// the point and read 12.
TEST(KeplerInputTest, NumbersReadThePointWhateverTheLocale)
{
  kelTest::ScopedLocale comma("de_DE.UTF-8");
  if (!comma.active())
    GTEST_SKIP() << "no de_DE.UTF-8 locale";
  KeplerInput input;
  ASSERT_TRUE(read("tend 12.5\n" + STATE, input));
  EXPECT_EQ(12.5, input.endTime);
}

TEST(KeplerInputTest, LaterStateVectorLinesReplaceEarlierOnes)
{
  KeplerInput input;
  // A "stateveclla" line is read by both rules; the geodetic one stands.
  ASSERT_TRUE(read("tend 10\nstatevec 1 2 3 4 5 6 7\nStateVecLLA 8 0 0 0 1 2 3\n", input));
  EXPECT_EQ(8.0, input.epochTime);
  const double feet = 3.28084;
  // At latitude 0, longitude 0: up is earth-fixed x, east y, north z.
  EXPECT_EQ(6378137.0 * feet, input.stateVector[0]);
  EXPECT_NEAR(0.0, input.stateVector[1], 1e-9);
  EXPECT_NEAR(0.0, input.stateVector[2], 1e-9);
  // The geodetic line gives its velocity as east 1, north 2, up 3 in metres per second, while the
  // state vector is kept in feet per second along the earth-fixed axes. Up therefore comes first
  // here.
  EXPECT_NEAR(3.0 * feet, input.stateVector[3], 1e-12);
  EXPECT_NEAR(1.0 * feet, input.stateVector[4], 1e-12);
  EXPECT_NEAR(2.0 * feet, input.stateVector[5], 1e-12);

  // The same two kinds of line in reverse order: the last one wins whichever its kind.
  ASSERT_TRUE(read("tend 10\nstateveclla 8 0 0 0 1 2 3\nstatevec 1 2 3 4 5 6 7\n", input));
  EXPECT_EQ(1.0, input.epochTime);
  const double state[6] = {2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(state[i], input.stateVector[i]) << i;
}

TEST(KeplerInputTest, CommentMarksOutsideALeadingQuote)
{
  KeplerInput input;
  ASSERT_TRUE(read("otfile \"a#b//c.asi\" # the name\ntend 5#6\n" + STATE, input));
  EXPECT_EQ("a#b//c.asi", input.outputFile);
  EXPECT_EQ(5.0, input.endTime);
  // Without a quote in front, the name ends at the comment mark, and no .asi is added to what is
  // left.
  ASSERT_TRUE(read("tend 5\notfile x#y.asi\n" + STATE, input));
  EXPECT_EQ("x", input.outputFile);
}

TEST(KeplerInputTest, RefusesBadLinesWithTheirLineNumber)
{
  struct Case
  {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
    {"tend 5\n\n# note\notfile \"\"\n" + STATE, "Illegal empty string or empty quote detected.  Line#: 4\n"},
    {"tend 5\nind 0\n" + STATE, "Invalid propagation mode detected.  Line#: 2\n"},
    {"ind 5\n" + STATE, "Invalid propagation mode detected.  Line#: 1\n"},
    {"ind 4294967297\n" + STATE, "Invalid propagation mode detected.  Line#: 1\n"},
    {"tend 0\ntend 5\n" + STATE, "Invalid end time detected, value <= 0.  Line#: 1\n"},
    {"tend -3\n" + STATE, "Invalid end time detected, value <= 0.  Line#: 1\n"},
    {"tend 5\ntzero 5\n" + STATE + "\n# end\n", "Invalid tzero time detected, value < 0 or >= tend.  Line#: 5\n"},
    {"tend 5\ntzero -1\n" + STATE, "Invalid tzero time detected, value < 0 or >= tend.  Line#: 3\n"},
    {"", "Invalid tzero time detected, value < 0 or >= tend.  Line#: 0\n"},
    {"tend 5\ndt\n" + STATE, "Keyword dt needs 1 value in /data/runs/arc.kp.  Line#: 2\n"},
    {"tend 5\nstatevec 0 1 2 3 4 5\n", "Keyword statevec needs 7 values in /data/runs/arc.kp.  Line#: 2\n"},
    {"tend 5\ndt 1\n", "No state vector (statevec or stateveclla) in /data/runs/arc.kp\n"},
    {"tend 1e9\ndt 1e-3\n" + STATE,
      "Time step too small in /data/runs/arc.kp: more than 2147483647 steps from tzero to tend\n"},
  };
  for (const Case& c : cases)
  {
    KeplerInput input;
    std::string errors;
    EXPECT_FALSE(read(c.text, input, &errors)) << c.text;
    EXPECT_EQ(c.error, errors) << c.text;
  }
}

TEST(KeplerInputTest, StepCountOfTheSpan)
{
  struct Case
  {
    double first;
    double end;
    double step;
    int count;
  };
  // The count is the span divided by the step, rounded to the nearest whole number with halves
  // going up: 10 / 3 gives 3, 10 / 4 = 2.5 gives 3, and 10 / 30 gives 0. A step of zero or less
  // gives 0 instead of a division.
  const Case cases[] = {
    {0.0, 10.0, 1.0, 10},
    {0.0, 10.0, 3.0, 3},
    {0.0, 10.0, 4.0, 3},
    {0.0, 10.0, 0.0, 0},
    {0.0, 10.0, -1.0, 0},
    {0.0, 10.0, 30.0, 0},
    {2.0, 3.0, 0.5, 2},
  };
  for (const Case& c : cases)
  {
    KeplerInput input;
    input.firstStepTime = c.first;
    input.endTime = c.end;
    input.step = c.step;
    EXPECT_EQ(c.count, input.stepCount()) << c.first << " " << c.end << " " << c.step;
  }
}

}
}
