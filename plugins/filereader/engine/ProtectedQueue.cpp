#include "plugins/filereader/engine/ProtectedQueue.h"

#include <OpenThreads/ScopedLock>
#include <OpenThreads/Thread>
#include "plugins/filereader/engine/PipelineData.h"

namespace FileReaderPlugin
{

using Lock = OpenThreads::ScopedLock<OpenThreads::Mutex>;

ProtectedQueue::~ProtectedQueue()
{
  for (PipelineData* entry : entries_)
    delete entry;
}

void ProtectedQueue::initialize(uint64_t n)
{
  for (uint64_t i = 0; i < n; ++i)
    entries_.push_back(new PipelineData);
}

uint64_t ProtectedQueue::size() const
{
  Lock lock(mutex_);
  return entries_.size();
}

void ProtectedQueue::push_back(PipelineData* entry)
{
  Lock lock(mutex_);
  entries_.push_back(entry);
}

PipelineData* ProtectedQueue::pop_front()
{
  Lock lock(mutex_);
  if (entries_.empty())
    return nullptr;
  PipelineData* entry = entries_.front();
  entries_.pop_front();
  return entry;
}

PipelineData* ProtectedQueue::next(const std::atomic<bool>& stop)
{
  if (stop)
    return nullptr;
  while (true)
  {
    if (PipelineData* entry = pop_front())
      return entry;
    OpenThreads::Thread::microSleep(POLL_MICROSECONDS);
    if (stop)
      return nullptr;
  }
}

}
