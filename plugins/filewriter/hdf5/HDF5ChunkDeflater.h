#pragma once

#include <hdf5.h>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class HDF5Object;
struct libdeflate_compressor;

/// Deflates the full chunks of a file's datasets on worker threads and writes them with HDF5's direct
/// chunk write, filter mask 0, in the order they were handed over. The streams are zlib-format deflate at
/// level 6, what the deflate filter at level 6 of the datasets' pipelines reads. Every HDF5 call is made
/// on the thread that hands the chunks over (the host's): the workers only compress bytes in memory.
/// At most a few chunks per worker are in flight; when that many are, handing one more over waits for the
/// oldest and writes it, so memory stays bounded and nothing is dropped. A chunk that failed to compress
/// or to be written records the failure in its owner's tree, whose sticky error then keeps every later
/// chunk of the file from being written.
class HDF5ChunkDeflater
{
public:
  /// Compresses a chunk's bytes with the worker's compressor (null where it could not be made) into the
  /// stream, grown as needed, and gives the stream's length, 0 when compressing failed. Runs on a worker
  /// thread, without the deflater's lock.
  using Deflate = std::function<size_t(libdeflate_compressor* compressor, const std::vector<unsigned char>& raw,
    std::vector<unsigned char>& stream)>;

  /// Starts the worker threads: at least one, each deflating its chunks with `deflate`.
  explicit HDF5ChunkDeflater(int workers, Deflate deflate = zlibDeflate);
  /// Stops and joins the workers; chunks not written by then are dropped (a dataset drains before it closes).
  ~HDF5ChunkDeflater();
  HDF5ChunkDeflater(const HDF5ChunkDeflater&) = delete;
  HDF5ChunkDeflater& operator=(const HDF5ChunkDeflater&) = delete;

  /// The workers a file starts: one less than the processor's cores, one to four.
  static int workersForThisMachine();
  /// The zlib-format stream of the bytes at level 6.
  static size_t zlibDeflate(libdeflate_compressor* compressor, const std::vector<unsigned char>& raw,
    std::vector<unsigned char>& stream);

  /// Hands over a copy of the chunk's bytes, to be written to the owner's dataset at the offset (the
  /// chunk's first element in dataset coordinates, on a chunk boundary; rank 1 or 2). Writes the chunks
  /// already deflated at the front of the queue first, and waits for the oldest while the queue is full.
  void submit(HDF5Object* owner, hid_t dataSet, const hsize_t* offset, const void* bytes, size_t size);
  /// Writes every chunk in flight, waiting for those not yet deflated.
  void drain();

private:
  struct Chunk;

  void work_();
  /// Writes the chunks at the front of the queue that are deflated; with wait, waits for the front one
  /// first. Called with the lock held, which it releases while it writes.
  void writeFront_(std::unique_lock<std::mutex>& lock, bool wait);
  void write_(const Chunk& chunk) const;

  const size_t capacity_;
  const Deflate deflate_;
  std::mutex mutex_;
  /// Tells the workers that a chunk is waiting or that they stop.
  std::condition_variable toWorkers_;
  /// Tells the host's thread that a chunk is deflated.
  std::condition_variable toHost_;
  /// Every chunk in flight, in the order it was handed over.
  std::deque<std::unique_ptr<Chunk>> inFlight_;
  /// The chunks no worker has taken yet, oldest first.
  std::deque<Chunk*> waiting_;
  /// Chunks written, kept for their buffers.
  std::vector<std::unique_ptr<Chunk>> spare_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
