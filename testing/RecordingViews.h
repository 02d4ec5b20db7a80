#pragma once

// The host's view and preference calls as plug-in code meets them in its tests: every call is recorded
// in a log, entity preferences are answered from a table, and the camera tethers to groups of entities
// are kept with their ids.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "pluginserver/dispatch/test/RecordingPiOrvane.h"

namespace PluginHostTest
{

class RecordingViews : public PIServerTest::RecordingPiOrvane
{
public:
  using RecordingPiOrvane::RecordingPiOrvane;

  /// The preference from the table; unreadable (1) when it is not there.
  int getPreference(unsigned long id, std::string const& path, std::string* value) override
  {
    const auto found = preferences.find({id, path});
    if (found == preferences.end())
      return 1;
    *value = found->second;
    return 0;
  }

  int tetherCamera(std::string const& viewport, std::vector<unsigned long> const& ids) override
  {
    groups.emplace_back(viewport, ids);
    return 0;
  }

  /// Preference values by entity id and field path.
  std::map<std::pair<uint64_t, std::string>, std::string> preferences;
  /// The viewport and ids of every tether to a group.
  std::vector<std::pair<std::string, std::vector<unsigned long>>> groups;
};

}
