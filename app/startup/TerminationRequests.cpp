#include "app/startup/TerminationRequests.h"

#include <cstring>
#include <utility>
#include "kelNotify/Notify.h"

namespace Orvane
{

TerminationRequests::TerminationRequests(Rearm rearm, EndLoops endLoops)
  : rearm_(std::move(rearm)), endLoops_(std::move(endLoops))
{
}

void TerminationRequests::handle(int signalNumber)
{
  spent_.insert(signalNumber);
  switch (stage_)
  {
  case Stage::STARTING:
    // The first signal is the request; the handlers of the others are armed again with its own.
    if (!keptSignal_)
    {
      keptSignal_ = signalNumber;
      endLoops_();
    }
    return;
  case Stage::RUNNING:
    // The signal may come through a box's loop or a read's events: the close waits for the main loop.
    stage_ = Stage::LEAVING;
    leavingSignal_ = signalNumber;
    endLoops_();
    return;
  case Stage::LEAVING:
  case Stage::CLOSING:
  case Stage::ENDING:
    // Until the close has run (its handlers may run the event loop) and after it, a signal is absorbed.
    return;
  }
}

void TerminationRequests::mainLoopTurned()
{
  if (stage_ == Stage::LEAVING)
    close_(leavingSignal_);
}

void TerminationRequests::close_(int signalNumber)
{
  stage_ = Stage::CLOSING;
  if (closeWindow_())
  {
    endingSignal_ = signalNumber;
    stage_ = Stage::ENDING;
    return;
  }
  stage_ = Stage::RUNNING;
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "Signal " << signalNumber << " (" << strsignal(signalNumber)
                                            << ") did not end ORVANE: the main window refused to close.\n";
  for (const int spent : std::exchange(spent_, {}))
    rearm_(spent);
}

void TerminationRequests::windowStarted(CloseWindow closeWindow)
{
  closeWindow_ = std::move(closeWindow);
  stage_ = Stage::RUNNING;
  // The start has returned to the program's top: the kept signal closes the window at once.
  if (const std::optional<int> kept = keptSignal_)
  {
    keptSignal_.reset();
    close_(*kept);
  }
}

void TerminationRequests::shutdownBegun()
{
  // The main loop ended before its next turn (a user's close went through while the signal ended its boxes):
  // the shutdown ends the program for the signal as well.
  if (stage_ == Stage::LEAVING)
    endingSignal_ = leavingSignal_;
  stage_ = Stage::ENDING;
}

std::optional<int> TerminationRequests::keptSignal() const
{
  return keptSignal_;
}

std::optional<int> TerminationRequests::endingSignal() const
{
  return endingSignal_;
}

}
