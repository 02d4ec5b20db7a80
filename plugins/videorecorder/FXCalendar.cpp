/*
 * Builds a month grid from FOX widgets and keeps it in step with one date. The buttons send their
 * messages to the calendar itself, whose handlers compute a new date and pass it to the virtual
 * setDate, which refills title and cells. They call it without notification and tell the target on
 * their own, so a click is reported even when the date stays the same. The derived calendar joins
 * this path by overriding setDate to bound the year.
 */
#include "plugins/videorecorder/FXCalendar.h"

#include <FXPNGIcon.h>

#include "plugins/videorecorder/RecorderImages.h"

namespace FXEX {

namespace {

constexpr int ICON_SIZE = 12;
const FX::FXColor WEEKEND_COLOR = FXRGB(100, 100, 100);

std::unique_ptr<FX::FXIcon> arrowIcon(FX::FXApp* application, const unsigned char* png)
{
  auto icon = std::make_unique<FX::FXPNGIcon>(application, png);
  icon->scale(ICON_SIZE, ICON_SIZE);
  return icon;
}

FX::FXString todayText()
{
  const FXJulianDate today;
  return FX::FXStringFormat("%s %d, %d", today.monthName(today.month()), today.day(), today.year());
}

}

FXDEFMAP(FXCalendar) FXCalendarMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, FXCalendar::ID_NEXT_MONTH, FXCalendar::onNextMonth),
  FXMAPFUNC(FX::SEL_COMMAND, FXCalendar::ID_PREV_MONTH, FXCalendar::onPrevMonth),
  FXMAPFUNC(FX::SEL_COMMAND, FXCalendar::ID_NEXT_YEAR, FXCalendar::onNextYear),
  FXMAPFUNC(FX::SEL_COMMAND, FXCalendar::ID_PREV_YEAR, FXCalendar::onPrevYear),
  FXMAPFUNC(FX::SEL_COMMAND, FXCalendar::ID_TODAY, FXCalendar::onToday),
  FXMAPFUNC(FX::SEL_COMMAND, FXCalendar::ID_DAY, FXCalendar::onCmdDay),
};

FXIMPLEMENT(FXCalendar, FX::FXVerticalFrame, FXCalendarMap, ARRAYNUMBER(FXCalendarMap))

FXCalendar::FXCalendar(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector message, FX::FXuint options,
  FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight, FX::FXint padTop,
  FX::FXint padBottom, FX::FXint hSpacing, FX::FXint vSpacing)
  : FX::FXVerticalFrame(parent, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing, vSpacing)
{
  setTarget(target);
  setSelector(message);
  FX::FXApp* application = getApp();
  // The order matches navigation_, where button n shows icons_[n].
  const unsigned char* arrows[4] = {RecorderImages::previousMonth, RecorderImages::previousYear,
    RecorderImages::nextMonth, RecorderImages::nextYear};
  for (int index = 0; index < 4; ++index)
    icons_[index] = arrowIcon(application, arrows[index]);

  title_ = new FX::FXLabel(this, "", nullptr, FX::LABEL_NORMAL | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 2, 2);
  new FX::FXHorizontalSeparator(this, FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 1, 1, 0, 0);
  // With the column count fixed at seven the matrix fills row by row, so the headings must be
  // created before the day buttons.
  auto* grid = new FX::FXMatrix(this, 7, FX::MATRIX_BY_COLUMNS | FX::PACK_UNIFORM_WIDTH | FX::LAYOUT_FILL, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0);
  for (int weekday = 0; weekday < 7; ++weekday)
  {
    auto* heading = new FX::FXLabel(grid, date_.dayName(weekday), nullptr,
      FX::LABEL_NORMAL | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::LAYOUT_FILL_COLUMN, 0, 0, 0, 0, 2, 2, 2, 2);
    if (weekday == 0 || weekday == 6)
      heading->setTextColor(WEEKEND_COLOR);
  }
  for (FX::FXButton*& cell : days_)
    cell = new FX::FXButton(grid, "", nullptr, this, ID_DAY,
      FX::FRAME_NONE | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::LAYOUT_FILL_COLUMN, 0, 0, 0, 0, 2, 2, 2, 2);

  auto* buttons = new FX::FXHorizontalFrame(this,
    FX::LAYOUT_FILL_X | FX::PACK_UNIFORM_WIDTH | FX::PACK_UNIFORM_HEIGHT, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  const FX::FXuint raised = FX::FRAME_RAISED | FX::FRAME_THICK;
  navigation_[0] = new FX::FXButton(buttons, "\tPrevious Month\tSelect previous month.", icons_[0].get(), this,
    ID_PREV_MONTH, raised);
  navigation_[1] = new FX::FXButton(buttons, "\tPrevious Year\tSelect previous year.", icons_[1].get(), this,
    ID_PREV_YEAR, raised);
  // Right-aligned buttons are placed from the edge inwards, leaving Next Month outermost; Today,
  // created last, takes the space between.
  navigation_[2] = new FX::FXButton(buttons, "\tNext Month\tSelect next month.", icons_[2].get(), this, ID_NEXT_MONTH,
    raised | FX::LAYOUT_RIGHT);
  navigation_[3] = new FX::FXButton(buttons, "\tNext Year\tSelect next year.", icons_[3].get(), this, ID_NEXT_YEAR,
    raised | FX::LAYOUT_RIGHT);
  today_ = new FX::FXButton(buttons, "Today\t" + todayText(), nullptr, this, ID_TODAY,
    FX::BUTTON_NORMAL | FX::LAYOUT_FILL_X);
  // The date is already today's, yet the grid gets filled because a window not yet created has id
  // 0. During construction this call reaches the base version, not an override.
  setDate(date_.year(), date_.month(), date_.day(), false);
}

FXCalendar::~FXCalendar() = default;

void FXCalendar::setDate(int year, int month, int day, FX::FXuchar notify)
{
  // Comparing day numbers also catches the same date written differently, such as month 13 of 2023
  // for January 2024.
  if (date_.julianDay() == FXJulianDate::greg2jul(year, month, day) && id())
    return;
  date_.setDate(year, month, day);
  const FXJulianDate first(date_.year(), date_.month(), 1);
  title_->setText(FX::FXStringFormat("%s %d", first.monthName(first.month()), first.year()));
  // Blank cells before day 1: dayOfWeek counts from Monday, the columns from Sunday. January 2000
  // began on a Saturday, 5, so six cells stay blank and day 1 is in cell 6. A month beginning on
  // Sunday gets a whole blank row, and even then 7 + 31 = 38 cells fit.
  const int leading = first.dayOfWeek() + 1;
  const int length = date_.daysInMonth();
  for (int cell = 0; cell < DAY_CELLS; ++cell)
  {
    FX::FXButton* button = days_[cell];
    const int dayOfMonth = cell - leading + 1;
    if (dayOfMonth < 1 || dayOfMonth > length)
    {
      button->setText("");
      button->disable();
      continue;
    }
    button->setText(FX::FXStringVal(dayOfMonth));
    button->enable();
    // Black is set explicitly to clear the mark from the cell of the previous date.
    button->setTextColor(dayOfMonth == date_.day() ? highlight_ : FXRGB(0, 0, 0));
  }
  today_->setTipText(todayText());
  if (notify)
    notify_(FX::SEL_COMMAND);
}

void FXCalendar::getDate(int& year, int& month, int& day) const
{
  FXJulianDate::jul2greg(date_.julianDay(), year, month, day);
}

// The frame's own call leaves its children alone, so the buttons are switched one by one. Blank
// cells are switched on too; onCmdDay keeps the date when one is pressed.
void FXCalendar::enable()
{
  FX::FXVerticalFrame::enable();
  for (FX::FXButton* cell : days_)
    cell->enable();
  today_->enable();
  for (FX::FXButton* button : navigation_)
    button->enable();
}

void FXCalendar::disable()
{
  FX::FXVerticalFrame::disable();
  for (FX::FXButton* cell : days_)
    cell->disable();
  today_->disable();
  for (FX::FXButton* button : navigation_)
    button->disable();
}

void FXCalendar::save(FX::FXStream& store) const
{
  FX::FXVerticalFrame::save(store);
  store << highlight_;
  store << date_;
}

void FXCalendar::load(FX::FXStream& store)
{
  FX::FXVerticalFrame::load(store);
  store >> highlight_;
  store >> date_;
}

void FXCalendar::notify_(FX::FXSelType type)
{
  // The target gets a pointer to the calendar's own date, which later changes alter in place; it
  // must copy what it wants to keep.
  if (target)
    target->handle(this, FXSEL(type, message), &date_);
}

long FXCalendar::move_(int years, int months)
{
  // Stepping out of the year works by rollover: month 13 becomes January of the next year, month 0
  // December of the previous one.
  setDate(date_.year() + years, date_.month() + months, date_.day(), false);
  notify_(FX::SEL_CHANGED);
  return 1;
}

long FXCalendar::onNextMonth(FX::FXObject*, FX::FXSelector, void*)
{
  return move_(0, 1);
}

long FXCalendar::onPrevMonth(FX::FXObject*, FX::FXSelector, void*)
{
  return move_(0, -1);
}

long FXCalendar::onNextYear(FX::FXObject*, FX::FXSelector, void*)
{
  return move_(1, 0);
}

long FXCalendar::onPrevYear(FX::FXObject*, FX::FXSelector, void*)
{
  return move_(-1, 0);
}

long FXCalendar::onToday(FX::FXObject*, FX::FXSelector, void*)
{
  const FXJulianDate today;
  setDate(today.year(), today.month(), today.day(), false);
  notify_(FX::SEL_CHANGED);
  return 1;
}

long FXCalendar::onCmdDay(FX::FXObject* sender, FX::FXSelector, void*)
{
  // The sender must be a day button, as its text is the day number. Blank text gives 0 and keeps
  // the date.
  const int day = FX::FXIntVal(static_cast<FX::FXButton*>(sender)->getText());
  if (day != 0)
    setDate(date_.year(), date_.month(), day, false);
  notify_(FX::SEL_COMMAND);
  return 1;
}

}

FXIMPLEMENT(FUCalendar, FXEX::FXCalendar, nullptr, 0)

FUCalendar::FUCalendar(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector message, FX::FXuint options,
  FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight, FX::FXint padTop,
  FX::FXint padBottom, FX::FXint hSpacing, FX::FXint vSpacing)
  : FXEX::FXCalendar(parent, target, message, options, x, y, width, height, padLeft, padRight, padTop, padBottom,
      hSpacing, vSpacing)
{
  setEarliestYear(1900);
}

void FUCalendar::setEarliestYear(int year)
{
  earliestYear_ = year;
  int shownYear = 0, month = 0, day = 0;
  getDate(shownYear, month, day);
  // A date of 5 March 1950 with an earliest year of 2000 becomes 5 March 2000, without telling the
  // target.
  setDate(FXMAX(shownYear, earliestYear_), month, day, false);
}

void FUCalendar::setDate(int year, int month, int day, FX::FXuchar notify)
{
  // The base's handlers arrive here too: Previous Year in 1900 asks for 1899, gets 1900 and leaves
  // the date unchanged.
  FXEX::FXCalendar::setDate(FXMAX(year, earliestYear_), month, day, notify);
}
