#pragma once

#include <string>

namespace PIServer
{

/**
 * What the API context needs of the plug-in server: the override plug-in
 * name, under which the server attributes host work instead of the calling
 * plug-in while it is not empty. The server core knows no such name; the
 * host's Qt plug-in server, which puts the dispatcher in front of the core's
 * handlePluginFunction, keeps it and implements this.
 */
class PluginServerLink
{
public:
  virtual ~PluginServerLink() = default;
  /// The override name; empty when none is set.
  virtual const std::string& overridePluginName() const = 0;
  /// Sets the override name; an empty name ends the override.
  virtual void setOverridePluginName(const std::string& name) = 0;
};

}
