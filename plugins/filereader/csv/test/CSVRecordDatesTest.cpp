#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "plugins/filereader/csv/CSVRecordDates.h"
#include "testing/NotifyCapture.h"

namespace
{

/// The date and time tokens of a record, after its record word.
std::vector<std::string> at(const std::string& year, const std::string& month, const std::string& day,
  const std::string& seconds)
{
  return {"POS", year, month, day, "23", "59", seconds};
}

// The days between the years are worked out by hand: 2020 is a leap year of 366 days, the 100 years from 1900
// to 2000 hold 24 leap days (1900 is none), and 31 December is day 365 of a leap year.
TEST(CSVRecordDatesTest, EveryRecordCountsFromTheStartOfTheFirstRecordsYear)
{
  const struct
  {
    const char* what;
    std::vector<std::vector<std::string>> records;
    std::vector<double> seconds;
    int referenceYear;
  } cases[] = {
    {"over New Year", {at("2020", "12", "31", "50"), at("2021", "1", "1", "70")},
      {365 * 86400.0 + 86390.0, 366 * 86400.0 + 86410.0}, 2020},
    {"records of the year and of the next", {at("2021", "6", "1", "0"), at("2021", "12", "31", "59"),
      at("2022", "12", "31", "59")}, {151 * 86400.0 + 86340.0, 364 * 86400.0 + 86399.0, 729 * 86400.0 + 86399.0},
      2021},
    {"a century", {at("1900", "1", "1", "0"), at("2000", "1", "1", "0")},
      {86340.0, (100 * 365 + 24) * 86400.0 + 86340.0}, 1900},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    EXPECT_EQ(0, dates.referenceYear()) << c.what;
    for (size_t i = 0; i < c.records.size(); ++i)
      EXPECT_DOUBLE_EQ(c.seconds[i], dates.secondsOf(c.records[i], 1)) << c.what << " " << i;
    EXPECT_EQ(c.referenceYear, dates.referenceYear()) << c.what;
  }
}

/// The reason secondsOf gives for refusing the record; empty when it dates it.
std::string refusal(CSVRecordDates& dates, const std::vector<std::string>& record)
{
  try
  {
    dates.secondsOf(record, 1);
  }
  catch (const CSVRecordDates::Refused& refused)
  {
    return refused.what();
  }
  return std::string();
}

// A date outside the calendar is refused at each of its bounds (the year 1900, the month, the last day of a month in
// a leap year and in another), without a core exception, which would tell itself again; so is a record dated
// before the reference year that another record set without taking its year first.
TEST(CSVRecordDatesTest, ARecordBeforeTheReferenceYearOrOutsideTheCalendarIsRefusedAndSetsNothing)
{
  const struct
  {
    std::vector<std::string> record;
    const char* reason;  ///< empty for a date of the calendar
  } cases[] = {
    {at("2021", "13", "1", "0"), "The date 2021-13-1 (year, month, day) is not in the calendar."},
    {at("2021", "0", "1", "0"), "The date 2021-0-1 (year, month, day) is not in the calendar."},
    {at("2021", "12", "1", "0"), ""},
    {at("2021", "1", "0", "0"), "The date 2021-1-0 (year, month, day) is not in the calendar."},
    {at("2021", "2", "29", "0"), "The date 2021-2-29 (year, month, day) is not in the calendar."},
    {at("2020", "2", "29", "0"), ""},
    {at("2020", "2", "30", "0"), "The date 2020-2-30 (year, month, day) is not in the calendar."},
    {at("1899", "12", "31", "0"), "The date 1899-12-31 (year, month, day) is not in the calendar."},
    {at("1900", "1", "1", "0"), ""},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    kelTest::NotifyCapture capture;
    EXPECT_EQ(c.reason, refusal(dates, c.record)) << c.record[1] << "-" << c.record[2] << "-" << c.record[3];
    EXPECT_EQ(*c.reason ? 0 : std::stoi(c.record[1]), dates.referenceYear()) << c.record[1];
    EXPECT_EQ("", capture.text());
  }

  CSVRecordDates dates;
  EXPECT_DOUBLE_EQ(59.0 + 86340.0, dates.secondsOf(at("2021", "1", "1", "59"), 1));
  EXPECT_EQ("The date lies before 2021, the reference year of the file.", refusal(dates, at("2020", "12", "31", "59")));
  EXPECT_EQ(2021, dates.referenceYear());
  // The first instant of the reference year is its time 0.
  EXPECT_DOUBLE_EQ(0.0, dates.secondsOf({"POS", "2021", "1", "1", "0", "0", "0"}, 1));
}

// The earliest year of the records taken is the reference year, wherever its record stands.
TEST(CSVRecordDatesTest, TheEarliestYearOfTheRecordsTakenFromDatesOfTheCalendarIsTheReferenceYear)
{
  const struct
  {
    const char* what;
    std::vector<std::vector<std::string>> records;
    int referenceYear;
  } cases[] = {
    {"the first of two years", {at("2020", "12", "31", "50"), at("2021", "1", "1", "0")}, 2020},
    {"a later record of an earlier year", {at("2021", "1", "1", "0"), at("2020", "12", "31", "50")}, 2020},
    {"the earliest in the middle", {at("2021", "1", "1", "0"), at("2019", "12", "31", "50"),
      at("2020", "12", "31", "50")}, 2019},
    {"a date outside the calendar, then one in it", {at("2020", "13", "1", "0"), at("2021", "1", "1", "0")}, 2021},
    {"a date outside the calendar after one in it", {at("2021", "1", "1", "0"), at("2020", "2", "30", "0")}, 2021},
    {"a line too short to hold a date, then a record", {{"POS", "2020", "12", "31", "23", "59"},
      at("2021", "1", "1", "0")}, 2021},
    {"a line too short alone", {{"POS", "2020", "12", "31", "23", "59"}}, 0},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    for (const auto& record : c.records)
      dates.takeYearOf(record, 1);
    EXPECT_EQ(c.referenceYear, dates.referenceYear()) << c.what;
  }
  // A record dated after a year was taken counts from that year: 1 January 2021 is 366 days after 2020's start.
  CSVRecordDates dates;
  dates.takeYearOf(at("2020", "12", "31", "50"), 1);
  EXPECT_DOUBLE_EQ(366 * 86400.0 + 86340.0, dates.secondsOf(at("2021", "1", "1", "0"), 1));
}

}
