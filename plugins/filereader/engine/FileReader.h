#pragma once

#include <cstddef>
#include <map>
#include <string>
#include "plugins/filereader/engine/FileReaderEngine.h"

namespace AsiInterface
{
class Resolver;
}

namespace FileReaderPlugin
{

/**
 * A reader of one family of scenario files. The reader factory asks a
 * prototype of each reader whether it can read a file, clones the one that
 * can, and the open operation calls getScenarioIdentifier, setAppend and read
 * on the clone with the same path.
 */
class FileReader
{
public:
  /// Answers of canReadFile.
  enum CanReadResult
  {
    CAN_READ = 0,
    CANNOT_OPEN = 1,
    NO_COMMAND = 2,
    NOT_VERSION_COMMAND = 3,
    OTHER_FORMAT = 4,
    SEVERAL_TYPES = 5,
    LINE_TOO_LONG = 6,
    NOT_TEXT = 7
  };

  virtual ~FileReader() = default;
  /// Reads the whole file into the host: read, read with errors, cancelled by the user, or failed.
  virtual FileReaderEngine::Result read(const std::string& path) = 0;
  /// One of the CanReadResult codes; loads nothing.
  virtual int canReadFile(const std::string& path) const = 0;
  /// Whether the reader reads the file in every encoding its format allows, as the reader of an XML format
  /// reads UTF-16 by its byte-order mark, so that the file's encoding is left to it; false for a reader of text
  /// lines, which reads UTF-8.
  virtual bool readsOwnEncodings(const std::string& path) const;
  /// The scenario identifier the file declares (empty when none); READ when the file could be examined.
  virtual FileReaderEngine::Result getScenarioIdentifier(const std::string& path, std::string& identifier) const = 0;
  /// Whether the next read adds to the host's scenario, and the resolver (the caller's) that maps its entities.
  virtual void setAppend(bool append, AsiInterface::Resolver* resolver) = 0;
  /// A new reader of the same kind with append off and no resolver, owned by the caller.
  virtual FileReader* clone() const = 0;
  /// Stores a description under each file pattern ("*.asi") the reader offers, replacing what was there.
  virtual void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const = 0;
  /// The name that the reader's messages give the file it reads where that is not its path: an archive's member,
  /// read where it was extracted to, as "<archive>: <member>". Empty, as at first: the path.
  void setShownName(const std::string& name) { shownName_ = name; }

  /**
   * Whether the file's first command is "Version" (any case) with one signed
   * 32-bit integer argument: CAN_READ; CANNOT_OPEN when it does not open or
   * is no regular file, NO_COMMAND when it ends before a command,
   * LINE_TOO_LONG when a line up to the first command is longer than
   * kelCore::MAX_LINE_LENGTH, NOT_TEXT when the first command holds a control
   * byte (a binary file), NOT_VERSION_COMMAND when it is "Version" with other
   * arguments or another keyword of the format (a scenario without its
   * Version line), OTHER_FORMAT otherwise. A UTF-8 byte-order
   * mark before the first line is passed over. Only the lines up to the first
   * command are read, each no further than the bound.
   */
  static int canReadAsiFile(const std::string& path);

protected:
  /// The result of a read stopped by an archive extraction's nonzero answer: 1 cancelled, any other failed.
  static FileReaderEngine::Result extractionFailure(int extraction);
  /// The result of an archive's read as it stands after its member of that index (from 0) gave this result: a
  /// later member's refusal leaves the members before it read, so that the archive's read failed as far as it came.
  static FileReaderEngine::Result memberResult(FileReaderEngine::Result result, size_t member);
  /// The name of the file at the path in the reader's messages: the shown name, or else the path.
  const std::string& shownName(const std::string& path) const { return shownName_.empty() ? path : shownName_; }

private:
  std::string shownName_;
};

}
