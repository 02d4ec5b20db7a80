#pragma once

#include <cstdint>
#include <iosfwd>

namespace kelData { class DataStore; }

namespace Orvane { namespace Extensions {

/// Writes and reads the preferences of the data store, of all entities or of one.
/// Status results are 0 done and any other value not done.
class PrefsSerialization
{
public:
  virtual ~PrefsSerialization() = default;
  /// Writes the preferences of every entity.
  virtual int savePrefs(const kelData::DataStore& dataStore, std::ostream& out) = 0;
  /// Reads preferences into the entities they name.
  virtual int loadPrefs(kelData::DataStore& dataStore, std::istream& in) = 0;
  /// Writes the preferences of one entity.
  virtual int savePrefs(const kelData::DataStore& dataStore, uint64_t entityId, std::ostream& out) = 0;
  /// Reads preferences into one entity.
  virtual int loadPrefs(kelData::DataStore& dataStore, uint64_t entityId, std::istream& in) = 0;
};

} }
