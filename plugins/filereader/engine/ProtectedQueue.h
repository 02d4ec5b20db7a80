#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>
#include "plugins/filereader/engine/CacheLine.h"

namespace FileReaderPlugin
{

class PipelineData;

/// A queue of pipeline entries shared by the reader thread and the consumer, each change and take under the queue's own lock. It owns the entries it holds.
/// A thread waiting in next first watches the queue for a short while, as entries come in bunches moments apart; then
/// it sleeps, looking at the queue every 10 ms and at once when an entry is pushed, so neither thread sleeps through
/// the other's work. The queue lies on cache lines of its own, apart from the variables of the thread that keeps it:
/// the other thread reads its entry count and waiter flags with every line.
class alignas(CACHE_LINE_BYTES) ProtectedQueue
{
public:
  /// The longest time next waits between two looks at the queue and its stop flag, in microseconds.
  static constexpr unsigned int POLL_MICROSECONDS = 10000;
  /// How long a thread that finds the queue empty watches it before it sleeps, in microseconds: a sleeping thread
  /// costs the pushing one a wake-up call and itself a wake-up delay.
  static constexpr unsigned int WATCH_MICROSECONDS = 50;

  ProtectedQueue() = default;
  /// A queue whose waiters look at it every `pollMicroseconds` between wake-ups: a test's queue that only a push
  /// may wake looks so seldom that a missing wake-up leaves its waiter asleep.
  explicit ProtectedQueue(unsigned int pollMicroseconds) : pollMicroseconds_(pollMicroseconds) {}
  /// Deletes every entry still held; both threads are done with the queue.
  virtual ~ProtectedQueue();
  ProtectedQueue(const ProtectedQueue&) = delete;
  ProtectedQueue& operator=(const ProtectedQueue&) = delete;

  /// Appends n new entries; before any other thread shares the queue.
  void initialize(uint64_t n);
  /// The number of entries after the last change, read without the lock; inline, as the reader thread asks with every
  /// line.
  uint64_t size() const { return size_.load(std::memory_order_relaxed); }
  void push_back(PipelineData* entry);
  /// Appends the entries in their order and empties the vector.
  void push_back(std::vector<PipelineData*>& entries);
  /// The oldest entry, removed; null when the queue is empty.
  PipelineData* pop_front();
  /// Waits for an entry, looking at least every 10 ms; null as soon as the stop flag is seen set.
  PipelineData* next(const std::atomic<bool>& stop);
  /// Waits as next does, then moves up to most of the oldest entries to the end of out; none when stopped.
  void takeUpTo(std::vector<PipelineData*>& out, size_t most, const std::atomic<bool>& stop);
  /// Waits as next does, then moves up to most of the newest entries to the end of out, the newest last; none when
  /// stopped. The entries put back last are the likeliest to be still in the caches.
  void takeNewestUpTo(std::vector<PipelineData*>& out, size_t most, const std::atomic<bool>& stop);
  /// Whether a thread waits in next or takeUpTo for an entry now and no push has woken it yet.
  bool hasWaiter() const { return waiting_ > 0 && !woken_; }

private:
  /// Waits under the lock until the queue holds an entry, the stop flag is set, or 10 ms passed without either.
  void waitForEntry_(std::unique_lock<std::mutex>& lock, const std::atomic<bool>& stop);
  /// Watches the entry count, without the lock, until it is not zero, the stop flag is set or the watch is over.
  void watchForEntry_(const std::atomic<bool>& stop) const;
  /// Publishes the number of entries; under the lock, after every change.
  void countEntries_();
  /// Wakes a waiting thread unless a push woke one that has not looked at the queue since.
  void wakeWaiter_();

  std::deque<PipelineData*> entries_;
  mutable std::mutex mutex_;
  std::condition_variable pushed_;
  /// Threads waiting in next, watching or asleep; push_back wakes them only when there are any.
  std::atomic<int> waiting_{0};
  /// Set by the push that wakes a waiter, cleared by the waiter when it looks at the queue again: the pushes
  /// before then need not wake it again.
  std::atomic<bool> woken_{false};
  /// The number of entries, for size().
  std::atomic<uint64_t> size_{0};
  /// The longest time between two looks of a waiter at the queue and its stop flag.
  const unsigned int pollMicroseconds_ = POLL_MICROSECONDS;
};

}
