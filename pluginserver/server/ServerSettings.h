#pragma once

#include <map>
#include <memory>
#include <string>
#include "pluginserver/server/PluginRegistrationTypes.h"

namespace FX
{
class FXSettings;
}
namespace UTILS
{
class AbstractConsole;
}

namespace PIServer
{

/**
 * The plug-in registry file ("plugins.<host>.ini" by default): the default
 * action for new plug-ins and the crash-safety switch in section
 * "SETTINGS", and the start-up status of every registered plug-in file
 * (by file name without directory) in section "Reg_Plugins". The object
 * reads the file once and rewrites it at once, so that the file exists
 * after start-up; later changes by other processes are overwritten by the
 * next write. Entries read from the file are written back, also those the
 * program never writes ("IgnoreCrashSafety").
 */
class ServerSettings
{
public:
  /// Reads the file and writes it back; failures go to the console (not owned; may be null).
  ServerSettings(const std::string& filename, UTILS::AbstractConsole* console);
  virtual ~ServerSettings();
  ServerSettings(const ServerSettings&) = delete;
  ServerSettings& operator=(const ServerSettings&) = delete;

  /// The registry file.
  const std::string& filename() const;
  /// The default action for new plug-ins.
  PluginDefaultAction_t defaultAction() const;
  /// Whether crash safety is switched off.
  bool ignoreCrashSafety() const;
  /// False after a failed write while a console was set.
  bool isWritable() const;

  /// Stores and writes a default action that differs from the current one.
  void setDefaultAction(PluginDefaultAction_t action);
  /// Writes the plug-in file's status; getRegisteredPlugins keeps what was read.
  void setPluginLoadStatus(const std::string& filename, PluginRegistrationStatus_t status);
  /// Removes the plug-in file's entry and writes the file; getRegisteredPlugins keeps what was read.
  void removePlugin(const std::string& filename);
  /// Replaces the map's content with the registered plug-ins as read from the file.
  void getRegisteredPlugins(std::map<std::string, PluginRegistrationStatus_t>& plugins) const;
  /// The console that write failures go to (not owned; may be null).
  void setConsole(UTILS::AbstractConsole* console);

private:
  void read_();
  void write_();

  std::string filename_;
  bool writable_ = true;
  UTILS::AbstractConsole* console_;
  PluginDefaultAction_t defaultAction_ = PLUGIN_ACTION_ASK;
  std::map<std::string, PluginRegistrationStatus_t> registeredPlugins_;
  std::unique_ptr<FX::FXSettings> settings_;
  bool ignoreCrashSafety_ = false;
};

}
