#include "app/startup/TerminationRequests.h"

#include <cstring>
#include <utility>
#include "kelNotify/Notify.h"

namespace Orvane
{

TerminationRequests::TerminationRequests(Rearm rearm, EndStart endStart)
  : rearm_(std::move(rearm)), endStart_(std::move(endStart))
{
}

void TerminationRequests::handle(int signalNumber)
{
  switch (stage_)
  {
  case Stage::STARTING:
    // The first signal is the request; the handlers of the others are armed again with its own.
    spent_.insert(signalNumber);
    if (!keptSignal_)
    {
      keptSignal_ = signalNumber;
      endStart_();
    }
    return;
  case Stage::RUNNING:
    break;
  case Stage::CLOSING:
    // A signal that comes while the close runs (its handlers may run the event loop) is absorbed.
    spent_.insert(signalNumber);
    return;
  case Stage::ENDING:
    return;
  }
  spent_.insert(signalNumber);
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
  if (const std::optional<int> kept = keptSignal_)
  {
    keptSignal_.reset();
    handle(*kept);
  }
}

void TerminationRequests::shutdownBegun()
{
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
