#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "app/genericdata/GenericDataCommand.h"
#include "kelData/FieldAccess.h"

namespace Orvane::Plugin {

/**
 * A command that changes an entity's display preferences from the record's time on: each value
 * becomes one command record of the entity whose preference update carries only the fields the
 * value names. Deleting the key takes those fields back out of the entity's stored platform
 * commands. The commands differ only by their row (see PreferenceCommands.h).
 */
class PreferenceCommand : public GenericDataCommand
{
public:
  /// Fields to write: dotted paths of the preference message with their values.
  typedef std::vector<std::pair<std::string, kelData::FieldValue>> Fields;
  /// Reads a value into fields; false when the value is rejected (after its warning, if any).
  typedef std::function<bool(PreferenceCommand& command, const std::string& value, const std::string& name,
                             Fields& fields)> Parser;
  /// Runs before the common road, or instead of it when it answers false; the fields it fills are
  /// those the common road writes when the row has no parser.
  typedef std::function<bool(PreferenceCommand& command, uint64_t entityId, const kelData::GenericData& data,
                             const std::string& value, const std::string& name, Fields& fields)> Step;

  struct Row
  {
    const char* name;
    /// The kind of command record; NONE for the kind the store reports for the entity.
    kelData::ObjectType kind;
    /// Whether the clear value writes a clear command with the defaults of `clearFields`.
    bool clears;
    std::vector<std::string> clearFields;
    /// Null: the fields come from `before`.
    Parser parse;
    /// The platform-command fields that deleting the key clears; none: deleting does nothing.
    std::vector<std::string> removeFields;
    /// Runs first; null for none.
    Step before;
    /// Runs after deleting the key took the fields out; null for none.
    std::function<void(kelData::DataStore& store, uint64_t entityId)> afterRemove;
  };

  PreferenceCommand(kelData::DataStore& store, Row row);

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;

  kelData::DataStore& store() const { return store_; }
  /// Whether a once-per-command warning is still due; marks it given.
  bool warnOnce();

private:
  kelData::DataStore& store_;
  Row row_;
  bool warned_ = false;
};

}
