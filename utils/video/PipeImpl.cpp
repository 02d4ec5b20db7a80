/*
 * Guards one queue of owned items with a mutex, so that the producer and the stage that reads the
 * pipe can work on different threads; an item enters at the back, leaves at the front and changes
 * owner by move.
 */
#include "utils/video/PipeImpl.h"

#include <OpenThreads/ScopedLock>

namespace UTILS {

void PipeImpl::pushData(std::unique_ptr<PipelineData> data)
{
  std::shared_ptr<PipeOverflowListener> listener;
  {
    OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex_);
    if (queue_.size() < maximumSize_)
    {
      queue_.push_back(std::move(data));
      return;
    }
    listener = listener_;
  }
  // The item is deleted and the listener told after the lock is released; the local copy keeps the
  // listener alive even if it is replaced meanwhile.
  data.reset();
  if (listener)
    listener->notifyOverflow();
}

std::unique_ptr<PipelineData> PipeImpl::takeFront()
{
  OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex_);
  if (queue_.empty())
    return nullptr;
  std::unique_ptr<PipelineData> data = std::move(queue_.front());
  queue_.pop_front();
  return data;
}

uint64_t PipeImpl::size() const
{
  OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex_);
  return queue_.size();
}

void PipeImpl::setMaximumSize(uint64_t maximum)
{
  OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex_);
  if (maximumSize_ == maximum)
    return;
  maximumSize_ = maximum;
  if (queue_.size() < maximum)
    return;
  while (queue_.size() > maximum)
    queue_.pop_back();
  if (listener_)
    listener_->notifyOverflow();
}

void PipeImpl::setOverflowListener(std::shared_ptr<PipeOverflowListener> listener)
{
  OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex_);
  listener_ = std::move(listener);
}

}
