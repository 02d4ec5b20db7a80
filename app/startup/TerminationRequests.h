#pragma once

#include <functional>
#include <optional>
#include <set>

namespace Orvane
{

/**
 * What a signal that asks the program to end does at each stage of the program's run. While the program
 * starts, the first signal is kept: it ends what the start has open, the start goes no further, and the
 * signal is handled once the main window stands (or ends the program where no window is to stand). Then it
 * closes the main window as a request, without the questions that a user's close asks; where the close is
 * refused (an extension keeps the window open), the console says so and the handler of every kind of signal
 * received since the close began (since the start, for a kept signal) is armed again, so that the next
 * signal of any kind is handled the same way. Signals of other kinds that come while the close runs are
 * absorbed. From the first accepted close on, and during the shutdown, further signals are absorbed: the
 * window is closed once.
 */
class TerminationRequests
{
public:
  /// Closes the main window without asking; true only when the window closed, false when the close was
  /// refused.
  using CloseWindow = std::function<bool()>;
  /// Arms the handler of the signal again.
  using Rearm = std::function<void(int signalNumber)>;
  /// Ends the boxes that the start has open and those it opens later, as cancelled.
  using EndStart = std::function<void()>;

  TerminationRequests(Rearm rearm, EndStart endStart);

  /// A signal arrived.
  void handle(int signalNumber);
  /// The main window stands and closes through `closeWindow`; a signal kept while starting is handled now.
  void windowStarted(CloseWindow closeWindow);
  /// The shutdown has begun: later signals are absorbed.
  void shutdownBegun();
  /// The first signal that came while the program starts, until the main window stands: the start is to end.
  std::optional<int> keptSignal() const;
  /// The signal whose close of the main window was accepted, if any.
  std::optional<int> endingSignal() const;

private:
  enum class Stage { STARTING, RUNNING, CLOSING, ENDING };

  Rearm rearm_;
  EndStart endStart_;
  CloseWindow closeWindow_;
  Stage stage_ = Stage::STARTING;
  std::optional<int> keptSignal_;
  /// The kinds received since the close began, whose handlers ran once and are spent.
  std::set<int> spent_;
  std::optional<int> endingSignal_;
};

}
