/*
 * Saves a copy of the override name before setting its own and restores it afterwards, so nested
 * tokens must end in reverse order.
 */
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

ScopedApiToken::ScopedApiToken(PluginApi& api, const std::string& name)
  : api_(api), name_(name), previousName_(api.overridePluginName())
{
  api_.setOverridePluginName(name_);
}

ScopedApiToken::~ScopedApiToken()
{
  api_.setOverridePluginName(previousName_);
}

}
