/*
 * The dialog discards the controls its base class built and lays out its own, storing them in the
 * inherited pointers. Showing it records a start time, and a timer that re-arms itself every
 * second turns the time elapsed and the bar's fraction into the remaining text. A start time of
 * 0.0 means that no estimate is running; hiding the dialog returns to that state. The caller
 * drives the bar with increment and has to let events run for the timer to fire.
 */
#include "pluginserver/fox/FUProgressDialog.h"

#include <algorithm>
#include "core/time/Calendar.h"
#include "utils/time/TimeString.h"

FXDEFMAP(FUProgressDialog) FUProgressDialogMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE, FUProgressDialog::onCmdSetStringValue),
  FXMAPFUNC(FX::SEL_TIMEOUT, FUProgressDialog::ID_TIMER, FUProgressDialog::onUpdateTimer),
};

FXIMPLEMENT(FUProgressDialog, FX::FXProgressDialog, FUProgressDialogMap, ARRAYNUMBER(FUProgressDialogMap))

namespace
{

const char* const CALCULATING = "Remaining: Calculating";

}

FUProgressDialog::FUProgressDialog(FX::FXWindow* owner, const FX::FXString& caption, const FX::FXString& label,
                                   FX::FXuint options, FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height)
  : FX::FXProgressDialog(owner, caption, label, options, x, y, width, height)
{
  // The base class's controls give way to this dialog's own.
  while (getFirst())
    delete getFirst();
  // The inherited pointers still refer to the deleted controls until they are assigned again here.
  // The button comes before the separator because bottom-side children are packed in order, which
  // puts the button lowest and the line above it.
  cancel = new FX::FXButton(this, "&Cancel", nullptr, this, ID_CANCEL,
                            FX::BUTTON_NORMAL | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL | FX::LAYOUT_SIDE_BOTTOM |
                              FX::LAYOUT_CENTER_X,
                            0, 0, 0, 0, 20, 20, 2, 2);
  separator = new FX::FXHorizontalSeparator(this, FX::SEPARATOR_GROOVE | FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X);
  auto* frame = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, FX::DEFAULT_SPACING,
                                        FX::DEFAULT_SPACING, FX::DEFAULT_SPACING, FX::DEFAULT_SPACING, 10, 10);
  message = new FX::FXLabel(frame, label, nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  auto* barFrame = new FX::FXVerticalFrame(frame, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
  progress = new FX::FXProgressBar(barFrame, nullptr, 0,
                                   FX::PROGRESSBAR_PERCENTAGE | FX::PROGRESSBAR_NORMAL | FX::LAYOUT_FILL_X |
                                     FX::LAYOUT_FIX_HEIGHT,
                                   0, 0, 0, 40);
  remaining_ = new FX::FXLabel(barFrame, CALCULATING, nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X);
  cancel->setFocus();
  // Without the cancel option the button and the line are only hidden, so cancelButton() still
  // returns a live control.
  if (!(options & FX::PROGRESSDIALOG_CANCEL))
  {
    cancel->hide();
    separator->hide();
  }
  cancelled = FALSE;
  // Hiding the remaining label also switches the estimate off, since updateRemainingText checks
  // whether that label is shown.
  if (options & PROGRESSDIALOG_CONTINUOUS)
  {
    progress->hideNumber();
    remaining_->hide();
    progress->setTotal(100);
  }
  getApp()->addTimeout(this, ID_TIMER, 1000);
}

FUProgressDialog::~FUProgressDialog()
{
  // A timeout left pending would be delivered to a destroyed object.
  getApp()->removeTimeout(this, ID_TIMER);
}

FX::FXint FUProgressDialog::getDefaultWidth()
{
  return std::max(FX::FXProgressDialog::getDefaultWidth(), 300);
}

void FUProgressDialog::show()
{
  // The clock restarts on each show, so time spent hidden does not count towards the estimate.
  startTime_ = kelCore::getSystemTime();
  setRemaining_(CALCULATING);
  FX::FXTopWindow::show();
  // Repainting at once makes the dialog visible even when the caller starts long work before
  // returning to the event loop.
  repaint();
}

void FUProgressDialog::show(FX::FXuint placement)
{
  startTime_ = kelCore::getSystemTime();
  setRemaining_(CALCULATING);
  FX::FXTopWindow::show(placement);
  repaint();
}

void FUProgressDialog::hide()
{
  startTime_ = 0.0;
  setRemaining_(CALCULATING);
  FX::FXTopWindow::hide();
}

void FUProgressDialog::setMessage(const FX::FXString& text)
{
  message->setText(text);
  // A new text can need another size, so the label and the dialog are marked for layout, then laid
  // out and painted immediately rather than when the application is next idle.
  message->recalc();
  recalc();
  layout();
  repaint();
}

void FUProgressDialog::setRemaining_(const FX::FXString& text)
{
  if (remaining_->getText() != text)
    remaining_->setText(text);
}

void FUProgressDialog::updateRemainingText()
{
  if (shown() && remaining_->shown())
  {
    const double now = kelCore::getSystemTime();
    // This covers a dialog that is visible while no start time is set: the estimate begins with
    // this call.
    if (startTime_ == 0.0)
      startTime_ = now;
    // A total of 0 counts as 1 to avoid dividing by zero. With a total of 200 and progress of 50
    // the fraction is 0.25.
    const FX::FXuint total = progress->getTotal() == 0 ? 1 : progress->getTotal();
    const double fraction = static_cast<double>(progress->getProgress()) / total;
    setRemaining_(("Remaining: " + UTILS::getTimeRemainingText(now - startTime_, fraction)).c_str());
  }
  else
  {
    startTime_ = 0.0;
    setRemaining_(CALCULATING);
  }
}

void FUProgressDialog::setProgressHeight(FX::FXint height)
{
  if (progress->getHeight() != height)
  {
    // The bar was created with LAYOUT_FIX_HEIGHT, so the layout keeps the height set here instead
    // of computing one.
    progress->setHeight(height);
    recalc();
  }
}

void FUProgressDialog::invert()
{
  const FX::FXColor bar = progress->getBarColor();
  progress->setBarColor(progress->getBarBGColor());
  progress->setBarBGColor(bar);
}

void FUProgressDialog::increment(FX::FXuint amount)
{
  // Fullness is tested before adding. With a total of 100 and steps of 50 the bar goes 50, 100,
  // and the third call only swaps the colours and returns to 0, without adding its own amount.
  if ((options & PROGRESSDIALOG_CONTINUOUS) && progress->getProgress() >= progress->getTotal())
  {
    invert();
    progress->setProgress(0);
  }
  else
    progress->increment(amount);
}

void FUProgressDialog::runModalWhileEvents()
{
  getApp()->runModalWhileEvents(this);
}

long FUProgressDialog::onCmdSetStringValue(FX::FXObject*, FX::FXSelector, void* data)
{
  // The data of this message is a pointer to a string; a null pointer leaves the message as it is,
  // yet still counts as handled.
  if (data)
    setMessage(*static_cast<const FX::FXString*>(data));
  return 1;
}

long FUProgressDialog::onUpdateTimer(FX::FXObject*, FX::FXSelector, void*)
{
  updateRemainingText();
  // A FOX timeout fires once, so each tick has to request the next.
  getApp()->addTimeout(this, ID_TIMER, 1000);
  return 1;
}
