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
 * program never writes ("IgnoreCrashSafety"). A file that is there but
 * cannot be read (no regular file, too large, closed to the process) is
 * never written: the object says so and keeps the defaults in memory only.
 */
class ServerSettings
{
public:
  /// Reads the file and, when it `writes`, writes it back, unless it could not be read; failures go to the console
  /// (not owned; may be null). One that does not write keeps its changes in memory and is not writable.
  ServerSettings(const std::string& filename, UTILS::AbstractConsole* console, bool writes = true);
  virtual ~ServerSettings();
  ServerSettings(const ServerSettings&) = delete;
  ServerSettings& operator=(const ServerSettings&) = delete;

  /// The registry file.
  const std::string& filename() const;
  /// The default action for new plug-ins.
  PluginDefaultAction_t defaultAction() const;
  /// Whether crash safety is switched off.
  bool ignoreCrashSafety() const;
  /// False for an object that does not write, while the file could not be read, and after a failed write while a
  /// console was set: what changes is then kept in memory only, which the plug-in windows show.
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
  /// Reads the file; one that is there but could not be read is said, and marked never to be written.
  void read_();
  /// Writes the file, unless it is left as it is.
  void write_();
  /// Gives the error line to the console, or to the notifications without one.
  void report_(const std::string& message) const;

  std::string filename_;
  bool writable_;
  /// Whether the file is never written: it is there but could not be read, or the object does not write.
  bool leftAsItIs_;
  UTILS::AbstractConsole* console_;
  PluginDefaultAction_t defaultAction_ = PLUGIN_ACTION_ASK;
  std::map<std::string, PluginRegistrationStatus_t> registeredPlugins_;
  std::unique_ptr<FX::FXSettings> settings_;
  bool ignoreCrashSafety_ = false;
};

}
