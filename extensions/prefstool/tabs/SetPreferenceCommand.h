#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <QList>
#include <QUndoCommand>
#include <QVariant>
#include "kelData/ObjectType.h"

namespace google::protobuf { class Message; }
namespace kelData { class DataStore; class PrefRulesManager; }

namespace Orvane::PrefsTool
{

class PrefsForIdProvider;

/// The number of the common preferences inside every entity preference message.
constexpr int TAG_COMMONPREFS = 1;

/**
 * Writes one value into one preference field of a list of entities as one
 * undoable step "Set Preference". Every write marks the field as set by hand
 * in the rules engine; undo puts back the values it replaced where nobody has
 * changed them since, and drops the marks it added, letting the rules apply
 * again. GUI thread only.
 */
class SetPreferenceCommand : public QUndoCommand
{
public:
  /// The field addressed by `tagStack` in the provider's message; `entityType` 127 places it in the common preferences.
  SetPreferenceCommand(kelData::DataStore* dataStore, std::shared_ptr<kelData::PrefRulesManager> prefRules,
    kelData::ObjectType entityType, std::shared_ptr<PrefsForIdProvider> prefsProvider, const QList<uint64_t>& ids,
    const std::deque<int>& tagStack, const QVariant& value);
  ~SetPreferenceCommand() override;

  /// Whether executing would change at least one listed entity.
  bool hasEffect() const;
  void undo() override;
  void redo() override;

private:
  /// The value before the command and whether the field was set by hand before.
  struct UndoValue
  {
    QVariant value;
    bool wasEnforced = false;
  };

  /// Reads the field's value in the message as the type of the new value; false when the path does not resolve.
  bool currentValue_(const google::protobuf::Message& message, QVariant& value) const;

  kelData::DataStore* dataStore_;
  std::shared_ptr<kelData::PrefRulesManager> prefRules_;
  std::shared_ptr<PrefsForIdProvider> prefsProvider_;
  QList<uint64_t> ids_;
  std::deque<int> tagStack_;
  /// The same path from the top of the entity's preference message, as the rules engine addresses it.
  std::deque<int> ruleTagStack_;
  QVariant value_;
  std::map<uint64_t, UndoValue> undoValues_;
};

}
