#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#include "core/text/StringUtils.h"
#include "extensions/prefstool/prefrules/RuleText.h"

// Reads any text as a rule file of every version: its entries come in line
// order, each rule line splits into tokens, and every token value written
// back as the value and name pattern of a version-4 rule line reads back as
// the same value. Values that the format cannot carry unchanged are left out
// of the round trip: those enclosed in quotes (reading drops enclosing
// quotes) and those of several lines holding the word that ends a continued
// line.

namespace
{

using Orvane::PrefRules::RuleTextLine;
using Orvane::PrefRules::RuleTextReader;

[[noreturn]] void fail(const std::string& what, const std::string& text)
{
  std::cerr << what << ": \"" << text << "\"\n";
  std::abort();
}

bool carriedUnchanged(const std::string& value)
{
  if (!value.empty() && (value.front() == '"' || value.front() == '\'' || value.back() == '"' || value.back() == '\''))
    return false;
  return value.find('\n') == std::string::npos || value.find("categoryFilters") == std::string::npos;
}

/// Writes the value as a rule line and reads it back.
void checkRoundTrip(const std::string& value)
{
  const std::string escaped = Orvane::PrefRules::escapeRuleText(value);
  std::istringstream in("ruleName=K ruleValue=\"" + escaped + "\"  nameExpression=\"" + escaped +
                        "\"  entityType=P  categoryFilters=\"\"\n");
  RuleTextReader reader(in);
  RuleTextLine line;
  if (!reader.next(line) || line.kind != RuleTextLine::RULE)
    fail("a written rule line did not read as one", value);
  const std::vector<std::string> tokens = Orvane::PrefRules::ruleTokens(line.text, 4);
  if (tokens.size() != 5)
    fail("a written rule line did not give five tokens", value);
  for (size_t index : {1, 2})
  {
    std::string name;
    std::string read;
    if (!kelCore::getNameAndValueFromToken(tokens[index], name, read).empty() || read != value)
      fail("a written value read back differently", value);
  }
  if (reader.next(line))
    fail("a written rule line left text behind", value);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int version = 1; version <= 4; ++version)
  {
    std::istringstream in("Version " + std::to_string(version) + "\n" + text);
    RuleTextReader reader(in);
    RuleTextLine line;
    int previous = 0;
    while (reader.next(line))
    {
      if (line.lineNumber <= previous)
        fail("entries out of line order", line.text);
      previous = line.lineNumber;
      if (line.kind != RuleTextLine::RULE)
        continue;
      for (const std::string& token : Orvane::PrefRules::ruleTokens(line.text, line.version))
      {
        std::string name;
        std::string value;
        if (line.version >= 3 && kelCore::getNameAndValueFromToken(token, name, value).empty() &&
            carriedUnchanged(value))
          checkRoundTrip(value);
      }
    }
    if (previous > static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 2)
      fail("more entries than lines", text);
  }
  return 0;
}
