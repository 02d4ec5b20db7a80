#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <QMetaType>
#include <QObject>
#include <QString>
#include "pluginapi/FileLoadTelling.h"
#include "pluginserver/dispatch/PluginServerLink.h"
// The toolkit's application class has a member named like Qt's signals keyword.
#pragma push_macro("signals")
#undef signals
#include "pluginserver/server/PluginServer.h"
#pragma pop_macro("signals")

class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;
namespace kelVis
{
class StatsTimer;
}
namespace osgViewer
{
class View;
}

Q_DECLARE_INTERFACE(PluginServer, "PluginServer")
Q_DECLARE_METATYPE(const PluginClientData*)

namespace PIServer
{

class Demarshall;
class FileExportDelegateManager;
class MessageBoxes;
class PluginApi;

/**
 * The plug-in server of the main program's Qt window: the plug-in server with
 * a Qt face. Every plug-in call goes first to the dispatcher over the plug-in
 * API and only then to the server's older handler map. Plug-in start and stop
 * are told as signals; a stopping plug-in's file delegates, actions, icons and
 * Qt objects are taken back. A file to open goes to an open delegate or to the
 * plug-ins' file handlers, whichever is stronger. It holds the Qt objects (the
 * plug-in menu, tool bar, main window and OpenGL canvas) and the two delegate
 * managers that the host services build on. It keeps the override plug-in
 * name of the API context built over it. Everything runs on the GUI thread.
 */
class PluginServerQt : public QObject, public PluginServer, public PluginServerLink
{
  Q_OBJECT
  Q_INTERFACES(PluginServer)

public:
  /// A server for the host over argv (the program name first); the toolkit objects may be null. A `sessionList` is
  /// the registry read in place of the home's for this session (MinimalPluginServer).
  PluginServerQt(ZADezuri::PIApplicationHost_t host, FX::FXObject* target, FX::FXuint objectMessage,
                 FX::FXuint firstTimerMessage, FX::FXMenuPane* pluginMenu, FX::FXToolBar* toolBar,
                 FX::FXMainWindow* mainWindow, int argc, char** argv, const std::string& sessionList = std::string());
  /// Stops and unloads every plug-in first, then lets go of the dispatcher, the managers, the timers and the API.
  ~PluginServerQt() override;

  // Wiring
  void setQtPluginMenu(QMenu* menu) { qtPluginMenu_ = menu; }
  void setQtToolBar(QToolBar* toolBar) { qtToolBar_ = toolBar; }
  void setQtMainWindow(QMainWindow* mainWindow) { qtMainWindow_ = mainWindow; }
  void setQtGlCanvas(QWidget* canvas) { qtGlCanvas_ = canvas; }
  QMenu* qtPluginMenu() const { return qtPluginMenu_; }
  QToolBar* qtToolBar() const { return qtToolBar_; }
  QMainWindow* qtMainWindow() const { return qtMainWindow_; }
  QWidget* qtGlCanvas() const { return qtGlCanvas_; }
  FX::FXMenuPane* pluginMenu() const { return pluginMenu_; }
  FX::FXToolBar* toolBar() const { return toolBar_; }
  FX::FXMainWindow* foxMainWindow() const { return mainWindow_; }
  /// The export handlers that plug-ins and extensions offer.
  FileExportDelegateManager* fileExportDelegateManager() const { return fileExportDelegateManager_.get(); }
  /// The open handlers that plug-ins and extensions offer.
  FileExportDelegateManager* fileOpenDelegateManager() const { return fileOpenDelegateManager_.get(); }

  /// Installs the plug-in API and builds the dispatcher over it; an empty pointer removes both.
  void setPluginApi(std::shared_ptr<PluginApi> api);
  std::shared_ptr<PluginApi> pluginApi() const { return pluginApi_; }
  /// Times plug-in calls ("API Svc") and events ("API Evt") on the view; null times nothing.
  void initStatsTimers(osgViewer::View* view);
  /// Reads the registry, loads the plug-ins and starts them; the plug-in API is set first.
  void startUp();
  /// Tells that a file load is under way.
  void fireLoadFilePending();

  /// Replaces the message boxes (tests answer in place of the user); null puts Qt's back.
  void setMessageBoxes(std::shared_ptr<MessageBoxes> boxes);
  MessageBoxes& messageBoxes() const { return *messageBoxes_; }

  // Names of the sender
  /// The override name when set, else the name of the plug-in whose call runs, else an empty text.
  const std::string& senderPluginName() const;
  const std::string& overridePluginName() const override { return overridePluginName_; }
  void setOverridePluginName(const std::string& name) override { overridePluginName_ = name; }

  /// Whether a line of the file holds "registerPlugin" (case-sensitive); false when it cannot be read.
  static bool fileHasRegisterPlugin(const QString& path);

  // Overrides of the server
  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record) override;
  void listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data) override;
  int startPlugin(PluginClientData* plugin, bool crashSafety) override;
  void stopPlugin(PluginClientData* plugin) override;
  /// Deletes the named actions, icons and Qt objects (menu entries, windows) that the plug-in made in the
  /// host, as stopping it does after the plug-in's own Quit.
  void deletePluginObjects(PluginClientData* plugin);
  void initialOpen(const std::string& path) override;
  /// A file is opened for the user (openFile, as one of one); another location goes to the plug-ins' handlers.
  void openLocation(PluginClientData* plugin, const std::string& location, int port,
                    DOVeri::PINetworkProtocol_t protocol) override;
  /// Opens the file for the user, one of `count` files named together (those of the command line): through the open
  /// delegate of its suffix where that is stronger than the plug-in's file handler, and told of as every road tells
  /// it (FileLoadTeller); through the handler's plug-in otherwise, which tells of it itself. Where there are several,
  /// its console lines follow its name on either road.
  void openFile(PluginClientData* plugin, const QString& file, int count);
  /// Tells the user what became of a load: fileLoadFailed for a box, fileLoadAnnounced for a text over the view;
  /// nothing for none.
  void tell(const std::optional<ZADezuri::FileLoadTelling>& told);

signals:
  /// A start-up progress text.
  void onLoadMessage(const QString& message);
  void loadFilePending();
  void loadFileCompleted();
  void pluginStarted(const PluginClientData* plugin = nullptr);
  void aboutToStopPlugin(const PluginClientData* plugin = nullptr);
  void pluginStopped(const PluginClientData* plugin = nullptr);
  /// A file did not load: no loader takes it, or the open delegate it was given failed. The message names the file
  /// and says why: for a delegate's failure, the box's text of ZADezuri::FileLoadTelling::didNotLoad, which quotes
  /// the error lines the delegate wrote; its first line is also on the notification stream.
  void fileLoadFailed(const QString& message);
  /// What became of files that the open delegates read, told over the view under the title (ZADezuri::FileLoadTelling):
  /// that they opened, with errors or warnings where lines said so, or that the user cancelled a file's open; in a
  /// box where nothing can be told over the view, if `boxWithoutView`.
  void fileLoadAnnounced(const QString& title, const QString& text, bool boxWithoutView);

public slots:
  /// Runs the call-back of the plug-in action that sent the signal.
  void executePluginAction();
  /// Runs the call-back of the plug-in list that sent the signal, with its first selected row.
  void executePluginListSelection();
  /// Tells the plug-ins that hold the mouse that it entered the OpenGL canvas.
  void mouseEnteringWidget();
  /// Tells the plug-ins that hold the mouse that it left the OpenGL canvas.
  void mouseExitingWidget();

protected:
  /// Tells the user that the plug-in crashed the last run; Retry clears the crash record for it. False when the
  /// box ended without a button, as the program is to end.
  bool alertUserToFaultyPlugin_(const std::string& path) override;

private:
  /// Marks a plug-in that used toolkit code to be stopped at the next per-frame pass, disables it in the plug-in
  /// registry and tells the user on the console and, once the call has returned, in a message box.
  void handleFoxException_(const PluginFOXException& exception);
  /// Sends the enter or leave event to the plug-ins that hold the mouse.
  void dispatchCanvasCrossing_(PIGUI::PIMouseEventType_t type);

  FX::FXMenuPane* pluginMenu_;
  FX::FXToolBar* toolBar_;
  QMenu* qtPluginMenu_ = nullptr;
  QToolBar* qtToolBar_ = nullptr;
  QMainWindow* qtMainWindow_ = nullptr;
  QWidget* qtGlCanvas_ = nullptr;
  std::unique_ptr<FileExportDelegateManager> fileExportDelegateManager_;
  std::unique_ptr<FileExportDelegateManager> fileOpenDelegateManager_;
  std::shared_ptr<PluginApi> pluginApi_;
  std::unique_ptr<Demarshall> demarshall_;
  const PluginClientData* currentPlugin_ = nullptr;
  const std::string emptyName_;
  std::string overridePluginName_;
  std::unique_ptr<kelVis::StatsTimer> apiServiceTimer_;
  std::unique_ptr<kelVis::StatsTimer> apiEventTimer_;
  std::shared_ptr<MessageBoxes> messageBoxes_;
  /// The names of the plug-ins whose toolkit error box is waiting to be shown or is showing.
  std::set<std::string> foxErrorBoxes_;
};

}
