#pragma once

#include <array>
#include <bitset>
#include <fx.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PIClientFunctions.h"
#include "pluginapi/PIFunctionParams.h"
#include "pluginapi/PIMouseEvent.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/ZADezuriServices.h"
#include "utils/geofilters/GeoFilterManagerListener.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/PluginThreadCommandQueue.h"

class FunctorTwoParams__;
class PluginManager;
struct PITerrainRasterSetRequestInfo;
namespace UTILS
{
class GeoFilterManager;
class Win7TaskbarProgress;
}
struct FileTypeHandler;
struct NetworkTypeHandler;
namespace PIServer
{
class GeoFilterAdapter;
class ServiceManager;
class SignalManager;
}

/**
 * The host's manager of legacy plug-ins. Over the core server it scans the
 * plug-in directory once at start-up, loads, starts, stops and unloads
 * plug-ins, keeps the registry's decisions, calls the plug-ins every frame,
 * moves their calls from other threads to the GUI thread, and serves them
 * mouse grabs, file and network handlers, time-outs, named services and
 * signals. It is a toolkit message target, so that plug-in widgets, time-outs
 * and the cross-thread wake-up can send it messages.
 *
 * Everything runs on the GUI thread, the thread that built the server, except
 * the entry of calls from other threads into the queue.
 */
class PluginServer : public FX::FXObject, public PIServer::MinimalPluginServer
{
  // The toolkit's declaration writes its overrides without the keyword.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(PluginServer)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  /// Shows the dialogs about plug-ins that the server cannot decide alone.
  class PluginServerCallback
  {
  public:
    virtual ~PluginServerCallback() = default;
    /// Lets the user decide about plug-in files found for the first time.
    virtual void showNewPluginsDialog(const std::vector<std::string>& files, FX::FXWindow* parent) = 0;
    /// Tells the user about plug-in files that failed.
    virtual void showFailedPluginsDialog(const std::vector<std::string>& files, FX::FXWindow* parent) = 0;
  };

  /// The message id of the cross-thread wake-up.
  enum
  {
    ID_THREAD_SIGNAL = 1
  };
  /// The number of time-out slots.
  static constexpr unsigned TIMEOUT_SLOTS = 1000;
  /// The outcome text of a load that found nothing wrong.
  static const char* const LOAD_ERROR_NONE;

  /**
   * A server for the host over argv (the program name first). Widgets send
   * objectMessage and time-outs firstTimerMessage + slot to target; the main
   * window owns the server's boxes and gives the toolkit application (both may
   * be null, for a server without toolkit windows). A `sessionList` is the registry read in place of the home's for
   * this session (MinimalPluginServer).
   */
  PluginServer(ZADezuri::PIApplicationHost_t host, FX::FXObject* target, FX::FXuint objectMessage,
               FX::FXuint firstTimerMessage, FX::FXMainWindow* mainWindow, int argc, char** argv,
               const std::string& sessionList = std::string());
  ~PluginServer() override;

  // Lifecycle
  /// The start-up sequence, once per process: the crash report, the registered plug-ins and the new ones.
  void initialize(bool disable, FX::FXWindow* parent);
  /// Unloads every plug-in and removes every time-out.
  void unloadAllPlugins(bool flag);
  /// Replaces the call-back that shows the dialogs.
  void setCallback(std::shared_ptr<PluginServerCallback> callback);
  /// Shows the window "Plug-in Manager" of the application in front, made at its first showing and kept until the
  /// server goes; nothing without a main window.
  void showPluginManager();
  /// The window "Plug-in Manager" once shown; null before.
  PluginManager* pluginManager() const { return pluginManager_.get(); }
  /// The task-bar progress indicator.
  UTILS::Win7TaskbarProgress* taskbarProgress() const;
  /// Whether the object's class, or one of its bases, has the name.
  static bool isSubClassOf(const FX::FXObject* object, const char* className);
  /// The directory of the running program, from argv[0].
  static std::string getExecutableDirectory(const std::string& argv0);

  // Loading, starting, stopping and unloading
  /// Creates the record of the library, lists and starts it; the record kept, or null when the start refused it.
  virtual PluginClientData* loadPlugin(std::string path, bool crashSafety);
  /// Hook that loadPlugin calls first with the normalised path; empty here.
  virtual void initialOpen(const std::string& path);
  /// Opens, checks and initialises the plug-in; 0 when started (codes in the implementation).
  virtual int startPlugin(PluginClientData* plugin, bool crashSafety);
  /// Sends the quit call and takes back everything the host made for the plug-in.
  virtual void stopPlugin(PluginClientData* plugin);
  /// Stops the plug-in, removes its record from every list and retires it (see retirePlugin_); the flag is not used.
  void unloadPlugin(PluginClientData* plugin, bool flag);
  /// The metadata of the plug-in file, read without starting it.
  PluginClientData::MetaData getMetaData(const std::string& path, bool crashSafety) const;
  /// The outcome text of the last load, start or registry step.
  const std::string& lastError() const { return lastError_; }

  // Registry decisions and new plug-ins
  /// Records the user's choice about a new plug-in file: postponed, loaded or ignored.
  void saveNewPluginToRegistry(const std::string& path, bool postpone, bool load);
  /// Changes the registered status of the plug-in (and re-enables it unless the status is 3).
  void updateRegistryAction(PluginClientData* plugin, PluginRegistrationStatus_t status);
  /// Whether the last write of the registry file succeeded.
  bool isRegistryWritable() const;
  /// Copies the plug-in file into the plug-in directory (asking before an older copy goes), loads and registers it.
  void installPlugin(const std::string& path);
  /// Unloads the plug-in, drops it from the registry and renames its installed file to ".bak"; true when disabled or the rename failed.
  bool uninstallPlugin(PluginClientData* plugin);

  // Dispatch and per-frame call-backs
  /// Hands the call to the plug-in (an empty record for a null one); 0 for a null plug-in. Nothing is caught.
  void* dispatchToPlugin(const PluginClientData* plugin, PIClientFunctions_t code, PIFunctionParams_t* params) const;
  /// Sends the call to every listed plug-in, reporting what each throws.
  void dispatchToPlugins(PIClientFunctions_t code, PIFunctionParams_t* params);
  void closeLocation(PluginClientData* plugin);
  virtual void openLocation(PluginClientData* plugin, const std::string& location, int port,
                            DOVeri::PINetworkProtocol_t protocol);
  void findNetworkLocation(PluginClientData* plugin, const std::string& location, int port,
                           DOVeri::PINetworkProtocol_t protocol);
  void handleConfigOption(PluginClientData* plugin, const std::string& tag, const std::string& data);
  void saveConfigOptions(PluginClientData* plugin, std::vector<std::string>* tagDataPairs);
  virtual void listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data);
  void preDrawOnRefresh(PluginClientData* plugin, int width, int height);
  /// Sends the drawing call to the plug-in, or to every started plug-in in draw order.
  void drawOnRefresh(PluginClientData* plugin, int width, int height);
  /// The per-frame call-back, then the sweep of plug-ins marked for unload, then the report of calls from other threads.
  void doCallbacks();

  // Cross-thread call queue
  /// Handles a plug-in call: queued to the GUI thread from another thread, else through the older handler map.
  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record) override;
  /// Handles every call queued so far, in queueing order; GUI thread only.
  void processQueuedFunctions();
  /// The handler of the cross-thread wake-up.
  long onCmdThreadSignal(FX::FXObject* sender, FX::FXSelector selector, void* data);

  // Mouse
  /// Adds the plug-in to the mouse grabbers.
  void grabMouse(PluginClientData* plugin);
  /// Removes the plug-in from the mouse grabbers.
  void ungrabMouse(PluginClientData* plugin);
  /// The older mouse-grab handler: selector 0 grabs, 1 releases; 1 for a handled selector.
  void* mouseFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Whether a plug-in grabs the mouse (and there is a main window).
  bool pluginsGrabbingMouse() const;
  /// Sends the event to every grabbing plug-in; the number of plug-ins that used it.
  int dispatchMouseToPlugins(PIGUI::PIMouseEventType_t type, PIGUI::PIMouseEvent event);
  /// The same for a toolkit mouse event; 0 while no plug-in grabs the mouse.
  int preprocessMouseEvent(FX::FXObject* sender, FX::FXSelector selector, void* event);

  // Terrain raster sets
  unsigned initializeTerrainRasterSet(PluginClientData* plugin, void* rasterSet);
  unsigned parseTerrainRasterSetToken(PluginClientData* plugin, const std::string& tokenName,
                                      const std::string& tokenValue, void** userData);
  std::string getTerrainRasterSetTokenString(PluginClientData* plugin, void* rasterSet);
  unsigned getTerrainRasterNode(PluginClientData* plugin, unsigned char** buffer, unsigned* bufferSize,
                                unsigned* currentRasterSize, const unsigned char* nodeID, short& threadIndex,
                                void* userData);
  void dereferenceTerrainRasterSet(PluginClientData* plugin, void* rasterSet);
  unsigned getTerrainRasterSetInfo(PluginClientData* plugin, PITerrainRasterSetRequestInfo* info);

  // File and network handlers
  /// The handler with the strongest priority whose patterns match the file's name; null when none.
  const FileTypeHandler* getFileLoader(const std::string& path) const;
  /// The last handler registered with the description; null when none.
  const FileTypeHandler* getFileLoaderFromPlugin(const std::string& description) const;
  /// Whether the file name matches the comma-separated patterns (catch-all patterns match nothing).
  static bool doExtensionsMatch(const std::string& patterns, const std::string& filename);
  /// The description of the handler of the plug-in (or of any plug-in) for the file.
  std::string getHandlerDescription(const std::string& filename, const PluginClientData* plugin) const;
  /// The file handlers, in registration order.
  const std::vector<std::unique_ptr<FileTypeHandler>>& fileHandlers() const { return fileHandlers_; }

  // Time-outs and object call-backs
  /// Runs the call-back of the time-out with the message id once and frees its slot; 0 for an unknown id.
  /// The slot is emptied before the call and handed to no new time-out during it, so that a call-back
  /// may remove its own handle and arm a new time-out in either order, or throw, and the new one stays.
  long executeTimeoutFunction(FX::FXuint message, void* data);
  /// Runs the call-back of the plug-in widget that sent a message; 0 when it has none.
  long executeObjectFunction(FX::FXObject* sender, void* data);
  /// A new, created icon from the image file (its class chosen by the extension; alpha guessed when asked); null when it cannot be read.
  virtual FX::FXIcon* createIcon(FX::FXApp* application, const char* filename, bool guessAlpha);

  // Named services and signals
  /// The named-service registry.
  PIServer::ServiceManager& serviceManager() const { return *serviceManager_; }
  int registerService(ZADezuri::Service* service);
  int unregisterService(ZADezuri::Service* service);

  // Geo-filters
  /**
   * Creates the host's geo-filters and offers them as the geo-filter service,
   * read from the file, or from the default file when the name is empty or
   * the file cannot be opened: 0, -1 when the named file cannot be opened,
   * -2 for a reader failure, 1 when the file held filters in error.
   */
  int initializeGeoFilters(const std::string& filename);
  /// Shows every geo-filter when fewer are shown than hidden; hides them all otherwise.
  void toggleGeoFilters();

  // The older handler map's engine handlers: (plug-in, code, record) in, the call's result out
  /// Code 12: the toolkit application; raises PluginFOXException for a plug-in without a valid toolkit version.
  void* getApplication(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 13: writes the main window's native identifier into the pointer-sized slot of the record.
  void* getMainWindowHandle(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 14: the toolkit main window; raises PluginFOXException as code 12 does.
  void* getMainWindow(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 16: get (0), push (1) and pop (2) of the this-pointer override stack; 1.
  void* thisPointer(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 100: maps a toolkit object to the plug-in object its call-backs receive.
  void* mapClassInstance(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 168: adds (0) or removes (1) a widget proxy among the plug-in's server-side garbage; 1.
  void* objectGarbage(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 303: writes the API version in the older numbering into the record's double.
  void* getApplicationVersion(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 304: marks the calling plug-in for unloading at the next call-back pass.
  void* unloadSelf(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 305: adds the record's text to the console, verbatim.
  void* debugPrint(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 317: creates (0) or removes (1) a one-shot time-out of the plug-in; the new time-out's message id.
  void* handleTimeout(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 322: the named-service calls, selectors 0 to 5; 1, or 0 for a bad record.
  void* commonServices(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 326: writes the API version's three numbers; 1.
  void* getSystemVersions(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 327: registers the plug-in's draw-order priority; 1, or 0 for a bad record.
  void* commonConfig(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 500: registers a file handler of the plug-in.
  void* registerFileHandler(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 501: registers a network handler of the plug-in.
  void* registerNetworkHandler(PluginClientData* plugin, PIServerFunctions_t code, void* record);

  // The older handler map's toolkit widget and dialog handlers: each builds
  // or drives toolkit widgets for the plug-in, reporting a bad record on the
  // console with its own text and answering null for it.
  /// Code 15: registers (0) or verifies (1, 2) the plug-in's toolkit version.
  void* registerFoxVersion(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 101 and 102: a value of the plug-in's section of the toolkit registry.
  void* setRegistryValue(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* getRegistryValue(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 103 to 106: menus, separators, menu items and tool buttons.
  void* addMenu(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addMenuSeparator(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addMenuItem(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addToolButton(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Code 107: an icon from GIF bytes or from an image file.
  void* createIcon(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 108 to 115: containers and dialogs.
  void* addVerticalFrame(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addHorizontalFrame(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addGroupBox(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addVerticalMatrix(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addHorizontalMatrix(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addSwitcher(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addDialog(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* showDialog(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 116, 117 and 163: the registry-remembered file and directory dialogs.
  void* showLoadDialog(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* showSaveDialog(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* showDialogParent(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 118 to 126, 169 and 170: controls.
  void* addButton(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addTextField(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addLabel(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addRadioButton(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addCheckButton(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addColorwell(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addOptionMenu(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addSpinner(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addList(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addSlider(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* sliderSetLimit(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 127 to 139 and 167: lists and option lists.
  void* listAppendItem(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listRemoveItem(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listNumItems(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listGetSelected(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listSetSelected(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listDeselectAll(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listGetItemText(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listSetItemText(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listGetItemData(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listSetItemData(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listAppendHeader(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listRemoveHeader(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* listEx(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* addOption(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 140 and 141: spinner limits and the switcher's panel.
  void* spinnerSetLimit(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* switcherSetCurrent(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 142 to 154 and 156: objects and their values.
  void* deleteObject(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* hideObject(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* enableObject(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* checkObject(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectMapFunc(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectHasFocus(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectShown(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectGetInt(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectGetDouble(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectGetString(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectSetInt(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectSetDouble(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectSetString(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* objectSetFocus(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 158 to 165: icons, option lists, close observers, progress dialogs and tab books.
  void* setObjectIcon(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* optionMenuAccessors(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* handleCloseObserver(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* progressDialog(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* tabWidget(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Codes 306, 318 and 325: message boxes, the busy cursor and notifications.
  void* messageBox(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* waitCursor(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  void* commonNotify(PluginClientData* plugin, PIServerFunctions_t code, void* record);

protected:
  /// The server that only the toolkit's factory builds.
  PluginServer();

  /// Reports a plug-in that used toolkit code of another version, with a box over the main window when it is shown.
  void catchFoxException_(const PluginClientData* plugin, const std::string& context,
                          const PluginFOXException& exception) const override;
  /// The file name found as it is or in the current directory; empty when it exists nowhere, unchanged when empty.
  std::string findFile_(const std::string& filename) const;
  /// Creates the toolkit window when its parent is created; the window in every case.
  FX::FXWindow* createIfNeeded_(FX::FXWindow* window) const;
  /// Files the call-back (when there is one) under the new widget and creates it when its parent is; the widget.
  template <typename Widget>
  Widget* adopt_(Widget* widget, FunctorTwoParams__* callback)
  {
    if (callback)
      objectFunctions_[widget] = callback;
    createIfNeeded_(widget);
    return widget;
  }

  // Loading
  /// Lists the record, which the server owns from now on, and lets its plug-in's calls from other threads be queued.
  void listPlugin_(PluginClientData* plugin);
  /// Lists a never-started record for the file, with the status and the last error.
  void createBadPCDVecEntry_(const std::string& path, PluginRegistrationStatus_t status);
  /// Removes every draw-order entry of the plug-in.
  void removeFromPluginsByDrawOrder_(const PluginClientData* plugin);
  /// Sets the error text of a listed plug-in while plug-ins are enabled.
  void updateErrorMessage_(PluginClientData* plugin, const std::string& message);

  /// The kinds of the server's message boxes.
  enum MessageBoxKind
  {
    BOX_ERROR,
    BOX_INFORMATION,
    BOX_QUESTION
  };
  /**
   * Shows a modal box with the title and the text over the main window; for a
   * question, true when the user chose OK, for the others true unless the box's
   * loop ended unanswered (the program is to end). Without a main window the
   * text goes to the console, a question is answered with Cancel and the others
   * count as read.
   */
  virtual bool showMessageBox_(MessageBoxKind kind, const std::string& title, const std::string& text);

  // Registry decisions
  /// Loads the plug-ins the registry names for loading, in file-name order; fills the map, marking failures 3.
  void loadRegistryPlugins_(std::map<std::string, PluginRegistrationStatus_t>& registered);
  /// Loads or lists the registered file; true when it was not loaded because of a failure or disabled plug-ins.
  bool loadRegistryPlugin_(const std::string& path, PluginRegistrationStatus_t status);
  /// Handles new plug-in files by the default action.
  void notifyUserNewPlugins_(const std::vector<std::string>& files, FX::FXWindow* parent);
  /// Tells the user that the plug-in made the program crash at the last run; false when the box ended
  /// unanswered, as the program is to end.
  virtual bool alertUserToFaultyPlugin_(const std::string& path);
  /// The name of the host program in messages.
  std::string hostApplicationName_() const;
  /// Whether a listed plug-in has the name.
  bool doesNamedPluginExist_(const std::string& name) const;

  // Cross-thread call queue
  /// Whether the calling thread is the GUI thread.
  bool inMainThread_() const;
  /// Queues the call to the GUI thread and waits for it when made on another thread; 1 when it went through the queue (or was given up).
  int threadQueuePluginFunction_(PluginClientData* plugin, PIServerFunctions_t code, void* record, void** result);
  /// Takes the plug-ins that called from other threads since the last time, leaving none.
  std::set<PluginClientData*> getBadThreadPlugins_();
  /// The calls of other threads queued for the GUI thread and not yet taken; lets a test see a call queued
  /// without taking the plug-ins that made it.
  std::size_t queuedCallCount_() const;
  /// The seconds a queued call waits before it is given up (3: the wait ends 3 to 4 seconds after queueing).
  void setThreadCallTimeLimit_(int seconds) { threadCallTimeLimit_ = seconds; }

  /// An older handler of plug-in calls.
  typedef void* (PluginServer::*FunctionHandler)(PluginClientData* plugin, PIServerFunctions_t code, void* record);
  /// Sets the handler of the code, replacing an earlier one; nothing while plug-ins are disabled.
  void mapFunctionHandler_(PIServerFunctions_t code, FunctionHandler handler);
  /// Builds the toolkit console dialog over the main window as the console, and installs the new-plug-ins dialog as the call-back.
  void initFoxLayer_();
  /// Deletes the window "Plug-in Manager", and the toolkit console dialog while it is still the console, before
  /// its pictures go.
  void releaseFoxLayer_();
  /// Fills the older handler map; the last step of construction.
  void initMessageMap_();
  /// Enters the toolkit widget and dialog handlers into the older handler map.
  void initWidgetMessageMap_();

  // Mouse, file and network handlers
  /// Registers a file handler; 1 for a priority error (the handler is registered in both cases), 0 otherwise.
  virtual int addFileHandler_(PluginClientData* plugin, std::string patterns, const std::string& description,
                              unsigned priority);
  /// Registers a network handler; 1, with a warning, for a protocol that has one.
  virtual int addNetworkHandler_(PluginClientData* plugin, const std::string& protocol);

  // Time-outs
  /// A free time-out slot, searched round-robin past the slots whose call-back runs; -1, with a warning,
  /// when all are taken.
  int getAvailableTimeout_();
  /// Arms a toolkit time-out of the plug-in's call-back in a free slot; its message id, or 0 when no slot is free.
  FX::FXuint addTimeout_(PluginClientData* plugin, FunctorTwoParams__* callback, int milliseconds);
  /// Removes the time-out of the message id and frees its slot.
  void removeTimeout_(FX::FXuint message);

  /// The toolkit application of the main window; null when there is none.
  FX::FXApp* application_() const;

  // Geo-filters
  /// The geo-filter service: the adapter over the server's manager, owned.
  class GeoFilterService : public ZADezuri::Service
  {
  public:
    explicit GeoFilterService(std::unique_ptr<PIServer::GeoFilterAdapter> adapter);
    ~GeoFilterService() override;
    ZADezuri::BindableInterface* getInterface() override;
    std::string getName() const override;

  private:
    std::unique_ptr<PIServer::GeoFilterAdapter> adapter_;
  };

  /// Notes that the geo-filters changed since they were read.
  class Listener : public UTILS::GeoFilterManagerListener
  {
  public:
    void filterAdded(UTILS::GeoFilter*) override { changed = true; }
    void filterRemoved(UTILS::GeoFilter*) override { changed = true; }
    void clearedAll() override { changed = true; }
    void filterPointerChange(UTILS::GeoFilter*, UTILS::GeoFilter*) override { changed = true; }
    void filterUpdated(UTILS::GeoFilter*) override { changed = true; }

    bool changed = false;
  };

  /// $ORVANE_HOME (the current directory when it is unset or empty) followed by "/GeoFilter.prefs".
  static std::string defaultGeoFilterFilename_();
  /// Withdraws the geo-filter service and, when the filters changed, saves them to the default file.
  void releaseGeoFilters_();

  const std::string geoFilterFilename_ = defaultGeoFilterFilename_();
  std::unique_ptr<UTILS::GeoFilterManager> geoFilterManager_;
  std::unique_ptr<GeoFilterService> geoFilterService_;
  std::unique_ptr<Listener> geoFilterListener_;
  /// Whether the default geo-filter file stands but could not be read: what it holds is not known, so the
  /// filters are not saved over it.
  bool geoFilterFileUnread_ = false;

  std::map<PIServerFunctions_t, FunctionHandler> functionHandlers_;
  std::set<PluginClientData*> mouseGrabbers_;
  std::multimap<int, PluginClientData*> pluginsByDrawOrder_;
  std::shared_ptr<PluginServerCallback> callback_;
  FX::FXObject* target_ = nullptr;
  FX::FXuint objectMessage_ = 0;
  FX::FXuint firstTimerMessage_ = 0;
  FX::FXMainWindow* mainWindow_ = nullptr;
  std::map<FX::FXObject*, FunctorTwoParams__*> objectFunctions_;
  std::map<FX::FXObject*, void*> objectSenders_;
  std::string lastError_;

private:
  /// One plug-in time-out: its call-back and its plug-in.
  struct TimeoutSlot
  {
    FunctorTwoParams__* callback;
    PluginClientData* plugin;
  };

  /// Sends a call of the wrappers: to the plug-in, or to all plug-ins for a null one.
  void dispatchToOneOrAll_(PluginClientData* plugin, PIClientFunctions_t code, PIFunctionParams_t& params);
  /// Sets the last error and writes it to the console.
  void reportLoadError_(const std::string& message);
  /// Lets a refused plug-in release its objects and closes its handle, reporting an exception with the context.
  void releaseRefusedHandle_(PluginClientData* plugin, PIServer::PluginHandle* handle, const std::string& context);
  /**
   * Keeps the record until the server goes instead of deleting it; no list holds it any more and the queue admits
   * no call naming it. Plug-ins name their record by its address, and a thread that a plug-in left running may
   * call with that address long after. Kept, the address never names another record, so the queue refuses the
   * call instead of handing it to a new record made in the freed memory.
   */
  void retirePlugin_(PluginClientData* plugin);

  PIFunctionParams_t callbackParams_;
  std::thread::id mainThreadId_ = std::this_thread::get_id();
  std::shared_ptr<PIServer::PluginThreadCommandQueue> threadCommands_ = std::make_shared<PIServer::PluginThreadCommandQueue>();
  std::vector<std::unique_ptr<PluginClientData>> retiredPlugins_;
  std::unique_ptr<FX::FXGUISignal> threadSignal_;
  int threadCallTimeLimit_ = 3;
  std::vector<std::unique_ptr<FileTypeHandler>> fileHandlers_;
  std::vector<std::unique_ptr<NetworkTypeHandler>> networkHandlers_;
  mutable std::map<std::string, PluginClientData::MetaData> metaDataCache_;
  std::array<std::unique_ptr<TimeoutSlot>, TIMEOUT_SLOTS> timeouts_;
  /// The slots whose call-back is running.
  std::bitset<TIMEOUT_SLOTS> firingTimeouts_;
  unsigned nextTimeout_ = 0;
  std::unique_ptr<UTILS::Win7TaskbarProgress> taskbarProgress_;
  std::unique_ptr<PIServer::ServiceManager> serviceManager_;
  std::unique_ptr<PIServer::SignalManager> signalManager_;
  std::unique_ptr<FX::FXIcon> consoleIcon_;
  std::unique_ptr<FX::FXIcon> consoleMiniIcon_;
  std::unique_ptr<PluginManager> pluginManager_;
};
