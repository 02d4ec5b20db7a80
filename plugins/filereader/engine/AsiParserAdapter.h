#pragma once

#include <map>
#include <memory>
#include <string>
#include "plugins/filereader/engine/FileReaderParser.h"

namespace FileReaderPlugin
{

class CommandParser;

/**
 * The keyword table of a scenario-file parser: lower-cased keyword to the
 * command prototype that the table owns and the reader thread clones. A
 * derived parser's populateCommands first gives every keyword of the format
 * its null command, then replaces the entries of the commands it supports
 * for the file's version.
 */
class AsiParserAdapter : public FileReaderParser
{
public:
  AsiParserAdapter();
  ~AsiParserAdapter() override;
  AsiParserAdapter(const AsiParserAdapter&) = delete;
  AsiParserAdapter& operator=(const AsiParserAdapter&) = delete;

  /// Whether the word is one of the format's keywords of the table (any case); "Version" is none of them.
  static bool isFormatKeyword(const std::string& word);

protected:
  /// Stores the command under its lower-cased name; a command it displaces is deleted.
  void addCommand_(std::unique_ptr<CommandParser> command);
  /// Stores the command under its lower-cased name, deleting the one stored there before.
  void replaceCommand_(std::unique_ptr<CommandParser> command);
  /// Gives each of the format's 120 keywords a null command; the version does not change the table.
  void initializeNullCommands_(int version);

  /// Lower-cased keyword to prototype.
  std::map<std::string, std::unique_ptr<CommandParser>> commands_;
};

}
