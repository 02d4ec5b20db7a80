#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kelVis {

/// Runs the pieces of a loop over many independent items on the calling thread and several helper
/// threads at once: a frame's placing of ten thousand entities waits mostly on memory, and several
/// threads wait on it side by side. The calling thread takes pieces too and returns when every piece
/// is done, so a helper that starts late only takes fewer pieces, and a loop of one piece never
/// leaves the calling thread. Loops from several threads at once run one at a time on the helpers;
/// one started while another runs (from another thread, or nested in a piece) runs on its calling
/// thread alone.
///
/// Its helpers may run on every processor the process could use as it started, even when the
/// thread that starts them is kept to fewer (as a viewer keeps the thread that starts its draw threads).
///
/// A caller waiting on the helpers, and a helper waiting for the next loop, look again and again for
/// a short while (a tenth of a millisecond) before they sleep: a frame's loops follow one another
/// closely, and waking a sleeping thread costs more than most pieces. Between frames they sleep.
class ParallelLoop
{
public:
  /// The pool shared by the scene library's loops.
  static ParallelLoop& instance();

  /// A pool of `helpers` threads besides the callers' (none: every loop runs on its calling thread).
  explicit ParallelLoop(unsigned int helpers);
  ~ParallelLoop();
  ParallelLoop(const ParallelLoop&) = delete;
  ParallelLoop& operator=(const ParallelLoop&) = delete;

  /// Calls `piece(begin, end)` for the pieces [0, grain), [grain, 2 grain), ... of [0, count), each
  /// once, in no set order and possibly at the same time on different threads; returns when all are
  /// done. `grain` 0 counts as 1. A piece must not throw.
  void run(size_t count, size_t grain, const std::function<void(size_t, size_t)>& piece);

  /// The number of helper threads.
  unsigned int helpers() const { return static_cast<unsigned int>(threads_.size()); }

private:
  /// Takes pieces of the current loop until none is left.
  void takePieces_(const std::function<void(size_t, size_t)>& piece, size_t count, size_t grain);
  void help_();

  /// Whether a loop runs on the helpers.
  std::atomic<bool> running_{false};
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  /// The loop being run (none between loops), its size, its grain and its number. These and the
  /// helpers' count change under the mutex; the number and the count are also read without it.
  const std::function<void(size_t, size_t)>* piece_ = nullptr;
  size_t count_ = 0, grain_ = 1;
  std::atomic<unsigned long> loop_{0};
  /// The first item of the next piece to take.
  std::atomic<size_t> next_{0};
  /// The helpers taking pieces of the current loop.
  std::atomic<unsigned int> busy_{0};
  std::atomic<bool> stopping_{false};
};

}
