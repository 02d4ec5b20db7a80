#include "plugins/filereader/engine/ReadThread.h"

#include <algorithm>
#include <exception>
#include "core/text/LineReader.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/FileOrderGate.h"
#include "plugins/filereader/engine/FileReaderParser.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullParser.h"
#include "plugins/filereader/engine/PipelineData.h"
#include "plugins/filereader/engine/ProtectedQueue.h"
#include "plugins/filereader/engine/StreamLines.h"
#include "plugins/filereader/engine/ThreadedMessageManager.h"
#include "utils/text/StringConversion.h"

namespace FileReaderPlugin
{

ReadThread::ReadThread(FileReaderParser& parser, std::istream& stream, uint64_t linesRead,
                       ThreadedMessageManager& threadMessages, ProtectedQueue& freeQueue, ProtectedQueue& filledQueue,
                       FileOrderGate& order)
  : parser_(parser),
    stream_(stream),
    linesRead_(linesRead),
    threadMessages_(threadMessages),
    freeQueue_(freeQueue),
    filledQueue_(filledQueue),
    order_(order)
{
}

ReadThread::~ReadThread()
{
  releaseHeld_();
}

void ReadThread::run()
{
  try
  {
    produce_();
  }
  catch (const std::exception& error)
  {
    fail_(error.what());
  }
  catch (...)
  {
    fail_("unknown exception");
  }
  finished_ = true;
}

void ReadThread::abort()
{
  abortRequested_ = true;
  order_.stop();
}

// Inline: the reader thread takes an entry for nearly every line.
inline PipelineData* ReadThread::nextFree_()
{
  if (spare_.empty())
    takeFree_();
  if (spare_.empty())
    return nullptr;
  PipelineData* entry = spare_.back();
  spare_.pop_back();
  // The consumer worked on the next entries last: they come over while lines are read. An entry is fetched first,
  // so that its fields are at hand when its command is fetched, which only a first stage run here writes.
  const size_t count = spare_.size();
  if (count >= 2 * PipelineData::PREFETCH_DISTANCE)
    spare_[count - 2 * PipelineData::PREFETCH_DISTANCE]->prefetchEntry();
  if (count >= PipelineData::PREFETCH_DISTANCE && freeQueue_.size() + count < DELAY_STAGE1_FREE_ENTRIES)
    spare_[count - PipelineData::PREFETCH_DISTANCE]->prefetchCommand();
  return entry;
}

void ReadThread::produce_()
{
  // The stream may stand at the end already (a file of its Version line alone).
  stream_.clear();
  const std::streamoff start = stream_.tellg();
  stream_.seekg(0, std::ios::end);
  const std::streamoff size = stream_.tellg();
  stream_.seekg(start);
  const double percentPerByte = size > 0 ? 100.0 / static_cast<double>(size) : 0.0;
  // Counted in whole bytes: one conversion per line, of a signed count, gives the progress.
  std::streamoff position = start;

  StreamLines lines(stream_);
  std::string_view line;
  while (true)
  {
    // A consumer that waits gets the gathered lines in small bunches, so that waking it is paid once for many, and
    // before this thread may wait for the file.
    if (!filled_.empty() && filledQueue_.hasWaiter() && (filled_.size() >= WAITER_BUNCH || !lines.lineAtHand()))
      handOver_();
    // The line is split where it was read (in this thread's cache); the entry gets a copy of the tokens only when
    // the consumer runs the first stage.
    const bool gotLine = lines.next(line, tokens_);
    if (abortRequested_)
      return releaseHeld_();
    if (!gotLine)
    {
      if (lines.lineTooLong())
      {
        ++linesRead_;
        return fail_(kelCore::lineTooLong(linesRead_));
      }
      queueEndOfFile_(percentPerByte * static_cast<double>(position));
      return;
    }

    position += static_cast<std::streamoff>(line.size()) + 1;
    ++linesRead_;
    if (lines.lastLineUnended())
      noteUnendedLastLine_();

    if (!held_)
      held_ = nextFree_();
    if (abortRequested_)
      return releaseHeld_();
    held_->clear();
    progress_ = held_->progress = percentPerByte * static_cast<double>(position);
    if (tokens_.empty())
      continue;

    CommandParser* prototype = parser_.getCommand(tokens_);
    if (!prototype)
    {
      ++unsupportedCounts_[std::string(tokens_.front())];
      continue;
    }
    held_->lineNumber = linesRead_;
    const KindAnswers& answers = answersFor_(*prototype);
    const bool runsAhead = answers.runsAhead;
    // The consumer makes the command of a line it parses: only the tokens travel.
    if (freeQueue_.size() + spare_.size() >= DELAY_STAGE1_FREE_ENTRIES && answers.canDelay &&
        held_->keepTokens(tokens_))
      held_->prototype = prototype;
    else if (!runStage1_(*prototype, runsAhead))
      return releaseHeld_();
    order_.entryQueued(runsAhead);
    filled_.push_back(held_);
    held_ = nullptr;
    if (filled_.size() >= HAND_OVER_BUNCH)
      handOver_();
  }
}

void ReadThread::noteUnendedLastLine_()
{
  unendedLastLine_ = linesRead_;
  // The token rules keep the opening quote of a quote that is never closed, and remove every other pair.
  const bool openQuote = std::any_of(tokens_.begin(), tokens_.end(),
    [](std::string_view token) { return !token.empty() && (token.front() == '"' || token.front() == '\''); });
  unendedLastLineLooksCut_ = openQuote || (!tokens_.empty() && !parser_.getCommand(tokens_));
}

bool ReadThread::runStage1_(CommandParser& prototype, bool runsAhead)
{
  // A copy that fails has already deleted the earlier command: until it is made the entry holds none.
  held_->command = prototype.cloneOver(std::move(held_->command));
  held_->command->setLineNumber(held_->lineNumber);
  // The consumer needs the lines gathered here to get as far as this line needs.
  if (!order_.mayRunStage1(runsAhead))
  {
    handOver_();
    if (order_.waitForEarlierLines(runsAhead))
      return false;
  }
  // A line that runs ahead keeps its messages until the consumer takes it, so they stay in file order.
  entryMessages_.setEntry(held_);
  held_->command->setMessageManager(runsAhead ? &entryMessages_ : static_cast<MessageManager*>(&threadMessages_));
  held_->command->executeStage1(tokens_);
  return true;
}

bool ReadThread::queueEndOfFile_(double progress, const std::string& failure)
{
  if (!held_)
    held_ = nextFree_();
  if (!held_)
    return false;
  held_->clear();
  held_->progress = progress;
  held_->endOfFile = true;
  if (!failure.empty())
    held_->addMessage(ZADezuri::NOTIFY_FATAL, failure, linesRead_);
  // The consumer hands over what this thread recorded when it takes an entry whose first stage ran here.
  held_->command = std::make_unique<NullParser>("Null");
  filled_.push_back(held_);
  held_ = nullptr;
  handOver_();
  endOfFileQueued_ = true;
  freeQueue_.push_back(spare_);
  return true;
}

void ReadThread::takeFree_()
{
  // Taken in bunches: one lock of the free queue serves many lines. The
  // consumer may need the filled entries to free any.
  handOver_();
  // The entries the consumer freed last, used newest first: the fewer entries go round, the more of them stay
  // in the caches.
  freeQueue_.takeNewestUpTo(spare_, HAND_OVER_BUNCH, abortRequested_);
  // Entries are used from the back: the first ones are fetched at once.
  for (size_t ahead = 1; ahead <= 2 * PipelineData::PREFETCH_DISTANCE && ahead <= spare_.size(); ++ahead)
    spare_[spare_.size() - ahead]->prefetchEntry();
}

void ReadThread::releaseHeld_()
{
  handOver_();
  if (held_)
    freeQueue_.push_back(held_);
  held_ = nullptr;
  freeQueue_.push_back(spare_);
}

void ReadThread::handOver_()
{
  filledQueue_.push_back(filled_);
}

std::string ReadThread::failure(uint64_t line, const std::string& reason)
{
  return "Reading stopped at line " + UTILS::stringConvertToString(line) + ": " + reason;
}

void ReadThread::fail_(const std::string& reason)
{
  const std::string text = failure(linesRead_, reason);
  if (!abortRequested_ && !endOfFileQueued_ && queueEndOfFile_(progress_, text))
    return;
  threadMessages_.addMessage(ZADezuri::NOTIFY_FATAL, text, linesRead_);
  releaseHeld_();
}

void ReadThread::getUnsupportedCommands(MessageManager& messages) const
{
  if (unsupportedCounts_.empty())
    return;
  messages.addMessage(ZADezuri::NOTIFY_INFO,
                      "The following " + UTILS::stringConvertToString(static_cast<uint64_t>(unsupportedCounts_.size())) +
                        " commands are unsupported:",
                      0);
  for (const auto& [keyword, count] : unsupportedCounts_)
    messages.addMessage(ZADezuri::NOTIFY_INFO,
                        "Command \"" + keyword + "\" appeared " + UTILS::stringConvertToString(count) + " times", 0);
}

}
