#include "plugins/filereader/engine/FileOrderGate.h"

namespace FileReaderPlugin
{

void FileOrderGate::entryQueued(bool runsAhead)
{
  const uint64_t queued = queued_.fetch_add(1) + 1;
  if (!runsAhead)
    queuedBeforeAhead_ = queued;
}

void FileOrderGate::entryFinished()
{
  // The awaited count and then the waiting flag are set before the waiter
  // looks at the counter, all sequentially consistent, so either the waiter
  // sees this count or this thread sees the flag and wakes it under the lock.
  const uint64_t finished = finished_.fetch_add(1) + 1;
  if (waiting_ && finished >= awaited_)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
  }
}

bool FileOrderGate::mayRunStage1(bool runsAhead)
{
  const uint64_t needed = needed_(runsAhead);
  if (finishedSeen_ < needed)
    finishedSeen_ = finished_;
  return !stopped_ && finishedSeen_ >= needed;
}

bool FileOrderGate::waitForEarlierLines(bool runsAhead)
{
  const uint64_t needed = needed_(runsAhead);
  std::unique_lock<std::mutex> lock(mutex_);
  awaited_ = needed;
  waiting_ = true;
  changed_.wait(lock, [this, needed] { return stopped_ || finished_ >= needed; });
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

uint64_t FileOrderGate::needed_(bool runsAhead) const
{
  return runsAhead ? queuedBeforeAhead_ : queued_.load();
}

}
