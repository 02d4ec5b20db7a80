/*
 * Gives the scenario-file readers their common defaults, the mapping of archive outcomes to engine
 * results, and a test of a file's first command that loads nothing.
 */
#include "plugins/filereader/engine/FileReader.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#include "core/text/NumberUtils.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/engine/AsiParserAdapter.h"
#include "plugins/filereader/engine/LineTokenizer.h"

namespace FileReaderPlugin
{

// Meant for nonzero answers only: 0 would come out as FAILED too.
FileReaderEngine::Result FileReader::extractionFailure(int extraction)
{
  return extraction == 1 ? FileReaderEngine::CANCELED : FileReaderEngine::FAILED;
}

FileReaderEngine::Result FileReader::memberResult(FileReaderEngine::Result result, size_t member)
{
  // REFUSED from member 0 stands, while from member 2 it becomes FAILED.
  return member > 0 && result == FileReaderEngine::REFUSED ? FileReaderEngine::FAILED : result;
}

bool FileReader::readsOwnEncodings(const std::string&) const
{
  return false;
}

int FileReader::canReadAsiFile(const std::string& path)
{
  kelCore::RegularFileStream stream(path);
  if (!stream.is_open())
    return CANNOT_OPEN;
  std::vector<std::string> tokens;
  uint64_t lineCount = 0;
  switch (readCommandLine(stream, tokens, lineCount))
  {
  case kelCore::LineRead::END: return NO_COMMAND;
  case kelCore::LineRead::TOO_LONG: return LINE_TOO_LONG;
  case kelCore::LineRead::LINE: break;
  }
  int32_t version = 0;
  // The range is left to the engine: "Version -3" passes here, but getVersion_ rejects it because
  // it parses an unsigned number.
  if (kelCore::caseCompare(tokens[0], "Version") == 0 && tokens.size() == 2 &&
      kelCore::isValidNumber(tokens[1], version, true))
    return CAN_READ;
  // Without the cast, bytes from 0x80 up, as in UTF-8 letters, would be negative where char is
  // signed and count as control bytes.
  const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; };
  if (std::any_of(tokens[0].begin(), tokens[0].end(), isControl))
    return NOT_TEXT;
  // A first command of the format is a scenario's that lost its Version line; any other first word is another
  // format's (a table of values, an XML document, an image renamed).
  return kelCore::caseCompare(tokens[0], "Version") == 0 || AsiParserAdapter::isFormatKeyword(tokens[0])
    ? NOT_VERSION_COMMAND : OTHER_FORMAT;
}

}
