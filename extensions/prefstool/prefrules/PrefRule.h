#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QVariant>
#include "kelData/DataStore.h"
#include "kelData/ObjectType.h"
#include "kelData/PrefRule.h"
#include "qttoolkit/entitytree/RegExpImpl.h"

namespace google::protobuf { class Message; }
namespace kelData { class CategoryFilter; }

namespace Orvane::PrefRules
{

class EnforceEntityPrefValues;

/// The comment with each line break written as a blank, so that it stays on its line of a rule file.
std::string commentOnOneLine(const std::string& comments);

/// Weight of every rule but the speed-line rules.
inline constexpr int DEFAULT_RULE_WEIGHT = 100;

/// An entity's current category values, category name code to value code.
using CategoryValues = std::map<int, int>;

/**
 * The extension's implementation of the abstract kelData::PrefRule, base of its rule classes.
 * An entry of the rule list: a rule that sets preferences of the entities it
 * selects, or a comment kept in its place. Results of type int are 0 for
 * done or accepted, anything else for not done or rejected.
 */
class PrefRule : public kelData::PrefRule
{
public:
  ~PrefRule() override;

  /// Applies the rule to one entity in a transaction of its own.
  virtual int apply(kelData::ObjectId id, kelData::DataStore& store) = 0;
  /// The rule's category filter, or null.
  virtual const kelData::CategoryFilter* categoryFilter() const = 0;
  /// Whether the rule could be built from its value.
  virtual bool isValid() const = 0;
  /// Dictionary name of the field the rule sets.
  virtual std::string dictionaryName() const = 0;
  /// Applies the rule to an entity described beforehand (FilteringRule::getEntityPrefInfo); 0 when it matched and applied.
  virtual int applyToEntity(kelData::ObjectId id, kelData::ObjectType type, const std::string& name,
    const CategoryValues& categoryValues, google::protobuf::Message* prefs) = 0;
  /// The rule keyword; for a comment, its text.
  virtual std::string ruleName() const = 0;
  /// The rule's value.
  virtual QVariant value() const = 0;
  /// The value as rule-file text.
  virtual std::string valueToString() const = 0;
  /// The expression that selects entities by name.
  virtual kelQt::RegExpImpl nameFilter() const = 0;
  /// The kinds of entity the rule applies to.
  virtual const std::set<kelData::ObjectType>& entityTypes() const = 0;
  /// The comment kept with the rule.
  virtual std::string comments() const = 0;
  /// Replaces the comment: accepted when it is blank or starts, after blanks and tabs, with "#" or "//".
  virtual int setComments(const std::string& comments) = 0;
  /// Position key of the rule among rules read together: lower weights stay ahead.
  virtual int weight() const;
  /// The category filter in its simplified text form.
  virtual std::string serializedSimplifiedCategoryFilter() const = 0;
  /// Records the rule's line in its file.
  virtual void setLineNumber(int line) = 0;
  /// That line; 0 until set.
  virtual int lineNumber() const = 0;

protected:
  /// Whether `comments` is acceptable as a comment (see setComments).
  static bool isCommentText_(const std::string& comments);
};

/// A comment line, blank line or heading kept in the rule list.
class CommentRule : public PrefRule
{
public:
  /// A comment of the text, written to rule files (without trailing blanks and tabs) when `serialize` is true.
  CommentRule(const std::string& text, bool serialize);
  ~CommentRule() override;

  std::string serialize() const override;
  int apply(kelData::ObjectId id, kelData::DataStore& store) override;
  const kelData::CategoryFilter* categoryFilter() const override;
  bool isValid() const override;
  std::string dictionaryName() const override;
  int applyToEntity(kelData::ObjectId id, kelData::ObjectType type, const std::string& name,
    const CategoryValues& categoryValues, google::protobuf::Message* prefs) override;
  std::string ruleName() const override;
  QVariant value() const override;
  std::string valueToString() const override;
  kelQt::RegExpImpl nameFilter() const override;
  const std::set<kelData::ObjectType>& entityTypes() const override;
  std::string comments() const override;
  int setComments(const std::string& comments) override;
  std::string serializedSimplifiedCategoryFilter() const override;
  void setLineNumber(int line) override;
  int lineNumber() const override;

private:
  bool serialize_;
  std::string text_;
  std::set<kelData::ObjectType> entityTypes_;
  int lineNumber_ = 0;
};

/// A rule that selects entities by name expression, entity types and category filter and changes their preferences.
class FilteringRule : public PrefRule
{
public:
  /// Copies the three selectors; the rule keeps a copy of the filter of its own.
  FilteringRule(const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
    const kelData::CategoryFilter& categoryFilter);
  ~FilteringRule() override;

  int apply(kelData::ObjectId id, kelData::DataStore& store) override;
  const kelData::CategoryFilter* categoryFilter() const override;
  int applyToEntity(kelData::ObjectId id, kelData::ObjectType type, const std::string& name,
    const CategoryValues& categoryValues, google::protobuf::Message* prefs) override;
  kelQt::RegExpImpl nameFilter() const override;
  const std::set<kelData::ObjectType>& entityTypes() const override;
  std::string comments() const override;
  int setComments(const std::string& comments) override;
  std::string serializedSimplifiedCategoryFilter() const override;
  void setLineNumber(int line) override;
  int lineNumber() const override;

  /// Changes the preference message of an entity that the rule selects.
  virtual int filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs) = 0;
  /// Appends the tag stacks, from the entity's preference message, of the fields the rule changes.
  virtual void getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const = 0;
  /// Replaces the value from rule-file text; the old value stays when the text is rejected.
  virtual int setValueFromString(const QString& text) = 0;

  /// The marks of hand-set values that the rule respects, or null.
  EnforceEntityPrefValues* enforcer() const;
  void setEnforcer(EnforceEntityPrefValues* enforcer);
  /// Whether an entity of that kind, name and category values is selected.
  bool doesEntityMatch(kelData::ObjectType type, const std::string& name, const CategoryValues& categoryValues) const;
  /// Rebuilds the category filter from its saved text, after the store's category names changed.
  void resetCategoryFilter();

  /**
   * What matching needs of an entity: its kind, its name and its current
   * category values; returns its writable preference message under `txn`, or
   * null for the scenario, an entity without common preferences and a kind
   * without preferences. The name is read under a transaction of its own.
   */
  static google::protobuf::Message* getEntityPrefInfo(kelData::ObjectId id, kelData::DataStore& store,
    kelData::DataStore::Transaction& txn, kelData::ObjectType& type, std::string& name, CategoryValues& categoryValues);
  /// Whether the entity is selected by the rule; changes nothing.
  static bool doesEntityMatchRule(kelData::ObjectId id, const FilteringRule& rule, kelData::DataStore& store);

private:
  kelQt::RegExpImpl nameExpression_;
  std::set<kelData::ObjectType> entityTypes_;
  std::unique_ptr<kelData::CategoryFilter> categoryFilter_;
  std::string comments_;
  std::string simplifiedCategoryFilter_;
  EnforceEntityPrefValues* enforcer_ = nullptr;
  int lineNumber_ = 0;
};

}
