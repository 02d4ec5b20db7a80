#include "kelVis/ParallelLoop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <sched.h>

namespace kelVis {

namespace {

/// The most helper threads of the shared pool: a frame's placing of ten thousand entities, which waits
/// mostly on memory, still gains from each helper up to about this many.
constexpr unsigned int kMaxHelpers = 5;

/// The processors that the thread loading the library may use (the process's, as it starts).
std::optional<cpu_set_t> loadersProcessors()
{
  cpu_set_t processors;
  CPU_ZERO(&processors);
  if (sched_getaffinity(0, sizeof(processors), &processors) != 0)
    return std::nullopt;
  return processors;
}

/// Read as the library loads: before a viewer keeps the thread that starts its draw threads to one
/// processor (osgViewer does), which helpers started later from that thread would otherwise inherit,
/// all taking turns on that one processor with it.
const std::optional<cpu_set_t> kProcessProcessors = loadersProcessors();

/// How long a caller waits on a loop's helpers, or a helper on the next loop, looking again and again
/// before it sleeps.
constexpr std::chrono::microseconds kSpinTime(100);

/// Looks at `done` until it holds or the spin time has passed.
template <typename Done>
void spinUntil(const Done& done)
{
  const auto end = std::chrono::steady_clock::now() + kSpinTime;
  while (std::chrono::steady_clock::now() < end)
    for (int i = 0; i < 64; ++i)
    {
      if (done())
        return;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
}

}

ParallelLoop& ParallelLoop::instance()
{
  static ParallelLoop pool([]() {
    const unsigned int cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::min(cores - 1, kMaxHelpers) : 0;
  }());
  return pool;
}

ParallelLoop::ParallelLoop(unsigned int helpers)
{
  threads_.reserve(helpers);
  for (unsigned int i = 0; i < helpers; ++i)
    threads_.emplace_back([this]() {
      // The helpers run on any of the process's processors, wherever the thread starting them is kept.
      if (kProcessProcessors)
        sched_setaffinity(0, sizeof(*kProcessProcessors), &*kProcessProcessors);
      help_();
    });
}

ParallelLoop::~ParallelLoop()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_)
    thread.join();
}

void ParallelLoop::run(size_t count, size_t grain, const std::function<void(size_t, size_t)>& piece)
{
  grain = std::max<size_t>(grain, 1);
  bool idle = false;
  if (count <= grain || threads_.empty() || !running_.compare_exchange_strong(idle, true))
  {
    for (size_t begin = 0; begin < count; begin += grain)
      piece(begin, std::min(begin + grain, count));
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    piece_ = &piece;
    count_ = count;
    grain_ = grain;
    next_.store(0);
    ++loop_;
  }
  wake_.notify_all();
  takePieces_(piece, count, grain);
  // Every piece is taken: once the helpers taking them are done, none can start on this loop.
  spinUntil([this]() { return busy_.load() == 0; });
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this]() { return busy_ == 0; });
  piece_ = nullptr;
  running_.store(false);
}

void ParallelLoop::takePieces_(const std::function<void(size_t, size_t)>& piece, size_t count, size_t grain)
{
  for (size_t begin = next_.fetch_add(grain); begin < count; begin = next_.fetch_add(grain))
    piece(begin, std::min(begin + grain, count));
}

void ParallelLoop::help_()
{
  unsigned long seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;)
  {
    lock.unlock();
    spinUntil([&]() { return stopping_.load() || loop_.load() != seen; });
    lock.lock();
    wake_.wait(lock, [&]() { return stopping_ || loop_ != seen; });
    if (stopping_)
      return;
    seen = loop_;
    // A loop already ended leaves nothing to take.
    if (!piece_)
      continue;
    const std::function<void(size_t, size_t)>& piece = *piece_;
    const size_t count = count_, grain = grain_;
    ++busy_;
    lock.unlock();
    takePieces_(piece, count, grain);
    lock.lock();
    if (--busy_ == 0)
      done_.notify_all();
  }
}

}
