#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/PIClientFunctions.h"
#include "pluginapi/PIFunctionParams.h"
#include "pluginserver/server/PluginRegistrationTypes.h"

class PIObject;
class QIcon;
class QLayout;
class QObject;
namespace FX
{
class FXObject;
}
namespace kelQt
{
class Action;
}
namespace PIApp
{
class CommandLineArguments;
}
namespace PIServer
{
class PluginHandle;
}

/**
 * Everything the host knows about one plug-in. The record's address is the
 * plug-in's identity: it is the context the plug-in gets with its function
 * map and hands back with every call, and the host's services file what
 * they create for the plug-in under it, so that it can all be taken back
 * when the plug-in stops. The record owns its containers, not the objects
 * they point to, except the registered API objects that deleteAllGarbage
 * deletes.
 */
class PluginClientData
{
public:
  /// How far the loading of the plug-in got; the texts are getPluginStateString's.
  enum PluginState : int32_t
  {
    DATA_NOT_RETRIEVED = 0,
    FILE_NOT_FOUND = 1,
    DEBUG_VERSION = 2,
    INVALID_VERSION = 3,
    MISSING_FUNCTIONS = 4,
    DISPATCH_ERROR = 5,
    COMPILER_MISMATCH = 6,
    DISABLED = 7,
    LOADED_WITH_PROBLEMS = 8,
    OK = 9
  };

  /// What the plug-in tells about itself, and its loading state.
  class MetaData
  {
  public:
    /// Metadata with the name and state; the other texts empty.
    MetaData(const std::string& name, PluginState state);

    /// The text of the state; "Data not retrieved" for an unknown value.
    std::string getPluginStateString() const;

    /**
     * Asks the plug-in through the handle for its name, description, author,
     * version, URL and contact information; a text the plug-in does not
     * answer keeps its value. True when nothing could be asked because the
     * handle lacks the required entry points.
     */
    bool retrieve(PIServer::PluginHandle& handle);

    std::string name;
    std::string description;
    std::string author;
    std::string version;
    std::string url;
    std::string contactInfo;
    PluginState state;
  };

  /// A record for the plug-in library at the path: named "Unknown", state 0, no handle, all flags false.
  explicit PluginClientData(const std::string& filename);
  virtual ~PluginClientData();
  PluginClientData(const PluginClientData&) = delete;
  PluginClientData& operator=(const PluginClientData&) = delete;

  /// The plug-in's metadata.
  MetaData& metaData() { return metaData_; }
  const MetaData& metaData() const { return metaData_; }

  /// The detailed load error that the plug-in manager shows.
  const std::string& errorMessage() const { return errorMessage_; }
  void setErrorMessage(const std::string& message) { errorMessage_ = message; }
  /// The plug-in's API version number.
  int32_t apiVersion() const { return apiVersion_; }
  void setApiVersion(int32_t version) { apiVersion_ = version; }
  /// The plug-in's status in the plug-in registry.
  PluginRegistrationStatus_t registrationStatus() const { return registrationStatus_; }
  void setRegistrationStatus(PluginRegistrationStatus_t status) { registrationStatus_ = status; }

  /// The path of the plug-in library.
  std::string filename() const { return filename_; }
  void setFilename(const std::string& filename) { filename_ = filename; }

  /// Whether the plug-in was initialised and not stopped since.
  bool isStarted() const { return started_; }
  /// Whether the plug-in registered a toolkit version the host accepts.
  bool isValidFOX() const { return validFOX_; }
  /// Sets the toolkit-version flag; returns its previous value.
  bool setValidFOX(bool valid);
  /// Whether the plug-in must be closed. Plug-in threads that wait for a queued call read it while the GUI thread sets it.
  bool isUnloading() const { return unloading_; }
  /// Marks the plug-in to be closed.
  void markForUnload() { unloading_ = true; }

  /// The library handle; null when the record holds none. Not owned.
  PIServer::PluginHandle* handle() const { return handle_; }
  void setHandle(PIServer::PluginHandle* handle);
  /// Forgets the handle; the library itself stays open.
  void dlClose();
  /// Clears the started and unloading flags, empties the toolkit object list (the objects are not touched) and forgets the handle.
  void setStopped();
  /// The handle of the library the plug-in was started from, the one it holds or the one a stop forgot: the
  /// library still owes its clean-up when the plug-in is unloaded. Null when the plug-in never started.
  PIServer::PluginHandle* libraryHandle() const { return handle_ ? handle_ : stoppedHandle_; }

  /// The plug-in's answer to the code through its dispatch entry point; 0, sending nothing, without a handle.
  int dispatch(PIClientFunctions_t code, PIFunctionParams_t* params) const;
  /// Starts the plug-in with its command-line arguments; marks the record started, also when the plug-in throws, and
  /// returns the plug-in's answer, 0 when it gave none.
  uint64_t initialize(const PIApp::CommandLineArguments& arguments);

  // Host objects made for the plug-in, taken back when it stops.
  /// Toolkit widgets and icons of the older handlers.
  std::vector<FX::FXObject*>& foxObjects() { return foxObjects_; }
  /// Qt widgets, menus, actions and dialogs.
  std::set<QObject*>& qtObjects() { return qtObjects_; }
  /// Icons.
  std::set<QIcon*>& icons() { return icons_; }
  /// Layouts.
  std::set<QLayout*>& layouts() { return layouts_; }
  /// Registered hot-key actions.
  std::vector<kelQt::Action*>& actions() { return actions_; }
  /// The names of the registered actions.
  std::set<std::string>& actionNames() { return actionNames_; }

  /// Keeps a plug-in API object for deletion at unload (ignored while deleteAllGarbage runs); 0.
  int addObjectToServerGarbage(PIObject* object);
  /// Forgets every entry of the object (ignored while deleteAllGarbage runs); 0.
  int removeObjectFromServerGarbage(PIObject* object);
  /// Deletes the kept objects, newest first, without letting their destructors delete their host objects; 0.
  int deleteAllGarbage();

private:
  MetaData metaData_;
  std::string errorMessage_;
  int32_t apiVersion_ = 0;
  PluginRegistrationStatus_t registrationStatus_ = PLUGIN_STATUS_NONE;
  std::vector<FX::FXObject*> foxObjects_;
  std::set<QObject*> qtObjects_;
  std::set<QIcon*> icons_;
  std::set<QLayout*> layouts_;
  std::vector<kelQt::Action*> actions_;
  std::set<std::string> actionNames_;
  std::string filename_;
  bool started_ = false;
  bool validFOX_ = false;
  std::atomic<bool> unloading_{false};
  PIServer::PluginHandle* handle_ = nullptr;
  PIServer::PluginHandle* stoppedHandle_ = nullptr;
  std::vector<PIObject*> serverGarbage_;
  bool deletingGarbage_ = false;
};
