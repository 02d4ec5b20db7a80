/*
 * Applies, combines and inserts preference rules as undoable steps. Inserting is the outer step:
 * its redo gives the rule to the model, applies it with force to the matching entities and then
 * takes out the earlier rules it replaces, and its undo reverses those parts in the opposite
 * order. Between redo and undo the saved entity values, the removed rules and, while it is not
 * listed, the rule itself belong to the commands. Rows shift as rules come and go, so each step
 * checks that the expected rule is still at its row before it touches the list.
 */
#include "extensions/prefstool/prefrules/InsertRuleCommands.h"

#include <algorithm>
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "kelData/kelData.pb.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::PrefRules
{

namespace
{

/// Keywords of overlay-file rules, which add and remove list entries and are never combined.
const char* const FILE_LIST_KEYWORDS[] = {"PlatformAttachGOG", "PlatformAddGOG", "PlatformRemoveGOG"};

}

// The tag stacks are collected once, here, so that undo needs only them and the saved values and
// never has to reach through the rule pointer.
ForceApplyRuleCommand::ForceApplyRuleCommand(kelData::DataStore& dataStore, PrefRulesManager& manager,
  FilteringRule* rule)
  : QUndoCommand(QObject::tr("Force Apply Rule")), dataStore_(dataStore), manager_(manager), rule_(rule)
{
  if (rule_)
    rule_->getAffectedTagStacks(tagStacks_);
}

// Defaulted here because the header only forward-declares the types held by the saved values'
// unique pointers, and deleting them needs the full types.
ForceApplyRuleCommand::~ForceApplyRuleCommand() = default;

void ForceApplyRuleCommand::redo()
{
  // A rule that is no longer valid for the manager is forgotten for good, so later redos do
  // nothing either.
  if (!rule_ || !manager_.isValidRule(rule_))
  {
    rule_ = nullptr;
    return;
  }
  // Applying the rule must not become an application of the whole list.
  const PrefRulesManager::RulesPause paused(manager_);
  EnforceEntityPrefValues& enforcer = manager_.enforcer();
  const bool wasEnabled = enforcer.isEnabled();
  // While the enforcer is disabled, hand-set fields do not hold the rule back, and a marked field
  // the rule asks about loses its mark. The former state is put back after the loop.
  enforcer.setEnabled(false);
  kelData::DataStore::IdList ids;
  dataStore_.idList(&ids, kelData::ALL);
  for (const kelData::ObjectId id : ids)
  {
    kelData::DataStore::Transaction txn;
    kelData::ObjectType type = kelData::ALL;
    std::string name;
    CategoryValues values;
    const google::protobuf::Message* prefs = FilteringRule::getEntityPrefInfo(id, dataStore_, txn, type, name, values);
    if (!prefs || !rule_->doesEntityMatch(type, name, values))
      continue;
    std::unique_ptr<google::protobuf::Message> copy(prefs->New());
    copy->CopyFrom(*prefs);
    // The memento has to be taken before the rule is applied, since applying can drop marks. It is
    // null for an entity without marks, and undo then deletes any marks added since.
    saved_.push_back({id, type, std::move(copy), enforcer.createMemento(id)});
    // The rule writes under a transaction of its own; this one is dropped uncommitted.
    rule_->apply(id, dataStore_);
  }
  enforcer.setEnabled(wasEnabled);
}

void ForceApplyRuleCommand::undo()
{
  // The rule is still listed while its values are put back.
  const PrefRulesManager::RulesPause paused(manager_);
  for (const EntityValues& values : saved_)
    restoreValues_(values);
  saved_.clear();
}

google::protobuf::Message* ForceApplyRuleCommand::mutablePrefs_(kelData::ObjectId id,
  kelData::DataStore::Transaction& txn) const
{
  // The kind is read from the store again, so an id that is gone or has no preferences gives null.
  // Committing is left to the caller, who owns the transaction.
  switch (dataStore_.objectType(id))
  {
  case kelData::PLATFORM: return dataStore_.mutable_platformPrefs(id, &txn);
  case kelData::BEAM: return dataStore_.mutable_beamPrefs(id, &txn);
  case kelData::GATE: return dataStore_.mutable_gatePrefs(id, &txn);
  case kelData::LASER: return dataStore_.mutable_laserPrefs(id, &txn);
  case kelData::PROJECTOR: return dataStore_.mutable_projectorPrefs(id, &txn);
  case kelData::LOB_GROUP: return dataStore_.mutable_lobGroupPrefs(id, &txn);
  case kelData::CUSTOM_RENDERING: return dataStore_.mutable_customRenderingPrefs(id, &txn);
  default: return nullptr;
  }
}

void ForceApplyRuleCommand::restoreValues_(const EntityValues& values)
{
  if (!values.prefs)
    return;
  kelData::DataStore::Transaction txn;
  google::protobuf::Message* prefs = mutablePrefs_(values.id, txn);
  if (!prefs)
    return;
  // Only the fields the rule sets are copied back, so changes made since to other fields of the
  // entity survive. The descriptors must agree because a tag stack has a meaning only within one
  // message type.
  for (const std::deque<int>& tagStack : tagStacks_)
  {
    if (prefs->GetDescriptor() == values.prefs->GetDescriptor())
      UTILS::protobuf::MessageVisitor::copyField(*values.prefs, *prefs, tagStack);
  }
  txn.commit();
  txn.release();
  manager_.enforcer().restoreMemento(values.id, values.memento.get());
}

CompressRuleCommand::CompressRuleCommand(RuleItemModel& model, int row, const PrefRule* rule)
  : QUndoCommand(QObject::tr("Combine Rule")), model_(model), row_(row), rule_(rule)
{
  // With the rule cleared, redo and undo both return at once and the count stays 0.
  if (rule_ && (dynamic_cast<const CommentRule*>(rule_) ||
                 std::find(std::begin(FILE_LIST_KEYWORDS), std::end(FILE_LIST_KEYWORDS), rule_->ruleName()) !=
                   std::end(FILE_LIST_KEYWORDS)))
    rule_ = nullptr;
}

CompressRuleCommand::~CompressRuleCommand() = default;

void CompressRuleCommand::redo()
{
  if (!rule_ || row_ < 0 || model_.getRule(static_cast<size_t>(row_)) != rule_)
    return;
  // Going upwards from the row keeps the smaller rows valid while rules are taken out, and adding
  // at the front leaves the list in ascending order. With the rule at row 5 and matches at 1 and
  // 3, row 3 is taken first, then row 1, and the rule ends at row 3.
  for (int row = row_ - 1; row >= 0; --row)
  {
    const auto* candidate = dynamic_cast<const PrefRule*>(model_.getRule(static_cast<size_t>(row)));
    if (ruleMatches_(candidate))
      combined_.emplace_front(row, model_.takeRule(static_cast<size_t>(row)));
  }
}

void CompressRuleCommand::undo()
{
  // The rule now stands higher by the number of rules taken out: 5 - 2 = 3 in the case above.
  // Inserting at 1 and then at 3, in ascending order, gives every rule its old row and moves this
  // one back to 5.
  const int row = row_ - static_cast<int>(combined_.size());
  if (!rule_ || row < 0 || model_.getRule(static_cast<size_t>(row)) != rule_)
    return;
  for (auto& [oldRow, rule] : combined_)
    model_.insertRule(static_cast<size_t>(oldRow), rule.release());
  combined_.clear();
}

size_t CompressRuleCommand::numRulesCompressed() const
{
  // Undo empties the list, so a caller that needs the count has to read it before undoing.
  return combined_.size();
}

// The values are not compared, so an earlier rule that sets the same preference to something else
// matches too. Whether a filter exists is compared apart from its text, because a missing filter
// can have the same empty text as an existing one.
bool CompressRuleCommand::ruleMatches_(const PrefRule* candidate) const
{
  return candidate && rule_ && candidate->ruleName() == rule_->ruleName() &&
         candidate->entityTypes() == rule_->entityTypes() &&
         candidate->nameFilter().pattern() == rule_->nameFilter().pattern() &&
         !dynamic_cast<const CommentRule*>(candidate) &&
         (candidate->categoryFilter() == nullptr) == (rule_->categoryFilter() == nullptr) &&
         candidate->serializedSimplifiedCategoryFilter() == rule_->serializedSimplifiedCategoryFilter();
}

InsertRuleCommand::InsertRuleCommand(kelData::DataStore& dataStore, PrefRulesManager& manager, RuleItemModel& model,
  uint64_t row, kelData::PrefRule* rule)
  : QUndoCommand(QObject::tr("Insert Rule")),
    dataStore_(dataStore),
    manager_(manager),
    model_(model),
    row_(row),
    rule_(rule),
    held_(rule)
{
}

InsertRuleCommand::~InsertRuleCommand() = default;

void InsertRuleCommand::redo()
{
  if (!held_)
    return;
  if (model_.isValidRule(held_.get()))
  {
    // The list owns the rule: the command neither deletes it nor inserts it twice.
    held_.release();
    rule_ = nullptr;
    return;
  }
  forceApply_.reset();
  // The list may have become shorter since the command was made: row 10 in a list of 4 rules
  // becomes 4, the end.
  row_ = std::min<uint64_t>(row_, manager_.numberOfRules());
  model_.insertRule(static_cast<size_t>(row_), held_.release());
  // The raw pointer still names the rule after ownership has passed to the model. A comment fails
  // the cast and is inserted without sub-commands.
  auto* filtering = dynamic_cast<FilteringRule*>(rule_);
  if (!filtering)
    return;
  forceApply_ = std::make_unique<ForceApplyRuleCommand>(dataStore_, manager_, filtering);
  forceApply_->redo();
  compress_ = std::make_unique<CompressRuleCommand>(model_, static_cast<int>(row_), filtering);
  compress_->redo();
  // The rules taken out all stood above the new one: inserted at 5 with 2 combined, it is now at
  // 3.
  row_ -= compress_->numRulesCompressed();
}

void InsertRuleCommand::undo()
{
  if (!rule_)
    return;
  if (model_.getRule(static_cast<size_t>(row_)) != rule_)
  {
    // Other changes to the list may have moved the rule, so it is searched for. If it is gone, the
    // entity values are still put back, and with nothing held a later redo does nothing.
    const int row = model_.rowOfRule(rule_);
    if (row < 0)
    {
      rule_ = nullptr;
      undoSubCommands_();
      return;
    }
    row_ = static_cast<uint64_t>(row);
  }
  undoSubCommands_();
  // Taking the rule out returns its ownership to the command, which is what allows another redo.
  // The row is checked again because the sub-commands have just changed the list.
  if (model_.getRule(static_cast<size_t>(row_)) == rule_)
    held_.reset(model_.takeRule(static_cast<size_t>(row_)));
}

void InsertRuleCommand::undoSubCommands_()
{
  if (compress_)
  {
    // The count must be added before the undo, which resets it to 0. Combining is undone first
    // because it was done last.
    row_ += compress_->numRulesCompressed();
    compress_->undo();
    compress_.reset();
  }
  if (forceApply_)
  {
    forceApply_->undo();
    forceApply_.reset();
  }
}

}
