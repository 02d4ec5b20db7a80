#pragma once

#include <memory>
#include <QObject>

class QTimer;

namespace Orvane
{

/**
 * The countdown of the fail-safe exit. It lives in the fail-safe thread: its
 * slots and its single-shot timer run there, and when the timer fires the
 * whole process ends with the set status, whatever the other threads do.
 */
class ExitTask : public QObject
{
  Q_OBJECT

public:
  /// A task with a delay of 10000 ms, status -1 and no clean-up.
  explicit ExitTask(QObject* parent = nullptr);
  ~ExitTask() override;

  /// Sets the countdown's length in milliseconds; read when the countdown starts.
  void setDelay(int milliseconds);
  /// The countdown's length in milliseconds.
  int delay() const;
  /// Sets the status the process ends with.
  void setExitCode(int status);
  /// The status the process ends with.
  int exitCode() const;
  /// True ends the process through exit (exit handlers and static destructors run), false through _exit.
  void setDoCleanup(bool cleanup);
  /// Whether the process ends through exit rather than _exit.
  bool doCleanup() const;

public slots:
  /// Starts the single-shot timer, precise to the millisecond, in the calling thread; does nothing while a timer exists.
  void startCountdown();
  /// Deletes the timer, when there is one.
  void stopCountdown();

protected:
  /// Makes the countdown's timer, without parent, in the calling thread; startCountdown sets and starts it.
  virtual std::unique_ptr<QTimer> newTimer_() const;

private slots:
  /// Ends the process with the set status.
  void exit_();

private:
  std::unique_ptr<QTimer> timer_;
  int delay_ = 10000;
  int exitCode_ = -1;
  bool doCleanup_ = false;
};

}
