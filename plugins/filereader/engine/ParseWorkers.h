#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>
#include "plugins/filereader/engine/CacheLine.h"

namespace FileReaderPlugin
{

class CommandParser;
class EntryMessages;
class PipelineData;

/**
 * The parse workers of one read: a few threads that run the first stages of
 * lines that may run ahead of their kind (CommandParser::canRunStage1Ahead),
 * so that the reader thread only reads lines and finds their keywords. The
 * reader thread adds such entries in file order once the order gate lets
 * their first stages run, each with its line's prototype, number and text
 * (which must stay valid until the consumer has taken the entry); they go to
 * the workers in blocks, each block to one worker, which clones the command
 * into the entry, splits the line and runs the first stage. So the reader
 * thread touches neither the command nor a copy of the line. Each entry
 * stays marked busy until then; the consumer waits for that with waitFor
 * before it takes the entry's messages, which travel in the entry as for a
 * line parsed ahead on the reader thread, so they stay in file order. A first stage that throws ends the read at its entry: the entry
 * becomes the end-of-file entry with the fatal message "Reading stopped at
 * line N: <reason>".
 */
class ParseWorkers
{
public:
  /// How many entries a block holds at most.
  static constexpr size_t BLOCK_ENTRIES = 64;

  /// Starts up to `threads` workers; fewer when the system refuses more.
  explicit ParseWorkers(size_t threads);
  /// Stops the workers.
  ~ParseWorkers();
  ParseWorkers(const ParseWorkers&) = delete;
  ParseWorkers& operator=(const ParseWorkers&) = delete;

  /// Whether any worker started: without one the reader thread parses the lines itself.
  bool hasWorkers() const { return started_ > 0; }
  /// Marks the entry busy and gathers it with what its first stage needs; a full block goes to the workers. From the
  /// reader thread.
  void add(PipelineData* entry, CommandParser& prototype, uint64_t lineNumber, std::string_view text);
  /// Hands the gathered entries to the workers; from the reader thread, before it waits or hands entries on.
  void flush();
  /// Waits until the entry's first stage has run; from the consumer, for an entry added before.
  void waitFor(const PipelineData& entry);
  /// Ends the workers and waits for them; entries still waiting for their first stage keep it undone. Blocks added
  /// afterwards are dropped. From the consumer, once it takes no more entries.
  void stop();

private:
  /// A line for a worker.
  struct Line
  {
    PipelineData* entry;
    CommandParser* prototype;
    uint64_t number;
    std::string_view text;
  };
  using Block = std::vector<Line>;

  /// One worker: parses the blocks it takes until stop.
  void work_();
  /// The next block, moved into `block` (whose list, once parsed, goes back to the reader thread); false once
  /// stopped.
  bool take_(Block& block);
  /// Gives the entry its command, splits the line into the tokens, runs the first stage with its messages going to
  /// the entry, and clears the entry's busy mark.
  void parse_(const Line& line, std::vector<std::string_view>& tokens, EntryMessages& messages);

  std::vector<std::thread> threads_;
  /// The number of workers started; unchanged by stop, so that the reader thread may ask at any time.
  size_t started_ = 0;
  /// The reader thread's block being gathered.
  Block gathering_;
  std::mutex blocksMutex_;
  std::condition_variable blockAdded_;
  std::deque<Block> blocks_;
  /// Emptied blocks, for the reader thread to gather the next ones in.
  std::vector<Block> spareBlocks_;
  bool stopped_ = false;
  /// Set while the consumer waits for an entry; a worker that finishes an entry then wakes it.
  alignas(CACHE_LINE_BYTES) std::atomic<bool> consumerWaits_{false};
  std::mutex parsedMutex_;
  std::condition_variable parsed_;
};

}
