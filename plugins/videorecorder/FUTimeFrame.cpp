/*
 * A time entry widget that holds one time, value_, in seconds since the start of a reference year,
 * and shows it on one of eight switcher pages: five plain formats and three as a signed offset
 * from a TALO reference. value_ is the master: calculateTimeParts_() derives the minutes, days,
 * months and offsets from it. SEL_UPDATE handlers push those parts into the children, and
 * SEL_COMMAND handlers turn an edited part back into a bounded value_, derive the parts anew and
 * notify the target. Code that changes value_ must therefore call calculateTimeParts_() before
 * parts are shown or edited. The spinner class adds zero padding and dashes for an infinite time.
 */
#include "plugins/videorecorder/FUTimeFrame.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <iostream>

#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "plugins/videorecorder/FXCalendar.h"

// ---------------------------------------------------------------------------------------------

FXDEFMAP(FUTimeSpinner) FUTimeSpinnerMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXSpinner::ID_ENTRY, FUTimeSpinner::onCmdTextEntry),
};

FXIMPLEMENT(FUTimeSpinner, FX::FXSpinner, FUTimeSpinnerMap, ARRAYNUMBER(FUTimeSpinnerMap))

FUTimeSpinner::FUTimeSpinner(FX::FXComposite* parent, int columns, FX::FXObject* target, FX::FXSelector message,
  FX::FXuint options)
  : FX::FXSpinner(parent, columns, target, message, options, 0, 0, 0, 0, 2, 2, 2, 2)
{
  // The base constructor wrote the start value without padding, so it is written again.
  if (options & TIMESPINNER_ZERO_PAD)
    textField->setText(valueText_(pos));
}

// Pads to the width of the text field: 7 in two columns becomes "07". Text that already fills the
// columns, such as "-1", is unchanged.
FX::FXString FUTimeSpinner::valueText_(FX::FXint value) const
{
  FX::FXString text = FX::FXStringVal(value);
  if (options & TIMESPINNER_ZERO_PAD)
    while (text.length() < textField->getNumColumns())
      text.prepend('0');
  return text;
}

void FUTimeSpinner::setValue(FX::FXint value, FX::FXbool notify)
{
  // Only the text turns into dashes; pos keeps the last number so that it can be shown again
  // later.
  if (options & TIMESPINNER_INFINITE)
  {
    textField->setText(FX::FXString('-', textField->getNumColumns()));
    dashesShown_ = true;
    return;
  }
  value = FXCLAMP(range[0], value, range[1]);
  // updateSpinner_() sends the value again and again, so an unchanged one is left alone and the
  // text is not rewritten each time. After dashes the text must be rewritten even though pos is
  // the same.
  if (value == pos && !dashesShown_)
    return;
  textField->setText(valueText_(value));
  pos = value;
  dashesShown_ = false;
  if (notify && target)
    target->tryHandle(this, FXSEL(FX::SEL_COMMAND, message), reinterpret_cast<void*>(static_cast<FX::FXival>(pos)));
}

// Changes the option only. The text follows at the next setValue(), so the flag has to be set
// before the value is sent.
void FUTimeSpinner::setInfiniteFlag(bool infinite)
{
  if (infinite)
    options |= TIMESPINNER_INFINITE;
  else
    options &= ~TIMESPINNER_INFINITE;
}

// Takes the place of the base spinner's handling of a finished entry so that the text is padded
// again. It uses pos, not the text, and so relies on the base class having taken over the typed
// number.
long FUTimeSpinner::onCmdTextEntry(FX::FXObject*, FX::FXSelector, void*)
{
  if (options & TIMESPINNER_INFINITE)
  {
    textField->setText(FX::FXString('-', textField->getNumColumns()));
    dashesShown_ = true;
    return 1;
  }
  dashesShown_ = false;
  textField->setText(valueText_(pos));
  if (target)
    target->tryHandle(this, FXSEL(FX::SEL_COMMAND, message), reinterpret_cast<void*>(static_cast<FX::FXival>(pos)));
  return 1;
}

// ---------------------------------------------------------------------------------------------

const char* const FUTimeFrame::DASHES = "-----";

namespace {

constexpr int SECONDS_PER_DAY = 86400;
constexpr int FIRST_YEAR = 1900;
// 1900 + 4050 = 5950, the upper end the year spinners are built with.
constexpr int YEARS_SHOWN = 4050;
// Position of the "---" entry, right after the twelve months at 0 to 11.
constexpr int INFINITE_MONTH = 12;
// Positions of the entries in the sign popup; they must follow the order in which buildPages_()
// creates them.
constexpr int TALO_MINUS = 0;
constexpr int TALO_PLUS = 1;
constexpr int TALO_NONE = 2;
const char* const MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const WEEKDAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// FXSwitcher picks a page by the position of the child, so this order must match the order of
// creation in buildPages_(). getFormat() also needs exactly five plain pages ahead of the TALO
// ones.
enum Page
{
  PAGE_SECONDS,
  PAGE_MINUTES,
  PAGE_HOURS,
  PAGE_ORDINAL,
  PAGE_MONTHDAY,
  PAGE_TALO_SECONDS,
  PAGE_TALO_MINUTES,
  PAGE_TALO_HOURS
};

// The message carries a pointer to a string that is not const, hence the local copy.
void sendString(FX::FXObject* receiver, const FX::FXString& text)
{
  FX::FXString value = text;
  receiver->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &value);
}

void sendInt(FX::FXObject* receiver, int value)
{
  receiver->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETINTVALUE), &value);
}

// Gives 0 when the sender does not answer the message.
int readInt(FX::FXObject* sender)
{
  int value = 0;
  sender->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTVALUE), &value);
  return value;
}

double readReal(FX::FXObject* sender)
{
  double value = 0.0;
  sender->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETREALVALUE), &value);
  return value;
}

void showWhile(FX::FXObject* sender, bool shown)
{
  sender->handle(nullptr, FXSEL(FX::SEL_COMMAND, shown ? FX::FXWindow::ID_SHOW : FX::FXWindow::ID_HIDE), nullptr);
}

FX::FXLabel* unitLabel(FX::FXComposite* page, const char* text)
{
  return new FX::FXLabel(page, text, nullptr, FX::LABEL_NORMAL | FX::LAYOUT_CENTER_Y);
}

// Seconds after the minute are set to the left, so they begin right after the "m" label before
// them; other numbers are set to the right, next to the unit that follows.
FX::FXTextField* textField(FX::FXComposite* page, int columns, FX::FXObject* target, FX::FXSelector id,
  FX::FXuint kind, const char* tip)
{
  const FX::FXuint justify = id == FUTimeFrame::ID_SECONDS_AFTER_MINUTE || id == FUTimeFrame::ID_TALO_SECONDS_AFTER_MINUTE
                               ? FX::JUSTIFY_LEFT
                               : FX::JUSTIFY_RIGHT;
  auto* field = new FX::FXTextField(page, columns, target, id,
    kind | justify | FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_CENTER_Y, 0, 0, 0, 0, 2, 2, 2, 2);
  field->setTipText(tip);
  return field;
}

FUTimeSpinner* spinner(FX::FXComposite* page, int columns, FX::FXObject* target, FX::FXSelector id, int low, int high,
  bool zeroPad, const char* tip)
{
  auto* spin = new FUTimeSpinner(page, columns, target, id,
    FX::SPIN_NORMAL | FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_CENTER_Y |
      (zeroPad ? FUTimeSpinner::TIMESPINNER_ZERO_PAD : 0));
  spin->setRange(low, high);
  spin->setTipText(tip);
  return spin;
}

const char SECONDS_AFTER_MINUTE_TIP[] = "Seconds after the minute specified (real)";
const char MINUTE_OF_HOUR_TIP[] = "Whole minutes after the hour specified (integer)";
const char YEAR_TIP[] = "Year of data; cannot be earlier than reference year (integer)";
const char CALENDAR_TIP[] = "Click to select the current day value with a calendar control";

}

// Most entries cover a range of ids, so the order of the ids in the class decides which handler a
// child's message reaches. The ID_GETREALVALUE to ID_SETINTRANGE entries let other FOX objects
// read and set the time and its limits by the toolkit's standard messages.
FXDEFMAP(FUTimeFrame) FUTimeFrameMap[] = {
  FXMAPFUNCS(FX::SEL_UPDATE, FUTimeFrame::ID_SECONDS, FUTimeFrame::ID_CALENDAR, FUTimeFrame::onUpdField),
  FXMAPFUNCS(FX::SEL_VERIFY, FUTimeFrame::ID_SECONDS, FUTimeFrame::ID_WHOLE_HOURS, FUTimeFrame::onVerifyNoNegative),
  FXMAPFUNCS(FX::SEL_VERIFY, FUTimeFrame::ID_TALO_SECONDS_AFTER_MINUTE, FUTimeFrame::ID_TALO_MINUTE_OF_HOUR,
    FUTimeFrame::onVerifyNoNegative),
  FXMAPFUNCS(FX::SEL_COMMAND, FUTimeFrame::ID_SECONDS, FUTimeFrame::ID_CALENDAR, FUTimeFrame::onCmdField),
  FXMAPFUNC(FX::SEL_CHANGED, FUTimeFrame::ID_CALENDAR, FUTimeFrame::onChgCalendar),
  FXMAPFUNCS(FX::SEL_UPDATE, FUTimeFrame::ID_TALO_SECONDS, FUTimeFrame::ID_TALO_SIGN_MENU, FUTimeFrame::onUpdTaloField),
  FXMAPFUNCS(FX::SEL_COMMAND, FUTimeFrame::ID_TALO_SECONDS, FUTimeFrame::ID_TALO_SIGN_MENU,
    FUTimeFrame::onCmdTaloField),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_GETREALVALUE, FUTimeFrame::onGetDoubleVal),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_SETREALVALUE, FUTimeFrame::onSetDoubleVal),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_GETREALRANGE, FUTimeFrame::onGetRealRange),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_SETREALRANGE, FUTimeFrame::onSetRealRange),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTRANGE, FUTimeFrame::onGetIntRange),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_SETINTRANGE, FUTimeFrame::onSetIntRange),
};

FXIMPLEMENT(FUTimeFrame, FX::FXPacker, FUTimeFrameMap, ARRAYNUMBER(FUTimeFrameMap))

FUTimeFrame::FUTimeFrame(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector message, FX::FXuint options,
  FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight, FX::FXint padTop,
  FX::FXint padBottom, FX::FXint hSpacing, FX::FXint vSpacing)
  : FX::FXPacker(parent, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing, vSpacing),
    referenceYear_(kelCore::currentYear())
{
  setTarget(target);
  setSelector(message);
  buildPages_();
  // Gives the children consistent parts to show at their first update.
  calculateTimeParts_();
  enable();
}

FUTimeFrame::~FUTimeFrame() = default;

void FUTimeFrame::buildPages_()
{
  // FOX makes a popup a child of the root window, not of its owner, so the frame holds the popups
  // itself and they go away with it.
  calendarPopup_ = std::make_unique<FX::FXPopup>(this, FX::FRAME_RAISED | FX::FRAME_THICK);
  calendar_ = new FUCalendar(calendarPopup_.get(), this, ID_CALENDAR, FX::LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  monthPopup_ = std::make_unique<FX::FXPopup>(this);
  // The position of an entry is the month number counted from 0, as in tm_mon; onCmdField() and
  // onUpdField() use it directly.
  for (const char* name : MONTHS)
    new FX::FXOption(monthPopup_.get(), name, nullptr, this, ID_MONTH, FX::JUSTIFY_HZ_APART | FX::ICON_AFTER_TEXT);
  monthNone_ = new FX::FXOption(monthPopup_.get(), "---", nullptr, this, ID_MONTH_NONE,
    FX::JUSTIFY_HZ_APART | FX::ICON_AFTER_TEXT);
  monthNone_->hide();
  // One popup serves the sign menus of all three TALO pages.
  signPopup_ = std::make_unique<FX::FXPopup>(this);
  new FX::FXOption(signPopup_.get(), "-", nullptr, this, ID_TALO_MINUS, FX::JUSTIFY_HZ_APART | FX::ICON_AFTER_TEXT);
  new FX::FXOption(signPopup_.get(), "+", nullptr, this, ID_TALO_PLUS, FX::JUSTIFY_HZ_APART | FX::ICON_AFTER_TEXT);
  taloNone_ = new FX::FXOption(signPopup_.get(), "---", nullptr, this, ID_TALO_NONE,
    FX::JUSTIFY_HZ_APART | FX::ICON_AFTER_TEXT);
  taloNone_->hide();

  switcher_ = new FX::FXSwitcher(this, FX::LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto page = [this] {
    return new FX::FXHorizontalFrame(switcher_, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  };
  const FX::FXuint real = FX::TEXTFIELD_REAL;
  const FX::FXuint integer = FX::TEXTFIELD_INTEGER;

  FX::FXComposite* seconds = page();
  textField(seconds, 8, this, ID_SECONDS, real, "Seconds since beginning of reference year (real)");
  unitLabel(seconds, "s");

  FX::FXComposite* minutes = page();
  textField(minutes, 7, this, ID_WHOLE_MINUTES, integer, "Whole minutes since beginning of reference year (integer)");
  unitLabel(minutes, "m ");
  textField(minutes, 8, this, ID_SECONDS_AFTER_MINUTE, real, SECONDS_AFTER_MINUTE_TIP);
  unitLabel(minutes, "s");

  FX::FXComposite* hours = page();
  textField(hours, 7, this, ID_WHOLE_HOURS, integer, "Whole hours since beginning of reference year (integer)");
  unitLabel(hours, "h ");
  // The range reaches one step past each end on purpose: 60 or -1 gets through to onCmdField(),
  // which carries it into the hour. With 0 to 59 the arrows would stop at the hour's edge.
  spinner(hours, 2, this, ID_MINUTE_OF_HOUR, -1, 60, true, MINUTE_OF_HOUR_TIP);
  unitLabel(hours, "m ");
  textField(hours, 8, this, ID_SECONDS_AFTER_MINUTE, real, SECONDS_AFTER_MINUTE_TIP);
  unitLabel(hours, "s");

  const FX::FXuint calendarButton = FX::MENUBUTTON_DOWN | FX::FRAME_RAISED | FX::FRAME_THICK | FX::LAYOUT_CENTER_Y;
  FX::FXComposite* ordinal = page();
  // Both date pages open the same calendar popup, each with its own button.
  calendarButtons_[0] = new FX::FXMenuButton(ordinal, FX::FXString("\t") + CALENDAR_TIP, nullptr, calendarPopup_.get(),
    calendarButton);
  // This range holds until the first update, when updateSpinner_() sets 0 to 366, or to 367 in a
  // leap year, so that the day can step into the neighbouring year.
  spinner(ordinal, 3, this, ID_ORDINAL_DAY, 1, 365, true,
    "Ordinal day of data in specified year; 1 == Jan 1\nLeap years are taken into consideration (integer)");
  unitLabel(ordinal, " ");
  spinner(ordinal, 4, this, ID_YEAR, FIRST_YEAR, 5950, false, YEAR_TIP);
  buildTimeOfDay_(ordinal);

  FX::FXComposite* monthDay = page();
  calendarButtons_[1] = new FX::FXMenuButton(monthDay, FX::FXString("\t") + CALENDAR_TIP, nullptr, calendarPopup_.get(),
    calendarButton);
  weekdayLabel_ = new FX::FXLabel(monthDay, "Sun\tDay of the week on which the date falls", nullptr,
    FX::LABEL_NORMAL | FX::LAYOUT_FIX_WIDTH | FX::LAYOUT_CENTER_Y);
  monthMenu_ = new FX::FXOptionMenu(monthDay, monthPopup_.get(),
    FX::FRAME_RAISED | FX::FRAME_THICK | FX::LAYOUT_CENTER_Y);
  monthMenu_->setTipText("Month of data in the specified year");
  unitLabel(monthDay, " ");
  spinner(monthDay, 2, this, ID_DAY_OF_MONTH, 1, 31, false,
    "Day of the data, after the specified month.\nLeap years are taken into consideration (integer)");
  unitLabel(monthDay, ", ");
  spinner(monthDay, 4, this, ID_YEAR, FIRST_YEAR, 5950, false, YEAR_TIP);
  buildTimeOfDay_(monthDay);
  // With a target and an id these widgets take part in the SEL_UPDATE round like the fields.
  for (FX::FXWindow* window : {static_cast<FX::FXWindow*>(calendarButtons_[0]),
         static_cast<FX::FXWindow*>(calendarButtons_[1])})
  {
    window->setTarget(this);
    window->setSelector(ID_CALENDAR_BUTTON);
  }
  weekdayLabel_->setTarget(this);
  weekdayLabel_->setSelector(ID_WEEKDAY);
  monthMenu_->setTarget(this);
  monthMenu_->setSelector(ID_MONTH_MENU);

  FX::FXComposite* taloSeconds = page();
  signMenus_[0] = buildSignMenu_(taloSeconds);
  textField(taloSeconds, 8, this, ID_TALO_SECONDS, real, "Seconds since the TALO offset reference time (real)");
  unitLabel(taloSeconds, "s");

  FX::FXComposite* taloMinutes = page();
  signMenus_[1] = buildSignMenu_(taloMinutes);
  textField(taloMinutes, 7, this, ID_TALO_WHOLE_MINUTES, integer,
    "Whole minutes since the TALO offset reference time (integer)");
  unitLabel(taloMinutes, "m ");
  textField(taloMinutes, 8, this, ID_TALO_SECONDS_AFTER_MINUTE, real, SECONDS_AFTER_MINUTE_TIP);
  unitLabel(taloMinutes, "s");

  FX::FXComposite* taloHours = page();
  signMenus_[2] = buildSignMenu_(taloHours);
  textField(taloHours, 7, this, ID_TALO_WHOLE_HOURS, integer,
    "Whole hours since the TALO offset reference time (integer)");
  unitLabel(taloHours, "h ");
  spinner(taloHours, 2, this, ID_TALO_MINUTE_OF_HOUR, -1, 60, true, MINUTE_OF_HOUR_TIP);
  unitLabel(taloHours, "m ");
  textField(taloHours, 8, this, ID_TALO_SECONDS_AFTER_MINUTE, real, SECONDS_AFTER_MINUTE_TIP);
  unitLabel(taloHours, "s");
}

// Shared by the ordinal and the month/day page. Both copies use the same ids, so one set of
// handlers serves them.
void FUTimeFrame::buildTimeOfDay_(FX::FXComposite* page)
{
  unitLabel(page, "  ");
  new FX::FXVerticalSeparator(page, FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_Y);
  unitLabel(page, "  ");
  spinner(page, 2, this, ID_HOUR_OF_DAY, -1, 24, false, "Whole hours after the day specified (integer)");
  unitLabel(page, "h ");
  spinner(page, 2, this, ID_MINUTE_OF_HOUR, -1, 60, true, MINUTE_OF_HOUR_TIP);
  unitLabel(page, "m ");
  textField(page, 8, this, ID_SECONDS_AFTER_MINUTE, FX::TEXTFIELD_REAL, SECONDS_AFTER_MINUTE_TIP);
  unitLabel(page, "s");
}

FX::FXOptionMenu* FUTimeFrame::buildSignMenu_(FX::FXComposite* page)
{
  auto* menu = new FX::FXOptionMenu(page, signPopup_.get(),
    FX::FRAME_RAISED | FX::FRAME_THICK | FX::LAYOUT_CENTER_Y);
  menu->setTipText("Indicates whether the time specified is before or after the TALO offset reference time");
  menu->setTarget(this);
  menu->setSelector(ID_TALO_SIGN_MENU);
  // Sets only the menu. While the time equals the reference, onUpdTaloField() leaves the menu as
  // it is.
  menu->setCurrentNo(TALO_PLUS);
  return menu;
}

void FUTimeFrame::create()
{
  // The label has a fixed width, so the page does not shift when the weekday changes.
  weekdayLabel_->setWidth(getApp()->getNormalFont()->getTextWidth("MON_", 4));
  // The format is read before it is replaced, and the page belonging to it is restored once the
  // widgets are created.
  const UTILS::UnitType_t format = getFormat();
  setFormat(UTILS::CU_MONTHDAY);
  FX::FXPacker::create();
  setFormat(format);
}

// True for the frame and any widget inside it; UpdateTimeFrame() uses it to leave a running edit
// alone.
bool FUTimeFrame::hasFocus() const
{
  const FX::FXWindow* focused = getApp()->getFocusWindow();
  return focused && containsChild(focused);
}

// A negative limit means no limit. With limits 100 and 200, 250 becomes 200 and 50 becomes 100;
// without a minimum, -5 becomes 0. The last line also turns a NaN into 0, since the comparison
// fails, so value_ is not negative after bounding.
double FUTimeFrame::boundTimeRange_(double value) const
{
  if (maximum_ >= 0.0 && value >= maximum_)
    value = maximum_;
  if (minimum_ >= 0.0 && value <= minimum_)
    value = minimum_;
  return value > 0.0 ? value : 0.0;
}

void FUTimeFrame::setSeconds(double seconds, FX::FXuchar notify)
{
  // Compares the request before bounding. At a maximum of 200, setSeconds(250) leaves the time at
  // 200 but still recalculates and, if asked, notifies.
  if (seconds == value_)
    return;
  value_ = boundTimeRange_(seconds);
  calculateTimeParts_();
  recalc();
  // Last, so that the target finds value and parts already in step.
  if (notify)
    notify_();
}

void FUTimeFrame::setTimeRange(double minimum, double maximum)
{
  // When both limits are given in the wrong order the maximum wins: 300 and 200 become 200 and
  // 200.
  if (minimum >= 0.0 && maximum >= 0.0 && minimum > maximum)
    minimum = maximum;
  minimum_ = minimum;
  maximum_ = maximum;
  const double bounded = boundTimeRange_(value_);
  // The time is moved into the new limits without telling the target.
  if (bounded != value_)
    setSeconds(bounded, false);
}

// Affects the display only: value_ is kept, and the refresh makes the children's update handlers
// put in dashes or numbers. The next edit by the user ends the infinite state.
void FUTimeFrame::setInfiniteTime(bool infinite)
{
  if (infinite == infinite_)
    return;
  infinite_ = infinite;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    child->forceRefresh();
}

void FUTimeFrame::setTALOEnabled(bool enabled)
{
  if (enabled == getTALOEnabled())
    return;
  if (enabled)
  {
    options |= TIMEFRAME_TALO;
    // The reference may have changed while TALO was off, when setTALOReference() only stores it,
    // so the offsets are derived afresh.
    calculateTimeParts_();
  }
  else
  {
    options &= ~TIMEFRAME_TALO;
  }
  // Looks like a no-op but switches between the plain and the TALO pages, as setFormat() looks at
  // the option just changed. There are only three TALO pages, so a month/day format turns to hours
  // and stays at hours when TALO is switched off.
  setFormat(getFormat());
  recalc();
}

void FUTimeFrame::setTALOReference(double reference)
{
  // Written as a negation so that a NaN is refused as well as a negative reference.
  if (reference == taloReference_ || !(reference >= 0.0))
    return;
  taloReference_ = reference;
  if (getTALOEnabled())
  {
    calculateTimeParts_();
    recalc();
  }
}

// Maps a format to a page and relies on the plain formats being numbered from 1 in page order.
// Formats from CU_DTG up share the month/day page, and with TALO on anything above minutes shows
// hours.
void FUTimeFrame::setFormat(UTILS::UnitType_t format)
{
  int page = PAGE_SECONDS;
  if (getTALOEnabled())
    page = format <= UTILS::CU_SECONDS ? PAGE_TALO_SECONDS
           : format == UTILS::CU_MINUTES ? PAGE_TALO_MINUTES
                                         : PAGE_TALO_HOURS;
  else if (format >= UTILS::CU_SECONDS)
    page = format >= UTILS::CU_DTG ? PAGE_MONTHDAY : format - 1;
  if (switcher_->getCurrent() != page)
    switcher_->setCurrent(page, false);
}

UTILS::UnitType_t FUTimeFrame::getFormat() const
{
  // The plain pages 0 to 4 give 1 to 5. The TALO pages 5, 6 and 7 give 1, 2 and 3 again, the same
  // formats as their plain counterparts.
  return static_cast<UTILS::UnitType_t>(switcher_->getCurrent() % 5 + 1);
}

// Moves the origin that value_ counts from. With keepTime the date stays the same: 31622400 s from
// 2023 is 2 January 2024, and going to 2024 takes off 365 days, leaving 86400. Without it, or when
// the date lies before the new year, the number of seconds stays and the date moves.
void FUTimeFrame::setReferenceYear(int year, bool keepTime, FX::FXuchar notify)
{
  if (year < FIRST_YEAR || year == referenceYear_)
    return;
  double value = value_;
  if (keepTime && year_ >= year)
  {
    try
    {
      // At most one of the two loops runs, depending on the direction of the change.
      for (int passed = referenceYear_; passed < year; ++passed)
        value -= SECONDS_PER_DAY * static_cast<double>(kelCore::daysPerYear(passed));
      for (int added = year; added < referenceYear_; ++added)
        value += SECONDS_PER_DAY * static_cast<double>(kelCore::daysPerYear(added));
    }
    catch (const kelCore::TimeException& error)
    {
      std::cerr << "Time Exception: " << error.what() << std::endl;
      // Year and value are still untouched here, so a failed conversion changes nothing.
      return;
    }
  }
  referenceYear_ = year;
  value_ = boundTimeRange_(value);
  calculateTimeParts_();
  if (notify)
    notify_();
}

// Derives the parts from value_, referenceYear_ and taloReference_. If the calendar conversion
// fails, the previous parts stay in place.
void FUTimeFrame::calculateTimeParts_()
{
  tm parts{};
  try
  {
    parts = kelCore::getTimeStruct(value_, static_cast<unsigned int>(referenceYear_ - FIRST_YEAR));
  }
  catch (const kelCore::TimeException& error)
  {
    std::cerr << "Caught TimeException calculating time frame values: " << error.what() << std::endl;
    return;
  }
  // tm_sec holds whole seconds, so the fraction is added back: 75.25 gives 15 + 0.25.
  secondsAfterMinute_ = parts.tm_sec + (value_ - std::floor(value_));
  minuteOfHour_ = parts.tm_min;
  hourOfDay_ = parts.tm_hour;
  month_ = parts.tm_mon;
  dayOfMonth_ = parts.tm_mday;
  weekday_ = parts.tm_wday;
  ordinalDay_ = parts.tm_yday + 1;
  year_ = parts.tm_year + FIRST_YEAR;
  wholeMinutes_ = static_cast<int>(value_ / 60.0);
  wholeHours_ = wholeMinutes_ / 60;
  // One more than the days in the year, and below in the month: the upper ends of the day
  // spinners, which let a step run into the next year or month.
  daysInYearPlus1_ = kelCore::isLeapYear(year_) ? 367 : 366;
  daysInMonthPlus1_ = kelCore::daysPerMonth(year_ - FIRST_YEAR, month_) + 1;

  // The offset is split without its sign. With the reference at 3825.5 and the time at 100 it is
  // 3725.5: 62 whole minutes, or 1 h, 2 min, 5.5 s, and taloPositive_ is false.
  const double offset = std::fabs(taloReference_ - value_);
  taloMagnitude_ = offset;
  taloWholeMinutes_ = static_cast<int>(offset / 60.0);
  taloWholeHours_ = taloWholeMinutes_ / 60;
  taloMinuteOfHour_ = taloWholeMinutes_ - 60 * taloWholeHours_;
  taloSecondsAfterMinute_ = offset - 60.0 * taloWholeMinutes_;
  // At equality the sign keeps its last state, so a "-" picked at offset 0 is not lost.
  if (value_ > taloReference_)
    taloPositive_ = true;
  else if (value_ < taloReference_)
    taloPositive_ = false;
}

// Goes the other way from calculateTimeParts_(): builds value_ from year_, month_, dayOfMonth_ and
// the time of day. After a failed conversion value_ keeps its old time, and the callers' next
// calculateTimeParts_() brings the parts back in line with it.
void FUTimeFrame::processWeekdayFrameChanges_()
{
  try
  {
    // A day below 1 becomes the last day of the month before: day 0 of March 2024 gives 29
    // February. A day past the end becomes the 1st of the next month, however far past it was.
    if (dayOfMonth_ < 1)
    {
      if (--month_ < 0)
      {
        month_ = 11;
        --year_;
      }
      dayOfMonth_ = kelCore::daysPerMonth(year_ - FIRST_YEAR, month_);
    }
    else if (dayOfMonth_ > kelCore::daysPerMonth(year_ - FIRST_YEAR, month_))
    {
      dayOfMonth_ = 1;
      if (++month_ > 11)
      {
        month_ = 0;
        ++year_;
      }
    }
    // Midnight on 1 January of the reference year, the zero point of value_. tm_mday counts from
    // 1, so it cannot stay 0.
    tm start{};
    start.tm_year = referenceYear_ - FIRST_YEAR;
    start.tm_mday = 1;
    tm date{};
    date.tm_year = year_ - FIRST_YEAR;
    date.tm_mon = month_;
    date.tm_mday = dayOfMonth_;
    // Mind the year arguments: getYearDay() is given the full year, while getWeekDay() and
    // daysPerMonth() are given years since 1900.
    date.tm_yday = kelCore::getYearDay(month_, dayOfMonth_, year_);
    date.tm_wday = kelCore::getWeekDay(date.tm_year, date.tm_yday);
    date.tm_hour = hourOfDay_;
    date.tm_min = minuteOfHour_;
    date.tm_sec = static_cast<int>(secondsAfterMinute_);
    // The difference is taken between whole seconds, so the fraction cut off for tm_sec is added
    // again.
    value_ = kelCore::getTimeStructDifferenceInSeconds(start, date) + (secondsAfterMinute_ - date.tm_sec);
  }
  catch (const kelCore::TimeException& error)
  {
    std::cerr << "Caught TimeException processing week day changes: " << error.what() << std::endl;
  }
  // A date before the reference year gives a negative difference, which ends at the minimum or 0.
  value_ = boundTimeRange_(value_);
}

void FUTimeFrame::processMonthOrYearChange_()
{
  // Brings the day into the new month first. Going from 31 January to February would otherwise
  // count as a day past the end and land on 1 March.
  dayOfMonth_ = FXMIN(dayOfMonth_, kelCore::daysPerMonth(year_ - FIRST_YEAR, month_));
  processWeekdayFrameChanges_();
}

void FUTimeFrame::setBoundedValue_(double value)
{
  value_ = boundTimeRange_(value);
}

void FUTimeFrame::notify_()
{
  if (target)
    target->tryHandle(this, FXSEL(FX::SEL_COMMAND, message), nullptr);
}

void FUTimeFrame::finishEdit_()
{
  calculateTimeParts_();
  infinite_ = false;
  notify_();
}

// Takes over an entry in three steps: put the new part into value_ in place of the old one, derive
// all parts, and send the normalised part back to the sender. With 0:59:59 and the minute stepped
// to 60, 3599 - 3540 + 3600 = 3659, which is 1:00:59, and the spinner goes back to 0.
long FUTimeFrame::onCmdField(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  const FX::FXSelector id = FXSELID(selector);
  try
  {
    switch (id)
    {
    case ID_SECONDS:
      setBoundedValue_(readReal(sender));
      break;
    case ID_SECONDS_AFTER_MINUTE:
      // Takes out the old seconds and puts in the new: 75.5 with an entry of 30 gives 75.5 - 15.5
      // + 30 = 90.
      setBoundedValue_(value_ - secondsAfterMinute_ + readReal(sender));
      break;
    case ID_WHOLE_MINUTES:
      // Replaces the whole minutes and keeps the seconds after them; the whole hours below keep
      // minutes and seconds in the same way.
      setBoundedValue_(secondsAfterMinute_ + 60.0 * readInt(sender));
      break;
    case ID_WHOLE_HOURS:
      setBoundedValue_(secondsAfterMinute_ + 60.0 * minuteOfHour_ + 3600.0 * readInt(sender));
      break;
    case ID_MINUTE_OF_HOUR:
      setBoundedValue_(value_ - 60.0 * minuteOfHour_ + 60.0 * readInt(sender));
      break;
    case ID_HOUR_OF_DAY:
      setBoundedValue_(value_ - 3600.0 * hourOfDay_ + 3600.0 * readInt(sender));
      break;
    case ID_ORDINAL_DAY:
      // Days count from 1, hence the two subtractions. Day 0 gives 31 December of the year before,
      // unless the bounds stop it.
      setBoundedValue_(value_ - SECONDS_PER_DAY * (ordinalDay_ - 1.0) + SECONDS_PER_DAY * (readInt(sender) - 1.0));
      break;
    case ID_YEAR:
      year_ = readInt(sender);
      processMonthOrYearChange_();
      break;
    case ID_DAY_OF_MONTH:
      dayOfMonth_ = readInt(sender);
      processWeekdayFrameChanges_();
      break;
    case ID_MONTH:
    case ID_MONTH_MENU:
      // Read from the menu, not the sender, because the message may come from a popup entry or
      // from the menu itself.
      month_ = monthMenu_->getCurrentNo();
      processMonthOrYearChange_();
      break;
    case ID_CALENDAR:
    {
      calendarPopup_->popdown();
      // The popup is shared and the calendar is the sender, so both buttons are released instead
      // of working out which one opened it.
      for (FX::FXMenuButton* button : calendarButtons_)
        button->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_UNPOST), nullptr);
      int month = 0;
      calendar_->getDate(year_, month, dayOfMonth_);
      // The calendar counts months from 1, month_ from 0.
      month_ = month - 1;
      processWeekdayFrameChanges_();
      break;
    }
    default:
      break;
    }
  }
  catch (const kelCore::TimeException& error)
  {
    std::cerr << "Time Exception: " << error.what() << std::endl;
    // The entry is dropped and the target hears nothing.
    return 1;
  }
  // Has to come before the sends below, which read the fresh parts.
  calculateTimeParts_();
  // A rolled-over entry shows its normalised part.
  switch (id)
  {
  case ID_WHOLE_MINUTES:
    sendInt(sender, wholeMinutes_);
    break;
  case ID_WHOLE_HOURS:
    sendInt(sender, wholeHours_);
    break;
  case ID_MINUTE_OF_HOUR:
    sendInt(sender, minuteOfHour_);
    break;
  case ID_HOUR_OF_DAY:
    sendInt(sender, hourOfDay_);
    break;
  case ID_ORDINAL_DAY:
    sendInt(sender, ordinalDay_);
    break;
  case ID_YEAR:
    sendInt(sender, year_);
    break;
  case ID_DAY_OF_MONTH:
    sendInt(sender, dayOfMonth_);
    break;
  default:
    break;
  }
  infinite_ = false;
  notify_();
  return 1;
}

// Follows the day while the calendar stays open; the popup is closed by the command case in
// onCmdField().
long FUTimeFrame::onChgCalendar(FX::FXObject*, FX::FXSelector, void*)
{
  int month = 0;
  calendar_->getDate(year_, month, dayOfMonth_);
  month_ = month - 1;
  processWeekdayFrameChanges_();
  finishEdit_();
  return 1;
}

// Each case works out a signed offset from the reference, and the time is then the reference plus
// that offset. Ids without a case keep the current offset.
long FUTimeFrame::onCmdTaloField(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  const double signedMagnitude = taloPositive_ ? taloMagnitude_ : -taloMagnitude_;
  double offset = signedMagnitude;
  try
  {
    switch (FXSELID(selector))
    {
    case ID_TALO_SECONDS:
    case ID_TALO_WHOLE_MINUTES:
    case ID_TALO_WHOLE_HOURS:
    {
      // Read as text because a number would lose the sign of "-0". A leading sign sets the
      // direction; without one the current direction stays, so "30" while before the reference
      // means 30 s before it.
      FX::FXString text;
      sender->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETSTRINGVALUE), &text);
      bool positive = taloPositive_;
      if (!text.empty() && text[0] == '-')
        positive = false;
      else if (!text.empty() && text[0] == '+')
        positive = true;
      double magnitude = 0.0;
      if (FXSELID(selector) == ID_TALO_SECONDS)
      {
        // The sign was taken from the text already and must not count twice.
        magnitude = std::fabs(FX::FXDoubleVal(text));
      }
      else if (FXSELID(selector) == ID_TALO_WHOLE_MINUTES)
      {
        taloWholeMinutes_ = std::abs(FX::FXIntVal(text));
        magnitude = 60.0 * taloWholeMinutes_ + taloSecondsAfterMinute_;
      }
      else
      {
        taloWholeHours_ = std::abs(FX::FXIntVal(text));
        magnitude = 3600.0 * taloWholeHours_ + 60.0 * taloMinuteOfHour_ + taloSecondsAfterMinute_;
      }
      offset = positive ? magnitude : -magnitude;
      break;
    }
    case ID_TALO_SECONDS_AFTER_MINUTE:
    {
      taloSecondsAfterMinute_ = readReal(sender);
      const double magnitude = std::fabs(60.0 * taloWholeMinutes_ + taloSecondsAfterMinute_);
      offset = taloPositive_ ? magnitude : -magnitude;
      break;
    }
    case ID_TALO_MINUTE_OF_HOUR:
    {
      taloMinuteOfHour_ = readInt(sender);
      // A step to -1 borrows from the hour: 2 h, -1 min, 5 s is 7200 - 60 + 5 = 7145, or 1:59:05.
      // With less than a minute of offset left it stops at 0 instead of crossing the reference.
      const double magnitude =
        FXMAX(0.0, 3600.0 * taloWholeHours_ + 60.0 * taloMinuteOfHour_ + taloSecondsAfterMinute_);
      offset = taloPositive_ ? magnitude : -magnitude;
      break;
    }
    // Changing the sign mirrors the time about the reference: with the reference at 1000, 1300
    // becomes 700.
    case ID_TALO_MINUS:
      taloPositive_ = false;
      offset = -taloMagnitude_;
      break;
    case ID_TALO_PLUS:
      taloPositive_ = true;
      offset = taloMagnitude_;
      break;
    default:
      break;
    }
  }
  catch (const kelCore::TimeException& error)
  {
    std::cerr << "Time Exception: " << error.what() << std::endl;
    return 1;
  }
  // The limits may shorten the offset; finishEdit_() then derives the parts from the time actually
  // reached.
  setBoundedValue_(taloReference_ + offset);
  finishEdit_();
  return 1;
}

// Lets the update handlers skip their work while the window around the frame is hidden.
bool FUTimeFrame::topWindowShown_() const
{
  const FX::FXWindow* shell = getShell();
  return shell ? shell->shown() : shown();
}

bool FUTimeFrame::atLowerLimit_() const
{
  // Without a minimum, 0 is the lower limit, as boundTimeRange_() does not go below it.
  return value_ <= (minimum_ >= 0.0 ? minimum_ : 0.0);
}

bool FUTimeFrame::atUpperLimit_() const
{
  return maximum_ >= 0.0 && value_ >= maximum_;
}

// At a limit the range ends at the current part, so the arrow cannot go further: at the maximum
// with minute 30 the range is -1 to 30. The order matters: the flag decides whether dashes appear,
// and the range must be in place before the value, because setValue() clamps to it.
void FUTimeFrame::updateSpinner_(FX::FXObject* sender, int low, int high, int part, bool stopLow, bool stopHigh)
{
  FX::FXint range[2] = {stopLow ? part : low, stopHigh ? part : high};
  if (sender->isMemberOf(FXMETACLASS(FUTimeSpinner)))
    static_cast<FUTimeSpinner*>(sender)->setInfiniteFlag(infinite_);
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETINTRANGE), range);
  sendInt(sender, part);
}

long FUTimeFrame::onUpdField(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  if (!topWindowShown_())
    return 1;
  // The children follow the enabled state of the frame at each update.
  sender->handle(this, FXSEL(FX::SEL_COMMAND, isEnabled() ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
    nullptr);
  // The limits apply to the whole time, so the same two flags stop each spinner, whatever part it
  // shows.
  const bool low = atLowerLimit_();
  const bool high = atUpperLimit_();
  switch (FXSELID(selector))
  {
  case ID_SECONDS:
    sendString(sender, infinite_ ? DASHES : formatDouble(value_, 0, 5, true));
    break;
  case ID_SECONDS_AFTER_MINUTE:
    sendString(sender, infinite_ ? DASHES : formatDouble(secondsAfterMinute_, 2, 5, true));
    break;
  case ID_WHOLE_MINUTES:
    sendString(sender, infinite_ ? FX::FXString(DASHES) : FX::FXStringVal(wholeMinutes_));
    break;
  case ID_WHOLE_HOURS:
    sendString(sender, infinite_ ? FX::FXString(DASHES) : FX::FXStringVal(wholeHours_));
    break;
  case ID_MINUTE_OF_HOUR:
    updateSpinner_(sender, -1, 60, minuteOfHour_, low, high);
    break;
  case ID_HOUR_OF_DAY:
    updateSpinner_(sender, -1, 24, hourOfDay_, low, high);
    break;
  case ID_ORDINAL_DAY:
    updateSpinner_(sender, 0, daysInYearPlus1_, ordinalDay_, low, high);
    break;
  case ID_YEAR:
    // The time cannot lie before the reference year, so the spinner starts there.
    updateSpinner_(sender, referenceYear_, referenceYear_ + YEARS_SHOWN, year_, low, high);
    break;
  case ID_DAY_OF_MONTH:
    updateSpinner_(sender, 0, daysInMonthPlus1_, dayOfMonth_, low, high);
    break;
  case ID_MONTH_NONE:
    showWhile(sender, infinite_);
    break;
  case ID_MONTH_MENU:
    monthMenu_->setCurrentNo(infinite_ ? INFINITE_MONTH : month_);
    break;
  case ID_WEEKDAY:
    sendString(sender, infinite_ ? DASHES : WEEKDAYS[weekday_]);
    break;
  case ID_CALENDAR:
    calendar_->setDate(year_, month_ + 1, dayOfMonth_, false);
    break;
  default:
    break;
  }
  return 1;
}

long FUTimeFrame::onUpdTaloField(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  if (!topWindowShown_())
    return 1;
  sender->handle(this, FXSEL(FX::SEL_COMMAND, isEnabled() ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
    nullptr);
  switch (FXSELID(selector))
  {
  case ID_TALO_SECONDS:
    sendString(sender, infinite_ ? DASHES : formatDouble(taloMagnitude_, 0, 5, true));
    break;
  case ID_TALO_WHOLE_MINUTES:
    // The five decimals of a whole number are all zeros and are stripped, so 62 shows as "62".
    sendString(sender, infinite_ ? DASHES : formatDouble(taloWholeMinutes_, 0, 5, true));
    break;
  case ID_TALO_WHOLE_HOURS:
    sendString(sender, infinite_ ? DASHES : formatDouble(taloWholeHours_, 0, 5, true));
    break;
  case ID_TALO_SECONDS_AFTER_MINUTE:
    sendString(sender, infinite_ ? DASHES : formatDouble(taloSecondsAfterMinute_, 2, 5, true));
    break;
  case ID_TALO_MINUTE_OF_HOUR:
  {
    // Before the reference the offset grows as the time moves back: the limits swap ends.
    const bool low = atLowerLimit_();
    const bool high = atUpperLimit_();
    // Before the reference and at the minimum, for example, the offset cannot grow, so the high
    // end stops.
    bool stopLow = taloPositive_ ? low : high;
    const bool stopHigh = taloPositive_ ? high : low;
    int lowEnd = -1;
    if (value_ == taloReference_)
    {
      // At the reference the offset is 0 and cannot shrink, so the spinner offers no -1 here.
      lowEnd = 0;
      stopLow = false;
    }
    updateSpinner_(sender, lowEnd, 60, taloMinuteOfHour_, stopLow, stopHigh);
    break;
  }
  case ID_TALO_NONE:
    showWhile(sender, infinite_);
    break;
  case ID_TALO_SIGN_MENU:
  {
    auto* menu = static_cast<FX::FXOptionMenu*>(sender);
    if (infinite_)
      menu->setCurrentNo(TALO_NONE);
    else if (value_ != taloReference_)
      menu->setCurrentNo(taloPositive_ ? TALO_PLUS : TALO_MINUS);
    break;
  }
  default:
    break;
  }
  return 1;
}

// FOX passes the text as it would look after the keystroke; returning 1 refuses it and 0 accepts
// it. A leading minus or space is refused, a plus is allowed and not counted, and the digits
// before the point are limited.
long FUTimeFrame::onVerifyNoNegative(FX::FXObject*, FX::FXSelector selector, void* data)
{
  const char* text = static_cast<const char*>(data);
  if (!text)
    return 0;
  // The cast is needed because std::isspace() is undefined for negative char values.
  if (text[0] == '-' || std::isspace(static_cast<unsigned char>(text[0])))
    return 1;
  if (text[0] == '+')
    ++text;
  int wholeDigits = 0;
  while (text[wholeDigits] && text[wholeDigits] != '.')
    ++wholeDigits;
  switch (FXSELID(selector))
  {
  case ID_SECONDS:
    // Twelve digits before the point pass and a thirteenth is refused; decimals do not count.
    return wholeDigits > 12 ? 1 : 0;
  case ID_WHOLE_MINUTES:
    // Nine digits fit the 32-bit integer that readInt() fetches; ten might not.
    return wholeDigits > 9 ? 1 : 0;
  case ID_WHOLE_HOURS:
    return wholeDigits > 8 ? 1 : 0;
  default:
    return 0;
  }
}

long FUTimeFrame::onGetDoubleVal(FX::FXObject*, FX::FXSelector, void* data)
{
  if (data)
    *static_cast<double*>(data) = value_;
  return 1;
}

long FUTimeFrame::onSetDoubleVal(FX::FXObject*, FX::FXSelector, void* data)
{
  // Set without notifying, so a sender that is also the target gets no message back.
  if (data)
    setSeconds(*static_cast<double*>(data), false);
  return 1;
}

long FUTimeFrame::onGetRealRange(FX::FXObject*, FX::FXSelector, void* data)
{
  if (data)
  {
    static_cast<double*>(data)[0] = minimum_;
    static_cast<double*>(data)[1] = maximum_;
  }
  return 1;
}

long FUTimeFrame::onSetRealRange(FX::FXObject*, FX::FXSelector, void* data)
{
  if (data)
    setTimeRange(static_cast<double*>(data)[0], static_cast<double*>(data)[1]);
  return 1;
}

long FUTimeFrame::onGetIntRange(FX::FXObject*, FX::FXSelector, void* data)
{
  if (data)
  {
    // Fractions of the limits are cut: 10.9 is reported as 10.
    static_cast<FX::FXint*>(data)[0] = static_cast<FX::FXint>(minimum_);
    static_cast<FX::FXint*>(data)[1] = static_cast<FX::FXint>(maximum_);
  }
  return 1;
}

long FUTimeFrame::onSetIntRange(FX::FXObject*, FX::FXSelector, void* data)
{
  if (data)
    setTimeRange(static_cast<FX::FXint*>(data)[0], static_cast<FX::FXint*>(data)[1]);
  return 1;
}

// The width counts the decimal point as well: 5.25 with 2 whole digits and 5 decimals is printed 8
// wide as "05.25000" and shortened to "05.25". With 0 whole digits no zero is put in front.
FX::FXString FUTimeFrame::formatDouble(double value, int wholeDigits, int decimals, bool stripZeros)
{
  wholeDigits = FXMAX(wholeDigits, 0);
  decimals = FXMAX(decimals, 0);
  char text[512];
  std::snprintf(text, sizeof(text), "%0*.*f", wholeDigits + decimals + 1, decimals, value);
  FX::FXString result(text);
  // Only zeros after a decimal point are dropped: 100 stays 100.
  if (stripZeros && result.find('.') >= 0)
  {
    int end = result.length();
    while (end > 0 && result[end - 1] == '0')
      --end;
    // When all decimals were zeros the point goes too: "05.00000" becomes "05".
    if (end > 0 && result[end - 1] == '.')
      --end;
    result.trunc(end);
  }
  return result;
}

void UpdateTimeFrame(FUTimeFrame* frame, FX::FXLabel* label, bool valid, int referenceYear, double seconds,
  UTILS::UnitType_t format, FX::FXFont* validFont, FX::FXFont* invalidFont)
{
  // While the user is in the frame nothing is touched, neither time, format nor label font, so an
  // update from the program cannot overwrite typing.
  if (frame->hasFocus())
    return;
  frame->setFormat(format);
  // Comes before setSeconds(), as the seconds count from this year. Neither call notifies, so the
  // target does not take a refresh for an edit.
  frame->setReferenceYear(referenceYear, false, false);
  frame->setSeconds(seconds, false);
  frame->setInfiniteTime(!valid);
  FX::FXFont* font = valid ? validFont : invalidFont;
  // Without a label, or without a font for the current state, the label keeps its font.
  if (label && font)
    label->setFont(font);
}

void UpdateTimeFrame(FUTimeFrame* frame, FX::FXLabel* label, bool disabled, bool valid, int referenceYear,
  double seconds, UTILS::UnitType_t format, FX::FXFont* validFont, FX::FXFont* invalidFont)
{
  // Enabling and disabling takes effect even when the frame has the focus and the call below
  // returns early.
  if (disabled)
    frame->disable();
  else
    frame->enable();
  UpdateTimeFrame(frame, label, valid, referenceYear, seconds, format, validFont, invalidFont);
}
