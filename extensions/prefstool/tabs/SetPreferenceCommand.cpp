/*
 * Applies one value to the same field of several entities and can take it back. redo() records
 * each readable old value with its enforced state, then writes, commits and marks the field as
 * enforced. undo() works from those records alone, so it depends on the latest redo() having
 * filled them. Both use one transaction per entity, while hasEffect() only reads and commits
 * nothing.
 */
#include "extensions/prefstool/tabs/SetPreferenceCommand.h"

#include <QObject>
#include "kelData/DataStore.h"
#include "kelData/PrefRulesManager.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::PrefsTool
{

using Orvane::Dictionary::FieldDictionary;
using Orvane::Dictionary::QtProtobuf;

SetPreferenceCommand::SetPreferenceCommand(kelData::DataStore* dataStore,
  std::shared_ptr<kelData::PrefRulesManager> prefRules, kelData::ObjectType entityType,
  std::shared_ptr<PrefsForIdProvider> prefsProvider, const QList<uint64_t>& ids, const std::deque<int>& tagStack,
  const QVariant& value)
  : QUndoCommand(QObject::tr("Set Preference")),
    dataStore_(dataStore),
    prefRules_(std::move(prefRules)),
    prefsProvider_(std::move(prefsProvider)),
    ids_(ids),
    tagStack_(tagStack),
    ruleTagStack_(tagStack),
    value_(value)
{
  // Here the path starts inside the common preferences, so {5, 2} becomes {1, 5, 2} for the rules
  // engine, while tagStack_ stays {5, 2} for the provider's message.
  if (entityType == kelData::ALL)
    ruleTagStack_.push_front(TAG_COMMONPREFS);
}

SetPreferenceCommand::~SetPreferenceCommand() = default;

bool SetPreferenceCommand::currentValue_(const google::protobuf::Message& message, QVariant& value) const
{
  const google::protobuf::Message* owner = nullptr;
  const google::protobuf::FieldDescriptor* field = nullptr;
  if (UTILS::protobuf::MessageVisitor::findField(&message, tagStack_, &owner, &field, false) != 0 || !owner || !field)
    return false;
  value = QtProtobuf::valueFromMessage(owner, field, value_.type());
  // Brings the old value to the type of value_, so that the comparisons in hasEffect() and undo()
  // weigh two values of one type.
  value.convert(value_.userType());
  return true;
}

// Entities without a message or with an unresolved path count as unaffected, so an empty list
// gives false.
bool SetPreferenceCommand::hasEffect() const
{
  for (const uint64_t id : ids_)
  {
    kelData::DataStore::Transaction txn;
    const google::protobuf::Message* message = prefsProvider_->mutable_prefsForId(*dataStore_, id, &txn);
    QVariant current;
    if (message && currentValue_(*message, current) && current != value_)
      return true;
  }
  return false;
}

void SetPreferenceCommand::redo()
{
  // The emplace() below does not overwrite, so records left from an earlier run would hide the
  // values found now.
  undoValues_.clear();
  for (const uint64_t id : ids_)
  {
    kelData::DataStore::Transaction txn;
    google::protobuf::Message* message = prefsProvider_->mutable_prefsForId(*dataStore_, id, &txn);
    if (!message)
      continue;
    UndoValue before;
    if (currentValue_(*message, before.value))
    {
      before.wasEnforced = prefRules_ && prefRules_->isPrefValueEnforced(id, ruleTagStack_);
      // A repeated id keeps the value found at its first occurrence, the one undo must restore.
      undoValues_.emplace(id, before);
    }
    QtProtobuf::setMessageValue(message, tagStack_, value_, FieldDictionary::SET_VALUE);
    txn.commit();
    if (prefRules_)
      prefRules_->enforcePrefValue(id, ruleTagStack_, true);
  }
}

void SetPreferenceCommand::undo()
{
  for (auto record = undoValues_.rbegin(); record != undoValues_.rend(); ++record)
  {
    const uint64_t id = record->first;
    kelData::DataStore::Transaction txn;
    google::protobuf::Message* message = prefsProvider_->mutable_prefsForId(*dataStore_, id, &txn);
    if (!message)
      continue;
    QVariant current;
    // If the command set 5 over 3 and the field now holds 7, the 7 stays and its enforced mark is
    // not touched.
    if (currentValue_(*message, current) && current != value_)
      continue;
    QtProtobuf::setMessageValue(message, tagStack_, record->second.value, FieldDictionary::SET_VALUE);
    txn.commit();
    if (prefRules_ && !record->second.wasEnforced)
    {
      prefRules_->enforcePrefValue(id, ruleTagStack_, false);
      prefRules_->applyRules(id);
    }
  }
}

}
