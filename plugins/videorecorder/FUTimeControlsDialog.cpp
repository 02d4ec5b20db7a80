/*
 * Builds the auto record/halt dialog and keeps two sets of values: what the fields and spinners
 * show, and the committed startTime_, endTime_ and durationSeconds_ that the getters and the halt
 * calculation use. Editing a field or pressing "Now" changes only the display; the check boxes, "
 * Go " and " Up " handlers and the two setters copy it into the committed values. Most of these
 * paths end in moveHaltTime_(), which derives the halt from the committed start and duration. The
 * enabled flags are the master state, and the SEL_UPDATE handlers push them to the check boxes and
 * buttons.
 */
#include "plugins/videorecorder/FUTimeControlsDialog.h"

#include <cmath>

#include "core/time/Calendar.h"
#include "plugins/videorecorder/FUTimeFrame.h"

namespace {

/// The halt field starts this far after now.
constexpr double INITIAL_HALT_SECONDS = 1200.0;
// Only shown at first: durationSeconds_ stays 0 until the duration's " Up ", its check box or
// setDuration() commits a value.
constexpr int INITIAL_DURATION_MINUTES = 10;

double nowSeconds()
{
  return kelCore::systemTimeToSecsBgnYr();
}

// Cuts the fraction, so 100.9 becomes 100; the fields work in whole seconds.
double wholeSeconds(double seconds)
{
  return std::trunc(seconds);
}

}

// The FXMAPFUNCS entries cover a range of ids, so ID_NOW_START and ID_NOW_END, and likewise
// ID_START_TIME and ID_END_TIME, must stay next to each other in the enum. ID_CHECK_START has no
// SEL_UPDATE entry, which is why code that changes startEnabled_ must set startCheck_ itself.
FXDEFMAP(FUTimeControlsDialog) FUTimeControlsDialogMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_CHECK_START, FUTimeControlsDialog::onCmdCheck),
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_CHECK_END, FUTimeControlsDialog::onCmdCheck),
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_CHECK_DURATION, FUTimeControlsDialog::onCmdCheck),
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_GO_START, FUTimeControlsDialog::onCmdGoStart),
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_GO_END, FUTimeControlsDialog::onCmdGoEnd),
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_GO_DURATION, FUTimeControlsDialog::onCmdGoDuration),
  FXMAPFUNC(FX::SEL_COMMAND, FUTimeControlsDialog::ID_GO_TTL, FUTimeControlsDialog::onCmdGoTtl),
  FXMAPFUNCS(FX::SEL_COMMAND, FUTimeControlsDialog::ID_NOW_START, FUTimeControlsDialog::ID_NOW_END,
    FUTimeControlsDialog::onCmdNow),
  FXMAPFUNC(FX::SEL_UPDATE, FUTimeControlsDialog::ID_CHECK_END, FUTimeControlsDialog::onUpdCheckEnd),
  FXMAPFUNC(FX::SEL_UPDATE, FUTimeControlsDialog::ID_CHECK_DURATION, FUTimeControlsDialog::onUpdCheckDuration),
  FXMAPFUNC(FX::SEL_UPDATE, FUTimeControlsDialog::ID_GO_START, FUTimeControlsDialog::onUpdGoStart),
  FXMAPFUNC(FX::SEL_UPDATE, FUTimeControlsDialog::ID_GO_TTL, FUTimeControlsDialog::onUpdGoStart),
  FXMAPFUNC(FX::SEL_UPDATE, FUTimeControlsDialog::ID_GO_END, FUTimeControlsDialog::onUpdGoEnd),
  FXMAPFUNC(FX::SEL_UPDATE, FUTimeControlsDialog::ID_GO_DURATION, FUTimeControlsDialog::onUpdGoDuration),
  FXMAPFUNCS(FX::SEL_COMMAND, FUTimeControlsDialog::ID_START_TIME, FUTimeControlsDialog::ID_END_TIME,
    FUTimeControlsDialog::onCmdTimeFrames),
};

FXIMPLEMENT(FUTimeControlsDialog, FUDialogBox, FUTimeControlsDialogMap, ARRAYNUMBER(FUTimeControlsDialogMap))

FUTimeControlsDialog::FUTimeControlsDialog(FX::FXApp* application)
  : FUDialogBox(application, "Auto Record/Halt Settings",
      FX::DECOR_TITLE | FX::DECOR_MINIMIZE | FX::DECOR_CLOSE | FX::DECOR_BORDER | FX::DECOR_RESIZE | FX::DECOR_MENU, 0,
      0, 0, 0, 10, 10, 10, 10, 4, 4)
{
  // FOX parents delete their children, so widgets made here without keeping a pointer are still
  // owned by the dialog.
  auto* column = new FX::FXVerticalFrame(this, FX::FRAME_SUNKEN | FX::LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  startCheck_ = new FX::FXCheckButton(column,
    " Use Auto Start Time\tEnables automatic recording using specified time below", this, ID_CHECK_START);

  // Four columns filled row by row: label, field, "Now", " Go ".
  auto* matrix = new FX::FXMatrix(column, 4, FX::MATRIX_BY_COLUMNS, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FX::FXLabel(matrix, "Start\tTime at which recording will be started (UTC)");
  startField_ = new FUTimeFrame(matrix, this, ID_START_TIME);
  startField_->setFormat(UTILS::CU_JULIAN);
  new FX::FXButton(matrix, "Now\tUpdates the start time to now when the button is pressed", nullptr, this,
    ID_NOW_START);
  new FX::FXButton(matrix, " Go \tInitiates count down to auto record", nullptr, this, ID_GO_START);
  new FX::FXLabel(matrix, "TTL\tTime until launch, will initialize the start time.");
  const char* const ttlTips[3] = {"Set number of hours until start", "Set number of minutes until start",
    "Set number of seconds until start"};
  // Hours run to 168, so the longest count-down that can be entered is 168:59:59, just under eight
  // days.
  buildSpan_(new FX::FXHorizontalFrame(matrix, 0, 0, 0, 0, 0, 0, 0, 0, 0), ttl_, 168, ttlTips);
  // An empty cell in the "Now" column; without it the second " Go " would slip one column to the
  // left.
  new FX::FXFrame(matrix, 0);
  new FX::FXButton(matrix, " Go \tSets the start time relative to current time", nullptr, this, ID_GO_TTL);

  // No pointer is kept: onUpdCheckEnd() sets the mark from endEnabled_.
  new FX::FXCheckButton(column, " Use Auto Halt Time\tEnables automatic halting using specified time below", this,
    ID_CHECK_END);
  auto* halt = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X);
  new FX::FXLabel(halt, "Halt\tTime at which recording will be halted (UTC)");
  // Children with LAYOUT_RIGHT are placed from the right edge inwards in order of creation, so "
  // Up " ends up rightmost, then "Now", then the field.
  new FX::FXButton(halt, " Up \tUpdates the recording duration between the specified start and halt times", nullptr,
    this, ID_GO_END, FX::BUTTON_NORMAL | FX::LAYOUT_RIGHT);
  new FX::FXButton(halt, "Now\tUpdates the halt time to now when the button is pressed", nullptr, this, ID_NOW_END,
    FX::BUTTON_NORMAL | FX::LAYOUT_RIGHT);
  endField_ = new FUTimeFrame(halt, this, ID_END_TIME, FX::LAYOUT_RIGHT);
  endField_->setFormat(UTILS::CU_JULIAN);

  new FX::FXCheckButton(column,
    " Use Auto Halt Based On Duration\tHalts recording after specified time duration below", this, ID_CHECK_DURATION);
  auto* span = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X);
  new FX::FXLabel(span, "Duration\tDuration of time to record");
  new FX::FXButton(span, " Up \tUpdates the recording halt time based on the specified duration", nullptr, this,
    ID_GO_DURATION, FX::BUTTON_NORMAL | FX::LAYOUT_RIGHT);
  const char* const durationTips[3] = {"Set number of hours to record", "Set number of minutes to record",
    "Set number of seconds to record"};
  buildSpan_(span, duration_, 24, durationTips);
  duration_[MINUTES]->setValue(INITIAL_DURATION_MINUTES);

  // One reading of the clock serves both fields, so they lie exactly INITIAL_HALT_SECONDS apart.
  // Nothing is committed yet.
  const double now = wholeSeconds(nowSeconds());
  startField_->setSeconds(now);
  endField_->setSeconds(now + INITIAL_HALT_SECONDS);
}

// The spinners get no target, so turning them sends no message; their values are read when a
// button or check box commits them. The limits are inclusive, and minutes and seconds stop at 59
// instead of carrying over.
void FUTimeControlsDialog::buildSpan_(FX::FXComposite* row, FX::FXSpinner* spinners[3], int hourLimit,
  const char* const tips[3])
{
  const char* const labels[3] = {"hr ", "min ", "sec "};
  const int limits[3] = {hourLimit, 59, 59};
  for (int unit = HOURS; unit <= SECONDS; ++unit)
  {
    spinners[unit] = new FX::FXSpinner(row, 2, nullptr, 0, FX::SPIN_NORMAL | FX::FRAME_SUNKEN | FX::FRAME_THICK);
    spinners[unit]->setRange(0, limits[unit]);
    spinners[unit]->setTipText(tips[unit]);
    new FX::FXLabel(row, labels[unit]);
  }
}

void FUTimeControlsDialog::create()
{
  FUDialogBox::create();
}

void FUTimeControlsDialog::show()
{
  FUDialogBox::show();
  setFocus();
}

void FUTimeControlsDialog::show(FX::FXuint placement)
{
  FUDialogBox::show(placement);
  setFocus();
}

void FUTimeControlsDialog::setStart(double seconds)
{
  // The value is read back because the field may move it into its own time range; the committed
  // start must be the one shown.
  startField_->setSeconds(seconds);
  startTime_ = startField_->getSeconds();
  startEnabled_ = true;
  // The second argument suppresses the command message. With it, onCmdCheck() would run and toggle
  // startEnabled_ off again.
  startCheck_->setCheck(true, false);
  moveHaltTime_();
}

// Splits whole seconds for display: 3725 gives 3725 / 3600 = 1 h, (3725 - 3600) / 60 = 2 min and
// 3725 - 60 * 62 = 5 s. A fraction stays in durationSeconds_ but is not shown. Automatic start
// should already be on, since onUpdCheckDuration() clears durationEnabled_ while it is off.
void FUTimeControlsDialog::setDuration(double seconds)
{
  durationSeconds_ = seconds;
  const int whole = static_cast<int>(seconds);
  const int hours = whole / 3600;
  duration_[HOURS]->setValue(hours);
  duration_[MINUTES]->setValue((whole - 3600 * hours) / 60);
  duration_[SECONDS]->setValue(whole - 60 * (whole / 60));
  // Halting at a time and halting by duration exclude each other.
  endEnabled_ = false;
  durationEnabled_ = true;
  moveHaltTime_();
}

// With a start of 100.7 and a duration of 600 the halt becomes 700. The result is read back from
// the field, which may bound it.
void FUTimeControlsDialog::moveHaltTime_()
{
  endField_->setSeconds(wholeSeconds(startTime_) + durationSeconds_);
  endTime_ = endField_->getSeconds();
}

void FUTimeControlsDialog::splitIntoSpinners_(double seconds, FX::FXSpinner* const spinners[3])
{
  const double hours = std::trunc(seconds / 3600.0);
  const double minutes = std::trunc((seconds - 3600.0 * hours) / 60.0);
  spinners[HOURS]->setValue(static_cast<FX::FXint>(hours));
  spinners[MINUTES]->setValue(static_cast<FX::FXint>(minutes));
  spinners[SECONDS]->setValue(static_cast<FX::FXint>(std::trunc(seconds - 3600.0 * hours - 60.0 * minutes)));
}

double FUTimeControlsDialog::spinnersDuration_() const
{
  return 3600.0 * duration_[HOURS]->getValue() + 60.0 * duration_[MINUTES]->getValue() + duration_[SECONDS]->getValue();
}

// With 7384.6 seconds left this shows 2 h, 3 min (184.6 / 60) and 4 s.
void FUTimeControlsDialog::setTtlValues_(double time)
{
  const double ttl = FXMAX(0.0, time - nowSeconds());
  ttl_[HOURS]->setValue(static_cast<FX::FXint>(std::trunc(ttl / 3600.0)));
  ttl_[MINUTES]->setValue(static_cast<FX::FXint>(std::trunc(std::fmod(ttl, 3600.0) / 60.0)));
  ttl_[SECONDS]->setValue(static_cast<FX::FXint>(std::trunc(std::fmod(ttl, 60.0))));
}

// Toggles the flag of the box that was clicked instead of reading the widget, so flag and mark
// must agree before the click. The map sends just three ids here, so the default case is the
// duration box.
long FUTimeControlsDialog::onCmdCheck(FX::FXObject*, FX::FXSelector selector, void*)
{
  switch (FXSELID(selector))
  {
  case ID_CHECK_START:
    startEnabled_ = !startEnabled_;
    startTime_ = startField_->getSeconds();
    moveHaltTime_();
    break;
  case ID_CHECK_END:
    endEnabled_ = !endEnabled_;
    endTime_ = endField_->getSeconds();
    // A fixed halt time replaces halting by duration, and the spinners then show the resulting
    // length: start 1000 and halt 4725 give 1:02:05.
    if (startEnabled_ && endEnabled_)
    {
      durationEnabled_ = false;
      splitIntoSpinners_(endTime_ - startTime_, duration_);
    }
    break;
  default:
    durationEnabled_ = !durationEnabled_;
    // The spinners are committed on switching off as well, but the halt time moves only on
    // switching on.
    durationSeconds_ = spinnersDuration_();
    if (durationEnabled_)
    {
      endEnabled_ = false;
      moveHaltTime_();
    }
    break;
  }
  return 1;
}

long FUTimeControlsDialog::onCmdGoStart(FX::FXObject*, FX::FXSelector, void*)
{
  startTime_ = startField_->getSeconds();
  setTtlValues_(startTime_);
  moveHaltTime_();
  return 1;
}

// Turns the count-down into a start time: 0 h, 5 min, 30 s commits the whole second 330 s from
// now, and the halt follows by the committed duration.
long FUTimeControlsDialog::onCmdGoTtl(FX::FXObject*, FX::FXSelector, void*)
{
  const int ttl = 60 * ttl_[MINUTES]->getValue() + ttl_[SECONDS]->getValue() + 3600 * ttl_[HOURS]->getValue();
  startTime_ = wholeSeconds(nowSeconds() + ttl);
  startField_->setSeconds(startTime_);
  endField_->setSeconds(startTime_ + durationSeconds_);
  endTime_ = endField_->getSeconds();
  return 1;
}

// Commits the halt and shows the length it implies. Without automatic start there is no start to
// measure from, so the spinners stay as they are.
long FUTimeControlsDialog::onCmdGoEnd(FX::FXObject*, FX::FXSelector, void*)
{
  endTime_ = endField_->getSeconds();
  if (startEnabled_)
    splitIntoSpinners_(endTime_ - startTime_, duration_);
  return 1;
}

long FUTimeControlsDialog::onCmdGoDuration(FX::FXObject*, FX::FXSelector, void*)
{
  durationSeconds_ = spinnersDuration_();
  // Counts from the committed start, not from a start field edited since.
  moveHaltTime_();
  return 1;
}

long FUTimeControlsDialog::onCmdNow(FX::FXObject*, FX::FXSelector selector, void*)
{
  // Only the field changes: " Go ", " Up " or a check box commits it.
  const double now = wholeSeconds(nowSeconds());
  if (FXSELID(selector) == ID_NOW_START)
  {
    startField_->setSeconds(now);
    // The whole second just set is not after the current time, so the TTL spinners drop to 0
    // unless the field's minimum raised it.
    setTtlValues_(startField_->getSeconds());
  }
  else
  {
    endField_->setSeconds(now);
  }
  return 1;
}

// Cuts fractions typed into either time field. The cast relies on these two ids being given only
// to FUTimeFrame widgets. Once the value is whole, setSeconds() finds it unchanged and returns at
// once.
long FUTimeControlsDialog::onCmdTimeFrames(FX::FXObject* sender, FX::FXSelector, void*)
{
  auto* field = static_cast<FUTimeFrame*>(sender);
  field->setSeconds(wholeSeconds(field->getSeconds()));
  return 1;
}

long FUTimeControlsDialog::onUpdCheckEnd(FX::FXObject* sender, FX::FXSelector, void*)
{
  // ID_CHECK and ID_UNCHECK set the mark without a command message, so onCmdCheck() does not run
  // from here.
  sender->handle(this, FXSEL(FX::SEL_COMMAND, endEnabled_ ? FX::FXWindow::ID_CHECK : FX::FXWindow::ID_UNCHECK),
    nullptr);
  return 1;
}

long FUTimeControlsDialog::onUpdCheckDuration(FX::FXObject* sender, FX::FXSelector, void*)
{
  // A duration needs a start to count from, so this update also changes state: it drops halting by
  // duration while automatic start is off.
  if (!startEnabled_)
    durationEnabled_ = false;
  sender->handle(this, FXSEL(FX::SEL_COMMAND, startEnabled_ ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
    nullptr);
  sender->handle(this,
    FXSEL(FX::SEL_COMMAND, durationEnabled_ ? FX::FXWindow::ID_CHECK : FX::FXWindow::ID_UNCHECK), nullptr);
  return 1;
}

// Serves both the start's and the TTL's " Go ", as both commit a start time.
long FUTimeControlsDialog::onUpdGoStart(FX::FXObject* sender, FX::FXSelector, void*)
{
  sender->handle(this, FXSEL(FX::SEL_COMMAND, startEnabled_ ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
    nullptr);
  return 1;
}

long FUTimeControlsDialog::onUpdGoEnd(FX::FXObject* sender, FX::FXSelector, void*)
{
  sender->handle(this, FXSEL(FX::SEL_COMMAND, endEnabled_ ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
    nullptr);
  return 1;
}

long FUTimeControlsDialog::onUpdGoDuration(FX::FXObject* sender, FX::FXSelector, void*)
{
  sender->handle(this,
    FXSEL(FX::SEL_COMMAND, durationEnabled_ ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE), nullptr);
  return 1;
}
