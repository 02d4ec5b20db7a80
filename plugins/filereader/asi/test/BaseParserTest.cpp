#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/filereader/asi/BaseParser.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"

namespace
{

using AsiInterface::BaseParser;
using FileReaderTest::RecordingMessages;

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;

/// A command whose helpers the tests call directly.
class Probe : public BaseParser
{
public:
  using BaseParser::BaseParser;
  using BaseParser::parseTimeString_;
  using BaseParser::radianConvert_;
  using BaseParser::setCoordinateSystem_;
  using BaseParser::setMagneticVariance_;
  using BaseParser::setVerticalDatum_;
  using BaseParser::validateAtLeastTokens_;
  using BaseParser::validateNumberOfTokens_;
  using BaseParser::validateRangeTokens_;
  // Returns no copy, so a test that needs a second Probe uses the copy constructor or assignment
  // instead.
  CommandParser* clone() override { return nullptr; }
  void executeStage1(const std::vector<std::string_view>&) override {}
  void transmit() override {}
};

class BaseParserTest : public ::testing::Test
{
protected:
  BaseParserTest()
  {
    probe.setLineNumber(7);
    probe.setMessageManager(&messages);
  }
  // Declared before probe so that it is destroyed after it: probe holds a pointer to this object,
  // and members are destroyed in reverse order.
  RecordingMessages messages;
  Probe probe{"RefLat"};
};

// Runs the severities from mild to severe on one probe, because the flags stay set once raised. In
// the other order, hasError() could no longer be shown to be false after a warning.
TEST_F(BaseParserTest, MessagesCarryLineAndKeyword)
{
  probe.setMessage(ZADezuri::NOTIFY_INFO, "note");
  EXPECT_FALSE(probe.hasError());
  EXPECT_FALSE(probe.hasWarning());
  probe.setMessage(ZADezuri::NOTIFY_WARN, "careful");
  EXPECT_TRUE(probe.hasWarning());
  EXPECT_FALSE(probe.hasError());
  probe.setMessage(ZADezuri::NOTIFY_ERROR, "Invalid time");
  EXPECT_TRUE(probe.hasError());
  // ASSERT rather than EXPECT: the indexing below would run past the end of the vector if a
  // message were missing.
  ASSERT_EQ(messages.written.size(), 3u);
  EXPECT_EQ(messages.written[0].text, "Line 7 RefLat: note");
  // The line number is also handed over as a value of its own, not just inside the text.
  EXPECT_EQ(messages.written[2],
            (FileReaderTest::WrittenMessage{ZADezuri::NOTIFY_ERROR, "Line 7 RefLat: Invalid time", 7}));
}

// The prefix is made when a message is written, from the line and name of that moment, so "RefLat"
// and 7 from the fixture no longer appear.
TEST_F(BaseParserTest, FatalSetsErrorAndRenamedCommandsReportTheirName)
{
  probe.setName("PlatformData");
  probe.setLineNumber(12);
  probe.setMessage(ZADezuri::NOTIFY_FATAL, "Invalid time");
  EXPECT_TRUE(probe.hasError());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Line 12 PlatformData: Invalid time"});
}

// The parser has to own its name. If it merely referred to the text it was given, overwriting that
// text, or the end of the temporary passed to setName(), would leave the name wrong or dangling.
TEST(BaseParserNames, CopiesKeepTheirNameAndNamesOutliveTheTextTheyCameFrom)
{
  std::string text = "PlatformData";
  Probe original(text);
  text = "overwritten";
  Probe copy(original);
  Probe writtenOver("Other");
  writtenOver = original;
  // The new name is 48 characters long, well past what common std::string implementations store
  // inside the object, so a copy that shared memory with the original would be noticed.
  original.setName("Renamed " + std::string(40, 'x'));
  EXPECT_EQ(original.name(), "Renamed " + std::string(40, 'x'));
  EXPECT_EQ(copy.name(), "PlatformData");
  EXPECT_EQ(writtenOver.name(), "PlatformData");
  // Assigning over an object that already owns a name has to replace that name, here a short one
  // by a much longer one.
  copy = original;
  EXPECT_EQ(copy.name(), original.name());
}

// Without a manager the text goes nowhere, but the flag still has to be raised so that a caller
// can tell that something went wrong. Probe does not override canDelayStage1(), so the second
// check shows the inherited answer.
TEST(BaseParserNoManager, FlagsAreSetWithoutManager)
{
  Probe probe("X");
  probe.setMessage(ZADezuri::NOTIFY_WARN, "dropped");
  EXPECT_TRUE(probe.hasWarning());
  EXPECT_TRUE(probe.canDelayStage1());
}

struct CountCase
{
  int kind; // 0 exact, 1 at least, 2 range
  // Token counts, with the keyword itself included: a is the exact or least count, b the greatest
  // count for a range and unused otherwise. Messages speak of arguments, one fewer, so a = 4 with
  // 3 tokens reads "Expecting 3 arguments".
  size_t a, b, actual;
  bool fails;
  // Compared for failing cases alone, as is the text; passing rows carry fillers. In a range, too
  // many tokens is an error but too few just a warning.
  ZADezuri::NotifySeverity severity;
  const char* text;
};

TEST(BaseParserCounts, ReportsArgumentCounts)
{
  const CountCase cases[] = {
    {0, 4, 0, 3, true, ZADezuri::NOTIFY_WARN, "Line 1 K: Expecting 3 arguments"},
    {0, 2, 0, 5, true, ZADezuri::NOTIFY_WARN, "Line 1 K: Expecting 1 argument"},
    {0, 1, 0, 2, true, ZADezuri::NOTIFY_WARN, "Line 1 K: Expecting 0 argument"},
    {0, 3, 0, 3, false, ZADezuri::NOTIFY_WARN, ""},
    {1, 3, 0, 2, true, ZADezuri::NOTIFY_WARN, "Line 1 K: Expecting at least 2 arguments"},
    {1, 2, 0, 1, true, ZADezuri::NOTIFY_WARN, "Line 1 K: Expecting at least 1 argument"},
    {1, 2, 0, 9, false, ZADezuri::NOTIFY_WARN, ""},
    {2, 3, 5, 6, true, ZADezuri::NOTIFY_ERROR, "Line 1 K: Expecting less than 4 arguments"},
    {2, 3, 5, 2, true, ZADezuri::NOTIFY_WARN, "Line 1 K: Expecting at least 2 arguments"},
    {2, 3, 5, 3, false, ZADezuri::NOTIFY_WARN, ""},
    {2, 3, 5, 4, false, ZADezuri::NOTIFY_WARN, ""},
    {2, 3, 5, 5, false, ZADezuri::NOTIFY_WARN, ""},
  };
  for (const CountCase& c : cases)
  {
    // A new recorder and probe for each case, so that exactly one message can be expected.
    RecordingMessages messages;
    Probe probe("K");
    probe.setLineNumber(1);
    probe.setMessageManager(&messages);
    const bool failed = c.kind == 0   ? probe.validateNumberOfTokens_(c.a, c.actual)
                        : c.kind == 1 ? probe.validateAtLeastTokens_(c.a, c.actual)
                                      : probe.validateRangeTokens_(c.a, c.b, c.actual);
    EXPECT_EQ(failed, c.fails) << c.text;
    if (!c.fails)
    {
      EXPECT_TRUE(messages.written.empty());
      continue;
    }
    ASSERT_EQ(messages.written.size(), 1u) << c.text;
    EXPECT_EQ(messages.written[0].text, c.text);
    EXPECT_EQ(messages.written[0].severity, c.severity) << c.text;
  }
}

struct AngleCase
{
  BaseParser::AngleFix fix;
  const char* token;
  double expected;
};

// Tokens are in degrees, expected values in radians. The rows probe the ends of each range: 360
// becomes 0 in ZERO_TO_TWO_PI but stays 2 pi in the inclusive form, where 0 is lifted to 2 pi as
// well. MINUS_PI_TO_PI keeps both 180 and -180, and 540 less one turn gives 180, so pi.
TEST(BaseParserAngles, FoldsDegreesIntoRange)
{
  const AngleCase cases[] = {
    {BaseParser::ZERO_TO_TWO_PI, "360", 0.0},
    {BaseParser::ZERO_TO_TWO_PI, "-90", 1.5 * PI},
    // Angles in range already stay as they are.
    {BaseParser::ZERO_TO_TWO_PI, "0", 0.0},
    {BaseParser::ZERO_TO_TWO_PI, "359.5", 359.5 * kelCore::DEG2RAD},
    {BaseParser::MINUS_PI_TO_PI, "-179.5", -179.5 * kelCore::DEG2RAD},
    {BaseParser::ZERO_TO_TWO_PI_INCLUSIVE, "360", TWO_PI},
    {BaseParser::ZERO_TO_TWO_PI_INCLUSIVE, "0", TWO_PI},
    {BaseParser::ZERO_TO_TWO_PI_INCLUSIVE, "-360", TWO_PI},
    {BaseParser::ZERO_TO_TWO_PI_INCLUSIVE, "90", PI / 2},
    {BaseParser::MINUS_PI_TO_PI, "270", -PI / 2},
    {BaseParser::MINUS_PI_TO_PI, "180", PI},
    {BaseParser::MINUS_PI_TO_PI, "-180", -PI},
    {BaseParser::MINUS_PI_TO_PI, "540", PI},
    {BaseParser::NO_FIX, "720", 4 * PI},
    {BaseParser::NO_FIX, "+5", 5 * kelCore::DEG2RAD},
  };
  Probe probe("K");
  for (const AngleCase& c : cases)
  {
    // No row expects -1, so a value left unwritten is caught.
    double value = -1.0;
    EXPECT_FALSE(probe.radianConvert_(true, c.fix, c.token, value)) << c.token;
    EXPECT_NEAR(value, c.expected, 1e-12) << c.token << " fix " << c.fix;
  }
  double radians = 0.0;
  // With the first argument false the token is already in radians: -1 is lifted by one turn to 2
  // pi - 1, about 5.283.
  EXPECT_FALSE(probe.radianConvert_(false, BaseParser::ZERO_TO_TWO_PI, "-1", radians));
  EXPECT_NEAR(radians, TWO_PI - 1.0, 1e-12);
}

// Hexadecimal, a leading blank, a number beyond the range of a double, letters and empty text are
// refused. The result is overwritten with 0 rather than left at 3, and nothing is reported, so the
// calling command has to write the message itself.
TEST(BaseParserAngles, RefusesNonNumbersSilently)
{
  RecordingMessages messages;
  Probe probe("K");
  probe.setMessageManager(&messages);
  for (const char* token : {"0x10", " 5", "1e400", "abc", ""})
  {
    double value = 3.0;
    EXPECT_TRUE(probe.radianConvert_(true, BaseParser::NO_FIX, token, value)) << token;
    EXPECT_EQ(value, 0.0);
  }
  EXPECT_TRUE(messages.written.empty());
  EXPECT_FALSE(probe.hasError());
}

// Systems are given by name in either case or by number. The numbers run from 0 to 9, so 10 and -1
// are refused, and a sign as in "+3" is allowed.
TEST_F(BaseParserTest, CoordinateSystems)
{
  const std::pair<const char*, int> good[] = {{"lla", 3}, {"ECEF", 4}, {"xeast", 5}, {"GTP", 8}, {"ned", 0},
                                              {"NWU", 1}, {"enu", 2},  {"ECI", 9},   {"7", 7},   {"+3", 3}};
  for (const auto& c : good)
  {
    DOVeri::PICoordReferenceFrame frame;
    EXPECT_FALSE(probe.setCoordinateSystem_(c.first, frame)) << c.first;
    EXPECT_EQ(frame.coordSystem, c.second) << c.first;
  }
  for (const char* bad : {"10", "-1", "LLA2"})
  {
    DOVeri::PICoordReferenceFrame frame;
    EXPECT_TRUE(probe.setCoordinateSystem_(bad, frame)) << bad;
    EXPECT_EQ(frame.coordSystem, DOVeri::PI_COORDSYS_ECEF);
  }
  EXPECT_EQ(messages.texts().back(), "Line 7 RefLat: Unrecognized argument for the CoordSystem");
  EXPECT_EQ(messages.written.back().severity, ZADezuri::NOTIFY_ERROR);
}

TEST_F(BaseParserTest, VerticalDatum)
{
  DOVeri::PICoordReferenceFrame frame;
  EXPECT_FALSE(probe.setVerticalDatum_("msl", frame));
  EXPECT_EQ(frame.verticalDatum, DOVeri::PI_VERTDATA_MSL);
  EXPECT_FALSE(probe.setVerticalDatum_("wgs84", frame));
  EXPECT_EQ(frame.verticalDatum, DOVeri::PI_VERTDATA_WGS84);
  // Anything that reads as a number selects the user datum and is kept unchanged as the offset.
  EXPECT_FALSE(probe.setVerticalDatum_("12.5", frame));
  EXPECT_EQ(frame.verticalDatum, DOVeri::PI_VERTDATA_USER);
  EXPECT_EQ(frame.userVertOffsetValue, 12.5);
  EXPECT_TRUE(probe.setVerticalDatum_("abc", frame));
  EXPECT_EQ(frame.verticalDatum, DOVeri::PI_VERTDATA_USER);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Line 7 RefLat: Unknown argument"});
}

TEST_F(BaseParserTest, MagneticVariance)
{
  DOVeri::PICoordReferenceFrame frame;
  EXPECT_FALSE(probe.setMagneticVariance_("wmm", frame));
  EXPECT_EQ(frame.magneticVariance, DOVeri::PI_MAGVAR_WMM);
  EXPECT_FALSE(probe.setMagneticVariance_("True", frame));
  EXPECT_EQ(frame.magneticVariance, DOVeri::PI_MAGVAR_TRUE);
  // A user variance is given in degrees but stored in radians.
  EXPECT_FALSE(probe.setMagneticVariance_("-10.5", frame));
  EXPECT_EQ(frame.magneticVariance, DOVeri::PI_MAGVAR_USER);
  EXPECT_NEAR(frame.userMagVarValue, -10.5 * kelCore::DEG2RAD, 1e-15);
  // Degrees and minutes with a hemisphere: 10 + 30/60 = 10.5, negative because of the west, the
  // same value as "-10.5" above.
  EXPECT_FALSE(probe.setMagneticVariance_("10 30W", frame));
  EXPECT_NEAR(frame.userMagVarValue, -10.5 * kelCore::DEG2RAD, 1e-15);
  EXPECT_TRUE(probe.setMagneticVariance_("north", frame));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Line 7 RefLat: Unknown argument"});
}

TEST_F(BaseParserTest, TimesBelowZeroOrBeyondADoubleAreInvalid)
{
  double time = 0.0;
  EXPECT_FALSE(probe.parseTimeString_("90", 2000, 0, false, time));
  EXPECT_EQ(time, 90.0);
  // The fourth argument admits -1 and no other negative time: with it -2 still fails, and without
  // it -1 fails too. On the refused -2 the number is nevertheless written to time.
  EXPECT_FALSE(probe.parseTimeString_("-1", 2000, 0, true, time));
  EXPECT_EQ(time, -1.0);
  EXPECT_TRUE(probe.parseTimeString_("-1", 2000, 0, false, time));
  EXPECT_TRUE(probe.parseTimeString_("-2", 2000, 0, true, time));
  EXPECT_EQ(time, -2.0);
  // 400 nines exceed the largest double, about 1.8e308.
  EXPECT_TRUE(probe.parseTimeString_(std::string(400, '9'), 2000, 0, true, time));
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Line 7 RefLat: Invalid time", "Line 7 RefLat: Invalid time",
                                                        "Line 7 RefLat: Invalid time"}));
}

// Text that is no time at all brings a message about the format, not the "Invalid time" given for
// a number out of range.
TEST_F(BaseParserTest, UnreadableTimeReportsItsReason)
{
  double time = 0.0;
  EXPECT_TRUE(probe.parseTimeString_("nonsense", 2000, 0, true, time));
  EXPECT_TRUE(probe.hasError());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Line 7 RefLat: Time format not recognized."});
}

}
