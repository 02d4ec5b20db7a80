#pragma once

#include <string>

namespace PIServer
{

class PluginApi;

/**
 * Makes host code's API calls under a name of its own: for the token's
 * lifetime the API's override plug-in name is the given name, and the name
 * before comes back when the token ends. Tokens nest.
 */
class ScopedApiToken
{
public:
  ScopedApiToken(PluginApi& api, const std::string& name);
  virtual ~ScopedApiToken();
  ScopedApiToken(const ScopedApiToken&) = delete;
  ScopedApiToken& operator=(const ScopedApiToken&) = delete;

private:
  PluginApi& api_;
  std::string name_;
  std::string previousName_;
};

}
