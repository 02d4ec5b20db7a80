#include "plugins/filereader/engine/FileReaderEngine.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <exception>
#include <string_view>
#include <vector>
#include "core/text/NumberUtils.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/DelayedCommands.h"
#include "plugins/filereader/engine/FileOrderGate.h"
#include "plugins/filereader/engine/FileReaderParser.h"
#include "plugins/filereader/engine/FileReaderProgress.h"
#include "plugins/filereader/engine/LineTokenizer.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/PipelineData.h"
#include "plugins/filereader/engine/ProtectedQueue.h"
#include "plugins/filereader/engine/ReadThread.h"
#include "plugins/filereader/engine/ThreadedMessageManager.h"
#include "utils/text/StringConversion.h"

namespace FileReaderPlugin
{

namespace
{

using ZADezuri::NOTIFY_ERROR;
using ZADezuri::NOTIFY_FATAL;
using ZADezuri::NOTIFY_INFO;
using ZADezuri::NOTIFY_WARN;

enum class Outcome
{
  FINISHED,
  FAILED,
  REFUSED,
  TOO_MANY_ERRORS,
  CANCELED
};

std::string decimal(uint64_t value)
{
  return UTILS::stringConvertToString(value);
}

/// The reader thread filled the taken entries: their fields are fetched into this thread's cache a few entries
/// ahead, so that they arrive while the entries before are worked on; the line's command or kept tokens, whichever
/// it travels as, a step later, when the fields are at hand.
void prefetchAhead(const std::vector<PipelineData*>& taken, size_t next)
{
  if (next + 2 * PipelineData::PREFETCH_DISTANCE < taken.size())
    taken[next + 2 * PipelineData::PREFETCH_DISTANCE]->prefetchFields();
  if (next + PipelineData::PREFETCH_DISTANCE < taken.size())
    taken[next + PipelineData::PREFETCH_DISTANCE]->prefetchCarried();
}

/// Runs the entry's line on this thread: its first stage when that was left to it (on its copy of the prototype, with
/// the kept tokens in `tokens`) and the transmission, and records the line of a transmitted command in `lastLine` and
/// in `lastLineFaulted` whether its first stage found an error or a warning; a command that throws is a fatal message.
/// Local, so that it is compiled into the loop that runs every line.
void runLine(PipelineData& entry, DelayedCommands& delayed, std::vector<std::string_view>& tokens,
             ThreadedMessageManager& threadMessages, MessageManager& messages, uint64_t& lastLine,
             bool& lastLineFaulted)
{
  try
  {
    CommandParser& command = entry.stage1Done() ? *entry.command : delayed.copyOf(*entry.prototype);
    command.setMessageManager(&messages);
    // While lines run ahead, the reader thread's shared messages may come from later lines: they wait for the
    // next entry that did not run ahead.
    if (entry.stage1Done())
    {
      entry.transferMessages(messages);
      if (threadMessages.hasPending() && !command.canRunStage1Ahead())
        threadMessages.transfer(messages);
    }
    else
    {
      command.setLineNumber(entry.lineNumber);
      entry.keptTokens(tokens);
      command.executeStage1(tokens);
    }
    command.transmit();
    if (!entry.endOfFile)
    {
      lastLine = entry.lineNumber;
      lastLineFaulted = command.hasError() || command.hasWarning();
    }
  }
  catch (const std::exception& error)
  {
    // Like a failure on the reader thread: the read ends with the fatal message.
    messages.addMessage(NOTIFY_FATAL, ReadThread::failure(entry.lineNumber, error.what()), entry.lineNumber);
  }
}

}

FileReaderEngine::FileReaderEngine(FileReaderParser& parser)
  : parser_(parser)
{
}

FileReaderEngine::Result FileReaderEngine::execute(const std::string& path, MessageManager& messages,
                                                  FileReaderProgress& progress, const std::string& shownName)
{
  const std::string& name = shownName.empty() ? path : shownName;
  lastLine_ = 0;
  bool lastLineFaulted = false;
  kelCore::RegularFileStream stream(path);
  if (!stream.is_open())
  {
    messages.addMessage(NOTIFY_ERROR, "Could not open " + name + ": " + stream.error(), 0);
    return FAILED;
  }
  uint64_t lineCount = 0;
  const int version = getVersion_(name, stream, lineCount, messages);
  if (version < 0)
    return FAILED;
  parser_.populateCommands(version);
  if (!parser_.supportThreads())
  {
    messages.addMessage(NOTIFY_ERROR, "Developer Error: invalid setup, parser needs to support multiple threads.", 0);
    return FAILED;
  }
  parser_.initializeScenario(path);

  ProtectedQueue freeQueue;
  freeQueue.initialize(QUEUE_ENTRIES);
  ProtectedQueue filledQueue;
  ThreadedMessageManager threadMessages;
  FileOrderGate order;
  ReadThread thread(parser_, stream, lineCount, threadMessages, freeQueue, filledQueue, order);
  if (thread.start() != 0)
  {
    messages.addMessage(NOTIFY_ERROR, "Could not start the thread that reads " + name, 0);
    return FAILED;
  }

  Outcome outcome = Outcome::FINISHED;
  int lastProgress = 0;
  // Filled entries are taken and finished ones go back to the free queue in
  // bunches: one lock serves many lines.
  std::vector<PipelineData*> taken;
  size_t nextTaken = 0;
  std::vector<PipelineData*> finished;
  DelayedCommands delayed;
  std::vector<std::string_view> tokens;
  while (true)
  {
    if (finished.size() >= ENTRY_BUNCH)
      freeQueue.push_back(finished);
    if (nextTaken == taken.size())
    {
      taken.clear();
      nextTaken = 0;
      order.consumerPauses();
      filledQueue.takeUpTo(taken, ENTRY_BUNCH, thread.finished());
      if (taken.empty())
        if (PipelineData* last = filledQueue.pop_front())
          taken.push_back(last);
      // The first entries at once; the later ones are fetched ahead as the bunch is worked on.
      for (size_t ahead = 0; ahead < 2 * PipelineData::PREFETCH_DISTANCE && ahead < taken.size(); ++ahead)
        taken[ahead]->prefetchFields();
      for (size_t ahead = 0; ahead < PipelineData::PREFETCH_DISTANCE && ahead < taken.size(); ++ahead)
        taken[ahead]->prefetchCarried();
    }
    // The thread always queues the end-of-file entry before it ends; an empty
    // queue after its end means it could not, and the read cannot complete.
    if (nextTaken == taken.size())
    {
      messages.addMessage(NOTIFY_ERROR, "Reading of " + name + " ended before the end of the file", 0);
      outcome = Outcome::FAILED;
      break;
    }
    prefetchAhead(taken, nextTaken);
    PipelineData* entry = taken[nextTaken++];
    runLine(*entry, delayed, tokens, threadMessages, messages, lastLine_, lastLineFaulted);
    if (!entry->endOfFile)
      order.entryFinished();
    if (messages.hasFatalError() || messages.numberOfErrors() > ERROR_LIMIT)
    {
      outcome = messages.hasFatalError() ? Outcome::FAILED : Outcome::TOO_MANY_ERRORS;
      thread.abort();
      finished.push_back(entry);
      break;
    }
    const int currentProgress = static_cast<int>(entry->progress);
    if (currentProgress != lastProgress || entry->endOfFile)
    {
      order.consumerPauses();
      progress.setValue(currentProgress * 10);
      progress.runWhileEvents();
      if (progress.isCanceled())
      {
        outcome = Outcome::CANCELED;
        thread.abort();
        finished.push_back(entry);
        break;
      }
    }
    lastProgress = currentProgress;
    const bool endOfFile = entry->endOfFile;
    finished.push_back(entry);
    if (endOfFile)
    {
      const int completed = parser_.didComplete(messages);
      outcome = completed == REFUSED ? Outcome::REFUSED : completed < 0 ? Outcome::FAILED : Outcome::FINISHED;
      break;
    }
  }

  finished.insert(finished.end(), taken.begin() + static_cast<std::ptrdiff_t>(nextTaken), taken.end());
  freeQueue.push_back(finished);
  thread.join();
  thread.getUnsupportedCommands(messages);
  // A last line without a line end is read like any other, and is often whole; one that shows it was cut, or whose
  // command found fault with it, is where the file was cut short.
  const uint64_t unended = thread.unendedLastLine();
  if (outcome == Outcome::FINISHED && unended != 0 &&
      (thread.unendedLastLineLooksCut() || (lastLine_ == unended && lastLineFaulted)))
    messages.addMessage(NOTIFY_WARN,
                        "The file " + name + " ends in the middle of line " + decimal(unended) +
                          ", which may have been cut short",
                        unended);
  switch (outcome)
  {
  case Outcome::CANCELED:
    messages.addMessage(NOTIFY_INFO, "File loading canceled by user", 0);
    return CANCELED;
  case Outcome::FAILED:
    return FAILED;
  case Outcome::REFUSED:
    return REFUSED;
  case Outcome::TOO_MANY_ERRORS:
    return TOO_MANY_ERRORS;
  case Outcome::FINISHED:
    break;
  }
  return messages.numberOfErrors() > 0 ? READ_WITH_ERRORS : READ;
}

int FileReaderEngine::getVersion_(const std::string& name, std::istream& stream, uint64_t& lineCount,
                                  MessageManager& messages) const
{
  std::vector<std::string> tokens;
  switch (readCommandLine(stream, tokens, lineCount))
  {
  case kelCore::LineRead::END:
    messages.addMessage(NOTIFY_ERROR, "Did not find required Version command", lineCount);
    return -1;
  case kelCore::LineRead::TOO_LONG:
    messages.addMessage(NOTIFY_ERROR, name + ": " + kelCore::lineTooLong(lineCount), lineCount);
    return -1;
  case kelCore::LineRead::LINE:
    break;
  }
  if (kelCore::caseCompare(kelCore::lowerCase(tokens[0]), "version") != 0 || tokens.size() != 2)
  {
    messages.addMessage(NOTIFY_ERROR,
                        "The Version command with a positive number > 1 argument must be the first command in an ASI file",
                        lineCount);
    return -1;
  }
  uint32_t version = 0;
  if (!kelCore::isValidNumber(tokens[1], version, true))
  {
    messages.addMessage(NOTIFY_ERROR, "Expecting a positive number > 1 argument for the Version command", lineCount);
    return -1;
  }
  if (version < MINIMUM_VERSION)
  {
    messages.addMessage(NOTIFY_ERROR,
                        "Expecting a number between 2 and " + decimal(NEWEST_VERSION) + " for the Version command",
                        lineCount);
    return -1;
  }
  if (version <= NEWEST_VERSION)
    return static_cast<int>(version);
  messages.addMessage(NOTIFY_WARN,
                      "Version number of " + decimal(version) + " higher than supported version of " +
                        decimal(NEWEST_VERSION) + ". Will read as version " + decimal(NEWEST_VERSION),
                      lineCount);
  // Every version above the newest reads as the newest; one beyond int's range must not turn negative.
  return static_cast<int>(std::min<uint32_t>(version, INT_MAX));
}

}
