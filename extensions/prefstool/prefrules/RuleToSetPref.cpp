/*
 * Turns preference rules into values set in protobuf preference messages, and back into rule-file
 * lines. A single-field rule converts its text once, through the field's converter, and from then
 * on holds the typed value; applying it writes that value at the field's tag stack unless an
 * enforcer holds the preference for the entity. A multi-field rule owns several single-field rules
 * that share one rule name and passes applying, validity and text to them. Both kinds write
 * themselves through the same static function, which ends in writeRuleLine. Components have to be
 * added before a multi-field rule is valid or writes anything.
 */
#include "extensions/prefstool/prefrules/RuleToSetPref.h"

#include <algorithm>
#include <map>
#include <memory>
#include "core/text/StringUtils.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"
#include "extensions/prefstool/prefrules/Report.h"
#include "extensions/prefstool/prefrules/RuleText.h"
#include "kelData/CategoryFilter.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/kelData.pb.h"

namespace Orvane::PrefRules
{

namespace
{

/// The tag stacks of the fields of an entity type's preference message, found once per type.
const std::map<std::string, std::deque<int>>& stackMap(kelData::ObjectType type)
{
  // The returned reference stays good while more types are added, because inserting into a
  // std::map does not move the entries it already holds.
  static std::map<kelData::ObjectType, std::map<std::string, std::deque<int>>> maps;
  auto found = maps.find(type);
  if (found == maps.end())
    found = maps.emplace(type, Orvane::Dictionary::FieldGuiUtils::getStackMap(type)).first;
  return found->second;
}

/// An empty preference message of the field's entity type, the common preferences for 127; null for other types.
std::unique_ptr<google::protobuf::Message> emptyMessage(kelData::ObjectType type)
{
  if (type == kelData::ALL)
    return std::make_unique<kelData::CommonPrefs>();
  return kelData::DataStoreHelpers::makeMessage(type);
}


}

RuleToSetPref::RuleToSetPref(const Field* field, const QVariant& value, const kelQt::RegExpImpl& nameExpression,
  const std::set<kelData::ObjectType>& entityTypes, const kelData::CategoryFilter& categoryFilter)
  : FilteringRule(nameExpression, entityTypes, categoryFilter), value_(value), field_(field)
{
  const auto& stacks = stackMap(field_->entityType());
  const auto stack = stacks.find(field_->variableName());
  // Two stacks are kept because conversion and applying start from different messages. For ALL the
  // converter works on a bare CommonPrefs, so tagStack_ starts inside it, while the message being
  // applied to holds the common preferences under TAG_COMMONPREFS, which qualifiedTagStack_
  // therefore has in front. For other types the two are equal.
  if (stack != stacks.end())
  {
    tagStack_ = stack->second;
    qualifiedTagStack_ = stack->second;
    if (field_->entityType() == kelData::ALL)
      qualifiedTagStack_.push_front(TAG_COMMONPREFS);
  }
  // A string is taken as rule text still to be checked and converted; a value of another type
  // counts as converted already and is kept as it is.
  if (value_.type() == QVariant::String)
    initialize_();
  else
    valid_ = true;
}

RuleToSetPref::~RuleToSetPref() = default;

std::string RuleToSetPref::serialize() const
{
  return serializeOneRule(ruleName(), valueToString(), nameFilter(), entityTypes(), categoryFilter(), comments());
}

bool RuleToSetPref::isValid() const
{
  return valid_;
}

std::string RuleToSetPref::dictionaryName() const
{
  return field_->dictionaryName();
}

std::string RuleToSetPref::ruleName() const
{
  return field_->ruleString();
}

QVariant RuleToSetPref::value() const
{
  return value_;
}

std::string RuleToSetPref::valueToString() const
{
  // Converts back against an empty message of the field's type, with the unqualified stack that
  // initialize_ also used, so that both directions see the same field. Without a converter or a
  // message the text is empty.
  const auto converter = field_->ruleStringConverter();
  const std::unique_ptr<google::protobuf::Message> message = emptyMessage(field_->entityType());
  if (!converter || !message)
    return std::string();
  return converter->toString(value_, message.get(), tagStack_);
}

int RuleToSetPref::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  // Id 0 stands for no entity and is reported as one failure, with the message left untouched.
  if (id == 0)
    return 1;
  return setPref_(id, prefs, value_);
}

void RuleToSetPref::getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const
{
  tagStacks.push_back(qualifiedTagStack_);
}

int RuleToSetPref::setValueFromString(const QString& text)
{
  const QVariant previous = value_;
  const bool wasValid = valid_;
  // initialize_ reads its text from value_, so the new text has to be stored there first and the
  // old value put back when it is refused.
  value_ = text;
  initialize_();
  if (valid_)
    return 0;
  // The kept value is already converted: reading it again as rule text would turn an angle, a colour or a unit
  // into another value, or a flag into an invalid rule.
  value_ = previous;
  valid_ = wasValid;
  return 1;
}

bool RuleToSetPref::isLabelDisplayField(const std::string& keyword)
{
  // Without regard to case, as the field dictionary finds the field of a keyword.
  return std::any_of(PrefRuleFile::LABEL_DISPLAY_NAMES.begin(), PrefRuleFile::LABEL_DISPLAY_NAMES.end(),
    [&keyword](const char* name) { return kelCore::caseCompare(keyword, name) == 0; });
}

std::string RuleToSetPref::serializeOneRule(const std::string& keyword, const std::string& valueText,
  const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter* categoryFilter, const std::string& comments)
{
  std::string name = keyword;
  std::string value = valueText;
  // For a label display field the keyword and the value change places: keyword K with value "yes"
  // is written as the display keyword with value K, and with any other value as the hide keyword
  // with value K.
  if (isLabelDisplayField(keyword))
  {
    name = value == "yes" ? PrefRuleFile::LABEL_DISPLAY_VALUES_KEYWORD : PrefRuleFile::LABEL_HIDE_VALUES_KEYWORD;
    value = keyword;
  }
  return writeRuleLine(name, value, nameExpression.pattern(), entityTypes,
    categoryFilter ? categoryFilter->serialize(true) : std::string(), comments);
}

int RuleToSetPref::setPref_(kelData::ObjectId id, google::protobuf::Message* prefs, const std::deque<int>& tagStack,
  const QVariant& value) const
{
  // An enforced preference is skipped and still counts as success, so callers that add up results
  // see no failure.
  if (enforcer() && enforcer()->isEnforced(id, tagStack))
    return 0;
  Orvane::Dictionary::QtProtobuf::setMessageValue(prefs, tagStack, value, field_->editType());
  return 0;
}

int RuleToSetPref::setPref_(kelData::ObjectId id, google::protobuf::Message* prefs, const QVariant& value) const
{
  return setPref_(id, prefs, qualifiedTagStack_, value);
}

const std::deque<int>& RuleToSetPref::fullyQualifiedTagStack_() const
{
  return qualifiedTagStack_;
}

// Expects rule text in value_ and replaces it with the typed value. Running it on a converted
// value would read that value as text again.
void RuleToSetPref::initialize_()
{
  const auto converter = field_->ruleStringConverter();
  if (!converter)
    return;
  // The text is copied out first, since value_ is overwritten by the conversion below.
  const std::string text = value_.toString().toStdString();
  if (!converter->isValidValueString(text))
  {
    valid_ = false;
    return;
  }
  valid_ = true;
  if (const std::unique_ptr<google::protobuf::Message> message = emptyMessage(field_->entityType()))
    value_ = converter->fromString(text, message.get(), tagStack_);
}

MultiPrefRule::MultiPrefRule(const std::vector<const Field*>& fields, const kelQt::RegExpImpl& nameExpression,
  const std::set<kelData::ObjectType>& entityTypes, const kelData::CategoryFilter& categoryFilter)
  : FilteringRule(nameExpression, entityTypes, categoryFilter), fields_(fields)
{
}

MultiPrefRule::~MultiPrefRule() = default;

std::string MultiPrefRule::serialize() const
{
  if (components_.empty())
    return std::string();
  return RuleToSetPref::serializeOneRule(ruleName(), valueToString(), nameFilter(), entityTypes(), categoryFilter(),
    comments());
}

bool MultiPrefRule::isValid() const
{
  // A component that was refused is never added, so the sizes differ and the whole rule is
  // invalid: 3 fields with 2 components fail even when both components are valid.
  return components_.size() == fields_.size() &&
         std::all_of(components_.begin(), components_.end(), [](const auto& rule) { return rule->isValid(); });
}

std::string MultiPrefRule::dictionaryName() const
{
  return std::string();
}

std::string MultiPrefRule::ruleName() const
{
  // The first component can speak for the others because addComponentRule refuses one with a
  // different rule name.
  return components_.empty() ? std::string() : components_.front()->ruleName();
}

QVariant MultiPrefRule::value() const
{
  return QVariant(QString());
}

// Writes a name, the delimiter and a value for each component, each followed by a blank.
// setValueFromString splits the same form back on white space.
std::string MultiPrefRule::valueToString() const
{
  std::string text;
  for (const auto& component : components_)
    text += component->dictionaryName() + RULE_NAME_VALUE_DELIMITER + component->valueToString() + " ";
  return text;
}

int MultiPrefRule::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  if (id == 0)
    return 1;
  // The sum is the number of components that failed, 0 when each was set or skipped as enforced.
  int result = 0;
  for (const auto& component : components_)
    result += component->filteredApply(id, prefs);
  return result;
}

void MultiPrefRule::getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const
{
  for (const auto& component : components_)
    component->getAffectedTagStacks(tagStacks);
}

int MultiPrefRule::setValueFromString(const QString& text)
{
  // Counts down for each component given a value. With 3 components and text that names 2 of them
  // once each, the result is 1, so a partial text is reported as a failure. Names that fit no
  // component are passed over.
  int remaining = static_cast<int>(components_.size());
  std::vector<std::string> tokens;
  kelCore::stringTokenizer(tokens, text.toStdString(), kelCore::STR_WHITE_SPACE_CHARS, true, true);
  for (const std::string& token : tokens)
  {
    std::string name;
    std::string value;
    if (getNameValueFromString_(token, name, value) != 0)
      return 1;
    for (const auto& component : components_)
    {
      if (component->dictionaryName() != name)
        continue;
      if (component->setValueFromString(QString::fromStdString(value)) != 0)
        return 1;
      --remaining;
    }
  }
  return remaining;
}

int MultiPrefRule::addComponentRule(const Field* field, const QVariant& value)
{
  auto rule = std::make_unique<RuleToSetPref>(field, value, nameFilter(), entityTypes(), *categoryFilter());
  // setPref_ asks the component's own enforcer, so the component needs the one this rule holds.
  rule->setEnforcer(enforcer());
  if (!rule->isValid() || (!components_.empty() && rule->ruleName() != components_.front()->ruleName()))
    return 1;
  components_.push_back(std::move(rule));
  return 0;
}

int MultiPrefRule::addComponentRule(const std::string& token)
{
  std::string name;
  std::string value;
  if (getNameValueFromString_(token, name, value) != 0)
    return 1;
  const Field* field = Orvane::Dictionary::FieldDictionary::instance()->field(name);
  // An unknown name is recognised by a field whose rule string is empty, not by a null pointer.
  if (field->ruleString().empty())
  {
    report(kelNotify::NOTIFY_WARN, "Found unknown pref dictionary name \"", name,
      "\" while trying to create multi pref component rule");
    return 1;
  }
  // Passed on as a string so that the component's constructor checks and converts it.
  return addComponentRule(field, QString::fromStdString(value));
}

void MultiPrefRule::getComponentRules(std::vector<const PrefRule*>& rules) const
{
  for (const auto& component : components_)
    rules.push_back(component.get());
}

int MultiPrefRule::getNameValueFromString_(const std::string& token, std::string& name, std::string& value) const
{
  // Splits at the first delimiter, so later ones stay in the value. An empty value is refused:
  // with the delimiter at index 3, a token of 4 characters fails and one of 5 gives a value of one
  // character.
  const size_t colon = token.find(RULE_NAME_VALUE_DELIMITER);
  if (colon == std::string::npos)
    return 1;
  name = token.substr(0, colon);
  if (colon + 1 >= token.size())
    return 1;
  value = token.substr(colon + 1);
  return 0;
}

}
