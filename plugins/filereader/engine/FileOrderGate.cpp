#include "plugins/filereader/engine/FileOrderGate.h"

namespace FileReaderPlugin
{

void FileOrderGate::entryQueued()
{
  std::lock_guard<std::mutex> lock(mutex_);
  ++queued_;
}

void FileOrderGate::entryFinished()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++finished_;
  }
  changed_.notify_all();
}

bool FileOrderGate::waitForConsumer()
{
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stopped_ || finished_ == queued_; });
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

}
