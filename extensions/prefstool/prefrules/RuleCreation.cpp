// Building rules: the class a keyword calls for, the entity types reconciled
// with the field, and rules of several fields from their value tokens.

#include <map>
#include <QStringList>
#include <QUndoStack>
#include "core/text/FileUtils.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/InsertRuleCommands.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/Report.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/UndoableCommand.h"
#include "extensions/prefstool/prefrules/CompositeRules.h"

namespace Orvane::PrefRules
{

namespace
{

/// Highest version whose label display keywords build display-field rules.
constexpr int LAST_DISPLAY_FIELD_VERSION = 3;

}

// Picks the rule class from keyword and version, then lets hardValidateRule_ decide whether the
// rule may leave. `entityTypes` is both input and output: validateEntityTypes_ may rewrite the
// caller's set. Null means that the keyword was refused or the rule is invalid, and a message has
// been written in either case.
std::unique_ptr<PrefRule> PrefRulesManager::createRule_(const std::string& keyword,
  const Orvane::Dictionary::FieldDictionary::Field* field, const QVariant& value,
  const kelQt::RegExpImpl& nameExpression, std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter, const std::string& comments, int version)
{
  if (unsupportedRules_.count(keyword) != 0)
  {
    report(kelNotify::NOTIFY_WARN, "The pref rule \"", keyword, "\" is no longer supported.");
    return nullptr;
  }
  std::unique_ptr<FilteringRule> rule;
  // Up to version 3 this keyword builds a rule that works on display fields through the manager,
  // so `field` is not consulted and the entity types stay as given. From version 4 on the same
  // keyword takes the other branch and is judged by its field.
  if (isKeyword_(keyword, PrefRuleFile::LABEL_SHOWNAMEONLYIN3D_KEYWORD) && version <= LAST_DISPLAY_FIELD_VERSION)
    rule = std::make_unique<ShowNameOnlyIn3dRule>(*this, value, nameExpression, entityTypes, categoryFilter);
  else
  {
    validateEntityTypes_(field, entityTypes);
    if (field->ruleString().empty())
    {
      report(kelNotify::NOTIFY_WARN, "Found unknown pref rule keyword \"", keyword, "\" while trying to create pref rule");
      return nullptr;
    }
    if (isKeyword_(keyword, "PlatformAddGOG"))
    {
      // The directory offered to the rule is the GOG folder below the data directory: with
      // ORVANE_DIR_DATA set to /data it is /data/GOG.
      const QStringList directories{QString("%1/GOG").arg(QString::fromStdString(kelCore::getEnvVar("ORVANE_DIR_DATA")))};
      rule = std::make_unique<FilePrefRule>(directories, field, value, nameExpression, entityTypes, categoryFilter);
    }
    else if (isKeyword_(keyword, "PlatformRemoveGOG"))
      rule = std::make_unique<FileBaseNamePrefRule>(field, value, nameExpression, entityTypes, categoryFilter);
    else if (version <= LAST_DISPLAY_FIELD_VERSION &&
             (RuleToSetPref::isLabelDisplayField(keyword) ||
               isKeyword_(keyword, PrefRuleFile::LABEL_USE_CODE_KEYWORD) ||
               isKeyword_(keyword, PrefRuleFile::LABEL_CODE_KEYWORD)))
      rule = std::make_unique<DisplayFieldRule>(*this, field, value, nameExpression, entityTypes, categoryFilter);
    else if (isKeyword_(keyword, "LocalGridSpeedRingOnlyDisplayLine"))
      rule = std::make_unique<SpeedLinePrefRule>(field, value, nameExpression, entityTypes, categoryFilter);
    else
      rule = std::make_unique<RuleToSetPref>(field, value, nameExpression, entityTypes, categoryFilter);
    // The rule gets a plain pointer; the enforcer stays owned by the manager and has to outlive
    // the rule.
    rule->setEnforcer(enforcer_.get());
  }
  // An invalid rule is destroyed here with its unique_ptr, so callers receive either a valid rule
  // or null.
  if (hardValidateRule_(*rule, keyword) != 0)
    return nullptr;
  rule->setComments(comments);
  return rule;
}

// The field's type outranks the given set. A BEAM field turns {PLATFORM, BEAM} into {BEAM}, and an
// empty set into {BEAM}; a field for ALL leaves {PLATFORM} as it is.
void PrefRulesManager::validateEntityTypes_(const Orvane::Dictionary::FieldDictionary::Field* field,
  std::set<kelData::ObjectType>& entityTypes) const
{
  const kelData::ObjectType type = field->entityType();
  if (!entityTypes.empty())
  {
    if (type != kelData::ALL && !(entityTypes.size() == 1 && *entityTypes.begin() == type))
      entityTypes = {type};
    return;
  }
  // An empty set with a field for ALL is spelled out as single types, so the rule always leaves
  // here with a set that is not empty.
  if (type == kelData::ALL)
    entityTypes = {kelData::PLATFORM, kelData::BEAM, kelData::GATE, kelData::LASER, kelData::LOB_GROUP,
      kelData::PROJECTOR, kelData::CUSTOM_RENDERING};
  else
    entityTypes = {type};
}

std::unique_ptr<MultiPrefRule> PrefRulesManager::parseMultiPrefRules_(const std::vector<std::string>& valueTokens,
  const std::string& keyword, const std::vector<const Orvane::Dictionary::FieldDictionary::Field*>& fields,
  const kelQt::RegExpImpl& nameExpression, std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter, const std::string& comments)
{
  // There must be exactly one token per field: for three fields, two tokens and four tokens are
  // both refused.
  if (valueTokens.size() != fields.size())
  {
    report(kelNotify::NOTIFY_ERROR, "PrefRuleManager: too few values for pref rule ", keyword, ", expects ",
      fields.size(), " tokens in ruleValue");
    return nullptr;
  }
  // The first field speaks for all the fields of the keyword when the entity types are settled.
  validateEntityTypes_(fields.front(), entityTypes);
  auto rule = std::make_unique<MultiPrefRule>(fields, nameExpression, entityTypes, categoryFilter);
  rule->setEnforcer(enforcer_.get());
  for (const std::string& token : valueTokens)
    rule->addComponentRule(token);
  if (!rule->isValid())
    return nullptr;
  rule->setComments(comments);
  return rule;
}

int PrefRulesManager::hardValidateRule_(const PrefRule& rule, const std::string& keyword) const
{
  if (rule.isValid())
    return 0;
  report(kelNotify::NOTIFY_ERROR, "Could not create pref rule \"", keyword, "\"");
  return 1;
}

// Works in two passes: first all edits become rules, then the rules go into the list. An edit that
// yields no rule is left out and not counted, and when none yields one, neither the list nor the
// undo stack is touched.
int PrefRulesManager::createRules(size_t position,
  const std::vector<std::pair<const Orvane::Dictionary::FieldDictionary::Field*, QVariant>>& edits,
  const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter, int version, QUndoStack* undoStack)
{
  // A copy, because createRule_ and validateEntityTypes_ rewrite the set they are given.
  std::set<kelData::ObjectType> types = entityTypes;
  std::vector<std::unique_ptr<PrefRule>> rules;
  // One rule per shared keyword, gathered over all edits. These rules follow the single-field ones
  // in `rules`, in the order of their keywords and not of the edits.
  std::map<std::string, std::unique_ptr<MultiPrefRule>> multiRules;
  for (const auto& [field, value] : edits)
  {
    const std::string keyword = field->ruleString();
    std::vector<const Orvane::Dictionary::FieldDictionary::Field*> fields;
    Orvane::Dictionary::FieldDictionary::instance()->fieldsForRule(keyword, fields);
    // Covers a keyword the dictionary finds no field for as well; the edit's own field is used
    // then.
    if (fields.size() < 2)
    {
      if (std::unique_ptr<PrefRule> rule = createRule_(keyword, fields.empty() ? field : fields.front(), value,
            nameExpression, types, categoryFilter, std::string(), version))
        rules.push_back(std::move(rule));
      continue;
    }
    // operator[] adds a null entry on the first edit with this keyword; later edits find the rule
    // already built and just add their value to it.
    std::unique_ptr<MultiPrefRule>& multi = multiRules[keyword];
    if (!multi)
    {
      validateEntityTypes_(field, types);
      multi = std::make_unique<MultiPrefRule>(fields, nameExpression, types, categoryFilter);
      multi->setEnforcer(enforcer_.get());
    }
    multi->addComponentRule(field, value);
  }
  for (auto& [keyword, multi] : multiRules)
    rules.push_back(std::move(multi));
  if (rules.empty())
    return 0;
  // A macro is opened only for two or more rules; a single insertion is one undo step already.
  const bool macro = undoStack && rules.size() > 1;
  if (macro)
    undoStack->beginMacro(QObject::tr("Add Rules"));
  // Walking backwards keeps the order, as each insertion at the same position pushes the earlier
  // ones down: for A and B at position 2, B goes to 2, then A to 2, which leaves B at 3.
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule)
  {
    // Signed, because the list may shrink during the insertion and the difference then falls below
    // zero.
    const auto before = static_cast<std::ptrdiff_t>(model_->size());
    runUndoable(undoStack, std::make_unique<InsertRuleCommand>(dataStore_, *this, *model_, position, rule->release()));
    // Combining took earlier rules out: the position moves up by the shortfall.
    const std::ptrdiff_t shortfall = 1 - (static_cast<std::ptrdiff_t>(model_->size()) - before);
    // With 5 rows before and 5 after, one earlier rule was taken out, the shortfall is 1 and
    // position 3 becomes 2; with 4 rows after, the shortfall is 2. The minimum stops the unsigned
    // position at 0 instead of letting it wrap.
    if (shortfall > 0)
      position -= std::min(position, static_cast<size_t>(shortfall));
  }
  if (macro)
    undoStack->endMacro();
  // The pointers were released to the commands, but the vector keeps its length, so the count
  // still holds.
  return static_cast<int>(rules.size());
}

}
