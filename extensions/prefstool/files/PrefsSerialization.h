#pragma once

#include <cstdint>
#include <iosfwd>
#include "pluginapi/PrefsSerialization.h"

namespace kelData { class DataStore; }
namespace Orvane::proto { class OneEntityPrefs; class PrefsMessage; }

namespace Orvane::PrefsTool
{

/**
 * The preferences tool's implementation of the interface Orvane::Extensions::PrefsSerialization.
 * Preference files: one PrefsMessage holding every entity's preferences with
 * the identity that finds the entity again in another load of the scenario,
 * or one OneEntityPrefs for a single entity. A load merges the stored
 * values into the entities' preferences, a stored list replacing the
 * entity's, so that loading a file again changes nothing. 0 for success, 1
 * for failure; a failed read changes nothing. No state between calls.
 */
class PrefsSerialization : public Orvane::Extensions::PrefsSerialization
{
public:
  int savePrefs(const kelData::DataStore& dataStore, std::ostream& out) override;
  int loadPrefs(kelData::DataStore& dataStore, std::istream& in) override;
  int savePrefs(const kelData::DataStore& dataStore, uint64_t entityId, std::ostream& out) override;
  int loadPrefs(kelData::DataStore& dataStore, uint64_t entityId, std::istream& in) override;

private:
  int saveOnePrefs_(const kelData::DataStore& dataStore, uint64_t id, Orvane::proto::PrefsMessage& message) const;
  int fillEntityPrefs_(const kelData::DataStore& dataStore, uint64_t id, Orvane::proto::OneEntityPrefs& prefs) const;
  int applyPrefs_(kelData::DataStore& dataStore, uint64_t id, const Orvane::proto::OneEntityPrefs& prefs) const;
};

}
