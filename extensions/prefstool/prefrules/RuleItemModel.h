#pragma once

#include <memory>
#include <set>
#include <vector>
#include <QAbstractItemModel>
#include <QFont>
#include <QUndoCommand>
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "kelData/DataStore.h"

class QUndoStack;

namespace Orvane::PrefRules
{

/**
 * The ordered rule list as a flat item model of seven columns: rule, value,
 * name expression, entity type, category data, line number and comment. The
 * model owns its rules. Edits of values and comments, moves and removals are
 * undoable commands when an undo stack is set, and re-apply the affected
 * rules to the entities of the data store. Role 257 gives a row's rule as a
 * "const Orvane::PrefRules::PrefRule*".
 */
class RuleItemModel : public QAbstractItemModel
{
public:
  /// Role that gives a row's rule.
  static constexpr int RULE_ROLE = Qt::UserRole + 1;

  class ChangeRuleValueCommand;
  class MoveRuleCommand;
  class RemoveRuleCommand;

  RuleItemModel(kelData::DataStore& dataStore, QObject* parent);
  ~RuleItemModel() override;

  /// The stack that edits are pushed onto; null runs them at once, without undo.
  void setUndoStack(QUndoStack* undoStack);
  size_t size() const;
  /// The rule at a row, or null past the end.
  kelData::PrefRule* getRule(size_t row) const;
  /// The row of the rule, or -1.
  int rowOfRule(const kelData::PrefRule* rule) const;
  bool isValidRule(const kelData::PrefRule* rule) const;
  /// Takes the rule and inserts it at the row (at most at the end).
  void insertRule(size_t row, kelData::PrefRule* rule);
  /// Removes the rule at a row and hands it over; null past the end.
  kelData::PrefRule* takeRule(size_t row);
  /// Removes and deletes one rule, through an undo command when `useUndo` and a stack is set; re-applies the rules.
  int removeRule(const kelData::PrefRule* rule, bool useUndo);
  /// Removes several rules as one undo step, re-applying the rules once.
  int removeRules(const std::vector<kelData::PrefRule*>& rules);
  /// Moves one rule; 1 when the rows differ and either is past the end.
  int moveRule(size_t from, size_t to);
  /// Deletes every rule, without undo and without applying anything.
  void clearRules();

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  /// The value text cut after five lines.
  static QString trimValue_(const std::string& text);
  /// The rule's entity types as shown.
  static QString entityTypeString_(const PrefRule* rule);
  /// Stops showing line numbers.
  void clearLineNumbers_();
  /// Removes the row from the list and hands its rule over.
  std::unique_ptr<kelData::PrefRule> removeRow_(size_t row);
  /// Moves the rule at `from` to `to` with the views told.
  void moveRow_(size_t from, size_t to);
  /// Applies the rules from the row on (only those named as the rule at the row with `sameRuleOnly`) to every entity.
  void applyRulesFrom_(size_t startRow, bool sameRuleOnly);

  std::vector<std::unique_ptr<kelData::PrefRule>> rules_;
  std::set<const kelData::PrefRule*> ruleSet_;
  QUndoStack* undoStack_ = nullptr;
  kelData::DataStore& dataStore_;
  QFont boldFont_;
  bool suspendApplication_ = false;
  bool lineNumbersValid_ = false;
};

/// Changes a rule's value; undo sets the old text back. Both re-apply the rules from the rule's row.
class RuleItemModel::ChangeRuleValueCommand : public QUndoCommand
{
public:
  ChangeRuleValueCommand(RuleItemModel& model, const QString& newValue, const QString& oldValue, FilteringRule* rule);
  void redo() override;
  void undo() override;

private:
  RuleItemModel& model_;
  QString newValue_;
  QString oldValue_;
  FilteringRule* rule_;
};

/// Moves a rule between rows; rules of the same name as the one displaced are re-applied.
class RuleItemModel::MoveRuleCommand : public QUndoCommand
{
public:
  MoveRuleCommand(RuleItemModel& model, const kelData::PrefRule* rule, size_t from, size_t to);
  void redo() override;
  void undo() override;

private:
  void move_(size_t from, size_t to);

  RuleItemModel& model_;
  const kelData::PrefRule* rule_;
  size_t from_;
  size_t to_;
};

/// Removes a rule and holds it until undo puts it back at its row.
class RuleItemModel::RemoveRuleCommand : public QUndoCommand
{
public:
  RemoveRuleCommand(RuleItemModel& model, const kelData::PrefRule* rule);
  ~RemoveRuleCommand() override;
  void redo() override;
  void undo() override;

private:
  RuleItemModel& model_;
  int row_ = -1;
  const kelData::PrefRule* rule_;
  std::unique_ptr<kelData::PrefRule> held_;
};

/// Sets the comment of the rule at a row; undo sets the old comment back.
class SetCommentCommand : public QUndoCommand
{
public:
  SetCommentCommand(RuleItemModel& model, int row, const std::string& comments);
  void redo() override;
  void undo() override;

private:
  void set_(const std::string& comments);

  RuleItemModel& model_;
  int row_;
  PrefRule* rule_;
  std::string newComments_;
  std::string oldComments_;
};

}

Q_DECLARE_METATYPE(const Orvane::PrefRules::PrefRule*)
