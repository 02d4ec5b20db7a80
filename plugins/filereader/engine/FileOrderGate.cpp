#include "plugins/filereader/engine/FileOrderGate.h"

namespace FileReaderPlugin
{

void FileOrderGate::consumerPauses()
{
  // The waiter sets the awaited count and the waiting flag before it looks at the counter, all sequentially
  // consistent; with this fence between the counter's last store and the look at the flag, either the waiter has
  // seen the count or this thread sees the flag.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  wakeReader_(finished_.load(std::memory_order_relaxed));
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

void FileOrderGate::notifyReader_()
{
  std::lock_guard<std::mutex> lock(mutex_);
  changed_.notify_all();
}

}
