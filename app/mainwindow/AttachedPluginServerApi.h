#pragma once

namespace Orvane { namespace Gui {

/**
 * What the main window asks of the plug-in server attached to it: the
 * periodic callbacks while the window runs, and the end of the plug-ins
 * while it closes. GUI thread only.
 */
class AttachedPluginServerApi
{
public:
  virtual ~AttachedPluginServerApi() = default;
  /// Runs the plug-ins' periodic callbacks.
  virtual void doCallbacks() = 0;
  /// Writes the registry of the server's FOX main window.
  virtual void writeFoxRegistry() = 0;
  /// Unloads every plug-in; each gets its quit call and its clean-up and may save its own settings.
  virtual void unloadAllPlugins() = 0;
};

} }
