#include "plugins/filereader/engine/LineTokenizer.h"

#include "core/text/StringUtils.h"

namespace FileReaderPlugin
{

bool readCommandLine(std::istream& in, std::vector<std::string>& tokens, uint64_t& lineCount)
{
  std::string line;
  while (kelCore::getStrippedLine(in, line))
  {
    ++lineCount;
    tokenizeLine(line, tokens);
    if (!tokens.empty())
      return true;
  }
  tokens.clear();
  return false;
}

}
