#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "core/extras/Prefetch.h"
#include "plugins/filereader/engine/CacheLine.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/ThreadedMessageManager.h"

namespace FileReaderPlugin
{

class MessageManager;

/**
 * One command line on its way from the reader thread to the consumer; entries are recycled between the two queues.
 * A line whose first stage is left to the consumer travels as its prototype, its line number and a copy of its
 * tokens: their text and where each token lies in it (16-bit offset and length pairs), kept in the entry itself
 * right after its fields. Handing such a line over thus moves two or three adjacent cache lines from one thread to
 * the other, and the consumer makes the line's command in its own memory. A line whose first stage ran on the
 * reader thread travels as its command.
 */
class alignas(CACHE_LINE_BYTES) PipelineData
{
public:
  /// How many entries ahead of the one being worked on a thread starts fetching an entry's command (prefetchCommand,
  /// prefetchCarried); the entry itself (prefetchEntry, prefetchFields) is fetched twice as far ahead.
  static constexpr size_t PREFETCH_DISTANCE = 8;
  /// The bytes of the entry that prefetchEntry fetches: its fields and the tokens of a data line.
  static constexpr size_t PREFETCH_BYTES = 3 * CACHE_LINE_BYTES;
  /// The bytes of a command that prefetchCommand fetches: a data line's command fits in them. No more, since commands
  /// lie next to each other and the one beyond may be the other thread's.
  static constexpr size_t COMMAND_PREFETCH_BYTES = 3 * CACHE_LINE_BYTES;
  /// The bytes for a kept line's token places and text within the entry; a longer line's take memory of their own.
  static constexpr size_t KEPT_BYTES = 184;
  /// The most bytes, from the first token's start to the last token's end, of a line that an entry can keep.
  static constexpr size_t MAX_KEPT_TEXT = UINT16_MAX;

  PipelineData() = default;
  ~PipelineData();
  PipelineData(const PipelineData&) = delete;
  PipelineData& operator=(const PipelineData&) = delete;

  /// Forgets the prototype, the kept tokens and the recorded messages; the command stays, to be written over by
  /// the next line's (CommandParser::cloneOver); progress and endOfFile stay. Inline: the reader thread clears an
  /// entry for every line it reads.
  void clear()
  {
    prototype = nullptr;
    keptCount_ = 0;
    keptBytes_ = 0;
    if (messages_)
      messages_->clear();
  }
  /// Keeps a copy of the tokens (views into one line, at least one) for a first stage on the other thread; false,
  /// keeping none, when they span more than MAX_KEPT_TEXT bytes of the line.
  bool keepTokens(const std::vector<std::string_view>& lineTokens);
  /// The kept tokens, as views into the entry, in place of what `out` held; valid until the entry changes.
  void keptTokens(std::vector<std::string_view>& out) const;
  /// Whether the line's first stage ran on the reader thread: the entry then carries the line's command.
  bool stage1Done() const { return prototype == nullptr; }
  /// Starts fetching the entry's fields and the tokens of a data line into the calling thread's cache, ready for
  /// writing, ahead of their use on that thread (the other thread used them last); changes nothing.
  void prefetchEntry() const;
  /// Starts fetching the command's first bytes likewise, once the entry's fields are at hand; changes nothing.
  void prefetchCommand() const;
  /// Starts fetching the entry's fields (its first cache line) for reading; changes nothing.
  void prefetchFields() const { kelCore::prefetchBytes(this, CACHE_LINE_BYTES); }
  /// Starts fetching what the line travels as besides the fields, once they are at hand: the kept tokens for reading,
  /// or the command of a line whose first stage ran for writing, since the consumer gives it its message manager
  /// before sending it, so that the store need not wait for the other thread to let go of the line. A taker fetches
  /// no more than the line needs, so that the lines it is about to work on do not push the data of its own work out of
  /// its cache; changes nothing.
  void prefetchCarried() const
  {
    if (stage1Done())
      prefetchCommand();
    else
      kelCore::prefetchBytes(kept_(), keptBytes_);
  }
  /// Records a message of the line's first stage, to be handed on with transferMessages.
  void addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line);
  /// Adds the recorded messages, oldest first, to the target and forgets them. Inline while there are none: the
  /// consumer asks for every line whose first stage ran on the reader thread, and most have none.
  void transferMessages(MessageManager& target)
  {
    if (messages_ && !messages_->empty())
      transferRecorded_(target);
  }

  /// The command of a line whose first stage ran on the reader thread, owned; null when none. Otherwise a finished
  /// command, until replaced.
  std::unique_ptr<CommandParser> command;
  /// The parser's prototype of a line whose first stage is left to the consumer, which makes the line's command
  /// from it; null when the first stage ran on the reader thread.
  CommandParser* prototype = nullptr;
  /// The file's line, from 1.
  uint64_t lineNumber = 0;
  /// Percent of the file read when the entry was filled.
  double progress = 0.0;
  /// Set on the last entry of a read only.
  bool endOfFile = false;

private:
  /// Where a kept token lies in the kept text.
  struct TokenPlace
  {
    uint16_t offset;
    uint16_t size;
  };

  /// The kept token places followed by the kept text: in the entry, or in the spill memory when they do not fit.
  char* kept_() { return keptBytes_ > KEPT_BYTES ? spill_.get() : inPlace_; }
  const char* kept_() const { return const_cast<PipelineData*>(this)->kept_(); }
  /// Adds the recorded messages, of which there is at least one, to the target and forgets them.
  void transferRecorded_(MessageManager& target);

  /// The number of kept tokens and the bytes of their places and text.
  uint32_t keptCount_ = 0;
  uint32_t keptBytes_ = 0;
  /// The messages of a first stage that ran on the reader thread ahead of earlier lines, until the consumer takes
  /// the entry; made at the first message, so that an entry without messages keeps to its fields and tokens.
  std::unique_ptr<std::vector<ThreadedMessageManager::Message>> messages_;

  /// The kept token places and text of a line that fits, right after the fields.
  char inPlace_[KEPT_BYTES];
  /// The memory of a kept line too long for the entry, and its bytes; kept for the next long line.
  std::unique_ptr<char[]> spill_;
  uint32_t spillBytes_ = 0;
};

}
