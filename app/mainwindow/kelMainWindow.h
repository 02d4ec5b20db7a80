#pragma once

#include <memory>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <osg/ref_ptr>
#include "app/adapter/ReplayCallback.h"
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/HookManager.h"
#include "pluginapi/ServiceProvider.h"
#include "qttoolkit/settings/Settings.h"

class QAction;
class QToolBar;
class Ui_kelMainWindow;
namespace kelExamples { class SkyNodeTimeUpdater; }
namespace osg { class GraphicsContext; }
namespace osgEarth { class MapNode; }
namespace kelQt { class ActionRegistry; class BoundStringListSetting; class ConsoleDataModel; class MruList; class Toast; class SettingsGroup; class SettingsModel; class SettingsSaveBatch; class StartupLayoutManager; class ViewWidget; }
namespace kelUtil { class HudPositionEditor; class MouseDispatcher; class MousePositionManipulator; }
namespace kelVis { class Picker; class PickerHighlightShader; class View; class Viewer; }
namespace PIServer { class PluginDragAndDrop; }
namespace UTILS { class CommandLineArguments; class DialogRunnerApi; class ExtensionLoader; class GlRequirementsTest; class PdfOpenerApi; class UnitRegistry; }

namespace Orvane { namespace Scenario { class Scenario; } }
namespace Orvane { namespace Utils { class OrvaneExtensionFunctions; } }
namespace Orvane { namespace LayerTree { class LayerTree; } }

namespace Orvane { namespace Gui {

class AttachedPluginServerApi;
class CloudStateManagerImpl;
class DisplayToggles;
class DockTabPosition;
class ExtensionServices;
class HelpDocuments;
class LayoutManager;
class MainViewScene;
class MainViewDockWidget;
class MediaLoadManager;
class MessageBoxApi;
class OrvaneSignals;
class PluginServerHooks;
class PluginSupport;
class ReplayCommand;
class ScenarioOffsets;
class TimeSlider;
class TrackHistoryModes;
class ViewCenterManager;
class ViewSupport;
class WindowBars;
class WindowCommands;
class WindowStatusBar;

/**
 * The main program's top-level window: it owns the settings model, the viewer with its map and the
 * timers that draw the frames and run the plug-ins' periodic callbacks. Built once by main, which
 * then creates the graphics context, checks it, starts the map and restores the layout. The 3-D
 * view lives in the main view dock. Closing the window stops the timers and saves its layout into
 * the layout file of the home data. Extensions reach the window's objects through the service
 * provider made with the viewer. GUI thread only. The definition is spread over kelMainWindow*.cpp,
 * one file per concern (actions, files, forms, help, map, plug-ins, settings, view).
 */
class kelMainWindow : public QMainWindow, public ExtensionHostWindow
{
  Q_OBJECT

public:
  kelMainWindow(std::shared_ptr<UTILS::CommandLineArguments> arguments, kelQt::ConsoleDataModel& consoleDataModel,
    QWidget* parent = nullptr);
  ~kelMainWindow() override;

  QMainWindow* mainWindow() override;
  kelQt::SettingsModel* settings() const override;
  kelQt::ConsoleDataModel* consoleDataModel() const override;
  /// The viewer; null until createGraphicsContext.
  kelVis::Viewer* viewer() const override;
  /// The scenario with the data store and clocks; the scene shows its store once the viewer is set up.
  Orvane::Scenario::Scenario* scenario() const override;
  /// The scenario's clock of the displayed time, which follows the data clock unless the user replays.
  kelCore::Clock* clock() const override;
  kelData::DataStore* dataStore() const override;
  /// What the application calls of the plug-in API reach of the window.
  PluginSupport* pluginSupport() const;
  kelUtil::MouseDispatcher* mouseDispatcher() const override;
  kelUtil::HudPositionEditor* hudPositionEditor() const override;
  /// The tasks run when the start-up layout is restored.
  kelQt::StartupLayoutManager* startupManager() const override;
  /// The units of display, bound to the settings group "Units".
  UTILS::UnitRegistry* unitRegistry() const override;
  /// What extensions are given of the program; null until the viewer is set up.
  ExtensionServices* serviceProvider() const;
  /// The replaceable managers, as the service provider has them: the one an extension installed or
  /// the provider's null default. Null until the viewer is set up.
  std::shared_ptr<kelData::PrefRulesManager> prefRulesManager() const;
  std::shared_ptr<UTILS::DatumConvertInterface> datumConvert() const;
  std::shared_ptr<kelUtil::GogManager> gogManager() const;
  std::shared_ptr<kelVis::EyePositionManager> eyePositionManager() const;
  std::shared_ptr<kelRF::RFPropagationManager> rfPropagationManager() const;
  std::shared_ptr<PIServer::DiscnManager> discnManager() const;
  std::shared_ptr<Extensions::RangeCalculationManager> rangeCalculationManager() const;
  std::shared_ptr<Extensions::SstFormatManager> sstFormatManager() const;
  std::shared_ptr<Extensions::Selection> selection() const;
  std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch() const;
  std::shared_ptr<Extensions::BookmarkTocManager> bookmarkTocManager() const;
  std::shared_ptr<Extensions::HookManager> hookManager() const;
  /// The highlight of the entity under the mouse; null until the viewer is set up.
  kelVis::PickerHighlightShader* pickerHighlightShader() const;
  /// The view drawn over the main view, in which plug-ins and HUD windows draw; null until the viewer is set up.
  kelVis::View* hudView() const override;
  /// What picks the entity under the mouse, by the picking algorithm of the settings; null until the viewer is set up.
  kelVis::Picker* picker() const override;
  /// Where on the earth the mouse is over the main view; null until the viewer is set up.
  std::shared_ptr<kelUtil::MousePositionManipulator> mousePositionManipulator() const override;
  /// Opens files dropped or handed over by extensions through the attached plug-in server; null
  /// once the server was detached.
  PIServer::PluginDragAndDrop* dragAndDrop() const override;
  Extensions::CloudStateManager* cloudStateManager() const override;
  /// Routes media files to the installed media services; null until the viewer is set up.
  std::shared_ptr<MediaLoadManager> mediaLoadManager() const;
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menuPopupManipulator() const override;

  /// Builds the viewer and the view widget of its main view, which holds the OpenGL context.
  void createGraphicsContext();
  /// The main view's graphics context; null until createGraphicsContext made it.
  osg::GraphicsContext* graphicsContext() const;
  /// Runs the graphics requirements test on the main view's context; true to go on (also when
  /// there is no context yet to test).
  bool testGraphicsRequirements(UTILS::GlRequirementsTest& test);

  /// Starts the viewer with the map file (empty: the one of the settings); 1 only when the viewer
  /// could not be started. A map that cannot be loaded leaves its message in errorText.
  int startSdk(const QString& fileName, QString* errorText);

  /// Restores the window layout that the last close saved, or (clearSettings) forgets it first;
  /// a layout file is loaded over it. Nothing before the viewer is set up.
  void initializeLayout(bool clearSettings, const QString& layoutFile);
  /// Releases the scene's file search and stops all timers once the event loop has ended.
  void startShutdown();

  /// Hands over the extension loader and the table through which extensions are called (neither owned).
  void setExtensionLoader(UTILS::ExtensionLoader* loader, Orvane::Utils::OrvaneExtensionFunctions* functions);
  /// Replaces the list with the loaded extensions; without a loader the list is left as it is.
  void extensionsList(QList<QObject*>& extensions) const override;

  /// Attaches the plug-in server (not owned), or detaches it with null. Attaching gives the server the
  /// window's plug-in menu, tool bar, 3-D view, support object, scenario and a console that writes
  /// into the console model, and installs the application's plug-in API over it for the plug-ins and
  /// the extensions. The server's plug-ins then receive the periodic callbacks, the mouse and their
  /// drops, and are unloaded when the window closes.
  void setPluginServer(AttachedPluginServerApi* server);
  AttachedPluginServerApi* pluginServer() const;
  /// A new observer of the plug-ins' replay requests, for the plug-in API that takes it: when plug-ins
  /// turn replay off during a replay, the display follows live data again and the user is told.
  std::unique_ptr<Plugin::ReplayCallback> newReplayObserver();

  kelQt::ActionRegistry* actionRegistry() const override;
  /// The form's menu bar, which sits in a tool bar of its own.
  QWidget* menubar() const override;
  QWidget* toolbar() const override;
  QAction* fullscreenAction() const;
  MainViewDockWidget* mainDock() const;
  /// The frame of the status bar that holds the mouse-mode buttons.
  QWidget* statusBarButtons() const override;
  /// Shows or hides the menu, tool and status bars as their settings say, without touching the check states.
  void updateShowBars();

  /// The recent files, most recent first; kept in the settings.
  kelQt::MruList* mru() const override;

  /// The short messages shown over the window, as the service provider has them; null until the
  /// viewer is set up.
  std::shared_ptr<kelQt::Toast> toast() const;

  void setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner);
  /// Runs the window's dialogs and boxes that its parts build.
  UTILS::DialogRunnerApi& dialogRunner() const { return *dialogRunner_; }
  /// Closes the window as a request to end the program does: without the live-mode question, which no one
  /// may be there to answer. A request that comes while a close is under way, through the event loop of one
  /// of its questions (the live-mode question, an extension's dialog), answers them: their dialogs close and
  /// the close goes through, whatever they answered. True when the window closed, or the close under way
  /// closes it once this returns; false when the close was refused.
  bool closeWithoutAsking();
  /// Whether a close of the window is under way, running its questions.
  bool isClosing() const { return closeUnderWay_; }
  void setMessageBoxes(std::shared_ptr<MessageBoxApi> messageBoxes);
  /// The boxes the window and its managers show.
  MessageBoxApi& messageBoxes() const { return *messageBoxes_; }
  /// Replaces what starts the viewer of the user manual and the quick start (the desktop by default).
  void setPdfOpener(std::shared_ptr<UTILS::PdfOpenerApi> opener);

signals:
  void onLoadMessage(const QString& text);
  /// Emitted once, when the viewer and its scene manager exist.
  void sceneManagerCreated();

public slots:
  /// Names the scenario's file and its folder, or the live source, after the product name.
  void updateTitleBar();
  /// Switch the scenario's dynamic scaling, its platform labels and its display of platforms, beams, gates, lasers,
  /// LOBs, projectors and custom renderings as their commands do, and check the command as the scenario says.
  void dynamicScale();
  void toggleLabels();
  void togglePlatforms();
  void toggleBeams();
  void toggleGates();
  void toggleLasers();
  void toggleLobs();
  void toggleProjectors();
  void toggleCustomRenderings();
  /// Hands the service provider's label texts to the scene; needs the viewer and the service provider.
  void setLabelContentManager();
  /// Write the magnetic variance (degrees) or the vertical datum offset (metres) into the scenario, or have the
  /// scene clamp platforms with the finest elevation data (or the coarse), as their settings do.
  void setScenarioMagValue_(double magUserValue);
  void setScenarioVdValue_(double verticalDatumValue);
  void setScenarioMaxElevPrec_(bool useMaxPrec);
  /// Loads the map configuration, falling back to the last valid and then to the default
  /// configuration. 0 when a configuration was loaded, 1 when none could be, -1 when the viewer
  /// could not be started; with saveToSettings a loaded fileName becomes the stored configuration.
  int loadTerrainConfigFile(const QString& fileName, QString* errorText, bool saveToSettings);
  /// Moves on to the next way of drawing track histories (none, point, line, ribbon, bridge).
  void cycleTracks();
  /// Removes the data points of every entity held in memory; live mode only.
  void flushScenario();
  /// The same, after the user confirmed it unless told not to ask again.
  void confirmFlush();
  /// Turns the focused view to look straight down with north up, keeping its focal point and range.
  void topDownNorth();
  /// Shows the window (or the floating main view) full screen or as before; nothing before the
  /// viewer is set up.
  void setFullscreen(bool fullscreen);
  /// Shows or hides every bar: the menu, tool and status bars and the time slider.
  void setAllBarsShown(bool show);
  /// Opens the user manual, the quick start guide, the web site or the help desk page.
  void helpUserManual();
  void helpQuickStart();
  void helpWebSite();
  void helpHelpDesk();
  /// Shows the command line of this run and every option the program knows.
  void helpCommandLine();
  /// Hands the file to the plug-in that opens files of its suffix and puts it first in the recent
  /// files; without a plug-in server nothing happens.
  void openFile(const QString& filename);

public:
  /// Opens one of the `count` files named on the command line as openFile does; where there are several, its
  /// console lines follow its name.
  void openCommandLineFile(const QString& filename, int count);

public slots:
  /// Draws one frame when drawNow is true and the viewer is set up, then re-arms the redraw timer.
  void redrawOpenGL(bool drawNow = true);
  /// Runs the plug-ins' periodic callbacks, then re-arms the callback timer.
  void doPluginCallbacks();

public:
  /// For every frame of the viewer: brings the scenario up to the current time, then gives the
  /// plug-ins their pre-draw call.
  void notifyFrameUpdate();

protected:
  void setVisible(bool visible) override;
  void closeEvent(QCloseEvent* event) override;
  /// Hands the window's settings to every dock widget of the toolkit added to it.
  void childEvent(QChildEvent* event) override;
  /// A middle click on the tab of a tabbed dock widget closes that dock widget.
  void mousePressEvent(QMouseEvent* event) override;
  /// Accepts a drag of local files that one of the drop handlers takes.
  void dragEnterEvent(QDragEnterEvent* event) override;
  /// Opens the dropped files through the drop handlers and puts the scenario files among them in
  /// the recent files, the last one first.
  void dropEvent(QDropEvent* event) override;

private slots:
  /// Tells the user in a box that a file did not load; the message names the file.
  void reportFailedLoad_(const QString& message);
  /// Tells the user over the view what became of files the open delegates read (in a box before the view exists,
  /// where the text asks for one).
  void announceLoad_(const QString& title, const QString& text, bool boxWithoutView);
  /// Shows the attached plug-in server's window "Plug-in Manager".
  void showPluginManager_();
  /// Show or hide the menu, status and tool bars one by one, the three together, and the time slider, as their
  /// switches do.
  void showMenuBar_(bool showIt);
  void showStatusBar_(bool showIt);
  void showToolBar_(bool showIt);
  void showTimeSlider_(bool showIt);
  void setStandardBarsShown_(bool show);
  /// Scale every platform of the scenario up or down a step.
  void scaleAllPlatformsUp_();
  void scaleAllPlatformsDown_();
  /// Set the scenario's track history mode (a TrackPrefs mode: off, point, line, ribbon, bridge) and store it.
  void setTrackModeOff_();
  void setTrackModePoint_();
  void setTrackModeLine_();
  void setTrackModeRibbon_();
  void setTrackModeBridge_();
  void setTrackMode_(int value);
  /// Has the attached plug-in server switch the geo-filters; nothing without one.
  void toggleGeoFilters_();
  /// Applies the settings the window reads again when they change.
  void reapplySettings_();
  /// Shows the host's UTC time of day in the status bar.
  void updateSystemTimeLabel_();
  /// Puts the tabs of the tabbed dock widgets at their top, or at their foot.
  void setDockWidgetsUseTopTabs_(bool currentVal);
  /// Draws the time slider from its end to its start, or as usual; stands it at an edge of the view.
  void setTimeSliderInverted_(bool inverted);
  void setTimeSliderPosition_(int edge);
  /// Tell the user in a box that the user manual or the quick start guide could not be shown, and where it is
  /// expected.
  void unableToStartHelp_();
  void unableToStartQuickStart_();
  /// Switches between following live data and replaying, as the Replay command does; nothing before the viewer.
  void replay_();
  /// Makes the window's graphics context current on this thread, or releases it.
  void makeGlContextCurrent_();
  void releaseGlContext_();

private:
  /// Opens the file as openFile does, as one of `count` named together.
  void openFile_(const QString& filename, int count);
  /// Logs why a file is not opened and tells it in a box titled "Open File": a critical box, whose text begins
  /// "ERROR: ", or a warning box.
  void refuseFile_(bool critical, const QString& text);

  class SettingsObserver;
  class DragEventFilter;
  class DataModeCallback;
  class ReplayObserver;

  void initSettings_();
  /// Whether the window may close: outside live mode or in a close without questions always, in live mode
  /// when the user confirms or a request to end the program comes while the question is open.
  bool confirmExit_();
  /// Sets up the viewer with its pickers, HUD, mouse handling and extensions, over the map when one is given.
  void initViewer_(osgEarth::MapNode* mapNode);
  /// Makes the service provider and starts the extensions whose dependencies are met.
  void startExtensions_();
  int safeDrawFrame_(double simulationTime);
  void stopAllTimers_();
  void initRecentFileList_();
  void initForms_();
  /// Builds the main view dock with the frame that will hold the 3-D view.
  void initMainViewContainer_();
  /// Shows the layer tree in its dock, installs it as the extensions' layer manager and announces it.
  void initLayerTree_();
  void initHelp_();
  /// Enables the actions that need a scenario (mode 1 file, 2 live; 0 none).
  void applyDataMode_(int mode);

  kelQt::ConsoleDataModel& consoleDataModel_;
  std::shared_ptr<UTILS::CommandLineArguments> arguments_;
  std::unique_ptr<kelQt::SettingsModel> settings_;
  /// The saves of settings from the close on, after which the console is gone: they wait for the settings' lock once,
  /// and their warnings go to standard error as well (kelQt::SettingsSaveBatch).
  std::unique_ptr<kelQt::SettingsSaveBatch> closeSaves_;
  kelQt::Settings::ObserverPtr settingsObserver_;
  std::shared_ptr<MessageBoxApi> messageBoxes_;
  std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner_;
  std::unique_ptr<HelpDocuments> help_;
  AttachedPluginServerApi* pluginServer_ = nullptr;
  UTILS::ExtensionLoader* extensionLoader_ = nullptr;
  std::unique_ptr<ExtensionServices> serviceProvider_;
  /// The host's signals to the extensions, held by the service provider.
  OrvaneSignals* hostSignals_ = nullptr;
  std::shared_ptr<CloudStateManagerImpl> cloudStateManager_;
  std::unique_ptr<ViewSupport> viewSupport_;
  std::shared_ptr<MediaLoadManager> mediaLoadManager_;
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menuPopupManipulator_;
  std::unique_ptr<ViewCenterManager> viewCenterManager_;
  Orvane::Utils::OrvaneExtensionFunctions* extensionFunctions_ = nullptr;
  std::unique_ptr<Orvane::Scenario::Scenario> scenario_;
  std::unique_ptr<PluginSupport> pluginSupport_;
  std::shared_ptr<DataModeCallback> dataModeCallback_;
  std::unique_ptr<kelUtil::MouseDispatcher> mouseDispatcher_;
  std::unique_ptr<kelUtil::HudPositionEditor> hudPositionEditor_;
  std::unique_ptr<kelQt::StartupLayoutManager> startupManager_;
  std::unique_ptr<UTILS::UnitRegistry> unitRegistry_;
  std::unique_ptr<kelQt::SettingsGroup> unitsSettings_;
  QTimer pluginCallbackTimer_;
  QTimer redrawTimer_;
  osg::ref_ptr<kelVis::Viewer> viewer_;
  std::unique_ptr<MainViewScene> scene_;
  std::unique_ptr<PIServer::PluginDragAndDrop> dragAndDrop_;
  std::unique_ptr<PluginServerHooks> hooks_;
  kelQt::ViewWidget* viewWidget_ = nullptr;
  MainViewDockWidget* mainDock_ = nullptr;
  std::shared_ptr<LayerTree::LayerTree> layerTree_;
  QWidget* mainViewFrame_ = nullptr;
  std::unique_ptr<LayoutManager> layoutManager_;
  std::unique_ptr<kelQt::MruList> mru_;
  std::unique_ptr<Ui_kelMainWindow> mainForm_;
  QToolBar* menuToolBar_ = nullptr;
  std::unique_ptr<WindowStatusBar> statusBar_;
  std::unique_ptr<WindowCommands> commands_;
  std::unique_ptr<ReplayCommand> replayCommand_;
  std::unique_ptr<DisplayToggles> toggles_;
  std::unique_ptr<WindowBars> bars_;
  std::unique_ptr<DockTabPosition> dockTabs_;
  std::unique_ptr<TrackHistoryModes> trackModes_;
  std::unique_ptr<ScenarioOffsets> offsets_;
  std::unique_ptr<TimeSlider> timeSlider_;
  std::shared_ptr<kelExamples::SkyNodeTimeUpdater> skyTimeUpdater_;
  std::unique_ptr<kelQt::BoundStringListSetting> recentFilesSetting_;
  bool viewerInitialized_ = false;
  /// Whether the close under way asks no question.
  bool closingUnasked_ = false;
  /// Whether a close is under way: its questions may be open.
  bool closeUnderWay_ = false;
  /// Whether a request to end the program came during the close under way: the close goes through.
  bool closeMustEnd_ = false;
  /// The modal window in front when the close began: the dialogs shown in front of it are the close's.
  QPointer<QWidget> modalBeforeClose_;
};

} }
