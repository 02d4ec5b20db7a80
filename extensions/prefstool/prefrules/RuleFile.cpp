// Rule-file text: the writer's version line, the reader that sorts lines into
// blank, comment, version and rule lines, splits rule lines into their tokens
// and inserts the rules read by weight, and the loading of rule files by name.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <istream>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "extensions/prefstool/dictionary/FieldDictionary.h"
#include "extensions/prefstool/dictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/RuleToSetPref.h"
#include "kelData/CategoryFilter.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/kelData.pb.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

namespace Orvane::PrefRules
{

namespace
{

using Dictionary::FieldDictionary;

constexpr char BLANKS[] = " \t";

/// Writes an error-severity message when errors are shown.
template <typename... Parts>
void reportError(const Parts&... parts)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    (kelNotify::notify(kelNotify::NOTIFY_ERROR) << ... << parts) << '\n';
}

bool isBlankLine(const std::string& line)
{
  return line.find_first_not_of(BLANKS) == std::string::npos;
}

bool isCommentLine(const std::string& line)
{
  const size_t start = line.find_first_not_of(BLANKS);
  return start != std::string::npos && (line[start] == '#' || line.compare(start, 2, "//") == 0);
}

/// Whether the line is a version line; `version` then holds its number, or stays when it has none.
bool readVersionLine(const std::string& line, int& version)
{
  const size_t start = line.find_first_not_of(BLANKS);
  const size_t end = std::min(line.find_first_of(BLANKS, start), line.size());
  if (kelCore::lowerCase(line.substr(start, end - start)) != kelCore::lowerCase(PrefRuleFile::RULE_FORMAT_VERSION_KEYWORD))
    return false;
  const size_t numberStart = line.find_first_not_of(BLANKS, end);
  if (numberStart == std::string::npos)
    return true;
  const char* digits = line.c_str() + numberStart;
  char* after = nullptr;
  const long number = std::strtol(digits, &after, 10);
  if (after != digits)
    version = static_cast<int>(std::clamp<long>(number, INT32_MIN, INT32_MAX));
  return true;
}

/// The tokens of a rule line of version 3 or higher: escapes and quotes are honoured.
std::vector<std::string> scanTokens(const std::string& text)
{
  std::vector<std::string> tokens;
  std::string token;
  bool escaped = false;
  bool quoted = false;
  for (const char c : text)
  {
    if (escaped)
    {
      token += c == 'n' ? '\n' : c;
      escaped = false;
    }
    else if (c == '\\')
      escaped = true;
    else if (c == '"')
    {
      token += c;
      quoted = !quoted;
      if (!quoted)
      {
        tokens.push_back(token);
        token.clear();
      }
    }
    else if (quoted || !kelCore::isWhiteSpaceChar(c))
      token += c;
    else if (!token.empty())
    {
      tokens.push_back(token);
      token.clear();
    }
  }
  if (!token.empty())
    tokens.push_back(token);
  return tokens;
}

/// The words of a rule line of version 1 or 2: separated by blanks and tabs, quoted stretches kept whole.
std::vector<std::string> extractWords(const std::string& text)
{
  std::vector<std::string> words;
  size_t position = text.find_first_not_of(BLANKS);
  while (position != std::string::npos && position < text.size())
  {
    size_t end = position;
    words.push_back(kelCore::extractWordWithQuotes(text, end, position));
    position = text.find_first_not_of(BLANKS, std::max(end, position + 1));
  }
  return words;
}

/// Whether a token begins the trailing comment of a rule line.
bool startsComment(const std::string& token)
{
  return token.empty() || token[0] == '#' || token.compare(0, 2, "//") == 0;
}

}

int PrefRulesManager::deserializeRules(std::istream& in)
{
  int version = 1;
  int lineNumber = 0;
  int errors = 0;
  std::vector<std::unique_ptr<PrefRule>> rules;
  std::string line;
  while (kelCore::getStrippedLine(in, line))
  {
    ++lineNumber;
    if (isBlankLine(line) || isCommentLine(line))
    {
      auto comment = std::make_unique<CommentRule>(isBlankLine(line) ? std::string() : line, true);
      comment->setLineNumber(lineNumber);
      rules.push_back(std::move(comment));
      continue;
    }
    if (readVersionLine(line, version))
    {
      if (version > PrefRuleFile::PR_FILE_VERSION)
      {
        reportError("Rule file version ", version, " is not supported.  Only up to version ",
          PrefRuleFile::PR_FILE_VERSION, " is supported.");
        return 1;
      }
      continue;
    }
    const int firstLine = lineNumber;
    std::string ruleText = line;
    if (!ruleText.empty() && ruleText.back() == '\\')
    {
      std::string next;
      while (ruleText.find(PrefRuleFile::KEL_PREF_RULE_CATEGORY) == std::string::npos &&
             kelCore::getStrippedLine(in, next))
      {
        ++lineNumber;
        ruleText += "\n" + next;
      }
    }
    const size_t before = rules.size();
    if (deserializeRule_(rules, ruleText, version) != 0)
    {
      ++errors;
      reportError("Preference Rule error found on line: ", firstLine);
    }
    for (size_t index = before; index < rules.size(); ++index)
      rules[index]->setLineNumber(firstLine);
  }
  insertReadRules_(rules);
  return errors;
}

void PrefRulesManager::insertReadRules_(std::vector<std::unique_ptr<PrefRule>>& rules)
{
  // Entries that are not rules of this subsystem weigh as most rules do.
  const auto weightAt = [this](size_t row) { return rule(row) ? rule(row)->weight() : DEFAULT_RULE_WEIGHT; };
  size_t firstPending = model_->size();
  bool reordered = false;
  for (std::unique_ptr<PrefRule>& read : rules)
  {
    const size_t count = model_->size();
    if (count == 0 || read->weight() >= weightAt(count - 1))
    {
      model_->insertRule(count, read.release());
      continue;
    }
    applyRulesAllEntities_(true, firstPending);
    firstPending = count + 1;
    applyRuleToEntities(read.get(), true);
    size_t position = count - 1;
    while (position > 0 && weightAt(position - 1) > read->weight())
      --position;
    model_->insertRule(position, read.release());
    reordered = true;
  }
  applyRulesAllEntities_(true, firstPending);
  if (reordered)
    applyRules(false);
}

int PrefRulesManager::addSerializedRule(std::vector<kelData::PrefRule*>* rules, const std::string& ruleText, int version)
{
  std::vector<std::unique_ptr<PrefRule>> lineRules;
  if (deserializeRule_(lineRules, ruleText, version) != 0)
    return 1;
  for (std::unique_ptr<PrefRule>& rule : lineRules)
  {
    rules->push_back(rule.get());
    addRule(rule.release());
  }
  return 0;
}

int PrefRulesManager::deserializeRule_(std::vector<std::unique_ptr<PrefRule>>& rules, const std::string& ruleText,
  int version)
{
  std::string keyword;
  std::string valueText;
  std::string pattern;
  std::set<kelData::ObjectType> entityTypes;
  kelData::CategoryFilter categoryFilter(&dataStore_);
  std::string comments;
  if (parseRuleString_(ruleText, version, keyword, valueText, pattern, entityTypes, categoryFilter, comments) != 0)
    return 1;
  mapOrvane9To10Keyword_(keyword);
  mapLegacyLegendRules_(keyword, valueText);
  std::vector<std::string> valueTokens;
  kelCore::stringTokenizer(valueTokens, valueText, kelCore::STR_WHITE_SPACE_CHARS, true, true);
  std::string secondKeyword;
  parseLegacyRules_(version, valueTokens, keyword, valueText, secondKeyword);

  std::vector<const FieldDictionary::Field*> fields;
  FieldDictionary::instance()->fieldsForRule(keyword, fields);
  if (fields.empty())
    return 1;
  const kelQt::RegExpImpl nameExpression(pattern, kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP);
  if (!nameExpression.isValid() && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Invalid regular expression: " << pattern << ".\n";

  if (fields.size() > 1)
  {
    std::unique_ptr<MultiPrefRule> rule =
      parseMultiPrefRules_(valueTokens, keyword, fields, nameExpression, entityTypes, categoryFilter, comments);
    if (!rule)
      return 1;
    rules.push_back(std::move(rule));
    return 0;
  }
  std::unique_ptr<PrefRule> rule = createRule_(keyword, fields.front(), QString::fromStdString(valueText),
    nameExpression, entityTypes, categoryFilter, comments, version);
  const int result = rule ? 0 : 1;
  if (rule)
    rules.push_back(std::move(rule));
  if (!secondKeyword.empty() && valueTokens.size() >= 2)
  {
    std::vector<const FieldDictionary::Field*> secondFields;
    FieldDictionary::instance()->fieldsForRule(secondKeyword, secondFields);
    if (!secondFields.empty())
    {
      if (std::unique_ptr<PrefRule> second = createRule_(secondKeyword, secondFields.front(),
            QString::fromStdString(valueTokens[1]), nameExpression, entityTypes, categoryFilter, comments, version))
        rules.push_back(std::move(second));
    }
  }
  return result;
}

int PrefRulesManager::parseRuleString_(const std::string& ruleText, int version, std::string& keyword,
  std::string& valueText, std::string& pattern, std::set<kelData::ObjectType>& entityTypes,
  kelData::CategoryFilter& categoryFilter, std::string& comments) const
{
  std::vector<std::string> tokens = version >= 3 ? scanTokens(ruleText) : extractWords(ruleText);
  const auto commentStart = std::find_if(tokens.begin(), tokens.end(), startsComment);
  for (auto token = commentStart; token != tokens.end(); ++token)
    comments += *token + " ";
  tokens.erase(commentStart, tokens.end());
  if (tokens.size() < 4)
  {
    reportError("Error parsing pref rule, found wrong number of tokens in rule");
    return 1;
  }
  std::string name;
  std::string error = kelCore::getNameAndValueFromToken(tokens[0], name, keyword);
  if (!error.empty())
  {
    reportError(error);
    return 1;
  }
  if (name != PrefRuleFile::KEL_PREF_RULE_NAME)
  {
    reportError(PrefRuleFile::KEL_PREF_RULE_NAME, " token not found");
    return 1;
  }
  bool hasValue = false;
  bool hasPattern = false;
  bool hasTypes = false;
  bool hasCategory = false;
  const size_t last = tokens.size() == 5 ? 5 : 4;
  for (size_t index = 1; index < last; ++index)
  {
    std::string value;
    error = kelCore::getNameAndValueFromToken(tokens[index], name, value);
    if (!error.empty())
    {
      reportError(error);
      return 1;
    }
    if (name == PrefRuleFile::KEL_PREF_RULE_VALUE)
    {
      valueText = value;
      hasValue = true;
    }
    else if (name == PrefRuleFile::KEL_PREF_RULE_NAME_EXPRESSION)
    {
      pattern = value;
      hasPattern = true;
    }
    else if (name == PrefRuleFile::KEL_PREF_RULE_ENTITYTYPE)
    {
      for (const char code : value)
      {
        if (const kelData::ObjectType type = kelData::DataStoreHelpers::typeFromChar(code))
          entityTypes.insert(type);
      }
      hasTypes = true;
    }
    else if (name == PrefRuleFile::KEL_PREF_RULE_CATEGORY)
    {
      if (!categoryFilter.deserialize(value, filterFactory_.get()))
      {
        reportError("Error parsing pref rule category filter");
        return 1;
      }
      hasCategory = true;
    }
    else
    {
      reportError("Error parsing pref rule, unknown token \"", name, "\" detected");
      return 1;
    }
  }
  const std::pair<bool, const char*> required[] = {{hasValue, PrefRuleFile::KEL_PREF_RULE_VALUE},
    {hasPattern, PrefRuleFile::KEL_PREF_RULE_NAME_EXPRESSION}, {hasCategory, PrefRuleFile::KEL_PREF_RULE_CATEGORY},
    {hasTypes || tokens.size() != 5, PrefRuleFile::KEL_PREF_RULE_ENTITYTYPE}};
  for (const auto& [found, token] : required)
  {
    if (!found)
    {
      reportError("Error parsing pref rule, ", token, " token not found");
      return 1;
    }
  }
  return 0;
}

int PrefRulesManager::loadRuleFile_(const std::string& ruleFile, const std::string& verb)
{
  const std::string displayName = kelCore::toNativeSeparators(ruleFile);
  std::ifstream in(ruleFile);
  if (!in)
  {
    reportError("Could not open pref rule file ", displayName);
    return 1;
  }
  if (model_->size() != 0)
    addRule(new CommentRule(" ", false));
  addRule(new CommentRule("# " + verb + " " + displayName, false));
  if (deserializeRules(in) != 0)
  {
    reportError("Problem loading pref rule file ", displayName);
    return 1;
  }
  return 0;
}

int PrefRulesManager::appendRuleFile(const std::string& ruleFile)
{
  return loadRuleFile_(ruleFile, "Appended");
}

int PrefRulesManager::loadRuleFiles(const std::vector<std::string>& ruleFiles, bool removeExisting)
{
  if (removeExisting)
    removeAllRules();
  else if (ruleFiles.empty())
    return 0;
  int failed = 0;
  for (const std::string& ruleFile : ruleFiles)
    failed += loadRuleFile_(ruleFile, "Loaded");
  kelData::DataStore::Transaction txn;
  kelData::ScenarioProperties* scenario = dataStore_.mutable_scenarioProperties(&txn);
  if (!scenario)
    return failed;
  if (ruleFiles.empty())
    scenario->clear_rulefile();
  else
    scenario->set_rulefile(ruleFiles.back());
  txn.commit();
  return failed;
}

}
