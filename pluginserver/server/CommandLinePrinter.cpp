/*
 * Writes each option of a container as a name followed by its wrapped description. The setters
 * keep each indent both as a number, for the width arithmetic, and as ready-made blanks for
 * output, so the two must change together.
 */
#include "pluginserver/server/CommandLinePrinter.h"

#include <sstream>
#include "pluginserver/server/PluginArgumentsContainer.h"

namespace PIServer
{

namespace
{

/// The width of a help line.
constexpr size_t LINE_WIDTH = 80;

/// What is left of the width after the length, never below zero.
size_t spaceLeft(size_t width, size_t length)
{
  // The lengths are unsigned; a plain subtraction would wrap round to a huge width.
  return length < width ? width - length : 0;
}

}

CommandLinePrinter::CommandLinePrinter(std::ostream& stream)
  : stream_(stream),
    commandIndent_(1),
    commandIndentText_(1, ' '),
    descriptionIndent_(8),
    descriptionIndentText_(8, ' '),
    allowSingleLine_(true),
    printLeadingNewline_(false)
{
}

void CommandLinePrinter::setCommandIndent(unsigned int count)
{
  commandIndent_ = count;
  commandIndentText_.assign(count, ' ');
}

void CommandLinePrinter::setDescriptionIndent(unsigned int count)
{
  descriptionIndent_ = count;
  descriptionIndentText_.assign(count, ' ');
}

void CommandLinePrinter::setAllowSingleLine(bool allow)
{
  allowSingleLine_ = allow;
}

void CommandLinePrinter::setPrintLeadingNewline(bool print)
{
  printLeadingNewline_ = print;
}

void CommandLinePrinter::print(const PluginArgumentsContainer& container)
{
  for (const auto& entry : container.allParameters())
    printArg_(entry.first, entry.second);
}

void CommandLinePrinter::printArg_(const std::string& name, const std::string& description)
{
  if (printLeadingNewline_)
    stream_ << "\n";
  stream_ << commandIndentText_ << "-" << name;
  if (description.empty())
  {
    stream_ << "\n";
    return;
  }
  // The 2 stands for the dash and at least one blank. With indents 1 and 8, "size" needs 7 columns
  // and gets 2 blanks, so its description starts at column 8; a name of six letters needs 9 and
  // sends it to the next line.
  if (allowSingleLine_ && descriptionIndent_ >= name.size() + commandIndent_ + 2)
    stream_ << std::string(descriptionIndent_ - name.size() - commandIndent_ - 1, ' ');
  else
    stream_ << "\n" << descriptionIndentText_;
  wrap_(description, spaceLeft(LINE_WIDTH, descriptionIndent_));
  stream_ << std::endl;
}

void CommandLinePrinter::wrap_(const std::string& text, size_t width)
{
  std::istringstream words(text);
  std::string word;
  if (!(words >> word))
    return;
  stream_ << word;
  size_t left = spaceLeft(width, word.size());
  while (words >> word)
  {
    // The 1 is the blank before the word. A word longer than the width is never split: it gets its
    // own line and runs over.
    if (word.size() + 1 <= left)
    {
      stream_ << " " << word;
      left -= word.size() + 1;
    }
    else
    {
      stream_ << "\n" << descriptionIndentText_ << word;
      left = spaceLeft(width, word.size());
    }
  }
}

}
