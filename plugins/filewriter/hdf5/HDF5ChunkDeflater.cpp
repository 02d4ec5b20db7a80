/*
 * Runs chunks through a queue between one submitting thread and several compressing workers.
 * submit puts a chunk on both inFlight_, which owns it and keeps the write order, and waiting_,
 * from which a worker takes it. The worker compresses without the lock and marks the chunk done,
 * and writeFront_ later writes it from the submitting thread. One mutex guards both queues and the
 * flags.
 */
#include "plugins/filewriter/hdf5/HDF5ChunkDeflater.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include <libdeflate.h>
#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

/// The level of the datasets' deflate filter.
constexpr int DEFLATE_LEVEL = 6;
/// Chunks in flight per worker: one being deflated and one waiting keep a worker busy.
constexpr size_t CHUNKS_PER_WORKER = 2;
constexpr int MOST_WORKERS = 4;

}

// The worker that took a chunk uses its buffers without the lock; setting done under the lock
// hands the chunk back to the submitting thread.
struct HDF5ChunkDeflater::Chunk
{
  HDF5Object* owner = nullptr;
  hid_t dataSet = 0;
  hsize_t offset[2] = {0, 0};
  std::vector<unsigned char> raw;
  std::vector<unsigned char> deflated;
  /// Bytes of the deflated stream; 0 when compressing failed.
  size_t deflatedSize = 0;
  bool done = false;
};

HDF5ChunkDeflater::HDF5ChunkDeflater(int workers, Deflate deflate)
  : capacity_(CHUNKS_PER_WORKER * static_cast<size_t>(std::max(1, workers))), deflate_(std::move(deflate))
{
  for (int i = 0; i < std::max(1, workers); ++i)
    workers_.emplace_back(&HDF5ChunkDeflater::work_, this);
}

HDF5ChunkDeflater::~HDF5ChunkDeflater()
{
  {
    // Set under the lock, so that a worker about to wait cannot miss the wake-up.
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  toWorkers_.notify_all();
  for (std::thread& worker : workers_)
    worker.join();
}

int HDF5ChunkDeflater::workersForThisMachine()
{
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and gives 1 worker; 3 cores give 2, and 16 give 4.
  return std::clamp(cores - 1, 1, MOST_WORKERS);
}

size_t HDF5ChunkDeflater::zlibDeflate(libdeflate_compressor* compressor, const std::vector<unsigned char>& raw,
  std::vector<unsigned char>& stream)
{
  if (compressor == nullptr)
    return 0;
  // Room for the worst case, so incompressible bytes fit too. The stream stays larger than its
  // content, and only the returned length tells how much is valid.
  stream.resize(libdeflate_zlib_compress_bound(compressor, raw.size()));
  return libdeflate_zlib_compress(compressor, raw.data(), raw.size(), stream.data(), stream.size());
}

void HDF5ChunkDeflater::submit(HDF5Object* owner, hid_t dataSet, const hsize_t* offset, const void* bytes,
  size_t size)
{
  std::unique_lock<std::mutex> lock(mutex_);
  writeFront_(lock, false);
  while (inFlight_.size() >= capacity_)
    writeFront_(lock, true);
  std::unique_ptr<Chunk> chunk;
  if (spare_.empty())
    chunk = std::make_unique<Chunk>();
  else
  {
    chunk = std::move(spare_.back());
    spare_.pop_back();
  }
  chunk->owner = owner;
  chunk->dataSet = dataSet;
  // Copies two values for rank 1 as well, so the caller's array must have two elements.
  std::copy(offset, offset + 2, chunk->offset);
  chunk->raw.resize(size);
  std::memcpy(chunk->raw.data(), bytes, size);
  chunk->done = false;
  // The raw pointer stays valid when the owner moves into inFlight_, since the chunk itself stays
  // in place.
  waiting_.push_back(chunk.get());
  inFlight_.push_back(std::move(chunk));
  lock.unlock();
  toWorkers_.notify_one();
}

void HDF5ChunkDeflater::drain()
{
  std::unique_lock<std::mutex> lock(mutex_);
  while (!inFlight_.empty())
    writeFront_(lock, true);
}

void HDF5ChunkDeflater::writeFront_(std::unique_lock<std::mutex>& lock, bool wait)
{
  if (wait && !inFlight_.empty())
    toHost_.wait(lock, [this] { return inFlight_.front()->done; });
  // Stops at the first chunk not yet done, even when later ones are, which keeps the order of
  // submission.
  while (!inFlight_.empty() && inFlight_.front()->done)
  {
    std::unique_ptr<Chunk> chunk = std::move(inFlight_.front());
    inFlight_.pop_front();
    // Only this thread hands chunks over and takes them off the queue: the chunk is its own while it writes.
    lock.unlock();
    write_(*chunk);
    lock.lock();
    spare_.push_back(std::move(chunk));
  }
}

void HDF5ChunkDeflater::write_(const Chunk& chunk) const
{
  // Once an error is recorded, the chunk is skipped but still leaves the queue, so drain can
  // finish.
  if (chunk.owner->GetError() != 0)
    return;
  if (chunk.deflatedSize == 0)
  {
    chunk.owner->SetError(-1);
    return;
  }
  const herr_t status =
    H5Dwrite_chunk(chunk.dataSet, H5P_DEFAULT, 0, chunk.offset, chunk.deflatedSize, chunk.deflated.data());
  if (status < 0)
    chunk.owner->SetError(static_cast<int>(status));
}

void HDF5ChunkDeflater::work_()
{
  // Each worker has its own compressor, as one cannot serve two threads at once.
  libdeflate_compressor* const compressor = libdeflate_alloc_compressor(DEFLATE_LEVEL);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;)
  {
    toWorkers_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Checked before taking a chunk, so chunks still waiting at the stop are not compressed.
    if (stopping_)
      break;
    Chunk* chunk = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    chunk->deflatedSize = deflate_(compressor, chunk->raw, chunk->deflated);
    lock.lock();
    chunk->done = true;
    toHost_.notify_one();
  }
  lock.unlock();
  libdeflate_free_compressor(compressor);
}
