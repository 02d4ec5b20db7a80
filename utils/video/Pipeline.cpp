/*
 * Runs each filter on its own thread between two pipes: the thread polls its input, lends the item
 * to the filter and deletes it afterwards, while the filter pushes its results into the next pipe.
 * The controlling code steers each thread through an atomic mode. Stages are added before the
 * start, and state_ then only moves forward. state_ and joined_ have no lock, so the control calls
 * belong on one thread.
 */
#include "utils/video/Pipeline.h"

#include "kelNotify/Notify.h"

namespace UTILS {

namespace {

/// How long an idle stage waits before it looks at its input again.
constexpr unsigned int IDLE_MICROSECONDS = 10000;

}

/// Runs one filter over its input pipe until told to stop.
class Pipeline::FilterThread : public OpenThreads::Thread
{
public:
  enum Mode : int { RUN = 0, STOP = 1, DRAIN = 2 };

  FilterThread(Filter& filter, PipeImpl& input, PipeImpl& output) : filter_(filter), input_(input), output_(output) {}

  void setMode(Mode mode) { mode_ = mode; }

  void run() override
  {
    // A stop set before the thread gets going ends it before it takes an item.
    if (mode_ == STOP)
      return;
    while (true)
    {
      const std::unique_ptr<PipelineData> data = input_.takeFront();
      if (data)
      {
        filter_.execute(data.get(), output_);
        if (mode_ == STOP)
          return;
        // Skips both the wait and the drain check, so a draining stage goes on until it finds its
        // input empty.
        continue;
      }
      if (mode_ == DRAIN)
        return;
      microSleep(IDLE_MICROSECONDS);
      if (mode_ == STOP)
        return;
    }
  }

private:
  Filter& filter_;
  PipeImpl& input_;
  PipeImpl& output_;
  std::atomic<int> mode_{RUN};
};

Pipeline::Pipeline()
  : source_(std::make_unique<PipeImpl>())
{
}

Pipeline::~Pipeline()
{
  if (state_ != State::NOT_STARTED)
  {
    // After an earlier stop(false) this call returns without joining, and joinThreads_ then waits
    // for the threads; after a drain joinThreads_ has nothing left to do.
    stop(true);
    joinThreads_();
  }
}

void Pipeline::appendFilter(Filter& filter)
{
  if (state_ != State::NOT_STARTED)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to add filter after pipeline has started.\n";
    return;
  }
  // The first stage reads source_, the second outputs_[0], the third outputs_[1]. The references
  // the threads keep stay valid while outputs_ grows, because the vector moves the pointers and
  // not the pipes.
  PipeImpl& input = outputs_.empty() ? *source_ : *outputs_.back();
  auto output = std::make_unique<PipeImpl>();
  output->setMaximumSize(maximumSize_);
  output->setOverflowListener(listener_);
  threads_.push_back(std::make_unique<FilterThread>(filter, input, *output));
  outputs_.push_back(std::move(output));
}

Pipe& Pipeline::source()
{
  return *source_;
}

void Pipeline::setPipeOverflowListener(std::shared_ptr<Pipe::PipeOverflowListener> listener)
{
  if (listener == listener_)
    return;
  listener_ = std::move(listener);
  source_->setOverflowListener(listener_);
  for (const std::unique_ptr<PipeImpl>& output : outputs_)
    output->setOverflowListener(listener_);
}

void Pipeline::setPerPipeMaximumSize(uint64_t maximum)
{
  if (maximum == maximumSize_)
    return;
  maximumSize_ = maximum;
  source_->setMaximumSize(maximum);
  for (const std::unique_ptr<PipeImpl>& output : outputs_)
    output->setMaximumSize(maximum);
}

uint64_t Pipeline::totalPipeSize() const
{
  // Each pipe is locked in turn, so while the stages run the sum is no snapshot of a single
  // moment.
  uint64_t total = source_->size();
  for (const std::unique_ptr<PipeImpl>& output : outputs_)
    total += output->size();
  return total;
}

void Pipeline::start()
{
  if (state_ != State::NOT_STARTED)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot start a pipeline more than once.\n";
    return;
  }
  state_ = State::RUNNING;
  for (const std::unique_ptr<FilterThread>& thread : threads_)
    thread->startThread();
}

void Pipeline::stop(bool drain)
{
  if (state_ == State::NOT_STARTED)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot stop a pipeline that has not yet started.\n";
    return;
  }
  if (drain)
  {
    if (state_ == State::STOPPED)
      return;
    state_ = State::STOPPED;
    // A stage drains only after every stage before it has finished, so every item has passed
    // through every filter when this returns.
    for (const std::unique_ptr<FilterThread>& thread : threads_)
    {
      thread->setMode(FilterThread::DRAIN);
      thread->join();
    }
    joined_ = true;
    return;
  }
  state_ = State::STOPPED;
  // Items still queued stay in their pipes until the pipeline is destroyed.
  for (const std::unique_ptr<FilterThread>& thread : threads_)
    thread->setMode(FilterThread::STOP);
}

void Pipeline::joinThreads_()
{
  if (joined_)
    return;
  for (const std::unique_ptr<FilterThread>& thread : threads_)
    thread->join();
  joined_ = true;
}

}
