#pragma once

#include <memory>
#include <string>
#include "pluginserver/server/MinimalPluginServer.h"

namespace FX
{
class FXSettings;
}

namespace PIServer
{

/// The section and the key of the crash record file.
inline constexpr char LOAD_ERRORS_GROUP[] = "PluginLoadErrors";
inline constexpr char LAST_LOAD_FILENAME[] = "LastLoadFilename";

/**
 * The crash record "faultyPlugins.<host>.ini" in the plug-in ini directory.
 * Before the server does something risky with a plug-in library (opening
 * it, initialising it, reading its metadata) the library's path is written
 * into the file with the stage, and removed again when the step returned; a
 * path left behind by a crash makes the next run refuse that library. While
 * no entry is left the file does not exist. The registry's
 * "IgnoreCrashSafety" switch makes every library safe. A file that is there
 * but cannot be read (no regular file, too large, closed to the process) is
 * said and left as it is: it is neither written nor removed; so is every
 * file of a server that leaves the home's files as they are.
 */
class MinimalPluginServer::PluginLoadErrors
{
public:
  /// The risky stages.
  enum Stage
  {
    LOADING = 1,     ///< the library is opened and checked
    INITIALIZING = 2 ///< the plug-in is initialised or its metadata is read
  };

  /// The crash record of the server; reads the file.
  explicit PluginLoadErrors(const MinimalPluginServer& server);
  virtual ~PluginLoadErrors();
  PluginLoadErrors(const PluginLoadErrors&) = delete;
  PluginLoadErrors& operator=(const PluginLoadErrors&) = delete;

  /// Whether the library may be opened: it has no entry, or crash safety is off.
  bool isSafe(const std::string& path) const;
  /// The library that entered a risky stage last, as read at construction; empty when crash safety is off.
  std::string lastFaultyPlugin() const;
  /// Records the library in the stage, as the last one, and writes the file.
  void prepareForCriticalError(const std::string& path, Stage stage);
  /// Removes the library's entry and the last-library entry, and writes the file.
  void markSafe(const std::string& path);
  /// Removes the last-library entry without writing the file.
  void clearPersistentFaultyPlugin();

private:
  /// ini directory + "/faultyPlugins." + host segment + ".ini".
  std::string filename_() const;
  /// Whether no section holds an entry.
  bool isEmpty_() const;
  /// Whether the registry switches crash safety off.
  bool ignoresCrashSafety_() const;
  /// Reads the file; one that is there but could not be read is said, and marked never to be written.
  void read_();
  /// Writes the content, or removes the file when there is none, unless it is left as it is; failures go to
  /// the server's console.
  void write_();

  std::unique_ptr<FX::FXSettings> settings_;
  /// Whether the file is never written: it is there but could not be read, or the server leaves it as it is.
  bool leftAsItIs_ = false;
  std::string lastFaultyPlugin_;
  const MinimalPluginServer& server_;
};

}
