/*
 * Collects the documentation of event types and renders it as plain text or LaTeX. An event's
 * document method fills an EventDocumentation and passes it to a formatter's write, which reads
 * the record and streams it out in one go. Fields and examples appear in the order they were
 * added. The formatters keep a reference to the stream, which must outlive them.
 */
#include <algorithm>
#include "plugins/common/bookmarks/Documentation.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

/// The start of the example line of the example with that index, up to the
/// tag: each example is shown at a made-up time one second after the last.
std::string exampleStart(size_t index, const std::string& tag)
{
  // Index 7 gives 00:00:07 and index 12 gives 00:00:12. Seconds are not carried into minutes, so
  // the times are valid for indexes 0 to 59.
  const std::string seconds = std::to_string(index);
  return "  Bookmark \"001 2000 00:00:" + std::string(seconds.size() < 2 ? 1 : 0, '0') + seconds + "\" \"" + tag
    + "\" ";
}

const char* requirement(const EventDocumentation::Argument& argument)
{
  return argument.required ? "(required) " : "(optional) ";
}

}

EventDocumentation::EventDocumentation(const std::string& eventName, const std::string& eventTag)
  : name(eventName),
    tag(eventTag)
{
}

void EventDocumentation::addArgument(const std::string& argumentName, const std::string& argumentDescription,
  bool isRequired)
{
  // The order of the calls is the order of the fields in the format line, so it has to match the
  // event's text form.
  arguments.push_back({argumentName, argumentDescription, isRequired});
}

void EventDocumentation::addExample(const std::string& text)
{
  examples.push_back(text);
}

std::string EventDocumentation::quote(const std::string& text)
{
  // The backslashes are part of the result: OVH becomes \"OVH\", because write sets the whole
  // example between plain double quotes.
  return "\\\"" + text + "\\\"";
}
OstreamDocumentationFormatter::OstreamDocumentationFormatter(std::ostream& out)
  : out_(out)
{
}

void OstreamDocumentationFormatter::write(const EventDocumentation& documentation)
{
  out_ << documentation.name << " Event\n";
  // The 6 is the length of " Event": the name GOG gives a heading and an underline of 9
  // characters.
  out_ << std::string(documentation.name.size() + 6, '-') << "\n";
  if (!documentation.description.empty())
    out_ << documentation.description << "\n";
  out_ << "\n";
  out_ << "Tag:     " << documentation.tag << "\n";
  out_ << "Format: ";
  if (documentation.arguments.empty())
    out_ << " <no arguments>\n";
  else
  {
    // Found while the format line is written, so that the second loop can align the "::=" signs.
    // It is at least as long as each name, which keeps the unsigned subtraction from wrapping:
    // beside Duration (8), Eye Pos (7) gets one space.
    size_t longest = 0;
    for (const auto& argument : documentation.arguments)
    {
      out_ << (argument.required ? " <" : " [") << argument.name << (argument.required ? ">" : "]");
      longest = std::max(longest, argument.name.size());
    }
    out_ << "\n\n";
    for (const auto& argument : documentation.arguments)
      out_ << "  " << argument.name << std::string(longest - argument.name.size(), ' ') << " ::= "
           << requirement(argument) << argument.description << "\n";
  }
  out_ << "\n";
  if (!documentation.examples.empty())
  {
    out_ << "Examples:\n";
    for (size_t i = 0; i < documentation.examples.size(); ++i)
      out_ << exampleStart(i, documentation.tag) << "\"" << documentation.examples[i] << "\"\n";
    out_ << "\n";
  }
  out_ << "\n";
}

LatexFormatter::LatexFormatter(std::ostream& out)
  : out_(out)
{
  // The chapter head is written once per formatter, so one formatter has to serve all the records
  // of a chapter.
  out_ << "\\chapter{Bookmarks Output Format}\n\\label{app:BookmarksOutputFormat}\n\n";
}

void LatexFormatter::write(const EventDocumentation& documentation)
{
  out_ << "\\section{" << documentation.name << " Event}\n";
  if (!documentation.description.empty())
    out_ << documentation.description << "\n";
  out_ << "\n\\begin{longtable}[l]{p{1.2cm} p{14cm}} \n";
  out_ << "\\textbf{Tag:} & \n";
  // Within \verb the underscores of a tag need no escape; the bar is the delimiter, so a tag must
  // not contain one.
  out_ << "\\verb|" << documentation.tag << "| \\\\\n";
  out_ << "\\textbf{Format:} & \n";
  if (documentation.arguments.empty())
    out_ << "\\verb| <no arguments>|\n";
  else
  {
    for (const auto& argument : documentation.arguments)
    {
      // The brackets are written as commands because bare < and > print as other characters in
      // LaTeX's default font encoding.
      if (argument.required)
        out_ << "\\textless " << argument.name << "\\textgreater \\space ";
      else
        out_ << " [" << argument.name << "]";
    }
  }
  out_ << "\\end{longtable}\n\\vspace{-3mm}\n";
  if (!documentation.arguments.empty())
  {
    // The rows have three cells: name, requirement and description. Without arguments the table is
    // left out, as it would have no rows.
    out_ << "\n\\begin{longtable}[l]{p{2cm} p{2cm} p{12cm}} \\hline \n";
    for (const auto& argument : documentation.arguments)
      out_ << "\\highlight{" << argument.name << "} & " << requirement(argument) << "& " << argument.description
           << " \\\\ \\hline\n";
    out_ << "\\end{longtable}\n\\vspace{-3mm}\n";
  }
  out_ << "\n";
  if (!documentation.examples.empty())
  {
    out_ << "\\textbf{Examples:}\n\\vspace{-3mm}\n\\begin{Verbatim}\n";
    for (size_t i = 0; i < documentation.examples.size(); ++i)
    {
      const std::string& example = documentation.examples[i];
      // An example of more than 30 characters moves to a line of its own, indented by four spaces.
      // The us_states.gog example of GogChange, with 24, stays beside its tag.
      out_ << exampleStart(i, documentation.tag) << (example.size() > 30 ? "\n    " : "") << "\"" << example << "\"\n";
    }
    out_ << "\\end{Verbatim}\n\n";
  }
  out_ << "\n";
}

}
}
