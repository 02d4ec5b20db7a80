#include "plugins/filereader/engine/FileOrderGate.h"

namespace FileReaderPlugin
{

void FileOrderGate::entryQueued()
{
  queued_.fetch_add(1);
}

void FileOrderGate::entryFinished()
{
  // The waiting flag is set before the waiter looks at the counters, both
  // sequentially consistent, so either the waiter sees this count or this
  // thread sees the flag and wakes it under the lock.
  const uint64_t finished = finished_.fetch_add(1) + 1;
  if (waiting_ && finished == queued_)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
  }
}

bool FileOrderGate::waitForConsumer()
{
  if (released_())
    return stopped_;
  std::unique_lock<std::mutex> lock(mutex_);
  waiting_ = true;
  changed_.wait(lock, [this] { return released_(); });
  waiting_ = false;
  return stopped_;
}

void FileOrderGate::stop()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

bool FileOrderGate::released_() const
{
  return stopped_ || finished_ == queued_;
}

}
