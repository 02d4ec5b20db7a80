/*
 * Asks the plug-in API for the scenario clock's begin and combines it with the reference year into
 * a time stamp.
 */
#include "extensions/bookmarks/events/ScenarioBegin.h"

#include <memory>
#include "pluginapi/ServiceProvider.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"

namespace Orvane { namespace BookmarkEvents {

kelCore::TimeStamp scenarioBeginTime(const Orvane::Extensions::ServiceProvider& services, const char* caller)
{
  const std::shared_ptr<PIServer::PluginApi> api = services.pluginApi();
  if (!api)
    return kelCore::TimeStamp();
  // Taken before the API calls and, being declared after api, released before that pointer lets
  // go.
  PIServer::ScopedApiToken token(*api, caller);
  return kelCore::TimeStamp(api->getReferenceYear(), kelCore::Seconds(api->clockGetBegin()));
}

} }
