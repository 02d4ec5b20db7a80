#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ThisPointerStack.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginserver/server/PluginRegistrationTypes.h"

class Functor__;
class PluginClientData;
class PluginFOXException;
namespace PIApp
{
class CommandLineRegistration;
}
namespace UTILS
{
class AbstractConsole;
}

namespace PIServer
{

class ArgumentsManager;
class PluginArguments;
class PluginHandle;
class PluginHandleFactory;
class ServerSettings;

/**
 * The host-side core of the legacy plug-in API. It knows the host program
 * it serves and where plug-in libraries and the plug-in ini files lie, keeps
 * the plug-in records, check-loads libraries through a replaceable handle
 * factory under the crash record, publishes the function map through which
 * plug-ins call the host, and is the exception boundary of every plug-in
 * call: no exception leaves respondToPlugin. It owns the crash record, the
 * registry settings and the command-line arguments.
 *
 * It does not start, stop or dispatch to plug-ins; the full plug-in server
 * derives from it for that. On its own it serves only to collect the
 * plug-ins' command-line options at start-up, and answers every plug-in call
 * with null.
 *
 * The server is used from the GUI thread. Only the this-pointer get is
 * answered on the thread that asks, so the override stack has its own lock.
 */
class MinimalPluginServer
{
public:
  class PluginLoadErrors;

  /// What the server does with the files of the home that it reads: the registry and the crash record.
  enum class HomeFiles
  {
    WRITTEN,         ///< written as the plug-ins' states change
    LEFT_AS_THEY_ARE ///< read only, for a run that answers the command line and changes nothing
  };

  /// A server for the host over the arguments (without the program name). A `sessionList` is the registry of
  /// this session in place of the home's, for a home whose own registry cannot be read or be put in place: it is
  /// read and never written, the plug-ins' states that change are kept in memory and the home's registry is never
  /// touched. Empty for the home's registry.
  MinimalPluginServer(ZADezuri::PIApplicationHost_t host, const std::vector<std::string>& arguments,
    HomeFiles homeFiles = HomeFiles::WRITTEN, const std::string& sessionList = std::string());
  /// A server for the host over argv[1] to argv[argc - 1], the texts copied, and the session's registry as above.
  MinimalPluginServer(ZADezuri::PIApplicationHost_t host, int argc, char** argv,
    const std::string& sessionList = std::string());
  virtual ~MinimalPluginServer();
  MinimalPluginServer(const MinimalPluginServer&) = delete;
  MinimalPluginServer& operator=(const MinimalPluginServer&) = delete;

  /// Answers one plug-in call; null here, the full server dispatches.
  virtual void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record);

  // Directories and files
  /// $ORVANE_DIR followed by "/plugins/".
  static std::string getPluginDirectory();
  /// $ORVANE_HOME, empty when unset; no separator is added.
  static std::string getPluginIniDirectory();
  /// The host's default registry file: the ini directory + "/plugins." + the host's segment ("orvane10") + ".ini".
  static std::string defaultRegistryFilename(ZADezuri::PIApplicationHost_t host);
  /// Switches the registry to the file (environment variables expanded); an empty result or the current file keeps the current settings.
  void setPluginsIniFile(const std::string& path);
  /// Stores the default action for new plug-ins in the registry.
  void setDefaultAction(PluginDefaultAction_t action);
  /// The registry's default action for new plug-ins.
  PluginDefaultAction_t getDefaultAction() const;
  /// The file pattern of plug-in libraries ("*.so").
  std::string rawFileExtensions() const;
  /// The file-dialog filter text of plug-in libraries ("Plug-in Executable (*.so)").
  std::string extensionsWithDescriptions() const;

  // Plug-in records
  /// Every plug-in record, in load order.
  const std::vector<PluginClientData*>& getPluginVector() const;
  /// The first record whose file name is the normalised path; null when none.
  PluginClientData* getPluginByFilename(const std::string& path) const;
  /// The record of the plug-in of the name; null when none.
  PluginClientData* getPluginByPluginName(const std::string& name) const;

  // Host identity and state
  /// The host program the server serves.
  ZADezuri::PIApplicationHost_t getApplicationHost() const;
  /// Whether plug-ins are disabled, so that nothing is opened.
  bool getDisablePluginsFlag() const;
  /// Takes the console (the server owns it), deleting the previous one, and hands it to the registry.
  void setConsole(UTILS::AbstractConsole* console);
  /// The console the server writes errors to; null when none.
  UTILS::AbstractConsole* getConsole() const;

  // Function map
  /// The function map handed to every plug-in.
  Functor__* executeApiFunctor() const;
  /// Replaces the function map; it is also the one the process publishes.
  void setEngineFunctor(std::shared_ptr<Functor__> functor);
  /// Takes the handle factory, deleting the previous one.
  void setHandleFactory(PluginHandleFactory* factory);

  // API call boundary
  /// Runs one plug-in call (context = the plug-in's record) through handlePluginFunction; null after any exception, which is reported.
  void* respondToPlugin(void* context, PIServerFunctions_t code, void* record);
  /// Reports a standard exception of a plug-in call on the standard error stream; the plug-in's handle reports it when there is one.
  static void catchStdException(const PluginClientData* plugin, const std::string& context,
                                const std::exception& exception);
  /// Reports any other exception of a plug-in call on the standard error stream.
  static void catchUnknownException(const PluginClientData* plugin, const std::string& context);

  // This-pointer override stack
  /// Pushes a plug-in context that calls from now on act for; 0.
  int pushOverrideThisPointer(void* context);
  /// Pops the top context; 0 when one was removed, 1 when the stack was empty.
  int popOverrideThisPointer();
  /// The top context; null when the stack is empty.
  void* getOverriddenThisPointer() const;

  // Crash record
  /// Marks the record's file as safe in the crash record.
  void clearErrors(PluginClientData* plugin);
  /// Records again the plug-in that the crash record named at construction, so that the next server still refuses it.
  void restoreFaultyPlugin();

  // Command-line options of the plug-ins
  /// Asks every plug-in that would be loaded to register its options, each name prefixed with the plug-in's name and a colon.
  void preconfigureCommandLines(PIApp::CommandLineRegistration& registration);

protected:
  /// The registry settings.
  ServerSettings* settings_() const;

  /// Reports a plug-in that used toolkit code it may not use, and marks that plug-in for unload.
  virtual void catchFoxException_(const PluginClientData* plugin, const std::string& context,
                                  const PluginFOXException& exception) const;

  /// The file-name segment of the host's ini files ("orvane10"; "unknown" for an unknown host).
  std::string makeAppFilenameSegment_() const;
  /// The default registry file: defaultRegistryFilename of the host.
  std::string makeDefaultRegistryFilename_() const;
  /// The record that holds the handle; null when none.
  PluginClientData* getPluginByHandle_(const PluginHandle* handle) const;
  /// The path with "~" and environment variables expanded and ".", ".." and doubled separators removed.
  static std::string normalizeFilename_(const std::string& path);
  /// The plug-in's command-line options, created on first use.
  PluginArguments& commandLineArguments_(const std::string& pluginName, const std::string& alias);
  /// Disables plug-ins: nothing is opened from now on.
  void disable_();

  /// Opens the library through the handle factory; null, after a report, when that throws.
  PluginHandle* dlopen_(const std::string& path) const;
  /// Closes the handle through the handle factory; an exception is reported.
  void dlClose_(PluginHandle* handle, bool force) const;
  /// Lets the library clean up and closes its handle, unless a listed record holds that handle: a plug-in
  /// started from the same library, maybe through another path to its file, runs on it.
  void releaseCheckedHandle_(PluginHandle* handle, bool force) const;

  /// The crash record.
  PluginLoadErrors* pluginLoadErrors_() const;
  /// Check-loads the library: opened, checked and given the function map, not initialised; null when refused.
  PluginHandle* createHandle_(const std::string& path, bool crashTracking) const;
  /// The plug-in file's effective minimum API version; 0 when disabled or not loadable, the host build for a file of the crash record.
  int isRightOptimization_(const std::string& path, bool crashTracking) const;

  /// Opens the plug-in, asks it for its options and closes it again.
  void preconfigureCommandLine_(const std::string& path, PIApp::CommandLineRegistration& registration,
                                bool crashTracking) const;
  /// Asks the opened plug-in for its options, prefixed with its name.
  void preconfigureCommandLine_(PluginHandle* handle, PIApp::CommandLineRegistration& registration) const;
  /// Asks the opened plug-in to register its options; its dispatch answer, 0 after an exception.
  int configureCommandLine_(PluginHandle* handle, PIApp::CommandLineRegistration& registration) const;

  /// Reports the exception being handled (call it only inside a catch block) through the reporter of its kind.
  void reportCurrentException_(const PluginClientData* plugin, const std::string& context) const;
  /// Whether the plug-in agrees to load in this host; no answer counts as yes.
  bool loadsInHost_(PluginHandle* handle) const;

  // Filled and emptied by the loading operations of the full server; the
  // core only reads them and never deletes a record.
  std::vector<PluginClientData*> plugins_;
  std::map<std::string, PluginClientData*> pluginsByName_;

private:
  /// Makes the registry settings of the session's registry when one is given, else of the home's.
  void initializeRegistry_(const std::string& sessionList);
  /// Replaces the registry settings with new ones for the file.
  void replaceSettings_(const std::string& filename);
  /// Releases a handle that a check refused, reporting an exception of the release; null.
  PluginHandle* refuseHandle_(PluginHandle* handle) const;

  ZADezuri::PIApplicationHost_t host_;
  /// What the server does with the registry and the crash record.
  const HomeFiles homeFiles_;
  bool pluginsDisabled_ = false;
  std::unique_ptr<ServerSettings> registrySettings_;
  std::unique_ptr<UTILS::AbstractConsole> console_;
  std::unique_ptr<ArgumentsManager> argumentsManager_;
  std::unique_ptr<PluginLoadErrors> loadErrors_;
  std::shared_ptr<Functor__> engineFunctor_;
  std::unique_ptr<PluginHandleFactory> handleFactory_;
  PIBase::ThisPointerStack overrideStack_;
};

}

/// The function map that the last plug-in server published; empty when none.
extern std::shared_ptr<Functor__> g_ExecuteApiFunctor;

/// The raw pointer of g_ExecuteApiFunctor; null when no server published one. Exported for the extension modules.
extern "C" __attribute__((visibility("default"))) Functor__* XPI_GetFunctionMap();
