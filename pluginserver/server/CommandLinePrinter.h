#pragma once

#include <ostream>
#include <string>

namespace PIServer
{

class PluginArgumentsContainer;

/**
 * Prints collected plug-in options as an indented help listing, one entry
 * per option in name order: the command indent, a dash and the display name,
 * then the description word-wrapped to end by column 80, each line starting
 * at the description indent. The description shares the option's line when
 * single lines are allowed and the name leaves room for it, else it starts
 * on the next line. The description indent must stay below 80.
 */
class CommandLinePrinter
{
public:
  /// Prints to the stream, which must outlive the printer; command indent 1, description indent 8, single lines allowed, no leading newline.
  explicit CommandLinePrinter(std::ostream& stream);

  /// The number of blanks before the dash of an option.
  void setCommandIndent(unsigned int count);
  /// The column (from 0) at which descriptions start.
  void setDescriptionIndent(unsigned int count);
  /// Whether a description may follow its option on the same line.
  void setAllowSingleLine(bool allow);
  /// Whether every entry is preceded by an empty line.
  void setPrintLeadingNewline(bool print);

  /// Prints every option of the container.
  void print(const PluginArgumentsContainer& container);

private:
  /// Prints one option and its description.
  void printArg_(const std::string& name, const std::string& description);
  /// Writes the words of the text in lines of at most the width, continued lines behind the description indent.
  void wrap_(const std::string& text, size_t width);

  std::ostream& stream_;
  unsigned int commandIndent_;
  std::string commandIndentText_;
  unsigned int descriptionIndent_;
  std::string descriptionIndentText_;
  bool allowSingleLine_;
  bool printLeadingNewline_;
};

}
