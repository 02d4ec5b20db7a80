/*
 * Turns one key's timed value into a command record, fills the record's preference update through
 * protobuf reflection and commits it. What differs between keys sits in the row: execute runs the
 * row's first step, then takes the defaults for a clear value or calls the parser, and writes the
 * collected fields in one loop. remove goes the other way, running a modifier over the entity's
 * stored platform commands and then the row's follow-up step.
 */
#include "app/genericdata/PreferenceCommand.h"
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "app/genericdata/RemovePlatformPrefsFields.h"
#include "app/genericdata/TimedData.h"

namespace Orvane::Plugin {

PreferenceCommand::PreferenceCommand(kelData::DataStore& store, Row row) : store_(store), row_(std::move(row)) {}

bool PreferenceCommand::warnOnce()
{
  // The flag belongs to the command object, not to an entity, so a warning given for one entity
  // silences it for the others.
  const bool due = !warned_;
  warned_ = true;
  return due;
}

void PreferenceCommand::execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
  const std::string&)
{
  const std::string& value = data.entry(0).value();
  Fields fields;
  // This step runs before the transaction opens and before the entity's type is looked up, so what
  // it stores stands even when no command record follows.
  if (row_.before && !row_.before(*this, entityId, data, value, name, fields))
    return;
  kelData::DataStore::Transaction txn;
  const kelData::ObjectType kind = row_.kind == kelData::NONE ? store_.objectType(entityId) : row_.kind;
  if (kind == kelData::NONE)
    return;
  google::protobuf::Message* command = store_.addData(kelData::DataStore::COMMAND, kind, entityId, &txn);
  if (!command)
    return;
  const google::protobuf::Descriptor* descriptor = command->GetDescriptor();
  const google::protobuf::Reflection* reflection = command->GetReflection();
  google::protobuf::Message* prefs = reflection->MutableMessage(command, descriptor->FindFieldByName("updatePrefs"));
  bool clear = false;
  if (isGdClear(value))
  {
    // The record was already added under the transaction; this return, like a rejected parse
    // below, leaves it uncommitted.
    if (!row_.clears)
      return;
    clear = true;
    // The defaults have to be read before the write loop touches the new record's preferences.
    for (const std::string& path : row_.clearFields)
      fields.emplace_back(path, *kelData::readField(*prefs, kelData::FieldPath(*prefs->GetDescriptor(), path)));
  }
  else if (row_.parse && !row_.parse(*this, value, name, fields))
    return;
  for (const auto& [path, fieldValue] : fields)
    kelData::writeField(*prefs, kelData::FieldPath(*prefs->GetDescriptor(), path), fieldValue);
  reflection->SetDouble(command, descriptor->FindFieldByName("time"), data.time());
  if (clear)
    reflection->SetBool(command, descriptor->FindFieldByName("isClearCommand"), true);
  txn.commit();
}

void PreferenceCommand::remove(uint64_t entityId)
{
  if (row_.removeFields.empty())
    return;
  RemovePlatformPrefsFields modifier(row_.removeFields);
  store_.modifyPlatformCommandSlice(entityId, &modifier);
  if (row_.afterRemove)
    row_.afterRemove(store_, entityId);
}

}
