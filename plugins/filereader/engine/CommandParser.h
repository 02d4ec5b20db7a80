#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/engine/CacheLine.h"
#include "pluginapi/ZADezuriNotify.h"

namespace FileReaderPlugin
{

class MessageManager;

/**
 * One keyword command of a scenario file. For each line the reader thread
 * asks the parser's prototype whether the first stage (token checks and
 * parsing) may be delayed or run ahead; a copy of the prototype gets the
 * line number and message manager and runs the first stage on the reader
 * thread, or, when it was delayed, on the calling thread, which always runs
 * the second (transmit, which sends the parsed command to the host). The
 * prototypes are only read while the file is read, from both threads.
 */
class alignas(CACHE_LINE_BYTES) CommandParser
{
public:
  virtual ~CommandParser() = default;
  /// A new command of the same kind and settings, owned by the caller.
  virtual CommandParser* clone() = 0;
  /// The copy that clone() makes, written over `earlier` (a command of an earlier line that the caller is done
  /// with, or null) when that is of the same kind; else `earlier` is deleted first, so that the copy may take its
  /// place in memory, and clone() returned.
  virtual std::unique_ptr<CommandParser> cloneOver(std::unique_ptr<CommandParser> earlier)
  {
    earlier.reset();
    return std::unique_ptr<CommandParser>(clone());
  }
  /// The keyword as written.
  virtual std::string name() const = 0;
  /// The manager that receives the command's messages from now on.
  virtual void setMessageManager(MessageManager* messages) = 0;
  /// First stage: checks the line's tokens and parses them.
  virtual void executeStage1(const std::vector<std::string_view>& tokens) = 0;
  /// Whether the first stage may run later on the consumer's thread; the same for every copy of a prototype.
  virtual bool canDelayStage1() const = 0;
  /// Whether the first stage reads only what lines of other kinds set, and neither stage changes anything that a
  /// first stage of this kind reads: the reader thread may then run the first stage while the consumer still
  /// works on earlier lines of the same kind. The same for every copy of a prototype.
  virtual bool canRunStage1Ahead() const { return false; }
  /// Second stage: sends the parsed command to the host; on the consumer's thread only.
  virtual void transmit() = 0;
  virtual bool hasError() = 0;
  virtual bool hasWarning() = 0;
  /// The file's line, from 1, that the command came from.
  virtual uint64_t lineNumber() const = 0;
  virtual void setLineNumber(uint64_t line) = 0;
  virtual void setMessage(ZADezuri::NotifySeverity severity, const std::string& text) = 0;
  virtual void setMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line) = 0;
  /// Replaces the keyword name (a command that serves a second keyword).
  virtual void setName(const std::string& name) = 0;
};

}
