/*
 * Checks that DateTime reads the accepted ISO 8601 forms, refuses others, and writes a time back
 * in one UTC form.
 */
#include <gtest/gtest.h>

#include <osgEarth/DateTime>

using osgEarth::DateTime;

TEST(DateTimeTest, ReadsIsoForms)
{
  struct Case
  {
    const char* text;
    bool valid;
    // Seconds since the start of 1970 in UTC. Invalid text also gives 0, so only isValid tells it
    // from the epoch itself.
    long long seconds;
    const char* iso;
  } cases[] = {
    {"2020-01-02T03:04:05Z", true, 1577934245, "2020-01-02T03:04:05Z"},
    {"2020-01-02 03:04:05", true, 1577934245, "2020-01-02T03:04:05Z"},
    {"2020-01-02", true, 1577923200, "2020-01-02T00:00:00Z"},
    {"  2020-01-02T03:04:05z ", true, 1577934245, "2020-01-02T03:04:05Z"},
    {"2020-01-02T03:04", true, 1577934240, "2020-01-02T03:04:00Z"},
    {"2020-01-02T03:04:05.999Z", true, 1577934245, "2020-01-02T03:04:05Z"},
    {"2020-01-02T04:04:05+01:00", true, 1577934245, "2020-01-02T03:04:05Z"},
    {"2020-01-02T01:34:05-0130", true, 1577934245, "2020-01-02T03:04:05Z"},
    {"1970-01-01T00:00:00Z", true, 0, "1970-01-01T00:00:00Z"},
    {"1969-12-31T23:59:59Z", true, -1, "1969-12-31T23:59:59Z"},
    {"2000-02-29", true, 951782400, "2000-02-29T00:00:00Z"},
    {"2038-01-19T03:14:08Z", true, 2147483648LL, "2038-01-19T03:14:08Z"},
    {"", false, 0, ""},
    {"yesterday", false, 0, ""},
    {"2020-13-01", false, 0, ""},
    {"2019-02-29", false, 0, ""},
    {"2020-01-02T24:00:00Z", false, 0, ""},
    {"2020-01-02T03:04:05Q", false, 0, ""},
    {"2020-1-2", false, 0, ""},
    {"1577934245", false, 0, ""},
  };
  // An offset is taken off to reach UTC: 04:04:05+01:00 is 03:04:05Z, and 01:34:05-0130 is the
  // same moment. Fractions of a second are dropped, a missing time means midnight, and 2147483648
  // is one more than a signed 32-bit number holds.
  for (const Case& c : cases)
  {
    const DateTime time(std::string(c.text));
    EXPECT_EQ(c.valid, time.isValid()) << c.text;
    EXPECT_EQ(c.seconds, static_cast<long long>(time.asTimeStamp())) << c.text;
    EXPECT_EQ(c.iso, time.asISO8601()) << c.text;
  }
}

TEST(DateTimeTest, WritesTheTimeStampItWasMadeFrom)
{
  EXPECT_EQ("2001-09-09T01:46:40Z", DateTime(osgEarth::TimeStamp(1000000000)).asISO8601());
  EXPECT_FALSE(DateTime().isValid());
  EXPECT_EQ(0, DateTime().asTimeStamp());
}
