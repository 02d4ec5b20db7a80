/*
 * Gathers the description of one event: name and tag are given at construction, then arguments and
 * examples are appended in the order of the calls.
 */
#include "extensions/bookmarks/library/Documentation.h"

namespace Ternelo2 {
namespace BookmarkEvents {

EventDocumentation::EventDocumentation(const std::string& eventName, const std::string& eventTag)
  : name(eventName),
    tag(eventTag)
{
}

void EventDocumentation::addArgument(const std::string& argumentName, const std::string& argumentDescription,
  bool isRequired)
{
  arguments.push_back({argumentName, argumentDescription, isRequired});
}

void EventDocumentation::addExample(const std::string& text)
{
  examples.push_back(text);
}

std::string EventDocumentation::quote(const std::string& text)
{
  // The backslashes are part of the result: abc becomes \"abc\", seven characters.
  return "\\\"" + text + "\\\"";
}

}
}
