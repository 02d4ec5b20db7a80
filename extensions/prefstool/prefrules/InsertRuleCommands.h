#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>
#include <QUndoCommand>
#include "kelData/DataStore.h"

namespace google::protobuf { class Message; }
namespace kelData { class PrefRule; }

namespace Orvane::PrefRules
{

class EnforcementMemento;
class FilteringRule;
class PrefRule;
class PrefRulesManager;
class RuleItemModel;

/**
 * Applies one rule with force to every entity it matches, saving what the
 * entities held before; undo puts back the fields the rule sets and the
 * entities' enforcement marks.
 */
class ForceApplyRuleCommand : public QUndoCommand
{
public:
  ForceApplyRuleCommand(kelData::DataStore& dataStore, PrefRulesManager& manager, FilteringRule* rule);
  ~ForceApplyRuleCommand() override;
  void redo() override;
  void undo() override;

private:
  /// One entity's preferences and enforcement marks before the rule applied.
  struct EntityValues
  {
    kelData::ObjectId id;
    kelData::ObjectType type;
    std::unique_ptr<google::protobuf::Message> prefs;
    std::unique_ptr<EnforcementMemento> memento;
  };

  /// The entity's writable preference message under the transaction, or null.
  google::protobuf::Message* mutablePrefs_(kelData::ObjectId id, kelData::DataStore::Transaction& txn) const;
  /// Puts back the affected fields and marks of one entity.
  void restoreValues_(const EntityValues& values);

  kelData::DataStore& dataStore_;
  PrefRulesManager& manager_;
  FilteringRule* rule_;
  std::vector<EntityValues> saved_;
  std::vector<std::deque<int>> tagStacks_;
};

/**
 * Takes out the earlier rules that set the same preference with the same
 * entity types, name expression and category filter as the rule at a row;
 * undo puts them back at their rows.
 */
class CompressRuleCommand : public QUndoCommand
{
public:
  CompressRuleCommand(RuleItemModel& model, int row, const PrefRule* rule);
  ~CompressRuleCommand() override;
  void redo() override;
  void undo() override;
  /// How many rules the last redo took out.
  size_t numRulesCompressed() const;

private:
  /// Whether the candidate can be combined into the command's rule.
  bool ruleMatches_(const PrefRule* candidate) const;

  RuleItemModel& model_;
  int row_;
  const PrefRule* rule_;
  std::deque<std::pair<int, std::unique_ptr<kelData::PrefRule>>> combined_;
};

/// Inserts a rule at a row, applies it with force and combines it with earlier rules; undo takes it out again.
class InsertRuleCommand : public QUndoCommand
{
public:
  InsertRuleCommand(kelData::DataStore& dataStore, PrefRulesManager& manager, RuleItemModel& model, uint64_t row,
    kelData::PrefRule* rule);
  ~InsertRuleCommand() override;
  void redo() override;
  void undo() override;

private:
  /// Undoes and drops the sub-commands, the combined rules going back above the new one.
  void undoSubCommands_();

  kelData::DataStore& dataStore_;
  PrefRulesManager& manager_;
  RuleItemModel& model_;
  uint64_t row_;
  kelData::PrefRule* rule_;
  std::unique_ptr<kelData::PrefRule> held_;
  std::unique_ptr<ForceApplyRuleCommand> forceApply_;
  std::unique_ptr<CompressRuleCommand> compress_;
};

}
