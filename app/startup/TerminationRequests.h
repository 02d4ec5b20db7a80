#pragma once

#include <functional>
#include <optional>
#include <set>

namespace Orvane
{

/**
 * What a signal that asks the program to end does at each stage of the program's run. While the program
 * starts, the first signal is kept: it ends what the start has open, the start goes no further, and the
 * signal is handled once the main window stands (or ends the program where no window is to stand). Once the
 * window stands, a signal first ends every nested event loop as cancelled (the boxes open and those that open
 * later, a running read) and waits until the stack is back in the main loop (`mainLoopTurned`): a box, a read
 * or a plug-in's handler under the close would lose its objects to the plug-ins' unload. There it closes the
 * main window as a request, without the questions that a user's close asks; where the close is refused (an
 * extension keeps the window open), the console says so and the handler of every kind of signal received
 * since the first of them (since the start, for a kept signal) is armed again, so that the next signal of any
 * kind is handled the same way. Signals of other kinds that come until the close has ended are absorbed. From
 * the first accepted close on, and during the shutdown, further signals are absorbed: the window is closed
 * once.
 */
class TerminationRequests
{
public:
  /// Closes the main window without asking; true only when the window closed, false when the close was
  /// refused.
  using CloseWindow = std::function<bool()>;
  /// Arms the handler of the signal again.
  using Rearm = std::function<void(int signalNumber)>;
  /// Ends every nested event loop as cancelled: the boxes open and those that open later, and a running read.
  using EndLoops = std::function<void()>;

  TerminationRequests(Rearm rearm, EndLoops endLoops);

  /// A signal arrived.
  void handle(int signalNumber);
  /// The main window stands and closes through `closeWindow`, which also stops ending the nested loops; a
  /// signal kept while starting closes it now.
  void windowStarted(CloseWindow closeWindow);
  /// The main loop turns with nothing of a handler under it: a signal that came since closes the window now.
  void mainLoopTurned();
  /// The shutdown has begun: later signals are absorbed.
  void shutdownBegun();
  /// The first signal that came while the program starts, until the main window stands: the start is to end.
  std::optional<int> keptSignal() const;
  /// The signal whose close of the main window was accepted, or that waited for the main loop when the shutdown
  /// began, if any.
  std::optional<int> endingSignal() const;

private:
  enum class Stage { STARTING, RUNNING, LEAVING, CLOSING, ENDING };

  /// Closes the main window for the signal, from the main loop.
  void close_(int signalNumber);

  Rearm rearm_;
  EndLoops endLoops_;
  CloseWindow closeWindow_;
  Stage stage_ = Stage::STARTING;
  std::optional<int> keptSignal_;
  /// The signal that ended the nested loops, whose close waits for the main loop.
  int leavingSignal_ = 0;
  /// The kinds received since the first of them, whose handlers ran once and are spent.
  std::set<int> spent_;
  std::optional<int> endingSignal_;
};

}
