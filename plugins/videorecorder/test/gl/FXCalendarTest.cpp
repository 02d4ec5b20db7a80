// The month view of the recorder's calendar on the display (Xvfb in CI): the grid of a month,
// moving by month and year, picking a day, the earliest year of FUCalendar and the messages the
// target receives.

#include "plugins/videorecorder/FXCalendar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/FoxTestApplication.h"

namespace {

/// Keeps the messages a calendar sends and the dates they carry.
class CalendarTarget : public FX::FXObject
{
  FXDECLARE(CalendarTarget)
public:
  enum { ID_CALENDAR = 1 };
  long onMessage(FX::FXObject*, FX::FXSelector selector, void* data)
  {
    types.push_back(FXSELTYPE(selector));
    dates.push_back(static_cast<FXEX::FXJulianDate*>(data)->julianDay());
    return 1;
  }
  std::vector<FX::FXuint> types;
  std::vector<uint32_t> dates;
};

FXDEFMAP(CalendarTarget) CalendarTargetMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, CalendarTarget::ID_CALENDAR, CalendarTarget::onMessage),
  FXMAPFUNC(FX::SEL_CHANGED, CalendarTarget::ID_CALENDAR, CalendarTarget::onMessage),
};
FXIMPLEMENT(CalendarTarget, FX::FXObject, CalendarTargetMap, ARRAYNUMBER(CalendarTargetMap))

class FXCalendarTest : public ::testing::Test
{
protected:
  FXCalendarTest() { window_.create(); }

  template <typename Calendar>
  Calendar& make()
  {
    auto* calendar = new Calendar(&window_, &target_, CalendarTarget::ID_CALENDAR);
    calendar->create();
    return *calendar;
  }

  /// The texts of the 42 cells, blank cells as "".
  static std::vector<std::string> cells(const FXEX::FXCalendar& calendar)
  {
    std::vector<std::string> texts;
    for (int cell = 0; cell < FXEX::FXCalendar::DAY_CELLS; ++cell)
      texts.push_back(calendar.dayButton(cell)->getText().text());
    return texts;
  }

  static uint32_t day(int year, int month, int dayOfMonth)
  {
    return FXEX::FXJulianDate::greg2jul(year, month, dayOfMonth);
  }

  void press(FXEX::FXCalendar& calendar, FX::FXSelector id, FX::FXObject* sender = nullptr)
  {
    calendar.handle(sender, FXSEL(FX::SEL_COMMAND, id), nullptr);
  }

  FX::FXMainWindow window_{&kelTest::foxApplication(), "calendar"};
  CalendarTarget target_;
};

// January 2000 starts on a Saturday: six blank cells, the 31 days, blank cells to the end; a
// month starting on a Sunday leaves the whole first row blank. The chosen day is red.
TEST_F(FXCalendarTest, TheGridShowsTheMonthFromItsWeekday)
{
  auto& calendar = make<FXEX::FXCalendar>();
  const struct
  {
    int year, month, day;
    const char* title;
    int firstCell, length;
  } cases[] = {
    {2000, 1, 15, "January 2000", 6, 31},
    {2023, 10, 1, "October 2023", 7, 31},
    {2024, 2, 29, "February 2024", 4, 29},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.title);
    calendar.setDate(row.year, row.month, row.day, false);
    EXPECT_STREQ(row.title, calendar.title().text());
    const std::vector<std::string> texts = cells(calendar);
    for (int cell = 0; cell < FXEX::FXCalendar::DAY_CELLS; ++cell)
    {
      const int dayOfMonth = cell - row.firstCell + 1;
      const bool inMonth = dayOfMonth >= 1 && dayOfMonth <= row.length;
      EXPECT_EQ(inMonth ? std::to_string(dayOfMonth) : "", texts[cell]) << cell;
      EXPECT_EQ(inMonth, calendar.dayButton(cell)->isEnabled()) << cell;
      if (inMonth)
      {
        EXPECT_EQ(dayOfMonth == row.day ? FXRGB(255, 0, 0) : FXRGB(0, 0, 0), calendar.dayButton(cell)->getTextColor());
      }
    }
  }
  EXPECT_TRUE(target_.types.empty()) << "setting without notification tells nothing";
  calendar.setDate(2000, 1, 2, true);
  EXPECT_EQ(std::vector<FX::FXuint>{FX::SEL_COMMAND}, target_.types);
  calendar.setDate(2000, 1, 2, true);
  EXPECT_EQ(1u, target_.types.size()) << "a date already shown is left alone";
}

// Moving by month or year keeps the day, which rolls over into the month after when the new month
// lacks it; each move and "Today" send SEL_CHANGED with the new date.
TEST_F(FXCalendarTest, MovesByMonthAndYear)
{
  auto& calendar = make<FXEX::FXCalendar>();
  const struct
  {
    int year, month, day;
    FX::FXSelector id;
    uint32_t expected;
  } cases[] = {
    {2023, 3, 31, FXEX::FXCalendar::ID_PREV_MONTH, day(2023, 3, 3)},
    {2025, 1, 31, FXEX::FXCalendar::ID_NEXT_MONTH, day(2025, 3, 3)},
    {2025, 1, 10, FXEX::FXCalendar::ID_PREV_MONTH, day(2024, 12, 10)},
    {2025, 12, 10, FXEX::FXCalendar::ID_NEXT_MONTH, day(2026, 1, 10)},
    {2024, 2, 29, FXEX::FXCalendar::ID_NEXT_YEAR, day(2025, 3, 1)},
    {2024, 6, 5, FXEX::FXCalendar::ID_PREV_YEAR, day(2023, 6, 5)},
  };
  for (const auto& row : cases)
  {
    calendar.setDate(row.year, row.month, row.day, false);
    target_.types.clear();
    target_.dates.clear();
    press(calendar, row.id);
    EXPECT_EQ(row.expected, calendar.date().julianDay()) << row.year << "-" << row.month << "-" << row.day;
    EXPECT_EQ(std::vector<FX::FXuint>{FX::SEL_CHANGED}, target_.types);
    EXPECT_EQ(std::vector<uint32_t>{row.expected}, target_.dates);
  }
  calendar.setDate(1999, 5, 5, false);
  press(calendar, FXEX::FXCalendar::ID_TODAY);
  EXPECT_EQ(FXEX::FXJulianDate().julianDay(), calendar.date().julianDay());
}

// A day button picks its day; a blank cell changes nothing; both send SEL_COMMAND.
TEST_F(FXCalendarTest, PickingADay)
{
  auto& calendar = make<FXEX::FXCalendar>();
  calendar.setDate(2000, 1, 15, false);
  press(calendar, FXEX::FXCalendar::ID_DAY, calendar.dayButton(6 + 19));
  EXPECT_EQ(day(2000, 1, 20), calendar.date().julianDay());
  press(calendar, FXEX::FXCalendar::ID_DAY, calendar.dayButton(0));
  EXPECT_EQ(day(2000, 1, 20), calendar.date().julianDay());
  EXPECT_EQ((std::vector<FX::FXuint>{FX::SEL_COMMAND, FX::SEL_COMMAND}), target_.types);
  int year = 0, month = 0, dayOfMonth = 0;
  calendar.getDate(year, month, dayOfMonth);
  EXPECT_EQ(2000, year);
  EXPECT_EQ(1, month);
  EXPECT_EQ(20, dayOfMonth);
}

// Disabling reaches every button; enabling again enables the blank cells too until the grid is
// drawn again.
TEST_F(FXCalendarTest, EnableAndDisableReachEveryButton)
{
  auto& calendar = make<FXEX::FXCalendar>();
  calendar.setDate(2000, 1, 15, false);
  calendar.disable();
  EXPECT_FALSE(calendar.dayButton(10)->isEnabled());
  EXPECT_FALSE(calendar.todayButton()->isEnabled());
  calendar.enable();
  EXPECT_TRUE(calendar.dayButton(0)->isEnabled());
  EXPECT_TRUE(calendar.todayButton()->isEnabled());
  calendar.setDate(2000, 2, 15, false);
  EXPECT_FALSE(calendar.dayButton(0)->isEnabled());
}

// FUCalendar stays in or after its earliest year: going back a year from 1900 stays in 1900, the
// date shown is not redrawn, and the target still hears of the move.
TEST_F(FXCalendarTest, TheEarliestYearHoldsTheCalendar)
{
  auto& calendar = make<FUCalendar>();
  EXPECT_EQ(1900, calendar.earliestYear());
  calendar.setDate(1850, 4, 7, false);
  EXPECT_EQ(day(1900, 4, 7), calendar.date().julianDay());
  press(calendar, FXEX::FXCalendar::ID_PREV_YEAR);
  EXPECT_EQ(day(1900, 4, 7), calendar.date().julianDay());
  EXPECT_EQ(std::vector<FX::FXuint>{FX::SEL_CHANGED}, target_.types);
  calendar.setEarliestYear(2000);
  EXPECT_EQ(day(2000, 4, 7), calendar.date().julianDay());
  EXPECT_STREQ("April 2000", calendar.title().text());
}

}
