#pragma once

#include <memory>
#include <QThread>

namespace Orvane
{

class ExitTask;

/**
 * Guards a stretch of work that may hang (the end of shutdown): once armed, a
 * thread of its own waits for the set time and then ends the process at once
 * with the set status, unless the guard is disarmed first. Built, armed and
 * disarmed on one thread; once disarmed it cannot be armed again.
 */
class FailsafeExit
{
public:
  /// Prepares the fail-safe thread "Failsafe Exit Thread" and its countdown task.
  FailsafeExit();
  /// Prepares the fail-safe thread with the given countdown task, which moves to the thread.
  explicit FailsafeExit(std::unique_ptr<ExitTask> task);
  /// Disarms the guard and waits for its thread to end.
  virtual ~FailsafeExit();

  FailsafeExit(const FailsafeExit&) = delete;
  FailsafeExit& operator=(const FailsafeExit&) = delete;

  /// Sets the status the process ends with when the countdown runs out; call before startCountdown.
  void setExitCode(int status);
  /// True ends the process through exit, false through _exit; call before startCountdown.
  void setDoCleanup(bool cleanup);
  /// Arms the guard with a countdown of the given milliseconds; a running countdown is not restarted.
  void startCountdown(int milliseconds);
  /// Disarms the guard: stops the countdown and waits, without time-out, for the thread to end.
  void stopCountdown();

private:
  QThread thread_;
  ExitTask* task_;
};

}
