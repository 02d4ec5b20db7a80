#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include "plugins/filereader/engine/CacheLine.h"

namespace FileReaderPlugin
{

/**
 * Keeps stage 1 in file order across the reader thread and the consumer.
 * The reader thread counts the entries it queues, the consumer the entries
 * it has finished (stage 1 and transmit); before the reader thread runs a
 * stage 1 itself it waits until the consumer has finished every earlier
 * entry, so no line is parsed ahead of a line that the consumer still has to
 * parse. A reader thread that waits wakes when the consumer catches up or
 * when the read is stopped. The counters are atomic and the consumer takes
 * the lock only to wake a waiting reader thread, so an entry costs no lock.
 */
class FileOrderGate
{
public:
  /// The reader thread queued one more entry.
  void entryQueued();
  /// The consumer finished one more entry.
  void entryFinished();
  /// Waits until every queued entry is finished or stop() was called; true when stopped.
  bool waitForConsumer();
  /// Releases a waiting reader thread for good; from any thread.
  void stop();

private:
  /// Every queued entry is finished, or the read stopped.
  bool released_() const;

  /// Each thread's counter has a cache line of its own, so counting an entry does not take the line from the
  /// other thread. The consumer reads the waiting flag with every entry; the reader thread seldom writes it.
  alignas(CACHE_LINE_BYTES) std::atomic<uint64_t> queued_{0};
  alignas(CACHE_LINE_BYTES) std::atomic<uint64_t> finished_{0};
  std::atomic<bool> waiting_{false};
  alignas(CACHE_LINE_BYTES) std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
};

}
