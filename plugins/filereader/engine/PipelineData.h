#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/engine/CacheLine.h"
#include "plugins/filereader/engine/ThreadedMessageManager.h"

namespace FileReaderPlugin
{

class CommandParser;
class MessageManager;

/**
 * One command line on its way from the reader thread to the consumer; entries are recycled between the two queues.
 * What the consumer reads of every entry (the command, the tokens, progress, the flags and whether messages wait)
 * shares the entry's first cache line, so that handing a line over moves as few cache lines as possible from one
 * thread to the other.
 */
class alignas(CACHE_LINE_BYTES) PipelineData
{
public:
  /// How many entries ahead of the one being worked on a thread starts fetching an entry's command and text
  /// (prefetch); its fields (prefetchFields) are fetched twice as far ahead.
  static constexpr size_t PREFETCH_DISTANCE = 4;
  /// The bytes of a command that prefetch fetches: a data line's command fits in them. No more, since commands
  /// lie next to each other and the one beyond may be the other thread's.
  static constexpr size_t COMMAND_PREFETCH_BYTES = 3 * CACHE_LINE_BYTES;

  PipelineData() = default;
  /// Deletes the command.
  virtual ~PipelineData();
  PipelineData(const PipelineData&) = delete;
  PipelineData& operator=(const PipelineData&) = delete;

  /// Empties the line, the tokens and the recorded messages and clears stage1Done; the command stays, to be written
  /// over by the next line's (CommandParser::cloneOver); progress and endOfFile stay.
  void clear();
  /// Keeps a copy of the line's text with the tokens as views into it, for a first stage on the other thread;
  /// `tokens` view `text`.
  void keepLine(std::string_view text, const std::vector<std::string_view>& tokens);
  /// Starts fetching the command's first bytes and, with `text`, the line and its tokens into the calling thread's
  /// cache, ready for writing, ahead of their use on that thread (the other thread used them last); changes nothing.
  void prefetch(bool text) const;
  /// Starts fetching the entry's own fields, a step ahead of prefetch(), which reads them; changes nothing.
  void prefetchFields() const;
  /// Records a message of the line's first stage, to be handed on with transferMessages.
  void addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line);
  /// Adds the recorded messages, oldest first, to the target and forgets them.
  void transferMessages(MessageManager& target);

  /// The line's command, owned; null when none. After clear() it is a finished command, until replaced.
  CommandParser* command = nullptr;
  /// The line's tokens, comments and enclosing quotes removed, views into `line`; kept only for a first stage left to
  /// the consumer.
  std::vector<std::string_view> tokens;
  /// Percent of the file read when the entry was filled.
  double progress = 0.0;
  /// Set on the last entry of a read only.
  bool endOfFile = false;
  /// Whether the command's first stage already ran on the reader thread.
  bool stage1Done = false;

private:
  /// The messages of a first stage that ran on the reader thread ahead of earlier lines, until the consumer takes
  /// the entry; made at the first message, so that an entry without messages keeps to its first cache line.
  std::unique_ptr<std::vector<ThreadedMessageManager::Message>> messages_;

public:
  /// The text of the line that the tokens view, while there are tokens.
  std::string line;
};

}
