// Entity preferences by field path, through a preference manager over the scenario's data store.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/PreferenceManager.h"
#include "app/adapter/Support.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace Orvane::Plugin {

// A PreferenceManager is made for each call, so it works on the data store of that moment and
// nothing is carried over from one call to the next.
int PluginAdapter_Orvane::setPreference(unsigned long id, const std::string& path, const std::string& value)
{
  return guarded_("setPreference", 1, [&] {
    return PreferenceManager(dataStore_(), server_.getConsole()).set(id, path, value);
  });
}

// The result pointer goes to the manager as it is; no check for null is made here.
int PluginAdapter_Orvane::getPreference(unsigned long id, const std::string& path, std::string* value)
{
  return guarded_("getPreference", 1, [&] {
    return PreferenceManager(dataStore_(), server_.getConsole()).get(id, path, value);
  });
}

// Asks by object kind instead of by entity id, and the manager receives the caller's own vector to
// work on.
int PluginAdapter_Orvane::getPreferenceList(DOVeri::PIScenarioObjectType_t kind,
  std::vector<PIORVANE::PISetPreferenceEntry>& entries)
{
  return guarded_("getPreferenceList", 1, [&] {
    return PreferenceManager(dataStore_(), server_.getConsole())
      .getPreferenceList(kind, entries);
  });
}

}
