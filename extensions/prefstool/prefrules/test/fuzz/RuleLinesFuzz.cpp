#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#include "core/text/StringUtils.h"
#include "extensions/prefstool/prefrules/RuleText.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/FieldEditors.h"
#include "kelData/CategoryFilter.h"
#include "kelData/MemoryDataStore.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

// Reads any text as a rule file of every version: its entries come in line
// order, each rule line splits into tokens and into its parts (keyword, value,
// name pattern, entity types, category filter, comment), and every token value
// written back as the value and name pattern of a version-4 rule line reads
// back as the same value. A rule line that splits is written again as the
// writer writes it and reads back to the same parts. Texts that the format
// cannot carry unchanged are left out of the round trips: values enclosed in
// quotes (reading drops enclosing quotes), values of several lines holding the
// word that ends a continued line, keywords that are no single word, and
// comments with escapes or quotes (comments are written as read).
// Every keyword of a split line is also looked up in the real field catalogue
// (built without editors): each field found answers to that keyword (or is
// the unknown field), and the value text, converted by the field into a value
// and written back, reaches a text that converts and writes back to itself.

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

bool isKeyword(const std::string& text)
{
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

/// The only rule line of a text of version 4.
std::string onlyRuleLine(const std::string& text, const std::string& what)
{
  std::istringstream in(text);
  RuleTextReader reader(in);
  RuleTextLine line;
  if (!reader.next(line) || line.kind != RuleTextLine::RULE)
    fail("a written rule line did not read as one", what);
  RuleTextLine rest;
  if (reader.next(rest))
    fail("a written rule line left text behind", what);
  return line.text;
}

/// Writes the parts of a rule line as the writer does and expects them back.
void checkWrittenLine(const Orvane::PrefRules::RuleLineParts& parts, const kelData::CategoryFilter& filter,
  kelData::DataStore& store, kelQt::RegExpFilterFactoryImpl& factory)
{
  if (!isKeyword(parts.keyword) || !carriedUnchanged(parts.valueText) || !carriedUnchanged(parts.pattern))
    return;
  const bool plainComment = parts.comments.find_first_of("\\\"") == std::string::npos;
  const std::string written = Orvane::PrefRules::writeRuleLine(parts.keyword, parts.valueText, parts.pattern,
    parts.entityTypes, filter.serialize(true), plainComment ? parts.comments : std::string());
  kelData::CategoryFilter readFilter(&store);
  Orvane::PrefRules::RuleLineParts read;
  if (Orvane::PrefRules::parseRuleLine(onlyRuleLine(written, written), 4, &factory, readFilter, read) != 0)
    fail("a written rule line did not split", written);
  const std::string pattern = parts.pattern.empty() ? ".*" : parts.pattern;
  if (read.keyword != parts.keyword || read.valueText != parts.valueText || read.pattern != pattern ||
      read.entityTypes != parts.entityTypes || readFilter.serialize(true) != filter.serialize(true) ||
      (plainComment && read.comments != parts.comments))
    fail("a written rule line read back differently", written);
}

/// Looks the keyword up in the catalogue and converts the value through each field found.
void checkFields(const Orvane::PrefRules::RuleLineParts& parts)
{
  using Orvane::Dictionary::FieldDictionary;
  std::vector<const FieldDictionary::Field*> fields;
  FieldDictionary::instance()->fieldsForRule(parts.keyword, fields);
  for (const FieldDictionary::Field* field : fields)
  {
    // A keyword the catalogue does not know gives the unknown field, which has no keyword.
    if (!field->ruleString().empty() && kelCore::caseCompare(field->ruleString(), parts.keyword) != 0)
      fail("a field answered to another keyword", parts.keyword + " " + field->ruleString());
    const auto converter = field->ruleStringConverter();
    if (!converter || !converter->isValidValueString(parts.valueText))
      continue;
    const std::string written = converter->toString(converter->fromString(parts.valueText, nullptr, {}), nullptr, {});
    const std::string again = converter->toString(converter->fromString(written, nullptr, {}), nullptr, {});
    if (again != written)
      fail("a written field value wrote back differently", parts.keyword + "=" + written + " then " + again);
  }
}

/// Writes the value as a rule line and reads it back.
void checkRoundTrip(const std::string& value)
{
  const std::string escaped = Orvane::PrefRules::escapeRuleText(value);
  const std::string text = "ruleName=K ruleValue=\"" + escaped + "\"  nameExpression=\"" + escaped +
                           "\"  entityType=P  categoryFilters=\"\"\n";
  const std::vector<std::string> tokens = Orvane::PrefRules::ruleTokens(onlyRuleLine(text, value), 4);
  if (tokens.size() != 5)
    fail("a written rule line did not give five tokens", value);
  for (size_t index : {1, 2})
  {
    std::string name;
    std::string read;
    if (!kelCore::getNameAndValueFromToken(tokens[index], name, read).empty() || read != value)
      fail("a written value read back differently", value);
  }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // Messages about bad lines are expected; they would only slow the run down.
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
  static kelData::MemoryDataStore catalogueStore;
  Orvane::Dictionary::FieldDictionary::create(&catalogueStore, Orvane::Dictionary::FieldEditors());
  const std::string text(reinterpret_cast<const char*>(data), size);
  kelData::MemoryDataStore store;
  kelQt::RegExpFilterFactoryImpl factory;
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
      kelData::CategoryFilter filter(&store);
      Orvane::PrefRules::RuleLineParts parts;
      if (Orvane::PrefRules::parseRuleLine(line.text, line.version, &factory, filter, parts) == 0)
      {
        checkWrittenLine(parts, filter, store, factory);
        checkFields(parts);
      }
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
