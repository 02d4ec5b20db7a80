/*
 * Passes entry pointers between threads through a deque under one mutex, with a published count
 * that can be read without it. A push changes the deque and the count under the lock, then
 * releases it before waking a waiter, so the woken thread need not block on a mutex the pusher
 * still holds. The blocking takes share one wait, which returns with the lock held, so what it
 * found is still there when they remove it.
 */
#include "plugins/filereader/engine/ProtectedQueue.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>
#include "plugins/filereader/engine/PipelineData.h"

namespace FileReaderPlugin
{

using QueueLock = std::lock_guard<std::mutex>;

ProtectedQueue::~ProtectedQueue()
{
  for (PipelineData* entry : entries_)
    delete entry;
}

void ProtectedQueue::initialize(uint64_t n)
{
  for (uint64_t i = 0; i < n; ++i)
    entries_.push_back(new PipelineData);
  countEntries_();
}

void ProtectedQueue::push_back(PipelineData* entry)
{
  {
    QueueLock lock(mutex_);
    entries_.push_back(entry);
    countEntries_();
  }
  wakeWaiter_();
}

void ProtectedQueue::push_back(std::vector<PipelineData*>& entries)
{
  // ReadThread hands over its gathered entries even when there are none; that costs neither a lock
  // nor a wake-up.
  if (entries.empty())
    return;
  {
    QueueLock lock(mutex_);
    entries_.insert(entries_.end(), entries.begin(), entries.end());
    countEntries_();
  }
  entries.clear();
  wakeWaiter_();
}

PipelineData* ProtectedQueue::pop_front()
{
  QueueLock lock(mutex_);
  if (entries_.empty())
    return nullptr;
  PipelineData* entry = entries_.front();
  entries_.pop_front();
  countEntries_();
  return entry;
}

PipelineData* ProtectedQueue::next(const std::atomic<bool>& stop)
{
  // A stop set beforehand wins even over entries still held; one set during the wait does not keep
  // back an entry already there.
  if (stop)
    return nullptr;
  std::unique_lock<std::mutex> lock(mutex_);
  waitForEntry_(lock, stop);
  if (entries_.empty())
    return nullptr;
  PipelineData* entry = entries_.front();
  entries_.pop_front();
  countEntries_();
  return entry;
}

void ProtectedQueue::takeUpTo(std::vector<PipelineData*>& out, size_t most, const std::atomic<bool>& stop)
{
  if (stop)
    return;
  std::unique_lock<std::mutex> lock(mutex_);
  waitForEntry_(lock, stop);
  // With 40 entries and most at 256 this takes 40; after a stop on an empty queue the range is
  // empty and nothing moves.
  const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(std::min(most, entries_.size()));
  out.insert(out.end(), entries_.begin(), end);
  entries_.erase(entries_.begin(), end);
  countEntries_();
}

void ProtectedQueue::takeNewestUpTo(std::vector<PipelineData*>& out, size_t most, const std::atomic<bool>& stop)
{
  if (stop)
    return;
  std::unique_lock<std::mutex> lock(mutex_);
  waitForEntry_(lock, stop);
  // With ten entries and most at 4, the seventh to tenth go out in queue order.
  const auto first = entries_.end() - static_cast<std::ptrdiff_t>(std::min(most, entries_.size()));
  out.insert(out.end(), first, entries_.end());
  entries_.erase(first, entries_.end());
  countEntries_();
}

void ProtectedQueue::countEntries_()
{
  size_.store(entries_.size(), std::memory_order_relaxed);
}

void ProtectedQueue::wakeWaiter_()
{
  // A waiter counts itself before it looks at the queue under the lock, so it either finds the entry or is woken;
  // a woken waiter looks at the queue again before it can wait once more.
  if (waiting_ > 0 && !woken_.exchange(true))
    pushed_.notify_one();
}

void ProtectedQueue::waitForEntry_(std::unique_lock<std::mutex>& lock, const std::atomic<bool>& stop)
{
  ++waiting_;
  // A wake meant for an earlier wait that found an entry without waiting is not this wait's.
  woken_ = false;
  if (entries_.empty() && !stop)
  {
    // Pushes need the mutex, so the watch must run without it.
    lock.unlock();
    watchForEntry_(stop);
    lock.lock();
  }
  while (entries_.empty() && !stop)
  {
    // ReadThread::abort sets its flag without notifying this condition, so the timeout bounds how
    // long a sleeper can miss it.
    pushed_.wait_for(lock, std::chrono::microseconds(pollMicroseconds_));
    woken_ = false;
  }
  --waiting_;
}

void ProtectedQueue::watchForEntry_(const std::atomic<bool>& stop) const
{
  const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(WATCH_MICROSECONDS);
  while (size() == 0 && !stop && std::chrono::steady_clock::now() < end)
    std::this_thread::yield();
}

}
