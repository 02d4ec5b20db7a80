#include "plugins/filereader/engine/LineTokenizer.h"

#include "time/StringUtils.h"

namespace FileReaderPlugin
{

namespace
{

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}

bool plainKeyword(std::string_view line, std::string_view& keyword)
{
  // Character by character: a search for one of a set of characters looks up every character of the line in the set.
  size_t start = 0;
  while (start < line.size() && isBlank(line[start]))
    ++start;
  if (start == line.size())
    return false;
  size_t end = start;
  for (; end < line.size() && !isBlank(line[end]); ++end)
    if (line[end] == '"' || line[end] == '\'' || line[end] == '#' || line[end] == '/')
      return false;
  keyword = line.substr(start, end - start);
  return true;
}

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
