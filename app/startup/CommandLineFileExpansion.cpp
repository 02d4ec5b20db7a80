#include "app/startup/CommandLineFileExpansion.h"

#include "core/text/ByteOrderMark.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"

namespace Orvane
{

namespace
{

/// Characters removed from both ends of an ordinary argument; blanks are kept.
constexpr char ARGUMENT_STRIP_CHARS[] = "\n\r\t";

/// The tokens of one line, quotes and comments still in place.
std::vector<std::string> splitLine(const std::string& line)
{
  std::vector<std::string> tokens;
  size_t start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  while (start != std::string::npos)
  {
    const std::string terminator = kelCore::getTerminateForStringPos(line, start);
    // The closing quote is looked for after the opening one; a quote never closed runs to the end of the line.
    const size_t end = kelCore::getFirstCharPosAfterString(line, start + terminator.size(), terminator);
    if (end == std::string::npos)
    {
      tokens.push_back(line.substr(start));
      break;
    }
    tokens.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS, end);
  }
  return tokens;
}

/// Drops the comment: the first unquoted token holding "#" or "//" ends the line at the first marker.
void removeComment(std::vector<std::string>& tokens)
{
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    const std::string& token = tokens[i];
    if (token[0] == '"' || token[0] == '\'')
      continue;
    const size_t marker = std::min(token.find('#'), token.find("//"));
    if (marker == std::string::npos)
      continue;
    if (marker == 0)
      tokens.resize(i);
    else
    {
      tokens[i].erase(marker);
      tokens.resize(i + 1);
    }
    return;
  }
}

/// True when the name is "-scl" or "--scl" in any letter case.
bool namesCommandLineFile(const std::string& argument)
{
  const std::string lower = kelCore::lowerCase(argument);
  return lower == "-scl" || lower == "--scl";
}

}

bool readCommandLineFile(std::istream& in, std::vector<std::string>& tokens)
{
  std::string line;
  kelCore::LineRead read;
  kelCore::skipByteOrderMark(in);
  while ((read = kelCore::readLine(in, line)) == kelCore::LineRead::LINE)
  {
    // Trailing blanks, carriage returns and tabs (a DOS text file's line ends) are dropped.
    line.erase(line.find_last_not_of(" \r\t") + 1);
    std::vector<std::string> lineTokens = splitLine(line);
    removeComment(lineTokens);
    for (const std::string& token : lineTokens)
      tokens.push_back(kelCore::removeQuotes(token));
  }
  return read != kelCore::LineRead::TOO_LONG;
}

void expandCommandLineFiles(int argc, const char* const* argv, std::vector<std::string>& arguments,
  std::vector<std::string>& errors)
{
  std::vector<std::string> processArguments;
  for (int i = 1; i < argc; ++i)
    processArguments.emplace_back(argv[i]);
  expandCommandLineFiles(processArguments, arguments, errors);
}

void expandCommandLineFiles(const std::vector<std::string>& processArguments, std::vector<std::string>& arguments,
  std::vector<std::string>& errors)
{
  for (size_t i = 0; i < processArguments.size(); ++i)
  {
    const std::string& argument = processArguments[i];
    if (!namesCommandLineFile(argument))
    {
      arguments.push_back(kelCore::StringUtils::trim(argument, ARGUMENT_STRIP_CHARS));
      continue;
    }
    if (i + 1 == processArguments.size())
    {
      errors.push_back("--scl missing filename argument\n");
      return;
    }
    const std::string& fileName = processArguments[++i];
    // What is no regular file (a folder, a FIFO that would hold the start, a device) is refused unopened.
    kelCore::RegularFileStream file(fileName);
    if (!file.is_open())
      errors.push_back(kelCore::cannotRead(fileName, file.error()) + "\n");
    else if (!readCommandLineFile(file, arguments))
      errors.push_back("--scl failed to load file: " + fileName + "\n");
  }
}

}
