/*
 * Answers 1 to each save and load, touching neither the data store nor the stream.
 */
#pragma once

#include "pluginapi/PrefsSerialization.h"

namespace Orvane { namespace Extensions {

/// Writes and reads nothing.
class NullPrefsSerialization : public PrefsSerialization
{
public:
  int savePrefs(const kelData::DataStore&, std::ostream&) override { return 1; }
  int loadPrefs(kelData::DataStore&, std::istream&) override { return 1; }
  // The number is ignored, so both forms of saving behave alike.
  int savePrefs(const kelData::DataStore&, uint64_t, std::ostream&) override { return 1; }
  int loadPrefs(kelData::DataStore&, uint64_t, std::istream&) override { return 1; }
};

} }
