#pragma once

#include <array>
#include <csignal>
#include <memory>
#include <QObject>

class QSocketNotifier;

namespace Orvane
{

/**
 * Turns the signals that ask the program to end (SIGINT, SIGTERM and SIGHUP) into a Qt signal, so that the
 * program can end through its normal shutdown, which writes the console log to its end, instead of being
 * killed where it stands. The handler only writes the signal's number to a socket, which is safe in a signal
 * handler. The object needs no application: made first, it keeps every signal from then on. A signal is
 * announced when `announceArrived` is called and, once `watch` was called, through the event loop of the
 * thread that called it. Each handler is installed to run once: a second signal of the kind, while the
 * shutdown has not ended the process, ends it at once, unless the handler is armed again. A signal that is
 * ignored when the object is made (as under a program that detaches from its terminal) is left ignored. One
 * object at a time; the previous handlers come back when it is destroyed.
 */
class TerminationSignals : public QObject
{
  Q_OBJECT

public:
  /// The signals handled.
  static constexpr std::array<int, 3> SIGNALS{SIGINT, SIGTERM, SIGHUP};

  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  /// Installs the handler of the signal again, after the signal was announced without ending the program;
  /// nothing for a signal not handled.
  void rearm(int signalNumber);
  /// Announces the signals through the event loop of the calling thread from now on; call once its
  /// application exists. Nothing when already watched or when the signals are not handled.
  void watch();
  /// Announces, in the order they came, the signals that arrived and were not announced yet: for the points
  /// where the event loop may not have run since.
  void announceArrived();
  /// A descriptor that has data to read from a signal's arrival until it is announced; -1 when the signals
  /// are not watched.
  int waitingDescriptor() const { return socket_[1]; }

signals:
  /// One of the signals arrived; its number.
  void received(int signalNumber);

private:
  /// Installs the handler of the signal, to run once.
  static void arm_(int signalNumber);

  std::array<int, 2> socket_{-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, SIGNALS.size()> previous_{};
};

}
