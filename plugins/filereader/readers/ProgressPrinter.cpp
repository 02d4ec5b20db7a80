/*
 * Joins two separate counts, the loader's percentage and a tally of sent items, into one position
 * on a dialog's bar. Both pass through one setter, which changes the label at the middle and
 * limits how often the dialog is redrawn. Cancelling is only polled, so the caller has to act on
 * the answer it gets back.
 */
#include "plugins/filereader/readers/ProgressPrinter.h"

#include <algorithm>
#include "core/time/Calendar.h"
#include "pluginapi/PIProgressDialog.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filereader/support/ProgressLabel.h"

namespace ASIPlugin
{

namespace
{

const int HALF_WAY = 500;
const int FULL_SCALE = 1000;
const double REFRESH_INTERVAL = 0.1;

}

ProgressPrinter::ProgressPrinter(const std::string& path)
  : progressDialog_(std::make_unique<PIGUI::PIProgressDialog>(
      nullptr, "Reading File", UTILS::fileProgressLabel("Reading", path), true, FULL_SCALE)),
    loadingLabel_("Loading scenario data in " + ZADezuri::getApplicationName() + "...")
{
  progressDialog_->show();
  progressDialog_->runWhileEvents();
}

ProgressPrinter::~ProgressPrinter() = default;

void ProgressPrinter::hide()
{
  progressDialog_->hide();
}

bool ProgressPrinter::isCanceled() const
{
  return progressDialog_->isCanceled();
}

int ProgressPrinter::updateProgress(int percent)
{
  // 50 percent becomes 250; 120 would become 600 and is clamped to 500, so loading cannot run into
  // the sending half.
  if (percent != -1)
    setPercentOf1000_(std::clamp(percent * 5, 0, HALF_WAY));
  return isCanceled() ? 1 : 0;
}

void ProgressPrinter::setTransmitCount(uint64_t count)
{
  transmitCount_ = count;
  transmitsDone_ = 0;
}

bool ProgressPrinter::incrementTransmits()
{
  ++transmitsDone_;
  // Without a count the bar stays at the middle instead of dividing by zero. With 4 items the
  // first call gives 625 and the fourth 1000.
  if (transmitCount_ == 0)
    setPercentOf1000_(HALF_WAY);
  else
    setPercentOf1000_(HALF_WAY + static_cast<int>(static_cast<double>(transmitsDone_) /
                                                  static_cast<double>(transmitCount_) * HALF_WAY));
  return isCanceled();
}

void ProgressPrinter::setPercentOf1000_(int value)
{
  // True only on the step from below 500, so the label changes even when the redraw below is
  // skipped.
  if (lastPercentOf1000_ < HALF_WAY && value >= HALF_WAY)
    progressDialog_->setLabelText(loadingLabel_);
  lastPercentOf1000_ = value;
  const double now = kelCore::getSystemTime();
  if (value >= FULL_SCALE || now - lastUpdateTime_ > REFRESH_INTERVAL)
  {
    progressDialog_->setValue(value);
    progressDialog_->runWhileEvents();
    lastUpdateTime_ = now;
  }
}

}
