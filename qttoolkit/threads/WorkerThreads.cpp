#include "qttoolkit/threads/WorkerThreads.h"

#include <algorithm>
#include <QThread>

namespace kelQt {

WorkerThreads::WorkerThreads(QObject* parent, int maxThreads)
  : QObject(parent),
    maxThreads_(static_cast<size_t>(std::max(1, maxThreads > 0 ? maxThreads : QThread::idealThreadCount())))
{
}

WorkerThreads::~WorkerThreads()
{
  waitForDone();
}

void WorkerThreads::start(std::function<void()> job)
{
  const std::lock_guard<std::mutex> lock(mutex_);
  joinFinished_();
  jobs_.push_back(std::move(job));
  if (busy_ >= maxThreads_)
    return;
  ++busy_;
  Worker& worker = workers_.emplace_back();
  worker.thread = std::thread([this, &worker] { work_(worker); });
}

void WorkerThreads::waitForDone()
{
  std::unique_lock<std::mutex> lock(mutex_);
  // A queued job always has a busy thread to take it, so no thread busy means no job left.
  idle_.wait(lock, [this] { return busy_ == 0; });
  joinFinished_();
}

void WorkerThreads::work_(Worker& worker)
{
  std::unique_lock<std::mutex> lock(mutex_);
  while (!jobs_.empty())
  {
    {
      // What the job holds goes with it on this thread, outside the lock.
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
    }
    lock.lock();
  }
  worker.finished = true;
  --busy_;
  idle_.notify_all();
}

void WorkerThreads::joinFinished_()
{
  for (auto worker = workers_.begin(); worker != workers_.end();)
  {
    if (!worker->finished)
    {
      ++worker;
      continue;
    }
    // The thread is past its last use of this object: joining waits only for its end, thread-local
    // clean-up included.
    worker->thread.join();
    worker = workers_.erase(worker);
  }
}

}
