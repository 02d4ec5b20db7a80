#pragma once

#include <OpenThreads/Mutex>
#include <atomic>
#include <cstdint>
#include <deque>

namespace FileReaderPlugin
{

class PipelineData;

/// A queue of pipeline entries shared by the reader thread and the consumer, each operation under the queue's own lock. It owns the entries it holds.
class ProtectedQueue
{
public:
  /// How long next sleeps between two looks at the queue, in microseconds.
  static constexpr unsigned int POLL_MICROSECONDS = 10000;

  ProtectedQueue() = default;
  /// Deletes every entry still held; both threads are done with the queue.
  virtual ~ProtectedQueue();
  ProtectedQueue(const ProtectedQueue&) = delete;
  ProtectedQueue& operator=(const ProtectedQueue&) = delete;

  /// Appends n new entries; before any other thread shares the queue.
  void initialize(uint64_t n);
  uint64_t size() const;
  void push_back(PipelineData* entry);
  /// The oldest entry, removed; null when the queue is empty.
  PipelineData* pop_front();
  /// Waits, looking every 10 ms, for an entry; null as soon as the stop flag is seen set.
  PipelineData* next(const std::atomic<bool>& stop);

private:
  std::deque<PipelineData*> entries_;
  mutable OpenThreads::Mutex mutex_;
};

}
