// Rule-file text: the reader that turns rule lines into rules and inserts the
// rules read by weight, the splitting of one rule line into its parts, and the
// loading of rule files by name.

#include <algorithm>
#include <istream>
#include <memory>
#include <string>
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/Report.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/RuleText.h"
#include "extensions/prefstool/prefrules/RuleToSetPref.h"
#include "kelData/CategoryFilter.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/kelData.pb.h"
#include "kelNotify/ErrorLineRecorder.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

namespace Orvane::PrefRules
{

namespace
{

using Dictionary::FieldDictionary;

/// Writes an error-severity message.
template <typename... Parts>
void reportError(const Parts&... parts)
{
  report(kelNotify::NOTIFY_ERROR, parts...);
}


}

// Collects everything first and inserts it at the end, so nothing reaches the list while the text
// is still being read. A bad line is counted and reading goes on; the result is the number of bad
// lines, plus one if the reader itself stopped with an error.
int PrefRulesManager::deserializeRules(std::istream& in)
{
  int errors = 0;
  std::vector<std::unique_ptr<PrefRule>> rules;
  RuleTextReader reader(in);
  RuleTextLine line;
  while (reader.next(line))
  {
    switch (line.kind)
    {
    // Blank lines and comments become entries of their own and so keep their places among the
    // rules; a blank line is held as a comment without text.
    case RuleTextLine::BLANK:
    case RuleTextLine::COMMENT:
    {
      auto comment = std::make_unique<CommentRule>(line.kind == RuleTextLine::BLANK ? std::string() : line.text, true);
      comment->setLineNumber(line.lineNumber);
      rules.push_back(std::move(comment));
      break;
    }
    case RuleTextLine::VERSION:
      if (line.version > PrefRuleFile::PR_FILE_VERSION)
      {
        reportError("Rule file version ", line.version, " is not supported.  Only up to version ",
          PrefRuleFile::PR_FILE_VERSION, " is supported.");
        // A version that is too new ends the reading before insertReadRules_, so the rules
        // collected so far are discarded and the list stays as it was.
        return 1;
      }
      break;
    case RuleTextLine::RULE:
    {
      // One rule line may append two rules, so the entries from this index on are the ones that
      // get the line's number.
      const size_t before = rules.size();
      const std::string place =
        (readingFile_.empty() ? "" : readingFile_ + ", ") + "line " + std::to_string(line.lineNumber);
      if (deserializeRule_(rules, line.text, line.version, place) != 0)
      {
        ++errors;
        // A rule line continued by its backslash takes the lines it joins with it: they are named too, as none of
        // their rules is in force.
        if (line.lastLineNumber == line.lineNumber)
          reportError("Preference Rule error found on line: ", line.lineNumber);
        else
          reportError("Preference Rule error found on line: ", line.lineNumber, " (continued by its backslash through line ",
            line.lastLineNumber, ")");
      }
      for (size_t index = before; index < rules.size(); ++index)
        rules[index]->setLineNumber(line.lineNumber);
      break;
    }
    }
  }
  if (!reader.error().empty())
  {
    ++errors;
    reportError("Preference rule file reading stopped: ", reader.error());
  }
  insertReadRules_(rules);
  return errors;
}

// Keeps the list in ascending weight, with equal weights in reading order. A rule at least as
// heavy as the last row is appended and its application put off, so that a run of such rules costs
// one walk over the entities. A lighter rule has to move up and is applied on its own. The vector
// is left holding null pointers.
void PrefRulesManager::insertReadRules_(std::vector<std::unique_ptr<PrefRule>>& rules)
{
  // Entries that are not rules of this subsystem weigh as most rules do.
  const auto weightAt = [this](size_t row) { return rule(row) ? rule(row)->weight() : DEFAULT_RULE_WEIGHT; };
  // The first row that has been inserted but not yet applied.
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
    // The rows put off so far were read before this rule, so they are applied before it. After the
    // insertion the list has count + 1 rows, which is where the next pending row will stand.
    applyRulesAllEntities_(true, firstPending);
    firstPending = count + 1;
    applyRuleToEntities(read.get(), true);
    // The last row is known to be heavier, so the search starts there. For weights 1, 1, 3 and a
    // new weight of 2, the row above weighs 1 and the rule goes in at row 2.
    size_t position = count - 1;
    while (position > 0 && weightAt(position - 1) > read->weight())
      --position;
    model_->insertRule(position, read.release());
    reordered = true;
  }
  applyRulesAllEntities_(true, firstPending);
  // After a move the order of application no longer matches the list order. One more pass over the
  // whole list lets the later rows win again; it is not forced, so enforcement stays in effect.
  if (reordered)
    applyRules(false);
}

// When the line fails, the caller's list is left unchanged. The pointers handed out do not own
// anything: addRule gives the rules to the model.
int PrefRulesManager::addSerializedRule(std::vector<kelData::PrefRule*>* rules, const std::string& ruleText, int version)
{
  std::vector<std::unique_ptr<PrefRule>> lineRules;
  if (deserializeRule_(lineRules, ruleText, version, std::string()) != 0)
    return 1;
  for (std::unique_ptr<PrefRule>& rule : lineRules)
  {
    // The pointer is noted before release() empties the unique_ptr.
    rules->push_back(rule.get());
    addRule(rule.release());
  }
  return 0;
}

// The order of the steps matters: the keyword mappings may change the value text and so come
// before it is split into tokens, and the dictionary is asked only for the keyword that
// parseLegacyRules_ leaves behind.
int PrefRulesManager::deserializeRule_(std::vector<std::unique_ptr<PrefRule>>& rules, const std::string& ruleText,
  int version, const std::string& place)
{
  kelData::CategoryFilter categoryFilter(&dataStore_);
  RuleLineParts parts;
  if (parseRuleLine(ruleText, version, filterFactory_.get(), categoryFilter, parts) != 0)
    return 1;
  std::string& keyword = parts.keyword;
  std::string& valueText = parts.valueText;
  const std::string& pattern = parts.pattern;
  std::set<kelData::ObjectType>& entityTypes = parts.entityTypes;
  const std::string& comments = parts.comments;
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
  // Such a rule matches no name: it is kept, as it was written, and applies to no entity.
  if (!nameExpression.isValid())
    report(kelNotify::NOTIFY_WARN, place, place.empty() ? "" : ": ", "Invalid regular expression: ", pattern,
      ". The rule is kept and applies to no entity.");

  // A keyword shared by several fields takes one token for each of them, whereas the single-field
  // path below passes on the value text whole, so a value with spaces stays in one piece.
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
  // The result speaks for the first keyword only; a second one that cannot be built is left out
  // without making the line fail.
  const int result = rule ? 0 : 1;
  if (rule)
    rules.push_back(std::move(rule));
  // The second rule takes token 1, hence the test for at least two tokens. It shares the name
  // expression, category filter and comments of the first.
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

// Returns 1 for a file that did not open or had errors, else 0, and adds an entry to refusedFiles_
// in each case of 1. Nothing is added to the list until the file is open.
int PrefRulesManager::loadRuleFile_(const std::string& ruleFile, const std::string& verb)
{
  const std::string displayName = kelCore::toNativeSeparators(ruleFile);
  kelCore::RegularFileStream in(ruleFile);
  if (!in.is_open())
  {
    const std::string reason = in.error();
    reportError("Could not open pref rule file ", displayName, ": ", reason);
    refusedFiles_.push_back({displayName, reason});
    return 1;
  }
  // Sets the file's rules apart from those already listed; an empty list needs no separator.
  if (model_->size() != 0)
    addRule(new CommentRule(" ", false));
  // The model owns the heading once it is added; the pointer is kept only to find its row again
  // after the reading.
  auto* heading = new CommentRule("# " + verb + " " + displayName, false);
  addRule(heading);
  // Has to exist before the reading starts, as its lines supply the reason given for a refused
  // file.
  const kelNotify::ErrorLineRecorder errors;
  const size_t rulesBefore = ruleCount_();
  // Set only around the reading, so that text read later from another source is not reported under
  // this file's name.
  readingFile_ = displayName;
  const int failedLines = deserializeRules(in);
  readingFile_.clear();
  if (failedLines != 0)
  {
    // A refused line is told in two lines, what was wrong and where: the first two say why the file was refused.
    const std::vector<std::string>& lines = errors.lines();
    std::string reason;
    for (size_t index = 0; index < lines.size() && index < 2; ++index)
      reason += (index == 0 ? "" : "\n") + lines[index];
    // Comments are not counted, so rulesKept is true only if at least one real rule came in, not
    // merely a heading or a blank line.
    refusedFiles_.push_back({displayName, reason, ruleCount_() > rulesBefore});
    reportError("Problem loading pref rule file ", displayName);
    // The rules read from it stay, under a heading that does not call the file loaded.
    if (const int row = model_->rowOfRule(heading); row >= 0)
    {
      // The row is looked up anew, because rules inserted by weight may have shifted the heading.
      // takeRule hands back ownership, so the old heading is deleted at the end of this block
      // while its replacement takes the same row.
      const std::unique_ptr<kelData::PrefRule> refused(model_->takeRule(static_cast<size_t>(row)));
      model_->insertRule(static_cast<size_t>(row), new CommentRule("# Problem loading " + displayName, false));
    }
    return 1;
  }
  if (ruleCount_() == rulesBefore)
    report(kelNotify::NOTIFY_WARN, "Pref rule file ", displayName, " holds no rules; none were loaded from it.");
  return 0;
}

size_t PrefRulesManager::ruleCount_() const
{
  size_t count = 0;
  // The comparison adds 1 for an entry that is not a CommentRule and 0 for one that is: a
  // separator, a heading and three rules give 3.
  for (size_t row = 0; row < model_->size(); ++row)
    count += dynamic_cast<const CommentRule*>(model_->getRule(row)) == nullptr;
  return count;
}

int PrefRulesManager::appendRuleFile(const std::string& ruleFile)
{
  // Cleared at the start, so the list describes this call alone; loadRuleFiles does the same and
  // then gathers the refusals of all its files.
  refusedFiles_.clear();
  return loadRuleFile_(ruleFile, "Appended");
}

int PrefRulesManager::loadRuleFiles(const std::vector<std::string>& ruleFiles, bool removeExisting)
{
  refusedFiles_.clear();
  // An empty list of files still removes the rules when asked to, and then goes on to clear the
  // scenario's file name; without removal it changes nothing.
  if (removeExisting)
    removeAllRules();
  else if (ruleFiles.empty())
    return 0;
  // Taken after the removal and before the first file, since loading adds a heading even for a
  // file without rules.
  const bool addsToHeldRules = model_->size() != 0;
  // Counts files, not lines, as loadRuleFile_ gives 0 or 1 however many lines failed.
  int failed = 0;
  for (const std::string& ruleFile : ruleFiles)
    failed += loadRuleFile_(ruleFile, "Loaded");
  // Opened only after the files are read, so it does not overlap the transactions in which their
  // rules were applied.
  kelData::DataStore::Transaction txn;
  kelData::ScenarioProperties* scenario = dataStore_.mutable_scenarioProperties(&txn);
  if (!scenario)
    return failed;
  // The scenario names a rule file only while that one file holds all its rules. Rules of several files are in
  // no single file: the scenario names none, and a scenario export saves the rules themselves.
  if (ruleFiles.size() == 1 && !addsToHeldRules)
    scenario->set_rulefile(ruleFiles.front());
  else
    scenario->clear_rulefile();
  txn.commit();
  return failed;
}

}
