#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "extensions/prefstool/prefrules/PrefRule.h"

namespace Orvane::PrefRules
{

/// Field number of the common preferences within an entity preference message.
inline constexpr int TAG_COMMONPREFS = 1;
/// Field number of the label preferences within the common preferences.
inline constexpr int TAG_COMMONPREFS_LABELPREFS = 6;
/// Field number of the label display fields within the label preferences.
inline constexpr int TAG_LABELPREFS_DISPLAYFIELDS = 11;
/// Field number of the legend display fields within the label preferences.
inline constexpr int TAG_LABELPREFS_LEGENDDISPLAYFIELDS = 22;
/// Field number of the hover display fields within the label preferences.
inline constexpr int TAG_LABELPREFS_HOVERDISPLAYFIELDS = 14;

/// Separator between a dictionary name and a value in the value text of a MultiPrefRule.
inline const std::string RULE_NAME_VALUE_DELIMITER = ":";

/// A rule that sets one field of the field dictionary to one value on every entity it selects.
class RuleToSetPref : public FilteringRule
{
public:
  using Field = Orvane::Dictionary::FieldDictionary::Field;

  /// A rule of the field; a text value is read through the field's rule-string converter, any other is taken as typed.
  RuleToSetPref(const Field* field, const QVariant& value, const kelQt::RegExpImpl& nameExpression,
    const std::set<kelData::ObjectType>& entityTypes, const kelData::CategoryFilter& categoryFilter);
  ~RuleToSetPref() override;

  std::string serialize() const override;
  bool isValid() const override;
  std::string dictionaryName() const override;
  std::string ruleName() const override;
  QVariant value() const override;
  std::string valueToString() const override;
  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;
  void getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const override;
  int setValueFromString(const QString& text) override;

  /// The field the rule sets.
  const Field* field() const { return field_; }
  /// Whether the keyword is one of the label display names, in any case.
  static bool isLabelDisplayField(const std::string& keyword);
  /**
   * One rule line of a rule file. A label display name as keyword is written
   * as "LabelDisplayValues" (value "yes") or "LabelHideValues" with the name
   * as the value. A null filter writes an empty filter text.
   */
  static std::string serializeOneRule(const std::string& keyword, const std::string& valueText,
    const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter* categoryFilter, const std::string& comments);

protected:
  /// Writes the value into the message at the stack unless enforcement holds the field for the entity; 0.
  int setPref_(kelData::ObjectId id, google::protobuf::Message* prefs, const std::deque<int>& tagStack,
    const QVariant& value) const;
  /// The same through the fully qualified tag stack.
  int setPref_(kelData::ObjectId id, google::protobuf::Message* prefs, const QVariant& value) const;
  /// The field's path from an entity's own preference message.
  const std::deque<int>& fullyQualifiedTagStack_() const;

private:
  /// Converts a text value into a typed one and sets the valid flag.
  void initialize_();

  bool valid_ = false;
  QVariant value_;
  const Field* field_;
  std::deque<int> tagStack_;
  std::deque<int> qualifiedTagStack_;
};

/// A rule that sets several fields sharing one rule keyword, each through a component rule.
class MultiPrefRule : public FilteringRule
{
public:
  using Field = RuleToSetPref::Field;

  /// A rule of the fields, without component rules yet.
  MultiPrefRule(const std::vector<const Field*>& fields, const kelQt::RegExpImpl& nameExpression,
    const std::set<kelData::ObjectType>& entityTypes, const kelData::CategoryFilter& categoryFilter);
  ~MultiPrefRule() override;

  std::string serialize() const override;
  bool isValid() const override;
  std::string dictionaryName() const override;
  std::string ruleName() const override;
  QVariant value() const override;
  std::string valueToString() const override;
  int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) override;
  void getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const override;
  /// Hands the values of the text's "name:value" tokens to the components of those dictionary names; the number of components left without exactly one value, or 1 on a failure.
  int setValueFromString(const QString& text) override;

  /// Adds a component rule of the field and value; 1 when it is invalid or its keyword differs from the first component's.
  int addComponentRule(const Field* field, const QVariant& value);
  /// Adds a component rule from a "dictionary name:value" token.
  int addComponentRule(const std::string& token);
  /// Appends the component rules in order.
  void getComponentRules(std::vector<const PrefRule*>& rules) const;

private:
  /// Splits a "name:value" token at its first ":"; 1 without a ":" or without a value after it.
  int getNameValueFromString_(const std::string& token, std::string& name, std::string& value) const;

  std::vector<const Field*> fields_;
  std::vector<std::unique_ptr<RuleToSetPref>> components_;
};

}
