#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace FileReaderPlugin
{

class FileReaderParser;
class FileReaderProgress;
class MessageManager;

/**
 * Reads one scenario file from start to end: checks that its first command
 * is a valid Version command, lets the parser fill its keyword table for that
 * version, reads the rest on a reader thread and, on the calling thread, runs
 * the delayed first stages, transmits every command in file order, watches
 * the error limits, reports progress and honours a cancel.
 */
class FileReaderEngine
{
public:
  /// Results of execute, and of every reader's read and scenario-identifier query. The values are those the
  /// plug-in's open delegate answers the host; a reader may answer another value of its own.
  enum Result : int
  {
    READ = 0,
    CANCELED = 1,
    READ_WITH_ERRORS = 2,
    FAILED = -1,
    TOO_MANY_ERRORS = -2,
    /// The file was refused as it stands, on purpose, and nothing of it stays read: appended, it is already loaded
    /// or dates its times from another reference year than the scenario's; opened, it holds no platform that moves
    /// to make a scenario of its own of. The reason is told as an error, and it is all there is to tell: no read
    /// failed.
    REFUSED = -3
  };

  /// The lowest version the engine reads.
  static constexpr uint32_t MINIMUM_VERSION = 2;
  /// The newest version; newer files are read as this version.
  static constexpr uint32_t NEWEST_VERSION = 24;
  /// The read stops when more errors than this have been counted.
  static constexpr uint64_t ERROR_LIMIT = 100;
  /// The number of entries the two queues recycle.
  static constexpr uint64_t QUEUE_ENTRIES = 10000;
  /// How many filled entries the calling thread takes at once, and how many finished ones it gathers before it
  /// gives them back to the free queue.
  static constexpr size_t ENTRY_BUNCH = 256;

  /// The parser outlives the engine.
  explicit FileReaderEngine(FileReaderParser& parser);
  virtual ~FileReaderEngine() = default;

  /// Reads the file; diagnostics go to messages, progress (0 to 1000) to progress. One of the results above. The
  /// messages name the file by `shownName` where it is not empty (an archive's member), else by its path.
  Result execute(const std::string& path, MessageManager& messages, FileReaderProgress& progress,
                 const std::string& shownName = std::string());
  /// The file line of the last command the last execute transmitted; 0 when none.
  uint64_t lastLineTransmitted() const { return lastLine_; }

private:
  /// The file's version, or -1 after reporting why; the stream then stands after the Version line.
  int getVersion_(const std::string& name, std::istream& stream, uint64_t& lineCount, MessageManager& messages) const;

  FileReaderParser& parser_;
  uint64_t lastLine_ = 0;
};

}
