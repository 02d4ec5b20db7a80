// The time entry widget on the display (Xvfb in CI): bounding, the edits of its fields and
// spinners with their roll-over, the reference year, the infinite state, the entry check, the
// TALO offsets and the number texts. Edits are sent as the widget's children send them.

#include "plugins/videorecorder/FUTimeFrame.h"

#include <string>

#include <gtest/gtest.h>

#include "plugins/videorecorder/FXCalendar.h"
#include "testing/FoxTestApplication.h"

namespace {

constexpr double DAY = 86400.0;

/// Counts the edits the widget reports.
class EditCounter : public FX::FXObject
{
  FXDECLARE(EditCounter)
public:
  enum { ID_TIME = 1 };
  long onCommand(FX::FXObject*, FX::FXSelector, void*)
  {
    ++edits;
    return 1;
  }
  int edits = 0;
};

FXDEFMAP(EditCounter) EditCounterMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, EditCounter::ID_TIME, EditCounter::onCommand),
};
FXIMPLEMENT(EditCounter, FX::FXObject, EditCounterMap, ARRAYNUMBER(EditCounterMap))

class FUTimeFrameTest : public ::testing::Test
{
protected:
  FUTimeFrameTest()
  {
    frame_ = new FUTimeFrame(&window_, &counter_, EditCounter::ID_TIME);
    frame_->setReferenceYear(2023, false);
    window_.create();
    window_.show();
  }

  /// A frame on 1 January 00:00:00 of `year`, plus `seconds`.
  void at(int year, double seconds)
  {
    frame_->setReferenceYear(year, false);
    frame_->setSeconds(seconds);
  }

  /// Sends the value as the child with `id` sends its edit.
  void spin(FX::FXSelector id, int value)
  {
    spinner_.setRange(-100, 10000);
    spinner_.setValue(value);
    frame_->handle(&spinner_, FXSEL(FX::SEL_COMMAND, id), nullptr);
  }
  void type(FX::FXSelector id, const char* text)
  {
    field_.setText(text);
    frame_->handle(&field_, FXSEL(FX::SEL_COMMAND, id), nullptr);
  }
  /// What a text field bound to `id` shows.
  std::string shown(FX::FXSelector id)
  {
    frame_->handle(&field_, FXSEL(FX::SEL_UPDATE, id), nullptr);
    return field_.getText().text();
  }
  /// Whether the entry check rejects the text in the field of `id`.
  bool rejects(FX::FXSelector id, const char* text)
  {
    return frame_->handle(&field_, FXSEL(FX::SEL_VERIFY, id), const_cast<char*>(text)) == 1;
  }

  FX::FXMainWindow window_{&kelTest::foxApplication(), "time frame"};
  EditCounter counter_;
  FUTimeFrame* frame_ = nullptr;
  FX::FXTextField field_{&window_, 12};
  FUTimeSpinner spinner_{&window_, 2, nullptr, 0, FUTimeSpinner::TIMESPINNER_ZERO_PAD};
};

// The value is never negative and stays within the limits; a minimum above the maximum is lowered.
TEST_F(FUTimeFrameTest, BoundsTheValue)
{
  frame_->setSeconds(-5);
  EXPECT_EQ(0.0, frame_->getSeconds());
  frame_->setTimeRange(50, 100);
  EXPECT_EQ(50.0, frame_->getSeconds()) << "the value moves into a new range";
  for (const auto& [given, kept] : {std::pair{120.0, 100.0}, {10.0, 50.0}, {75.5, 75.5}})
  {
    frame_->setSeconds(given);
    EXPECT_EQ(kept, frame_->getSeconds()) << given;
  }
  frame_->setTimeRange(200, 100);
  EXPECT_EQ(100.0, frame_->getMinimumTime());
  EXPECT_EQ(100.0, frame_->getMaximumTime());
  double range[2] = {};
  frame_->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETREALRANGE), range);
  EXPECT_EQ(100.0, range[0]);
  EXPECT_EQ(0, counter_.edits) << "values set by the host are not edits";
}

// A spinner stops at the part it shows where the value stands at a limit: the lower at the minimum
// (or at 0 without one), the upper at the maximum; both where the limits are one.
TEST_F(FUTimeFrameTest, TheSpinnersStopAtTheLimitsTheValueStandsAt)
{
  const struct
  {
    double minimum, maximum, value;
    bool stopsLow, stopsHigh;
  } cases[] = {
    {-1, -1, 0, true, false},
    {-1, -1, 0.5, false, false},
    {50, 100, 50, true, false},
    {50, 100, 50.5, false, false},
    {50, 100, 99.5, false, false},
    {50, 100, 100, false, true},
    {100, 100, 100, true, true},
    {0, 0, 0, true, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum << " at " << c.value);
    frame_->setTimeRange(c.minimum, c.maximum);
    frame_->setSeconds(c.value);
    ASSERT_EQ(c.value, frame_->getSeconds());
    // The minute spinner's part: minute 0 or 1 of the hour, its free range -1 to 60 for the roll-over.
    const int minute = c.value >= 60 ? 1 : 0;
    frame_->handle(&spinner_, FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_MINUTE_OF_HOUR), nullptr);
    int low = 0, high = 0;
    spinner_.getRange(low, high);
    EXPECT_EQ(c.stopsLow ? minute : -1, low);
    EXPECT_EQ(c.stopsHigh ? minute : 60, high);
    EXPECT_EQ(minute, spinner_.getValue());
  }
}

// The children's edits step into neighbouring units; the sending spinner shows the normalised part.
TEST_F(FUTimeFrameTest, EditsRollOverIntoTheNeighbouringUnits)
{
  const struct
  {
    const char* name;
    int year;
    double value;
    FX::FXSelector id;
    int entered;
    double expected;
    int shownPart;
  } cases[] = {
    {"minute 59 up", 2023, 10 * 3600 + 59 * 60, FUTimeFrame::ID_MINUTE_OF_HOUR, 60, 11 * 3600, 0},
    {"hour 0 down", 2023, 10 * DAY + 1800, FUTimeFrame::ID_HOUR_OF_DAY, -1, 9 * DAY + 23 * 3600 + 1800, 23},
    {"hour 0 down at the year's start", 2023, 1800, FUTimeFrame::ID_HOUR_OF_DAY, -1, 0, 0},
    {"ordinal day", 2023, 5 * DAY + 7, FUTimeFrame::ID_ORDINAL_DAY, 40, 39 * DAY + 7, 40},
    {"29 February to 2025", 2024, 59 * DAY + 3600, FUTimeFrame::ID_YEAR, 2025, (366 + 58) * DAY + 3600, 2025},
    {"day 0 of March", 2023, (31 + 28 + 9) * DAY, FUTimeFrame::ID_DAY_OF_MONTH, 0, 58 * DAY, 28},
    {"day 32 of December", 2023, 340 * DAY, FUTimeFrame::ID_DAY_OF_MONTH, 32, 365 * DAY, 1},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.name);
    at(row.year, row.value);
    const int edits = counter_.edits;
    spin(row.id, row.entered);
    EXPECT_EQ(row.expected, frame_->getSeconds());
    EXPECT_EQ(row.shownPart, spinner_.getValue());
    EXPECT_EQ(edits + 1, counter_.edits);
  }
  at(2023, 10 * 3600 + 59 * 60);
  spin(FUTimeFrame::ID_MINUTE_OF_HOUR, 60);
  EXPECT_STREQ("00", spinner_.text().text());
}

// A month without the day shown lowers the day to its last one.
TEST_F(FUTimeFrameTest, TheMonthMenuKeepsTheDayInTheMonth)
{
  at(2023, 30 * DAY + 12);
  frame_->monthMenu()->setCurrentNo(1);
  frame_->handle(frame_->monthMenu(), FXSEL(FX::SEL_COMMAND, FUTimeFrame::ID_MONTH_MENU), nullptr);
  EXPECT_EQ(58 * DAY + 12, frame_->getSeconds());
  EXPECT_EQ("Tue", shown(FUTimeFrame::ID_WEEKDAY)) << "28 February 2023";
}

// The seconds fields take real numbers; the seconds after the minute keep the rest of the time.
TEST_F(FUTimeFrameTest, TheSecondsFieldsTakeRealNumbers)
{
  type(FUTimeFrame::ID_SECONDS, "3725.5");
  EXPECT_EQ(3725.5, frame_->getSeconds());
  EXPECT_EQ("3725.5", shown(FUTimeFrame::ID_SECONDS));
  EXPECT_EQ("05.5", shown(FUTimeFrame::ID_SECONDS_AFTER_MINUTE));
  EXPECT_EQ("62", shown(FUTimeFrame::ID_WHOLE_MINUTES));
  type(FUTimeFrame::ID_SECONDS_AFTER_MINUTE, "30.25");
  EXPECT_EQ(3750.25, frame_->getSeconds());
  type(FUTimeFrame::ID_WHOLE_HOURS, "2");
  EXPECT_EQ(2 * 3600 + 2 * 60 + 30.25, frame_->getSeconds()) << "the minutes after the hour stay";
}

// Moving the reference year on keeps the instant (366 days of 2020 are taken off) or keeps the
// seconds, so that the date shown moves; years before 1900 are ignored.
TEST_F(FUTimeFrameTest, TheReferenceYearKeepsTheInstantOrTheSeconds)
{
  at(2020, 366 * DAY);
  frame_->setReferenceYear(2021, true);
  EXPECT_EQ(2021, frame_->getReferenceYear());
  EXPECT_EQ(0.0, frame_->getSeconds());
  frame_->setReferenceYear(2020, true);
  EXPECT_EQ(366 * DAY, frame_->getSeconds()) << "moving back adds the year's days";

  frame_->setReferenceYear(2021, false);
  EXPECT_EQ(366 * DAY, frame_->getSeconds());
  frame_->setFormat(UTILS::CU_MONTHDAY);
  FUTimeSpinner day(&window_, 2);
  frame_->handle(&day, FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_DAY_OF_MONTH), nullptr);
  EXPECT_EQ(2, day.getValue()) << "2 January 2022";
  frame_->handle(&day, FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_YEAR), nullptr);
  EXPECT_EQ(2022, day.getValue());

  frame_->setReferenceYear(1899, true);
  EXPECT_EQ(2021, frame_->getReferenceYear());
}

// In the infinite state the fields show dashes, the month menu "---" and the spinners dashes; an
// edit of the seconds field ends it.
TEST_F(FUTimeFrameTest, TheInfiniteStateShowsDashesUntilAnEdit)
{
  at(2023, 1000);
  frame_->setInfiniteTime(true);
  for (FX::FXSelector id : {FUTimeFrame::ID_SECONDS, FUTimeFrame::ID_SECONDS_AFTER_MINUTE,
         FUTimeFrame::ID_WHOLE_MINUTES, FUTimeFrame::ID_WHOLE_HOURS, FUTimeFrame::ID_WEEKDAY})
    EXPECT_EQ(FUTimeFrame::DASHES, shown(id)) << id;
  frame_->handle(frame_->monthMenu(), FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_MONTH_MENU), nullptr);
  EXPECT_EQ(12, frame_->monthMenu()->getCurrentNo());
  frame_->handle(&spinner_, FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_MINUTE_OF_HOUR), nullptr);
  EXPECT_TRUE(spinner_.dashesShown());
  EXPECT_STREQ("--", spinner_.text().text());

  type(FUTimeFrame::ID_SECONDS, "12");
  EXPECT_FALSE(frame_->getInfiniteTime());
  frame_->handle(&spinner_, FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_MINUTE_OF_HOUR), nullptr);
  EXPECT_FALSE(spinner_.dashesShown());
  EXPECT_STREQ("00", spinner_.text().text());
  EXPECT_EQ("12", shown(FUTimeFrame::ID_SECONDS));
}

// The entry check refuses a sign or blank first and integer parts too long for the field.
TEST_F(FUTimeFrameTest, TheEntryCheckRefusesNegativeAndOverlongTexts)
{
  const struct
  {
    FX::FXSelector id;
    const char* text;
    bool rejected;
  } cases[] = {
    {FUTimeFrame::ID_SECONDS, "-1", true},
    {FUTimeFrame::ID_SECONDS, " 1", true},
    {FUTimeFrame::ID_SECONDS, "+123.5", false},
    {FUTimeFrame::ID_SECONDS, "123456789012", false},
    {FUTimeFrame::ID_SECONDS, "1234567890123", true},
    {FUTimeFrame::ID_SECONDS, "123456789012.75", false},
    {FUTimeFrame::ID_WHOLE_MINUTES, "123456789", false},
    {FUTimeFrame::ID_WHOLE_MINUTES, "1234567890", true},
    {FUTimeFrame::ID_WHOLE_HOURS, "12345678", false},
    {FUTimeFrame::ID_WHOLE_HOURS, "123456789", true},
    {FUTimeFrame::ID_SECONDS_AFTER_MINUTE, "-2", true},
    {FUTimeFrame::ID_TALO_SECONDS_AFTER_MINUTE, "1234567890123", false},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.rejected, rejects(row.id, row.text)) << row.id << " " << row.text;
}

// The TALO fields give the time as a signed offset from the TALO reference time.
TEST_F(FUTimeFrameTest, TaloOffsetsAreSignedFromTheReference)
{
  frame_->setTALOEnabled(true);
  frame_->setTALOReference(1000);
  const struct
  {
    FX::FXSelector id;
    const char* text;
    double value;
    bool after;
  } steps[] = {
    {FUTimeFrame::ID_TALO_SECONDS, "-30", 970, false},
    {FUTimeFrame::ID_TALO_SECONDS, "45", 955, false},
    {FUTimeFrame::ID_TALO_PLUS, "", 1045, true},
    {FUTimeFrame::ID_TALO_SECONDS, "12.5", 1012.5, true},
    {FUTimeFrame::ID_TALO_MINUS, "", 987.5, false},
    {FUTimeFrame::ID_TALO_WHOLE_MINUTES, "+2", 1132.5, true},
  };
  for (const auto& step : steps)
  {
    type(step.id, step.text);
    EXPECT_EQ(step.value, frame_->getSeconds()) << step.id << " " << step.text;
    EXPECT_EQ(step.after, frame_->taloAfterReference());
  }
  EXPECT_EQ("132.5", shown(FUTimeFrame::ID_TALO_SECONDS));
  EXPECT_EQ("12.5", shown(FUTimeFrame::ID_TALO_SECONDS_AFTER_MINUTE));
  frame_->handle(frame_->signMenu(0), FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_TALO_SIGN_MENU), nullptr);
  EXPECT_EQ(1, frame_->signMenu(0)->getCurrentNo());
}

// Formats choose the page; in TALO mode the day formats show the hours page, which reports hours.
TEST_F(FUTimeFrameTest, FormatsChooseThePage)
{
  const struct
  {
    bool talo;
    int format;
    int reported;
  } cases[] = {
    {false, 0, 1}, {false, 1, 1}, {false, 3, 3}, {false, 4, 4}, {false, 5, 5}, {false, 6, 5},
    {true, 1, 1}, {true, 2, 2}, {true, 4, 3}, {true, 5, 3},
  };
  for (const auto& row : cases)
  {
    frame_->setTALOEnabled(row.talo);
    frame_->setFormat(static_cast<UTILS::UnitType_t>(row.format));
    EXPECT_EQ(row.reported, frame_->getFormat()) << row.talo << " " << row.format;
  }
  frame_->setFormat(UTILS::CU_HOURS);
  frame_->setTALOEnabled(false);
  EXPECT_EQ(UTILS::CU_HOURS, frame_->getFormat()) << "leaving TALO mode keeps the format";
}

// A day picked in the calendar, or a move by month, sets the date at the time of day shown.
TEST_F(FUTimeFrameTest, TheCalendarSetsTheDate)
{
  at(2023, 10 * DAY + 3600 + 1.5);
  frame_->setInfiniteTime(true);
  frame_->calendar()->setDate(2023, 3, 5, false);
  frame_->handle(frame_->calendar(), FXSEL(FX::SEL_COMMAND, FUTimeFrame::ID_CALENDAR), nullptr);
  EXPECT_EQ((31 + 28 + 4) * DAY + 3600 + 1.5, frame_->getSeconds());
  EXPECT_FALSE(frame_->getInfiniteTime());
  const int edits = counter_.edits;
  frame_->calendar()->handle(nullptr, FXSEL(FX::SEL_COMMAND, FXEX::FXCalendar::ID_NEXT_MONTH), nullptr);
  EXPECT_EQ((31 + 28 + 31 + 4) * DAY + 3600 + 1.5, frame_->getSeconds());
  EXPECT_EQ(edits + 1, counter_.edits);
  frame_->handle(frame_->calendar(), FXSEL(FX::SEL_UPDATE, FUTimeFrame::ID_CALENDAR), nullptr);
  EXPECT_EQ(FXEX::FXJulianDate(2023, 4, 5).julianDay(), frame_->calendar()->date().julianDay());
}

// A host's time that may be undefined: dashes for an invalid one, nothing while the user types.
TEST_F(FUTimeFrameTest, UpdateTimeFrameShowsAHostsTime)
{
  FX::FXLabel label(&window_, "Start");
  FX::FXFont bold(&kelTest::foxApplication(), "helvetica", 10, FX::FXFont::Bold);
  UpdateTimeFrame(frame_, &label, true, false, 2024, 500.0, UTILS::CU_MINUTES, nullptr, &bold);
  EXPECT_FALSE(frame_->isEnabled());
  EXPECT_EQ(2024, frame_->getReferenceYear());
  EXPECT_EQ(500.0, frame_->getSeconds());
  EXPECT_EQ(UTILS::CU_MINUTES, frame_->getFormat());
  EXPECT_TRUE(frame_->getInfiniteTime());
  EXPECT_EQ(&bold, label.getFont());
  UpdateTimeFrame(frame_, &label, false, true, 2024, 600.0, UTILS::CU_SECONDS);
  EXPECT_TRUE(frame_->isEnabled());
  EXPECT_FALSE(frame_->getInfiniteTime());
  EXPECT_EQ(600.0, frame_->getSeconds());
  EXPECT_EQ(0, counter_.edits) << "the host's values are not edits";
}

// Zero-filled numbers whose trailing decimal zeros can be dropped; whole numbers keep their zeros.
TEST(FUTimeFrameFormat, FormatsNumbers)
{
  const struct
  {
    double value;
    int whole, decimals;
    bool strip;
    const char* text;
  } cases[] = {
    {3.25, 0, 5, true, "3.25"},
    {5.5, 2, 5, true, "05.5"},
    {0, 2, 5, true, "00"},
    {12, 0, 5, true, "12"},
    {0, 0, 5, true, "0"},
    {100, 0, 5, true, "100"},
    {100, 0, 0, true, "100"},
    {5.5, 2, 5, false, "05.50000"},
    {7, -3, -1, false, "7"},
  };
  for (const auto& row : cases)
    EXPECT_STREQ(row.text, FUTimeFrame::formatDouble(row.value, row.whole, row.decimals, row.strip).text())
      << row.value << " " << row.whole << " " << row.decimals;
}

}
