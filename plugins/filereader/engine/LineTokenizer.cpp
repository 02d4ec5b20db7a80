#include "plugins/filereader/engine/LineTokenizer.h"

#include <algorithm>
#include "time/StringUtils.h"

namespace FileReaderPlugin
{

namespace
{

/// Cuts the tokens at the first comment: a "#" or "//" in a token that does not start with a quote.
void removeComment(std::vector<std::string>& tokens)
{
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    std::string& token = tokens[i];
    if (token[0] == '\'' || token[0] == '"')
      continue;
    const size_t comment = std::min(token.find('#'), token.find("//"));
    if (comment == std::string::npos)
      continue;
    if (comment == 0)
    {
      tokens.resize(i);
    }
    else
    {
      token.erase(comment);
      tokens.resize(i + 1);
    }
    return;
  }
}

}

void tokenizeLine(const std::string& line, std::vector<std::string>& tokens)
{
  tokens.clear();
  size_t start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  while (start != std::string::npos)
  {
    const std::string terminator = kelCore::getTerminateForStringPos(line, start);
    size_t end = kelCore::getFirstCharPosAfterString(line, start + 1, terminator);
    if (end == std::string::npos)
      end = line.size();
    tokens.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS, end);
  }
  removeComment(tokens);
  kelCore::removeQuotes(tokens);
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
