/*
 * Ends the process from a timer slot, so control does not return to the event loop once the
 * countdown expires. The delay is read when the countdown starts, the status and clean-up choice
 * only when it fires.
 */
#include "app/startup/ExitTask.h"

#include <cstdlib>
#include <unistd.h>
#include <QTimer>

namespace Orvane
{

ExitTask::ExitTask(QObject* parent)
  : QObject(parent)
{
}

ExitTask::~ExitTask()
{
  stopCountdown();
}

void ExitTask::setDelay(int milliseconds)
{
  delay_ = milliseconds;
}

int ExitTask::delay() const
{
  return delay_;
}

void ExitTask::setExitCode(int status)
{
  exitCode_ = status;
}

int ExitTask::exitCode() const
{
  return exitCode_;
}

void ExitTask::setDoCleanup(bool cleanup)
{
  doCleanup_ = cleanup;
}

bool ExitTask::doCleanup() const
{
  return doCleanup_;
}

void ExitTask::startCountdown()
{
  if (timer_)
    return;
  // Made here rather than in the constructor, because a parentless timer would not follow the task
  // when it moves to another thread.
  timer_ = newTimer_();
  timer_->setInterval(delay_);
  timer_->setSingleShot(true);
  // A coarse timer of 20 s or more runs out on the nearest whole second, up to half a second early.
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_.get(), &QTimer::timeout, this, &ExitTask::exit_);
  timer_->start();
}

void ExitTask::stopCountdown()
{
  timer_.reset();
}

std::unique_ptr<QTimer> ExitTask::newTimer_() const
{
  return std::make_unique<QTimer>();
}

void ExitTask::exit_()
{
  if (doCleanup_)
    std::exit(exitCode_);
  _exit(exitCode_);
}

}
