// Building rules: the class a keyword calls for, the entity types reconciled
// with the field, and rules of several fields from their value tokens.

#include <QStringList>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "extensions/prefstool/dictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/SpecialRules.h"
#include "kelNotify/Notify.h"

namespace Orvane::PrefRules
{

namespace
{

/// Writes a message of the severity when it is shown.
template <typename... Parts>
void report(kelNotify::NotifySeverity severity, const Parts&... parts)
{
  if (kelNotify::isNotifyEnabled(severity))
    (kelNotify::notify(severity) << ... << parts) << '\n';
}

/// Highest version whose label display keywords build display-field rules.
constexpr int LAST_DISPLAY_FIELD_VERSION = 3;

}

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
  if (keyword == PrefRuleFile::LABEL_SHOWNAMEONLYIN3D_KEYWORD && version <= LAST_DISPLAY_FIELD_VERSION)
    rule = std::make_unique<ShowNameOnlyIn3dRule>(*this, value, nameExpression, entityTypes, categoryFilter);
  else
  {
    validateEntityTypes_(field, entityTypes);
    if (field->ruleString().empty())
    {
      report(kelNotify::NOTIFY_WARN, "Found unknown pref rule keyword \"", keyword, "\" while trying to create pref rule");
      return nullptr;
    }
    const std::string lower = kelCore::lowerCase(keyword);
    if (keyword == "PlatformAddGOG")
    {
      const QStringList directories{QString("%1/GOG").arg(QString::fromStdString(kelCore::getEnvVar("ORVANE_DIR_DATA")))};
      rule = std::make_unique<FilePrefRule>(directories, field, value, nameExpression, entityTypes, categoryFilter);
    }
    else if (keyword == "PlatformRemoveGOG")
      rule = std::make_unique<FileBaseNamePrefRule>(field, value, nameExpression, entityTypes, categoryFilter);
    else if (version <= LAST_DISPLAY_FIELD_VERSION &&
             (RuleToSetPref::isLabelDisplayField(keyword) ||
               lower == kelCore::lowerCase(PrefRuleFile::LABEL_USE_CODE_KEYWORD) ||
               lower == kelCore::lowerCase(PrefRuleFile::LABEL_CODE_KEYWORD)))
      rule = std::make_unique<DisplayFieldRule>(*this, field, value, nameExpression, entityTypes, categoryFilter);
    else if (keyword == "LocalGridSpeedRingOnlyDisplayLine")
      rule = std::make_unique<SpeedLinePrefRule>(field, value, nameExpression, entityTypes, categoryFilter);
    else
      rule = std::make_unique<RuleToSetPref>(field, value, nameExpression, entityTypes, categoryFilter);
    rule->setEnforcer(enforcer_.get());
  }
  if (hardValidateRule_(*rule, keyword) != 0)
    return nullptr;
  rule->setComments(comments);
  return rule;
}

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
  if (valueTokens.size() != fields.size())
  {
    report(kelNotify::NOTIFY_ERROR, "PrefRuleManager: too few values for pref rule ", keyword, ", expects ",
      fields.size(), " tokens in ruleValue");
    return nullptr;
  }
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

}
