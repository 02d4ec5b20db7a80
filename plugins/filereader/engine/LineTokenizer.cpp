/*
 * Pulls and splits lines in one loop, counting those without tokens as it passes them.
 */
#include "plugins/filereader/engine/LineTokenizer.h"

#include "core/text/ByteOrderMark.h"

namespace FileReaderPlugin
{

kelCore::LineRead readCommandLine(std::istream& in, std::vector<std::string>& tokens, uint64_t& lineCount)
{
  std::string line;
  kelCore::LineRead read;
  if (lineCount == 0)
    kelCore::skipByteOrderMark(in);
  while ((read = kelCore::readStrippedLine(in, line)) != kelCore::LineRead::END)
  {
    ++lineCount;
    if (read == kelCore::LineRead::TOO_LONG)
      break;
    tokenizeLine(line, tokens);
    if (!tokens.empty())
      return read;
  }
  // Without this, an immediate END would leave the caller's list holding an earlier line's tokens.
  tokens.clear();
  return read;
}

}
