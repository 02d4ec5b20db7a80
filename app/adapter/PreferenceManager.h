#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "kelData/DataStore.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEValueTypes.h"

namespace google::protobuf {
class FieldDescriptor;
class Message;
}

namespace UTILS {
class AbstractConsole;
}

namespace Orvane::Plugin {

/**
 * Reads and writes any field of an entity's preferences as text, by its dotted field path
 * ("commonPrefs.labelPrefs.draw"), and lists the fields each kind of entity offers. Refusals go to
 * the console as one error line each. Built for one call over the scenario's data store.
 */
class PreferenceManager
{
public:
  /// Over the data store (may be null) and the console (may be null); owns neither.
  PreferenceManager(kelData::DataStore* store, UTILS::AbstractConsole* console);
  virtual ~PreferenceManager();

  /// Writes the text into the entity's field; 0 when set, 1 when refused (nothing is then stored).
  int set(uint64_t id, const std::string& path, const std::string& value);
  /// The field's value as text; 0, or 1 when refused.
  int get(uint64_t id, const std::string& path, std::string* value);
  /// Appends one entry per field of the kind's preferences; 0, or 1 for a kind without preferences.
  int getPreferenceList(DOVeri::PIScenarioObjectType_t kind, std::vector<PIORVANE::PISetPreferenceEntry>& entries) const;

private:
  /// Finds the field the path names in the entity's preferences inside the transaction; 0 with the
  /// message holding it and its descriptor, or 1 after reporting why not (the caller names the operation).
  int getProtobufField_(const std::string& caller, uint64_t id, const std::string& path,
    kelData::DataStore::Transaction& txn, google::protobuf::Message** owner,
    const google::protobuf::FieldDescriptor** field) const;
  /// Writes the text as an error line.
  void error_(const std::string& text) const;

  kelData::DataStore* store_;
  UTILS::AbstractConsole* console_;
};

}
