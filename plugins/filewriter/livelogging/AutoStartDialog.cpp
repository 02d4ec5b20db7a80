/*
 * Builds a dialog with a start and a halt instant and turns its spinner values into seconds and
 * back. The spinners themselves hold the times: the setters split seconds into fields, and the
 * readers add the fields up again when asked, so fractions of a second are not kept. Inside the
 * dialog an instant counts from the beginning of the current UTC year; getStartTime and
 * getHaltTime move it to the scenario's reference year, or give -1.0 while their check box is off.
 * The button handlers combine the present moment, the time to launch and the duration into new
 * field values. The constructor must make the fields before it calls a setter, as the setters
 * write straight to the spinners.
 */
#include "plugins/filewriter/livelogging/AutoStartDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIButton.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PILabel.h"
#include "pluginapi/PITextField.h"

namespace FileWriterLib
{

namespace
{

constexpr int SECONDS_PER_DAY = 86400;
constexpr int FIELD_OPTIONS = PI_FRAME_NORMAL | PI_LAYOUT_CENTER_Y;
constexpr int UNIT_OPTIONS = PI_FRAME_NORMAL | PI_JUSTIFY_RIGHT | PI_LAYOUT_CENTER_Y;
constexpr int START_LABEL_OPTIONS = PI_JUSTIFY_LEFT | PI_LAYOUT_FILL_X | PI_LAYOUT_CENTER_Y;
constexpr int HALT_LABEL_OPTIONS = PI_JUSTIFY_LEFT | PI_LAYOUT_CENTER_Y;
/// A new dialog offers a recording of twenty minutes.
constexpr double INITIAL_DURATION = 1200.0;
/// How many years after the current one an instant may lie.
constexpr int YEARS_AHEAD = 100;

// The order hour, minute, second is the order in which buildSpan_ makes its fields, so the entries
// of each of these tables must keep it.
const char* const START_UNITS[3] = {"hr \tSet hour at which to start", "min \tSet minute at which to start",
  "sec \tSet second at which to start"};
const char* const TTL_UNITS[3] = {"hr \tSet number of hours until start", "min \tSet number of minutes until start",
  "sec \tSet number of seconds until start"};
const char* const HALT_UNITS[3] = {"hr \tSet hour at which to end", "min \tSet minute at which to end",
  "sec \tSet second at which to end"};
const char* const DURATION_UNITS[3] = {"hr \tSet number of hours to record", "min \tSet number of minutes to record",
  "sec \tSet number of seconds to record"};

}

// Each row puts three children into its matrix, in this order: buildRow_ adds the label and the
// field frame, buildButton_ the button. A child added between them would shift all the cells that
// follow.
AutoStartDialog::AutoStartDialog()
  : PIGUI::PIDialogBox("Live Logging Auto Start/Halt", nullptr, 0, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD)
{
  const int year = kelCore::currentYear();
  auto* frame = parts_.add<PIGUI::PIVerticalFrame>(this, PI_LAYOUT_FILL, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD);
  startCheck_ = parts_.add<PIGUI::PICheckButton>(frame,
    " Use Auto Start Time\tEnables automatic recording using specified time below",
    CustomCallbackFunctor<AutoStartDialog>::create(this, &AutoStartDialog::onCmdCheckStart), 0, 0, 0, PAD, PAD, PAD,
    PAD);
  auto* startMatrix =
    parts_.add<PIGUI::PIHorizontalMatrix>(frame, 3, PI_LAYOUT_FILL, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD);
  start_ = buildInstant_(buildRow_(startMatrix,
                           "Start:\tTime at which recording will be started (UTC)\nDays are in Ordinal format (1 == "
                           "Jan 1)\nYear cannot be earlier than reference year",
                           START_LABEL_OPTIONS),
    year, START_UNITS);
  nowStartButton_ = buildButton_(startMatrix,
    "Now\tUpdates the start time to the current scenario time when the button is pressed",
    &AutoStartDialog::onCmdNowStart);
  // The time to launch takes up to 168 hours, which is seven days; the duration below stops at 23
  // hours.
  ttl_ = buildSpan_(buildRow_(startMatrix, "TTL:\tTime until launch, will initialize the start time.",
                      START_LABEL_OPTIONS),
    168, TTL_UNITS);
  goTtlButton_ =
    buildButton_(startMatrix, " Up \tSets the start time relative to current time", &AutoStartDialog::onCmdGoTtl);

  haltCheck_ = parts_.add<PIGUI::PICheckButton>(frame,
    " Use Auto Halt Time\tEnables automatic halting using specified time below",
    CustomCallbackFunctor<AutoStartDialog>::create(this, &AutoStartDialog::onCmdCheckHalt), 0, 0, 0, PAD, PAD, PAD,
    PAD);
  auto* haltMatrix = parts_.add<PIGUI::PIHorizontalMatrix>(frame, 3, PI_LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  halt_ = buildInstant_(buildRow_(haltMatrix,
                          "Halt:\tTime at which recording will be halted (UTC)\nDays are in Ordinal format (1 == "
                          "Jan 1)\nYear cannot be earlier than reference year",
                          HALT_LABEL_OPTIONS),
    year, HALT_UNITS);
  nowHaltButton_ = buildButton_(haltMatrix,
    "Now\tUpdates the halt time to the current scenario time when the button is pressed",
    &AutoStartDialog::onCmdNowHalt);
  duration_ =
    buildSpan_(buildRow_(haltMatrix, "Duration:\tDuration of time to record", HALT_LABEL_OPTIONS), 23, DURATION_UNITS);
  goDurationButton_ = buildButton_(haltMatrix, " Up \tUpdates the recording halt time based on the specified duration",
    &AutoStartDialog::onCmdGoDuration);

  // One reading of the clock serves both instants, so that they show the same moment. The halt is
  // not moved by the initial duration: it follows the duration when the button beside it is
  // pressed.
  const double now = kelCore::systemTimeToSecsBgnYr();
  setStart(now);
  setHalt(now);
  setDuration(INITIAL_DURATION);
}

// The members go before the base class, so parts_ destroys the widgets while the dialog that
// contains them still exists.
AutoStartDialog::~AutoStartDialog() = default;

// Hands back the frame alone, for the row's spinners; the label needs no further access and is
// just kept in parts_.
PIGUI::PICanvas* AutoStartDialog::buildRow_(PIGUI::PICanvas* matrix, const char* label, int labelOptions)
{
  parts_.add<PIGUI::PILabel>(matrix, label, labelOptions, 0, 0, PAD, PAD, PAD, PAD);
  return parts_.add<PIGUI::PIHorizontalFrame>(matrix, PI_LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
}

PIGUI::PIButton* AutoStartDialog::buildButton_(PIGUI::PICanvas* matrix, const char* text,
  long (AutoStartDialog::*handler)(PIObject*, void*))
{
  return parts_.add<PIGUI::PIButton>(matrix, text, CustomCallbackFunctor<AutoStartDialog>::create(this, handler),
    PI_LAYOUT_FIX_WIDTH, 40, 0, 0, 0, 0, 0);
}

// The day limit is that of the year passed in, 365 or 366. The year field starts at that year, so
// an instant before it cannot be entered. The clock part is a span of at most 23:59:59 whose three
// fields are taken over into the instant.
AutoStartDialog::Instant AutoStartDialog::buildInstant_(PIGUI::PICanvas* frame, int year,
  const char* const unitTips[3])
{
  Instant fields;
  fields.day = parts_.add<PIGUI::PISpinner>(frame, 4, 1, kelCore::daysPerYear(year), nullptr, FIELD_OPTIONS, 0, 0,
    PAD, PAD, PAD, PAD);
  fields.year = parts_.add<PIGUI::PISpinner>(frame, 5, year, year + YEARS_AHEAD, nullptr, FIELD_OPTIONS, 0, 0, PAD,
    PAD, PAD, PAD);
  parts_.add<PIGUI::PIHorizontalFrame>(frame, 0, 5, 0, PAD, PAD, PAD, PAD, PAD, PAD);
  const Span clock = buildSpan_(frame, 23, unitTips);
  fields.hour = clock.hours;
  fields.minute = clock.minutes;
  fields.second = clock.seconds;
  return fields;
}

// Minutes and seconds stop at 59, so only the hours differ between a clock time and a long span.
AutoStartDialog::Span AutoStartDialog::buildSpan_(PIGUI::PICanvas* frame, int maxHours, const char* const unitTips[3])
{
  const int maxima[3] = {maxHours, 59, 59};
  PIGUI::PISpinner* fields[3] = {};
  for (int unit = 0; unit < 3; ++unit)
  {
    fields[unit] =
      parts_.add<PIGUI::PISpinner>(frame, 3, 0, maxima[unit], nullptr, UNIT_OPTIONS, 0, 0, PAD, PAD, PAD, PAD);
    parts_.add<PIGUI::PILabel>(frame, unitTips[unit], PI_LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0);
  }
  return Span{fields[0], fields[1], fields[2]};
}

// The start reads its fields afresh at each call, so a change made in the dialog shows at the next
// call. The -1.0 agrees with LiveLoggingAdapter, where a negative time means that none is set.
double AutoStartDialog::getStartTime() const
{
  return startEnabled_ ? onScenarioScale_(getStart_()) : -1.0;
}

double AutoStartDialog::getHaltTime() const
{
  return haltEnabled_ ? onScenarioScale_(getHalt_()) : -1.0;
}

// The instant is built on the current year and then measured from the reference year. With a
// reference year of 365 days just before the current one, an offset of 3600 gives 365 * 86400 +
// 3600 = 31539600.
double AutoStartDialog::onScenarioScale_(double offset)
{
  const kelCore::TimeStamp instant(kelCore::currentYear(), kelCore::Seconds(offset));
  return instant.secondsSinceRefYear(DOVeri::getReferenceYear()).toDouble();
}

void AutoStartDialog::setStart(double offset)
{
  showInstant_(start_, offset);
}

void AutoStartDialog::setHalt(double offset)
{
  showInstant_(halt_, offset);
}

// Splits the offset into day and clock time, then carries whole years out of the day number. In a
// current year of 365 days, day 400 becomes day 35 of the next year. The tenths are asked for but
// have no field.
void AutoStartDialog::showInstant_(const Instant& fields, double offset)
{
  uint32_t day = 0;
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t second = 0;
  uint32_t tenths = 0;
  kelCore::getTimeComponents(std::max(offset, 0.0), &day, &hour, &minute, &second, &tenths, true);
  int year = kelCore::currentYear();
  // The last day still belongs to its year, hence the strict comparison: of 365 days, day 365
  // stays and day 366 becomes day 1. The length is taken anew for each year, so leap years count
  // right.
  for (int days = kelCore::daysPerYear(year); day > static_cast<uint32_t>(days); days = kelCore::daysPerYear(year))
  {
    day -= static_cast<uint32_t>(days);
    ++year;
  }
  fields.day->setValue(static_cast<int>(day));
  fields.year->setValue(year);
  fields.hour->setValue(static_cast<int>(hour));
  fields.minute->setValue(static_cast<int>(minute));
  fields.second->setValue(static_cast<int>(second));
}

double AutoStartDialog::getStart_() const
{
  return readInstant_(start_);
}

double AutoStartDialog::getHalt_() const
{
  return readInstant_(halt_);
}

// The reverse of showInstant_. Day 35 at 01:00:00 of the year after a current one of 365 days
// gives 365 * 86400 + 34 * 86400 + 3600 = 34477200.
double AutoStartDialog::readInstant_(const Instant& fields)
{
  const int entered = fields.year->getValueInt();
  double offset = 0.0;
  // The sum runs in double: the field allows a hundred years ahead, and the seconds of about 68
  // years already fill a 32-bit int.
  for (int year = kelCore::currentYear(); year < entered; ++year)
    offset += static_cast<double>(kelCore::daysPerYear(year)) * SECONDS_PER_DAY;
  return offset + (fields.day->getValueInt() - 1) * static_cast<double>(SECONDS_PER_DAY) +
    fields.hour->getValueInt() * 3600 + fields.minute->getValueInt() * 60 + fields.second->getValueInt();
}

void AutoStartDialog::setTtl(double seconds)
{
  showSpan_(ttl_, seconds);
}

void AutoStartDialog::setDuration(double seconds)
{
  showSpan_(duration_, seconds);
}

// Hours are not carried into days: 90061 seconds show as 25 h, 1 min, 1 s.
void AutoStartDialog::showSpan_(const Span& fields, double seconds)
{
  const double span = std::max(seconds, 0.0);
  fields.hours->setValue(getHours_(span));
  fields.minutes->setValue(getMinutes_(span));
  fields.seconds->setValue(getSeconds_(span));
}

double AutoStartDialog::getTtl_() const
{
  return readSpan_(ttl_);
}

double AutoStartDialog::getDuration_() const
{
  return readSpan_(duration_);
}

// Integer arithmetic is enough here: the largest span, 168:59:59, is 608399 seconds.
double AutoStartDialog::readSpan_(const Span& fields)
{
  return fields.hours->getValueInt() * 3600 + fields.minutes->getValueInt() * 60 + fields.seconds->getValueInt();
}

int AutoStartDialog::getHours_(double seconds)
{
  return static_cast<int>(seconds / 3600);
}

// Takes the whole hours off first: 3725 seconds leave 125, which is 2 minutes, and getSeconds_
// gives the remaining 5. Parts of a unit are cut off, not rounded.
int AutoStartDialog::getMinutes_(double seconds)
{
  return static_cast<int>(std::fmod(seconds, 3600.0) / 60);
}

int AutoStartDialog::getSeconds_(double seconds)
{
  return static_cast<int>(std::fmod(seconds, 60.0));
}

// Changes the widgets alone. startEnabled_ and haltEnabled_ stay as they are, so a locked dialog
// still hands out its times.
void AutoStartDialog::setEnabled(bool enabled)
{
  for (const Instant* instant : {&start_, &halt_})
    for (PIGUI::PISpinner* field : {instant->day, instant->year, instant->hour, instant->minute, instant->second})
      field->setEnabled(enabled);
  for (const Span* span : {&ttl_, &duration_})
    for (PIGUI::PISpinner* field : {span->hours, span->minutes, span->seconds})
      field->setEnabled(enabled);
  // A braced list in a range loop needs one element type, so the check buttons are converted to
  // the button base class.
  for (PIGUI::PIButton* control :
    {static_cast<PIGUI::PIButton*>(startCheck_), static_cast<PIGUI::PIButton*>(haltCheck_), nowStartButton_,
      goTtlButton_, nowHaltButton_, goDurationButton_})
    control->setEnabled(enabled);
}

// Keeps the flag and the check box in step. The flag is what the getters go by; the early return
// leaves the widget alone when nothing changes.
void AutoStartDialog::enableStart_(bool enabled)
{
  if (enabled == startEnabled_)
    return;
  startEnabled_ = enabled;
  startCheck_->setCheck(enabled);
}

void AutoStartDialog::enableHalt_(bool enabled)
{
  if (enabled == haltEnabled_)
    return;
  haltEnabled_ = enabled;
  haltCheck_->setCheck(enabled);
}

long AutoStartDialog::onCmdCheckStart(PIObject*, void*)
{
  enableStart_(startCheck_->isChecked());
  return 1;
}

long AutoStartDialog::onCmdCheckHalt(PIObject*, void*)
{
  enableHalt_(haltCheck_->isChecked());
  return 1;
}

// The time to launch goes to zero with it, so that both fields name the same instant.
long AutoStartDialog::onCmdNowStart(PIObject*, void*)
{
  setStart(kelCore::systemTimeToSecsBgnYr());
  setTtl(0.0);
  return 1;
}

// The time to launch is counted from the press: with the present at 1000 s and ten minutes
// entered, the start becomes 1600 s. It does not follow the clock afterwards; another press counts
// anew.
long AutoStartDialog::onCmdGoTtl(PIObject*, void*)
{
  setStart(kelCore::systemTimeToSecsBgnYr() + getTtl_());
  return 1;
}

long AutoStartDialog::onCmdNowHalt(PIObject*, void*)
{
  setHalt(kelCore::systemTimeToSecsBgnYr());
  return 1;
}

// Counts from the start fields rather than the present moment: a start at 100 s and a duration of
// 1200 s give a halt at 1300 s. A later change of the start does not move the halt.
long AutoStartDialog::onCmdGoDuration(PIObject*, void*)
{
  setHalt(getStart_() + getDuration_());
  return 1;
}

}
