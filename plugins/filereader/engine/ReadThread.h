#pragma once

#include <OpenThreads/Thread>
#include <atomic>
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/engine/CacheLine.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/EntryMessages.h"

namespace FileReaderPlugin
{

class FileOrderGate;
class FileReaderParser;
class MessageManager;
class PipelineData;
class ProtectedQueue;
class ThreadedMessageManager;

/**
 * The reader thread of one read: reads the lines after the Version line,
 * splits them into tokens, finds the parser's prototype for each command
 * line and either runs the first stage on a copy of it or keeps the tokens
 * for the consumer, and hands each line to the consumer through the filled
 * queue, in file order. The last entry it queues
 * is always the end-of-file entry, also when the read fails on this thread
 * (reported as a fatal message); only an abort ends it without one.
 * Before it runs a first stage itself it waits until the consumer has
 * finished every entry queued before (for a line that may run ahead of its
 * kind, every one of another kind), so first stages keep file order.
 * Keywords the parser does not know are counted and reported afterwards.
 * The thread object lies on cache lines of its own: the engine keeps it
 * among the consumer's variables, and a line shared with them would travel
 * between the two threads with every line read.
 */
class alignas(CACHE_LINE_BYTES) ReadThread : public OpenThreads::Thread
{
public:
  /// While at least this many entries are free, first stages that may wait are left to the consumer.
  static constexpr uint64_t DELAY_STAGE1_FREE_ENTRIES = 5000;
  /// How many filled entries this thread gathers before it hands them to the consumer in one go, and how many free
  /// entries it takes at once.
  static constexpr size_t HAND_OVER_BUNCH = 256;
  /// How many filled entries a consumer that waits gets at once; it gets fewer when the next line must wait for the
  /// file.
  static constexpr size_t WAITER_BUNCH = 32;

  /// The stream stands after the Version line, which is line number linesRead.
  ReadThread(FileReaderParser& parser, std::istream& stream, uint64_t linesRead,
             ThreadedMessageManager& threadMessages, ProtectedQueue& freeQueue, ProtectedQueue& filledQueue,
             FileOrderGate& order);
  /// The thread has been joined before; spare entries go back to the free queue.
  ~ReadThread() override;

  void run() override;
  /// Asks the thread to stop at its next look at the flag; from any thread.
  void abort();
  /// Set once run has ended, however it ended.
  const std::atomic<bool>& finished() const { return finished_; }
  /// Adds the report of the unsupported keywords to the messages; after the join.
  void getUnsupportedCommands(MessageManager& messages) const;
  /// The number of the file's last line when no line feed ends it; 0 when one does. After the join.
  uint64_t unendedLastLine() const { return unendedLastLine_; }
  /// Whether that line shows it was cut: a quote it opens is never closed, or its keyword is unknown (the start
  /// of a keyword). After the join.
  bool unendedLastLineLooksCut() const { return unendedLastLineLooksCut_; }
  /// The fatal message of a read that stopped at the line for the reason.
  static std::string failure(uint64_t line, const std::string& reason);

private:
  /// Notes the line just read, the file's last, which no line feed ends, and whether it looks cut.
  void noteUnendedLastLine_();
  /// What a prototype answers for every line of its kind, asked once for a run of lines of one kind.
  struct KindAnswers
  {
    const CommandParser* prototype = nullptr;
    bool runsAhead = false;
    bool canDelay = false;
  };

  void produce_();
  /// The answers of the line's prototype: those of the line before while the kind stays. Inline: asked for every
  /// command line.
  const KindAnswers& answersFor_(const CommandParser& prototype)
  {
    if (answers_.prototype != &prototype)
      answers_ = {&prototype, prototype.canRunStage1Ahead(), prototype.canDelayStage1()};
    return answers_;
  }
  /// Runs the first stage of the held line here, on a copy of the prototype, once the earlier lines it needs are
  /// finished; false when the read was stopped while it waited.
  bool runStage1_(CommandParser& prototype, bool runsAhead);
  /// Queues the end-of-file entry with the progress, reusing the held entry; a failure that ends the read goes with
  /// it as a fatal message, so that the consumer sees it after every line read before. False when aborted first.
  bool queueEndOfFile_(double progress, const std::string& failure = std::string());
  /// The next free entry, from the spare ones taken from the free queue in bunches; null when aborted.
  PipelineData* nextFree_();
  /// Takes a bunch of free entries, after handing over the filled ones; none when aborted first.
  void takeFree_();
  /// Gives the held entry and the spare ones back to the free queue, after handing over the filled ones.
  void releaseHeld_();
  /// Appends the gathered filled entries to the filled queue in their order.
  void handOver_();
  /// Reports the failure as a fatal message and ends the read with the end-of-file entry.
  void fail_(const std::string& reason);

  FileReaderParser& parser_;
  std::istream& stream_;
  uint64_t linesRead_;
  ThreadedMessageManager& threadMessages_;
  ProtectedQueue& freeQueue_;
  ProtectedQueue& filledQueue_;
  FileOrderGate& order_;
  std::atomic<bool> abortRequested_{false};
  std::atomic<bool> finished_{false};
  std::map<std::string, uint64_t> unsupportedCounts_;
  KindAnswers answers_;
  /// The manager of the first stages that run ahead: their messages go with their entries.
  EntryMessages entryMessages_;
  PipelineData* held_ = nullptr;
  /// Free entries taken from the free queue and not used yet; they count as not free.
  std::vector<PipelineData*> spare_;
  /// The tokens of the line being read: views into the line where it was read.
  std::vector<std::string_view> tokens_;
  /// Filled entries not handed to the consumer yet: handed over in bunches, and always before this thread waits.
  std::vector<PipelineData*> filled_;
  double progress_ = 0.0;
  bool endOfFileQueued_ = false;
  uint64_t unendedLastLine_ = 0;
  bool unendedLastLineLooksCut_ = false;
};

}
