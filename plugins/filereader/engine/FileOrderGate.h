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
 * it has finished (stage 1 and transmit), both in file order. Before the
 * reader thread runs a stage 1 itself it waits until the consumer has
 * finished every earlier entry, so no line is parsed ahead of a line that
 * the consumer still has to parse or send. A line that may run ahead of its
 * own kind (CommandParser::canRunStage1Ahead) waits only for the earlier
 * entries of other kinds. A reader thread that waits wakes when the consumer
 * has got that far or when the read is stopped. Counting an entry costs
 * neither thread a lock nor a memory barrier: each counter has one writer,
 * and the consumer takes the lock only to wake a waiting reader thread. The
 * consumer may see a reader thread's wait late; before it waits itself
 * (consumerPauses) it looks once more behind a barrier, so a waiting reader
 * thread is never left asleep while the consumer has nothing to do.
 */
class FileOrderGate
{
public:
  /// The reader thread queued one more entry, one of a line that may run ahead of its kind or not. Inline: the reader
  /// thread counts every line.
  void entryQueued(bool runsAhead)
  {
    ++queued_;
    if (!runsAhead)
      queuedBeforeAhead_ = queued_;
  }
  /// The consumer finished one more entry; a reader thread that waits for it is woken, when the consumer sees it
  /// waiting (at the latest at consumerPauses). Inline: the consumer counts every line.
  void entryFinished()
  {
    // The consumer is the only writer: a plain store that publishes the entry's work to a reader thread that reads
    // the count. No barrier: the flag may still look clear to this thread although a reader thread set it.
    const uint64_t finished = finished_.load(std::memory_order_relaxed) + 1;
    finished_.store(finished, std::memory_order_release);
    wakeReader_(finished);
  }
  /// The consumer is about to wait for entries or to turn to other work: a reader thread that waits for entries
  /// finished so far is woken.
  void consumerPauses();
  /// Whether the reader thread may run the first stage of its next line (that may run ahead or not) now; from the
  /// reader thread. Inline: asked for every line whose first stage runs there.
  bool mayRunStage1(bool runsAhead)
  {
    const uint64_t needed = needed_(runsAhead);
    if (finishedSeen_ < needed)
      finishedSeen_ = finished_.load(std::memory_order_acquire);
    return !stopped_ && finishedSeen_ >= needed;
  }
  /// Waits until the reader thread may run the next line's first stage or stop() was called; true when stopped.
  bool waitForEarlierLines(bool runsAhead);
  /// Releases a waiting reader thread for good; from any thread.
  void stop();
  /// Whether the reader thread waits in waitForEarlierLines now; from any thread.
  bool readerWaits() const { return waiting_; }

private:
  /// The number of finished entries that the next line's first stage needs.
  uint64_t needed_(bool runsAhead) const { return runsAhead ? queuedBeforeAhead_ : queued_; }
  /// Wakes the reader thread when it waits for no more than the finished count; from the consumer.
  void wakeReader_(uint64_t finished)
  {
    if (waiting_.load(std::memory_order_relaxed) && finished >= awaited_.load(std::memory_order_relaxed))
      notifyReader_();
  }
  /// Wakes the waiting reader thread, under the lock so that it cannot be about to wait.
  void notifyReader_();

  /// The reader thread's counters have a cache line of their own, so counting an entry does not take the line from
  /// the other thread. The consumer reads the waiting flag with every entry; the reader thread seldom writes it.
  alignas(CACHE_LINE_BYTES) uint64_t queued_ = 0;
  /// The entries queued up to the last one of a line that may not run ahead; the reader thread's alone.
  uint64_t queuedBeforeAhead_ = 0;
  /// The finished count the reader thread saw last; it only grows, so while it covers what a line needs the
  /// reader thread leaves the consumer's cache line alone.
  uint64_t finishedSeen_ = 0;
  alignas(CACHE_LINE_BYTES) std::atomic<uint64_t> finished_{0};
  std::atomic<bool> waiting_{false};
  /// The finished count a waiting reader thread waits for.
  std::atomic<uint64_t> awaited_{0};
  alignas(CACHE_LINE_BYTES) std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
};

}
