/*
 * Hands a countdown task to a thread whose start signal starts the timer and whose finish signal
 * deletes the task. A null task_ marks the guard as disarmed, which turns later calls into no-ops.
 */
#include "app/startup/FailsafeExit.h"

#include <memory>
#include "app/startup/ExitTask.h"

namespace Orvane
{

FailsafeExit::FailsafeExit()
  : FailsafeExit(std::make_unique<ExitTask>())
{
}

FailsafeExit::FailsafeExit(std::unique_ptr<ExitTask> task)
  : task_(task.release())
{
  thread_.setObjectName("Failsafe Exit Thread");
  // Qt refuses to move an object that has a parent, so the task passed in must have none.
  task_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::started, task_, &ExitTask::startCountdown);
  QObject::connect(&thread_, &QThread::finished, task_, &QObject::deleteLater);
}

FailsafeExit::~FailsafeExit()
{
  stopCountdown();
}

void FailsafeExit::setExitCode(int status)
{
  if (task_)
    task_->setExitCode(status);
}

void FailsafeExit::setDoCleanup(bool cleanup)
{
  if (task_)
    task_->setDoCleanup(cleanup);
}

void FailsafeExit::startCountdown(int milliseconds)
{
  if (!task_ || thread_.isRunning())
    return;
  task_->setDelay(milliseconds);
  thread_.start(QThread::InheritPriority);
}

void FailsafeExit::stopCountdown()
{
  if (!task_)
    return;
  // A task whose thread never ran has no event loop to delete it later.
  const bool armed = thread_.isRunning() || thread_.isFinished();
  ExitTask* task = task_;
  // Cleared before the wait because the finishing thread deletes an armed task, leaving the
  // pointer dangling.
  task_ = nullptr;
  thread_.quit();
  thread_.wait();
  if (!armed)
    delete task;
}

}
