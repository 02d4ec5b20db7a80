#pragma once

#include <string>
#include <vector>

namespace FileReaderPlugin
{

class CommandParser;
class MessageManager;

/**
 * The parser of one file format as the reading engine drives it: per read,
 * populateCommands, supportThreads and initializeScenario on the calling
 * thread; getCommand for every line with tokens on the reader thread;
 * didComplete once at the end, on the calling thread.
 */
class FileReaderParser
{
public:
  virtual ~FileReaderParser() = default;
  /// Fills the keyword table for the file's version; called once per read.
  virtual void populateCommands(int version) = 0;
  /// The prototype for the line's keyword, still owned by the parser; null for an unknown keyword.
  virtual CommandParser* getCommand(const std::vector<std::string_view>& tokens) = 0;
  /// Checks the scenario after the last command; negative when it is incomplete, FileReaderEngine::REFUSED where the
  /// file is refused as it stands.
  virtual int didComplete(MessageManager& messages) = 0;
  /// Prepares the scenario the commands will fill, before the reader thread starts.
  virtual void initializeScenario(const std::string& path) = 0;
  /// Whether getCommand and the commands' first stage may run on another thread.
  virtual bool supportThreads() const = 0;
};

}
