#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/engine/ThreadedMessageManager.h"

namespace FileReaderPlugin
{

class CommandParser;

/// One command line on its way from the reader thread to the consumer; entries are recycled between the two queues.
class PipelineData
{
public:
  PipelineData() = default;
  /// Deletes the command.
  virtual ~PipelineData();
  PipelineData(const PipelineData&) = delete;
  PipelineData& operator=(const PipelineData&) = delete;

  /// Empties the line and the tokens and clears stage1Done; the command stays, to be written over by the next
  /// line's (CommandParser::cloneOver); progress and endOfFile stay.
  void clear();
  /// Starts fetching the command's first bytes and, with `text`, the line and its tokens into the calling thread's
  /// cache, ready for writing, ahead of their use on that thread (the other thread used them last); changes nothing.
  void prefetch(bool text) const;
  /// Starts fetching the entry's own fields (they span several cache lines), a step ahead of prefetch(), which reads
  /// them; changes nothing.
  void prefetchFields() const;

  /// The line's command, owned; null when none. After clear() it is a finished command, until replaced.
  CommandParser* command = nullptr;
  /// The line's text, which the tokens view.
  std::string line;
  /// The line's tokens, comments and enclosing quotes removed.
  std::vector<std::string_view> tokens;
  /// Percent of the file read when the entry was filled.
  double progress = 0.0;
  /// Set on the last entry of a read only.
  bool endOfFile = false;
  /// Whether the command's first stage already ran on the reader thread.
  bool stage1Done = false;
  /// The messages of a first stage that ran on the reader thread ahead of earlier lines, until the consumer takes
  /// the entry.
  ThreadedMessageManager messages;
};

}
