#include "plugins/filereader/engine/ParseWorkers.h"

#include <exception>
#include <string>
#include <system_error>
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/EntryMessages.h"
#include "plugins/filereader/engine/LineTokenizer.h"
#include "plugins/filereader/engine/NullParser.h"
#include "plugins/filereader/engine/PipelineData.h"
#include "plugins/filereader/engine/ReadThread.h"

namespace FileReaderPlugin
{

namespace
{

/// How often the consumer looks at an entry before it sleeps until a worker has parsed it: a worker seldom lags
/// far behind.
constexpr int SPINS_BEFORE_SLEEP = 200;

/// The entry's first stage failed at the line: the read ends with the fatal message at this entry.
void endReadAt(PipelineData& entry, uint64_t line, const std::string& reason)
{
  entry.addMessage(ZADezuri::NOTIFY_FATAL, ReadThread::stoppedText(line, reason), line);
  entry.endOfFile = true;
  // The consumer hands the entry's command the read's messages (and sends nothing for an end-of-file entry).
  if (!entry.command)
    entry.command = new NullParser("Null");
}

}

ParseWorkers::ParseWorkers(size_t threads)
{
  for (size_t i = 0; i < threads; ++i)
  {
    try
    {
      threads_.emplace_back([this] { work_(); });
    }
    catch (const std::system_error&)
    {
      // The system gives no more threads: the ones started do the work.
      break;
    }
  }
  started_ = threads_.size();
}

ParseWorkers::~ParseWorkers()
{
  stop();
}

void ParseWorkers::add(PipelineData* entry, CommandParser& prototype, uint64_t lineNumber, std::string_view text)
{
  entry->parsing.store(true, std::memory_order_relaxed);
  gathering_.push_back({entry, &prototype, lineNumber, text});
  if (gathering_.size() >= BLOCK_ENTRIES)
    flush();
}

void ParseWorkers::flush()
{
  if (gathering_.empty())
    return;
  {
    std::lock_guard<std::mutex> lock(blocksMutex_);
    if (!stopped_)
      blocks_.push_back(std::move(gathering_));
    gathering_.clear();
    // The lists go round between this thread and the workers, so that no block costs memory of its own.
    if (!spareBlocks_.empty())
    {
      gathering_.swap(spareBlocks_.back());
      spareBlocks_.pop_back();
    }
  }
  blockAdded_.notify_one();
}

void ParseWorkers::waitFor(const PipelineData& entry)
{
  for (int spin = 0; spin < SPINS_BEFORE_SLEEP; ++spin)
    if (!entry.parsing.load(std::memory_order_acquire))
      return;
  // The flag and then the entry's mark are looked at, and a worker clears the
  // mark and then looks at the flag, all sequentially consistent: either this
  // thread sees the mark cleared or the worker sees the flag and wakes it
  // under the lock.
  std::unique_lock<std::mutex> lock(parsedMutex_);
  consumerWaits_ = true;
  parsed_.wait(lock, [&entry] { return !entry.parsing; });
  consumerWaits_ = false;
}

void ParseWorkers::stop()
{
  {
    std::lock_guard<std::mutex> lock(blocksMutex_);
    stopped_ = true;
    blocks_.clear();
  }
  blockAdded_.notify_all();
  for (std::thread& thread : threads_)
    thread.join();
  threads_.clear();
}

void ParseWorkers::work_()
{
  EntryMessages messages;
  Block block;
  // The tokens of the line being parsed, views into its text: kept in this thread's cache rather than in the entry,
  // which the consumer looks at.
  std::vector<std::string_view> tokens;
  while (take_(block))
  {
    for (size_t i = 0; i < block.size(); ++i)
    {
      // The consumer used the next entries' commands last: they come over while this line is parsed.
      if (i + PipelineData::PREFETCH_DISTANCE < block.size())
        block[i + PipelineData::PREFETCH_DISTANCE].entry->prefetch(false);
      parse_(block[i], tokens, messages);
    }
  }
}

bool ParseWorkers::take_(Block& block)
{
  std::unique_lock<std::mutex> lock(blocksMutex_);
  if (block.capacity() > 0)
  {
    block.clear();
    spareBlocks_.push_back(std::move(block));
  }
  blockAdded_.wait(lock, [this] { return stopped_ || !blocks_.empty(); });
  if (stopped_)
    return false;
  block = std::move(blocks_.front());
  blocks_.pop_front();
  return true;
}

void ParseWorkers::parse_(const Line& line, std::vector<std::string_view>& tokens, EntryMessages& messages)
{
  PipelineData& entry = *line.entry;
  try
  {
    // Until the clone is made the entry holds no command: a failed clone has deleted the one it held.
    CommandParser* const earlier = entry.command;
    entry.command = nullptr;
    entry.command = line.prototype->cloneOver(earlier);
    CommandParser& command = *entry.command;
    command.setLineNumber(line.number);
    messages.setEntry(&entry);
    command.setMessageManager(&messages);
    tokenizeLine(line.text, tokens);
    command.executeStage1(tokens);
  }
  catch (const std::exception& error)
  {
    endReadAt(entry, line.number, error.what());
  }
  catch (...)
  {
    endReadAt(entry, line.number, "unknown exception");
  }
  entry.parsing = false;
  if (consumerWaits_)
  {
    std::lock_guard<std::mutex> lock(parsedMutex_);
    parsed_.notify_all();
  }
}

}
