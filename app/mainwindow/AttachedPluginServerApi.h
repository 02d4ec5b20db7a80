#pragma once

#include <QString>

class PluginClientData;
class PluginServer;
namespace PIServer { class PluginServerQt; class ServiceManager; }
namespace Orvane::Plugin { class KelPluginServer; }

namespace Orvane { namespace Gui {

/**
 * What the main window asks of the plug-in server attached to it: the
 * periodic callbacks while the window runs, the plug-ins that open files,
 * and the end of the plug-ins while it closes. GUI thread only.
 */
class AttachedPluginServerApi
{
public:
  virtual ~AttachedPluginServerApi() = default;
  /// The server itself, for the extensions.
  virtual PluginServer* server() = 0;
  /// The server's Qt face: its signals and the drop handlers that open files through it.
  virtual PIServer::PluginServerQt* qtServer() = 0;
  /// The server as the application's plug-in API works on it: given the window's widgets, console,
  /// support object and scenario, and the plug-in API, when it is attached.
  virtual Plugin::KelPluginServer* applicationServer() = 0;
  /// The server's registry of named services, for the host's signal relay.
  virtual PIServer::ServiceManager* serviceManager() = 0;
  /// Runs the plug-ins' periodic callbacks.
  virtual void doCallbacks() = 0;
  /// Gives every plug-in its call before a frame of the view port's size is drawn.
  virtual void preDrawOnRefresh(int width, int height) = 0;
  /// Writes the registry of the server's FOX main window.
  virtual void writeFoxRegistry() = 0;
  /// Shows the server's window "Plug-in Manager", where the user decides which plug-ins load at start-up.
  virtual void showPluginManager() = 0;
  /// The plug-in whose file handler covers the file-name suffix, compared without regard to case; null when none.
  virtual PluginClientData* pluginForSuffix(const QString& suffix) const = 0;
  /// Whether an open delegate takes files of the suffix, by the rule the server's open applies.
  virtual bool hasOpenDelegateForSuffix(const QString& suffix) const = 0;
  /// Hands the file to the server's open, for the plug-in's file handler (null: none) or an open delegate, which
  /// read it themselves and report their own errors, as one of `count` files named together.
  virtual void openFile(PluginClientData* plugin, const QString& path, int count) = 0;
  /// The name of the plug-in that sends the live data.
  virtual QString senderPluginName() const = 0;
  /// Unloads every plug-in; each gets its quit call and its clean-up and may save its own settings.
  virtual void unloadAllPlugins() = 0;
};

} }
