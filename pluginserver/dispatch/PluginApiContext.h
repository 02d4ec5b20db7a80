#pragma once

#include <memory>
#include <string>
#include "pluginserver/dispatch/DoVeriApi.h"
#include "pluginserver/dispatch/PiGuiApi.h"
#include "pluginserver/dispatch/PiLintraApi.h"
#include "pluginserver/dispatch/PiOrvaneApi.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ZaDezuriApi.h"

namespace PIServer
{

class PluginServerLink;

/**
 * The plug-in API over five replaceable sub-APIs. Every operation goes
 * unchanged to the sub-API installed for its group, whose result comes back
 * unchanged. A slot is never empty: until something is installed, and after
 * an empty pointer is installed, it holds a fresh Null object of its own.
 * A plug-in stop goes to the widgets, common services, scenario data and the
 * application's calls, in that order; the plotting program is not told.
 * The override plug-in name lives in the plug-in server; a context without
 * a server has none. All calls come on the GUI thread.
 */
class PluginApiContext : public PluginApi
{
public:
  /// A context with the five Null objects; the server (may be null) keeps the override name.
  explicit PluginApiContext(PluginServerLink* server);
  ~PluginApiContext() override;
  PluginApiContext(const PluginApiContext&) = delete;
  PluginApiContext& operator=(const PluginApiContext&) = delete;

  /// Installs the common services; an empty pointer installs a new Null object.
  void setZaDezuri(std::shared_ptr<ZaDezuriApi> api);
  /// Installs the scenario data; an empty pointer installs a new Null object.
  void setDoVeri(std::shared_ptr<DoVeriApi> api);
  /// Installs the widgets; an empty pointer installs a new Null object.
  void setPiGui(std::shared_ptr<PiGuiApi> api);
  /// Installs the plotting program's calls; an empty pointer installs a new Null object.
  void setPiLintra(std::shared_ptr<PiLintraApi> api);
  /// Installs the application's calls; an empty pointer installs a new Null object.
  void setPiOrvane(std::shared_ptr<PiOrvaneApi> api);

  /// The installed common services; never null.
  ZaDezuriApi* zaDezuri() const { return zaDezuri_.get(); }
  /// The installed scenario data; never null.
  DoVeriApi* doVeri() const { return doVeri_.get(); }
  /// The installed widgets; never null.
  PiGuiApi* piGui() const { return piGui_.get(); }
  /// The installed plotting program's calls; never null.
  PiLintraApi* piLintra() const { return piLintra_.get(); }
  /// The installed application's calls; never null.
  PiOrvaneApi* piOrvane() const { return piOrvane_.get(); }

  void notifyPluginStop(const PluginClientData* plugin) override;
  const std::string& overridePluginName() const override;
  void setOverridePluginName(const std::string& name) override;
  /// Hands the helper to the scenario data when it takes one; otherwise does nothing.
  void installTimeBoundsHelper(TimeBoundsHelper* helper) override;

  // BEGIN GENERATED PiGuiApi context declarations
  // Plug-in stop and object bookkeeping
  void removeQObject(void*) override;
  int executeOpaque(void*, void*) const override;
  void mapObjectToClass(void*, PIObject*) override;
  void changeObjectFunction(PluginClientData*, void*, FunctorTwoParams__*) override;

  // Menus, tool bars and icons
  void* getOpaqueToolBar(PluginClientData*) override;
  void* getOpaqueMenuPane(PluginClientData*) override;
  void* addMenu(PluginClientData*, void*, std::string const&) override;
  void* addMenuSeparator(PluginClientData*, void*) override;
  void* addMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*) override;
  void setMenuIcon(void*, void*) override;
  void* addToolbarButton(PluginClientData*, std::string const&, void*, FunctorTwoParams__*) override;
  void* createIcon(PluginClientData*, std::string const&) override;
  void* createIconByGIFArray(PluginClientData*, unsigned char const*) override;
  void* createIconByBMPArray(PluginClientData*, unsigned char const*) override;
  void* createIconByPNGArray(PluginClientData*, unsigned char const*) override;

  // Any widget
  void deletePiObject(PluginClientData*, void*) override;
  void enablePiObject(void*, bool) override;
  void checkPiObject(void*, bool) override;
  void hidePiObject(void*, bool) override;
  bool hasFocus(void*) override;
  void setFocus(void*) override;
  bool isShown(void*) override;

  // Layouts and containers
  void* addVerticalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) override;
  void* addHorizontalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) override;
  void* addGroupBox(void*, std::string const&, PI_VISUAL_OPTIONS const*) override;
  void* addVerticalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) override;
  void* addHorizontalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) override;
  void* addSwitcherLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) override;
  int setSwitcherCurrent(void*, int) override;

  // Dialogs
  void* createDialog(PluginClientData*, std::string const&, void*, PI_VISUAL_OPTIONS const*) override;
  bool canDialogBeDockable(void*) override;
  bool isDialogDockable(void*) override;
  void setDialogDockable(void*, bool) override;
  void setDialogCanBeDockable(void*, bool) override;
  void showDialog(void*) override;
  void setDialogIcon(void*, void*) override;
  void setButtonIcon(void*, void*) override;
  void registerCloseObserver(PluginClientData*, void*, PIGUI::PIDialogBox::CloseObserver*,
                             PIGUI::PIDialogBox*) override;
  void unregisterCloseObserver(void*, PIGUI::PIDialogBox::CloseObserver*) override;

  // Labels, buttons, text fields and colour wells
  void* addLabel(void*, std::string const&, PI_VISUAL_OPTIONS const*) override;
  void setLabelIcon(void*, void*) override;
  void* addButton(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  void* addRadio(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  void* addCheck(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  void* addTextField(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  void* addColorWell(PluginClientData*, void*, unsigned int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;

  // Lists
  void* addList(void*, std::string const&, int, PI_VISUAL_OPTIONS const*) override;
  int appendListItem(void*, std::string const&, void*) override;
  void removeListItem(void*, int) override;
  int numListItems(void*) override;
  int selectedListItem(void*, int) override;
  void selectListItem(void*, int, bool) override;
  void killListSelection(void*) override;
  std::string getListItemText(void*, int) override;
  void setListItemText(void*, int, std::string const&) override;
  void* getListItemData(void*, int) override;
  void setListItemData(void*, int, void*) override;
  void appendListHeader(void*, std::string const&, int) override;
  void removeListHeader(void*, int) override;

  // Option menus
  void* addOptionMenu(PluginClientData*, void*, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  int appendOptionMenuItem(void*, std::string const&) override;
  int getOptionMenuNumItems(void*) override;
  std::string getOptionMenuItemText(void*, int) override;
  int setOptionMenuItemText(void*, int, std::string const&) override;
  int removeOptionMenuItem(void*, int) override;

  // Pop-up menus
  void* addPopup(PluginClientData*) override;
  void popupExecute(void*) override;
  void popupExecute(void*, int, int) override;

  // Sliders and spinners
  void* addSlider(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  void setSliderRange(void*, int, int) override;
  void* addSpinner(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) override;
  void setSpinnerRange(void*, int, int) override;

  // Widget values
  void setPiObjectValue(void*, std::string const&) override;
  void setPiObjectValue(void*, double) override;
  void setPiObjectValue(void*, int) override;
  std::string piObjectValueText(void*) override;
  int piObjectValueInt(void*) override;
  double piObjectValueDouble(void*) override;

  // Registry values
  std::string getRegistryValue(PluginClientData*, std::string const&) override;
  void setRegistryValue(PluginClientData*, std::string const&, std::string const&) override;

  // Mouse and coordinates
  void grabMouse(PluginClientData*) override;
  void ungrabMouse(PluginClientData*) override;
  void translateCoordsFromMainWindow(int*, int*, int, int) override;

  // Progress dialogs
  void* createProgressDialog(PluginClientData*, void*, std::string const&, std::string const&, bool, int) override;
  void progressShow(void*) override;
  void progressHide(void*) override;
  void progressRunWhileEvents(void*) override;
  bool progressIsCanceled(void*) override;
  int progressMaximum(void*) override;
  int progressValue(void*) override;
  void progressSetMaximum(void*, int) override;
  void progressSetValue(void*, int) override;
  void progressSetLabelText(void*, std::string const&) override;

  // Text fields
  void setPlaceholderText(void*, std::string const&) override;

  // Tab widgets
  void* addTabWidget(void*, PI_VISUAL_OPTIONS const*) override;
  int tabWidgetNumTabs(void*) override;
  int tabWidgetCurrent(void*) override;
  void tabWidgetSetCurrent(void*, int) override;
  void tabWidgetSetIcon(void*, int, void*) override;
  std::string tabWidgetGetText(void*, int) override;
  void tabWidgetSetText(void*, int, std::string const&) override;
  void* tabWidgetAddTab(void*, std::string const&, PIGUI::PIVerticalFrameFactory const&) override;
  void* tabWidgetInsertTab(void*, int, std::string const&, PIGUI::PIVerticalFrameFactory const&) override;
  void tabWidgetRemoveTab(void*, int) override;

  // Window sizes and style sheets
  void setWindowMinimumSize(void*, int, int) override;
  void getWindowMinimumSize(void*, int&, int&) override;
  void setWindowMaximumSize(void*, int, int) override;
  void getWindowMaximumSize(void*, int&, int&) override;
  void setStyleSheet(void*, std::string const&) override;
  std::string getStyleSheet(void*) override;

  // Cursor override
  void beginCursorOverride(void*, ZADezuri::PICursorShape_t) override;
  void endCursorOverride(void*) override;

  // List selection mode
  void setListSelectionMode(void*, PIGUI::PIList::SelectionMode) override;
  PIGUI::PIList::SelectionMode getListSelectionMode(void*) override;
  // END GENERATED PiGuiApi context declarations

  // BEGIN GENERATED ZaDezuriApi context declarations
  // File dialogs
  std::string showLoadDialog(std::string const&, std::string const&, std::string const&, std::string const&, bool,
                             void*, std::string const&) override;
  std::string showSaveDialog(std::string const&, std::string const&, std::string const&, bool, std::string const&,
                             void*, std::string const&) override;
  void setStoredDirectory(std::string const&, std::string const&, std::string const&) override;
  std::string showDirectorySelectDialog(std::string const&, std::string const&, std::string const&, void*,
                                        std::string const&) override;

  // Application identity, status text and message box
  std::string getApplicationName() override;
  int getApplicationID() override;
  double getApplicationVersion() override;
  void printStatusText(std::string const&) override;
  void debugMessageBox(void*, std::string const&, std::string const&) override;

  // Viewports
  void setViewport(std::string const&) override;
  std::string getViewport(int) override;
  int getNumViewports() override;
  void nextViewport() override;
  int deleteViewport(std::string const&) override;
  void deleteAllViewports() override;
  int createViewport(int, std::string const&, double, double, double, double) override;
  int toggleViewport(std::string const&, bool) override;

  // Overlay text
  int createOverlayText(ZADezuri::PIOverlayText const*) override;
  int updateOverlayText(int, ZADezuri::PIOverlayText const*) override;
  int removeOverlayText(int) override;
  int getOverlayText(int, ZADezuri::PIOverlayText*) override;
  int setOverlayTextBackgroundColor(int, unsigned int) override;
  int getOverlayTextBackgroundColor(int, unsigned int*) override;

  // Server status
  void setServerStatus(ZADezuri::PIServerStatus_t) override;
  ZADezuri::PIServerStatus_t getServerStatus() override;
  void setServerStatusColor(unsigned int) override;
  unsigned int getServerStatusColor() override;

  // Redraw, range calculation, earth eclipse and wait cursor
  void forceOpenGLRedraw() override;
  double rangeCalculateValue(unsigned long, unsigned long, unsigned long,
                             ZADezuri::PIEarthModelCalculations_t) override;
  int checkEarthEclipse(unsigned long, bool*) override;
  void beginWaitCursor() override;
  void endWaitCursor() override;

  // FOX toolkit version checks
  int registerFoxVersion(PluginClientData*, int, int) override;
  int verifyFoxVersion(PluginClientData*) override;
  int verifyFoxVersionDirectAccess(PluginClientData*) override;

  // Actions and hot keys
  unsigned int parseAccelerator(std::string const&) override;
  std::string unparseAccelerator(unsigned int) override;
  int createAction(PluginClientData*, std::string const&, std::string const&, FunctorTwoParams__*) override;
  int executeAction(std::string const&) override;
  bool doesActionExist(std::string const&) override;
  unsigned int getHotKey(std::string const&, int) override;
  int setHotKey(std::string const&, unsigned int, int) override;
  std::string getActionForHotKey(unsigned int) override;
  bool isActionEnabled(std::string const&) override;
  bool isActionChecked(std::string const&) override;
  bool isActionShown(std::string const&) override;
  int setActionEnabled(const PluginClientData*, std::string const&, bool) override;
  int setActionChecked(const PluginClientData*, std::string const&, bool) override;
  int setActionVisible(const PluginClientData*, std::string const&, bool) override;
  void getActionNames(std::vector<std::string>&) override;
  int loadHotKeyFile(std::string const&) override;
  void saveHotKeyFile(std::string const&) override;

  // Preference files
  int loadPrefsFile(std::string const&) override;
  void savePrefsFile(std::string const&) override;

  // File export and open handlers
  int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                ZADezuri::FileImportExportDelegate*, int) override;
  int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                  ZADezuri::FileImportExportDelegate*, int) override;
  int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                ZADezuri::FileExportDelegate*, int) override;
  int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                  ZADezuri::FileExportDelegate*) override;

  // Recording
  ZADezuri::PIRecording_t startRecording(std::string const&, bool, bool, double, bool, double, double) override;
  ZADezuri::PIRecording_t stopRecording() override;

  // Toasts and notification
  int showToastNotification(std::string const&, ZADezuri::ToastDuration) override;
  void setNotifyLevel(ZADezuri::NotifySeverity) override;
  ZADezuri::NotifySeverity getNotifyLevel() override;
  void notify(std::string const&, ZADezuri::NotifySeverity, std::string const&) override;

  // Services
  int registerService(ZADezuri::Service*) override;
  int unregisterService(ZADezuri::Service*) override;

  // Cursor override
  void beginCursorOverride(ZADezuri::PICursorShape_t) override;
  void endCursorOverride() override;

  // Settings values
  int setSettingsValueStr(std::string const&, std::string const&) override;
  int setSettingsValueInt(std::string const&, int) override;
  int setSettingsValueDouble(std::string const&, double) override;
  int setSettingsValueBool(std::string const&, bool) override;
  int setSettingsValueColor(std::string const&, unsigned int) override;
  int setSettingsValueStringVec(std::string const&, std::vector<std::string> const&) override;
  std::string getSettingsValueStr(std::string const&, std::string const&) override;
  int getSettingsValueInt(std::string const&, int) override;
  double getSettingsValueDouble(std::string const&, double) override;
  bool getSettingsValueBool(std::string const&, bool) override;
  unsigned int getSettingsValueColor(std::string const&, unsigned int) override;
  std::vector<std::string> getSettingsValueStringVec(std::string const&, std::vector<std::string> const&) override;
  bool doesSettingExist(std::string const&) override;
  // END GENERATED ZaDezuriApi context declarations

  // BEGIN GENERATED DoVeriApi context declarations
  // Scenario
  void initializeScenario(std::string const&, unsigned short, DOVeri::PINetworkProtocol_t, bool,
                          PluginClientData*) override;
  bool isScenarioInitialized() override;
  void deleteScenario() override;
  std::string getDescription() override;
  void setDescription(std::string const&) override;
  int loadDataFile(std::string const&) override;
  std::string getScenarioFileName() override;
  void setScenarioFileName(std::string const&) override;
  std::string getClassification() override;
  void setClassification(std::string const&) override;
  unsigned int getClassificationColor() override;
  void setClassificationColor(unsigned int) override;
  int getReferenceYear() override;
  void setReferenceYear(int) override;
  double getLatitudeOrigin() override;
  void setLatitudeOrigin(double) override;
  double getLongitudeOrigin() override;
  void setLongitudeOrigin(double) override;
  double getAltitudeOrigin() override;
  void setAltitudeOrigin(double) override;
  void setOriginLLA(double, double, double) override;
  void setTangentPlaneOffsets(double, double, double) override;
  double getTangentPlaneOffsetX() override;
  double getTangentPlaneOffsetY() override;
  double getTangentPlaneAngle() override;
  int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame*) override;
  double getWindSpeed() override;
  void setWindSpeed(double) override;
  double getWindDirection() override;
  void setWindDirection(double) override;

  // Entities: creation, identity, removal, search, adding data
  unsigned long createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const*) override;
  unsigned long createBeam(unsigned long, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool) override;
  unsigned long createGate(unsigned long, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool) override;
  unsigned long createLobGroup(unsigned long, DOVeri::PILobHeader const*) override;
  unsigned long createLaser(unsigned long, DOVeri::PILaserHeader const*, unsigned long) override;
  unsigned long createProjector(unsigned long, DOVeri::PIProjectorHeader const*) override;
  unsigned long createCustomRendering(unsigned long, DOVeri::PICustomRenderingHeader const*) override;
  int createGenericData(unsigned long, DOVeri::PIGenericDataPoint const*) override;
  int deleteGenericData(unsigned long, std::string const&) override;
  std::string getObjectAlias(unsigned long) override;
  int setObjectAlias(unsigned long, std::string const&) override;
  void commitObject(unsigned long) override;
  DOVeri::PIScenarioObjectType_t getObjectType(unsigned long) override;
  void removeEntity(unsigned long, bool) override;
  unsigned long findPlatform(std::string const&) override;
  unsigned long findBeam(std::string const&) override;
  unsigned long findGate(std::string const&) override;
  unsigned long findPlatformBeamOrGate(std::string const&) override;
  int addDataPoint(unsigned long, DOVeri::PIPlatformPoint const*) override;
  int addDataPoints(unsigned long, std::vector<DOVeri::PIPlatformPoint> const*) override;
  int addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const*) override;
  int addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const*) override;
  int addDataPoint(unsigned long, DOVeri::PIBeamPoint const*) override;
  int addDataPoint(unsigned long, DOVeri::PIGatePoint const*) override;
  int addDataPoint(unsigned long, DOVeri::PILobPoint const*) override;
  int addLaserOriDataPoint(unsigned long, DOVeri::PILaserPoint const*) override;
  int addLaserMaxRangeDataPoint(unsigned long, double, double) override;
  int addLaserWidthDataPoint(unsigned long, double, int) override;
  int addLaserOffsetDataPoint(unsigned long, DOVeri::PILaserOffset const*) override;
  int addLobGroupDrawStyle(unsigned long, DOVeri::PILobDrawStyle const*) override;
  unsigned long getOriginalId(unsigned long) override;

  // Entities: reading data points
  int getDataPoint(unsigned long, double, DOVeri::PIPlatformPoint*, DOVeri::DOVeriRetrievalMethod_t,
                   DOVeri::PICoordReferenceFrame const&) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIPlatformPoint>*,
                    DOVeri::PICoordReferenceFrame const&) override;
  int getDataPoint(unsigned long, double, DOVeri::PIBeamPoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIBeamPoint>*) override;
  int getDataPoint(unsigned long, double, DOVeri::PIGatePoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoint(unsigned long, double, DOVeri::PIProjectorPoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIGatePoint>*) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILobPoint>*) override;
  int getDataPoint(unsigned long, double, DOVeri::PILaserPoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILaserPoint>*) override;
  int getLaserWidths(unsigned long, double, double, std::vector<std::pair<double, int>>*) override;
  int getLaserMaxRange(unsigned long, double, double, std::vector<std::pair<double, double>>*) override;
  int getLaserOffsets(unsigned long, double, double, std::vector<DOVeri::PILaserOffset>*) override;
  int getLobGroupDrawStyles(unsigned long, double, double, std::vector<DOVeri::PILobDrawStyle>*) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIProjectorPoint>*) override;
  int getDataPoints(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*) override;
  int getDataPoints(unsigned long, double, std::vector<DOVeri::PIGenericDataPoint>*) override;
  int getCurrentGenericData(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*, bool) override;
  int getNumberDataPoints(unsigned long) override;

  // History lengths and headers
  int getHistoryLengthPoints(unsigned long) override;
  void setHistoryLengthPoints(unsigned long, int) override;
  double getHistoryLengthSeconds(unsigned long) override;
  void setHistoryLengthSeconds(unsigned long, double) override;
  void updateHeader(unsigned long, DOVeri::PIPlatformHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PIBeamHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PIGateHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PILobHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PIProjectorHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PICustomRenderingHeader const*) override;
  int getHeader(unsigned long, DOVeri::PIPlatformHeader*) override;
  int getHeader(unsigned long, DOVeri::PIBeamHeader*) override;
  int getHeader(unsigned long, DOVeri::PIGateHeader*) override;
  int getHeader(unsigned long, DOVeri::PILobHeader*) override;
  int getHeader(unsigned long, DOVeri::PILaserHeader*) override;
  int getHeader(unsigned long, DOVeri::PIProjectorHeader*) override;
  int getHeader(unsigned long, DOVeri::PICustomRenderingHeader*) override;

  // Entity lists
  int getPlatformList(std::vector<unsigned long>*) override;
  int getBeamList(std::vector<unsigned long>*) override;
  int getLaserList(std::vector<unsigned long>*) override;
  int getBeamList(unsigned long, std::vector<unsigned long>*) override;
  int getLaserList(unsigned long, std::vector<unsigned long>*) override;
  int getGateList(std::vector<unsigned long>*) override;
  int getGateList(unsigned long, std::vector<unsigned long>*) override;
  int getLobGroupList(std::vector<unsigned long>*) override;
  int getLobGroupList(unsigned long, std::vector<unsigned long>*) override;
  int getProjectorList(std::vector<unsigned long>*) override;
  int getProjectorList(unsigned long, std::vector<unsigned long>*) override;
  int getCustomRenderingList(std::vector<unsigned long>*) override;
  int getCustomRenderingList(unsigned long, std::vector<unsigned long>*) override;
  int getObjectList(std::vector<unsigned long>*) override;
  int getGenericDataList(std::vector<unsigned long>*) override;

  // Entity properties over time
  DOVeri::PIPoint getObjectOffset(unsigned long) override;
  void setObjectOffset(unsigned long, DOVeri::PIPoint const&) override;
  DOVeri::PIPoint getPlatformOrientationOffset(unsigned long) override;
  void setPlatformOrientationOffset(unsigned long, DOVeri::PIPoint const&) override;
  DOVeri::PIPoint getObjectOrientationOffset(unsigned long) override;
  void setObjectOrientationOffset(unsigned long, DOVeri::PIPoint const&) override;
  unsigned long getObjectHost(unsigned long) override;
  double getEarliestTime(unsigned long) override;
  double getLatestTime(unsigned long) override;
  DOVeri::PIVisibilityStatus_t getStatus(unsigned long, double) override;
  void setStatus(unsigned long, DOVeri::PIVisibilityStatus_t, double) override;
  DOVeri::PITrackingStatus_t getTrackingStatus(unsigned long, double) override;
  void setTrackingStatus(unsigned long, DOVeri::PITrackingStatus_t, double) override;
  unsigned int getColor(unsigned long, double) override;
  void setColor(unsigned long, unsigned int, double) override;
  unsigned long getTarget(unsigned long, double) override;
  void setTarget(unsigned long, unsigned long, double) override;
  void getTargets(unsigned long, double, double, std::vector<std::pair<double, unsigned long>>*) override;
  void getStates(unsigned long, double, double, std::vector<std::pair<double, bool>>*) override;
  void getColors(unsigned long, double, double, std::vector<std::pair<double, unsigned int>>*) override;
  void getPlatformScale(unsigned long, double*, double*, double*) override;
  void setPlatformScale(unsigned long, double, double, double) override;
  bool getEntityInterpolatePosition(unsigned long) override;
  void setEntityInterpolatePosition(unsigned long, bool) override;

  // Clock and time conversion
  void clockSetMode(DOVeri::PIClockMode_t, double) override;
  DOVeri::PIClockMode_t clockGetMode() override;
  double clockGetTime() override;
  void clockSetTime(double, double) override;
  double clockGetTALO() override;
  void clockSetTALO(double) override;
  bool clockIsPlaying() override;
  void clockStop() override;
  void clockPlay() override;
  void clockAutoConfigureBeginEnd() override;
  void clockSetBegin(double) override;
  double clockGetBegin() override;
  void clockSetEnd(double) override;
  double clockGetEnd() override;
  void clockSetStep(double) override;
  double clockGetStep() override;
  void clockDisableUserControls(bool) override;
  bool clockGetUserControlsDisabled() override;
  void clockSetTimeFormat(kelCore::TimeFormat) override;
  kelCore::TimeFormat clockGetTimeFormat() override;
  double convertTime(int, double, int) override;
  double convertToScenarioTime(int, double) override;
  double clockGetVisualTime() override;
  void clockSetVisualTime(double) override;
  bool clockIsVisualTimeActive() override;

  // Category data
  int addCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) override;
  int removeCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) override;
  int retrieveAllCategoryData(unsigned long, std::vector<DOVeri::PICategoryDataPoint>*) override;
  int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>*) override;
  int retrieveCurrentCategoryData(unsigned long, std::map<std::string, std::string>*, bool) override;
  void* regCBCategoryDataChange(PluginClientData*, unsigned long, void (*)(unsigned long, void*), void*) override;
  int removeCBCategoryDataChange(void*) override;
  int getEntitiesByCategoryString(std::string const&, std::vector<unsigned long>*) override;
  int getEntitiesByCategoryAndValue(std::string const&, std::string const&, DOVeri::PIScenarioObjectType_t,
                                    std::vector<unsigned long>*) override;

  // Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, original ids, flushing
  int addProjector(std::string const&, std::string const&, unsigned long*) override;
  int removeProjector(unsigned long) override;
  int addProjectorFOV(unsigned long, double, double) override;
  int addProjectorOnOff(unsigned long, double, bool) override;
  int setProjectorRasterFileName(unsigned long, std::string const&) override;
  int getProjectorRasterFileName(unsigned long, std::string*) override;
  int setProjectorRasterID(unsigned long, long) override;
  double getAzimuthOffset(unsigned long) override;
  void setAzimuthOffset(unsigned long, double) override;
  double getElevationOffset(unsigned long) override;
  void setElevationOffset(unsigned long, double) override;
  void setPlatformRCSPatternFileName(unsigned long, std::string const&) override;
  std::string getPlatformRCSPatternFileName(unsigned long) override;
  void* regCBPreAuthorizePlatformData(PluginClientData*, unsigned long,
                                      int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*), void*) override;
  int removeCBPreAuthorize(void*) override;
  int findObjectsByOriginalID(unsigned long, std::vector<unsigned long>*) override;
  int findObject(DOVeri::PIScenarioObjectType_t, std::string const&, std::vector<unsigned long>*) override;
  int flushEntityData(unsigned long, DOVeri::FlushType) override;

  // Data tables
  int addDataTable(unsigned long, std::string const&, std::vector<std::string> const*,
                   std::vector<UTILS::VariableType_t> const*, long*) override;
  int findDataTable(unsigned long, std::string const&, long*) override;
  int getAllDataTableIDs(unsigned long, std::vector<long>*) override;
  std::string getDataTableName(long) override;
  int getDataTableColumns(long, std::vector<long>*) override;
  int removeDataTable(long) override;
  int setDataTableColumnUnits(long, std::vector<UTILS::UnitType_t> const*) override;
  int findDataTableColumn(long, std::string const&, long*) override;
  int getDataTableNumColumns(long, long*) override;
  int getDataTableColumnName(long, long, std::string*) override;
  int getDataTableColumnUnits(long, long, UTILS::UnitType_t*) override;
  int getDataTableColumnStorageType(long, long, UTILS::VariableType_t*) override;
  int addDataTableRow(long, DataTableRowT const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned char const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, signed char const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned short const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, short const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned int const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, int const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned long const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, long const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, float const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, double const*) override;
  int forEachDataTableRow(PluginClientData*, long, double, double, PerDataTableRowFunctor*) override;
  int getDataTableColumnValueIterator(long, long, double, DOVeri::TableColumnIterator*) override;
  int deleteDataTableIterator(void*) override;
  int getDataTableCellTime(DOVeri::TableColumnIterator const*, double*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned char*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, signed char*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned short*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, short*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned int*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, int*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned long*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, long*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, float*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, double*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, std::string*) override;
  int addDataTableColumn(long, long*, std::string const&, UTILS::VariableType_t, UTILS::UnitType_t) override;
  // END GENERATED DoVeriApi context declarations

  // BEGIN GENERATED PiOrvaneApi context declarations
  // Overhead mode, cursor, selection and magnetic variance
  bool getOverheadMode() override;
  bool getMostRecentCursorLatLon(double*, double*) override;
  unsigned long getCurrentSelection() override;
  void setCurrentSelection(unsigned long) override;
  double getMagneticVariance(double, double, double, double) override;
  double getMagneticVariance(unsigned long, double) override;

  // Three-dimensional landmarks
  int createSim3dLandmark(PIORVANE::PISim3dLandmark const*) override;
  int updateSim3dLandmark(int, PIORVANE::PISim3dLandmark const*) override;
  int getSim3dLandmark(int, PIORVANE::PISim3dLandmark*) override;
  int removeSim3dLandmark(int) override;
  int setSim3dLandmarkColor(int, bool, unsigned int) override;
  bool getSim3dLandmarkUsingOverrideColor(int) override;
  unsigned int getSim3dLandmarkOverrideColor(int) override;
  int setLandmarkPreference(int, std::string const&, std::string const&) override;
  int getLandmarkPreference(int, std::string const&, std::string*) override;

  // Drawn lines and circles
  int createAnimatedLine(double, double, double, double, double, double, unsigned int, unsigned int, unsigned int,
                         unsigned int, double, int, double, double, double, bool) override;
  int createCircle(double, double, double, double, unsigned int, double, double, double, bool) override;
  void removeAnimatedLine(int) override;

  // Alpha volume
  void setAlphaVolume(unsigned long, bool) override;
  bool getAlphaVolume(unsigned long) override;

  // Range tool and entity calculations
  void rangeRemoveAll() override;
  int loadRangeConfiguration(std::string const&, bool, std::string const&) override;
  std::string getRangeConfiguration() override;
  void rangeAssociationOptions(unsigned long, unsigned long, bool, PIORVANE::EEarthModelCalculations_t) override;
  int calculateEntityValue(PIORVANE::PIEntityCalculation, unsigned long, double, std::vector<double>&) override;

  // Bookmark events
  int addBookmarkEvent(double, std::string const&, std::string const&, void**) override;
  int removeBookmarkEvent(void*) override;
  int getAllBookmarkEvents(std::vector<void*>*) override;
  int getBookmarkEventData(void*, double*, std::string*, std::string*) override;
  int getBookmarkEvent(void*, double*, std::string*, std::string*) override;

  // Entity hooks
  void getEntityHooks(std::vector<unsigned long>&) override;
  int setEntityHooked(unsigned long, bool) override;
  bool isEntityHooked(unsigned long) override;
  int unhookAllEntities() override;
  int registerHookObserver(PluginClientData*, PIORVANE::HookObserver*) override;
  int removeHookObserver(PIORVANE::HookObserver*) override;

  // Text and label settings, label visibility and preference draw flags
  int getTextSettings(unsigned long, PIORVANE::PISimTextSettings*) override;
  int setTextSettings(unsigned long, PIORVANE::PISimTextSettings const*, bool) override;
  int getLabelSettings(unsigned long, PIORVANE::PISimLabelSettings*) override;
  int setLabelSettings(unsigned long, PIORVANE::PISimLabelSettings const*, bool) override;
  bool getLabelVisibility(unsigned long) override;
  void setLabelVisibility(unsigned long, bool, bool) override;
  void setPrefDrawFlag(unsigned long, bool, bool) override;
  bool getPrefDrawFlag(unsigned long) override;

  // Data, media, audio, scenario export and bookmark files
  int saveDataFile(std::string const&, std::map<std::string, std::string> const&) override;
  int saveDataFile(std::string const&, std::string const&, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool, bool,
                   bool) override;
  void loadMediaFile(std::string const&) override;
  void loadAudioFile(std::string const&, double, double) override;
  int exportAsi(std::string const&, double, double, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool, bool, double,
                PIORVANE::PIFilenameType_t, bool, bool, bool, bool) override;
  int saveBookmarksFile(std::string const&) override;

  // Views and camera
  void cycleEyeView(bool) override;
  void createView(std::string const&) override;
  int changeView(std::string const&, std::string const&) override;
  void deleteView(std::string const&) override;
  int setViewportFov(std::string const&, double, bool, double) override;
  void changeFrustum(double, double, double, double, std::string const&, bool) override;
  int motionFrame(std::string const&, unsigned int, std::string const&) override;
  int motionTime(std::string const&, double, std::string const&) override;
  void motionStop(std::string const&) override;
  std::string getCurrentViewport() override;
  std::string getViewString(std::string const&) override;
  int tetherCamera(std::string const&, unsigned long) override;
  int tetherCamera(std::string const&, std::vector<unsigned long> const&) override;
  unsigned long getCameraTetherId(std::string const&) override;
  int getCameraTetherIds(std::vector<unsigned long>&, std::string const&) override;
  void loadViewFile(std::string const&) override;
  int saveViewFile(std::string const&) override;
  void setCameraCenterPos(double, double, double) override;
  void setCameraRAE(double, double, double) override;
  int getCameraCenterPos(double*, double*, double*) override;
  int getCameraRAE(double*, double*, double*) override;
  int getEyePosition(double*, double*, double*) override;

  // Scenario overlays and compasses
  void setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t) override;
  void setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t) override;
  void showHeadingCompass(bool) override;
  void showWindCompass(bool) override;
  PIORVANE::PISimOverlayInfo_t getSimOverlayFormat() override;
  PIORVANE::PISimOverlayTimeFormat_t getSimOverlayTimeFormat() override;

  // Circle highlight
  int setCircleHighlight(unsigned long, bool, unsigned int, bool) override;
  bool getCircleHighlightEnabled(unsigned long) override;
  unsigned int getCircleHighlightColor(unsigned long) override;

  // Alias use
  bool getUseAlias(unsigned long) override;
  int setUseAlias(unsigned long, bool) override;

  // Preferences
  int setPreference(unsigned long, std::string const&, std::string const&) override;
  int getPreference(unsigned long, std::string const&, std::string*) override;
  int savePreferencesStream(std::ostream&) override;
  int loadPreferencesStream(std::istream&) override;
  int saveEntityPreferencesStream(unsigned long, std::ostream&) override;
  int loadEntityPreferencesStream(unsigned long, std::istream&) override;
  int getPreferenceList(DOVeri::PIScenarioObjectType_t, std::vector<PIORVANE::PISetPreferenceEntry>&) override;

  // Options
  double getSimOption(PIORVANE::SimOptionName_t) override;
  void setSimOption(PIORVANE::SimOptionName_t, double) override;

  // Cursor position, screen coordinates, terrain altitude and entity under the cursor
  int getMouseCursorLLA(double*, double*, double*, DOVeri::PIVerticalDatum_t) override;
  int getMouseCursorLLA(int, int, double*, double*, double*, DOVeri::PIVerticalDatum_t) override;
  PIORVANE::GTSXYReturnCode geodeticToScreenXY(double, double, double, double*, double*, std::string const&) override;
  double getAltitudeForLL(double, double, DOVeri::PIVerticalDatum_t) override;
  unsigned long getMouseCursorEntity() override;
  unsigned long getMouseCursorPlatform() override;

  // Track history and override colours
  void setTrackHistory(unsigned long, int) override;
  int getTrackHistory(unsigned long) override;
  void setTrackOverrideColor(unsigned long, unsigned int, bool) override;
  unsigned int getTrackOverrideColor(unsigned long) override;
  bool getUseTrackOverrideColor(unsigned long) override;
  void setOverrideColor(unsigned long, unsigned int, bool) override;
  unsigned int getOverrideColor(unsigned long) override;
  bool getUseOverrideColor(unsigned long) override;

  // Overlay (GOG) and WVS files
  void* loadGOGFile(std::string const&, unsigned long, bool) override;
  int unloadGOGFile(void*) override;
  int showGOGFile(void*, bool) override;
  int setGOGLineColor(void*, unsigned int) override;
  int setGOGFillColor(void*, unsigned int) override;
  int getAllGOGObjects(std::vector<void*>*, PIORVANE::GOGStorageType) override;
  int getGOGFilename(void*, std::string*) override;
  int setGOGOrientationOffsets(void*, bool, bool, bool, double, double, double) override;
  int getGOGOrientationOffsets(void*, bool*, bool*, bool*, double*, double*, double*) override;
  unsigned long getGOGHost(void*) override;
  void* loadWVSFile(std::string const&) override;
  int unloadWVSFile(void*) override;
  int showWVSFile(void*, bool) override;
  void* loadGOGStream(std::istream&, unsigned long) override;
  int serializeGOGToStream(void*, std::ostream&) override;
  void* getGOGObject(std::string const&) override;
  int registerGOGObserver(PluginClientData*, PIORVANE::GOGEventObserver*) override;
  int removeGOGObserver(PIORVANE::GOGEventObserver*) override;

  // Beam antennas
  int setAntennaInfo(unsigned long, PIORVANE::PIAntennaName_t, PIORVANE::PIAntennaAlgorithm_t,
                     PIORVANE::PIAntennaPolarity_t, std::string const&, double, double, double) override;
  void clearAntennaInfo(unsigned long) override;
  int setAntennaGain(unsigned long, double) override;
  int setAntennaPower(unsigned long, double) override;
  int setAntennaFrequency(unsigned long, double) override;
  PIORVANE::PIAntennaName_t getAntennaName(unsigned long) override;
  PIORVANE::PIAntennaAlgorithm_t getAntennaAlgorithm(unsigned long) override;
  std::string getAntennaFilename(unsigned long) override;
  double getAntennaGain(unsigned long) override;
  double getAntennaPower(unsigned long) override;
  double getAntennaFrequency(unsigned long) override;
  double getAntennaPatternGain(unsigned long, double, double) override;
  int setAntennaPolarity(unsigned long, PIORVANE::PIAntennaPolarity_t) override;
  PIORVANE::PIAntennaPolarity_t getAntennaPolarity(unsigned long) override;

  // Preference rules
  int loadPrefRuleFile(std::string const&, std::vector<unsigned int>*) override;
  int savePrefRuleFile(std::string const&) override;
  int removePrefRule(unsigned int) override;
  void forceApplyAllPrefRules() override;
  int addPrefRule(std::string const&, unsigned int*, int) override;
  int removeAllPrefRules() override;

  // Screen text
  int loadScreenTextFile(std::string const&, std::vector<unsigned int>*) override;
  int removeScreenText(unsigned int) override;
  int addScreenText(std::string const&, unsigned int*) override;

  // RF propagation
  int rfpropRegister() override;
  int rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t) override;
  int rfpropSetRadarParams(unsigned long, float, float, float, float, float, float, float, float, float,
                           PIORVANE::PIRFPropAntPatternType_t, PIORVANE::PIRFPropAntPolarType_t) override;
  int rfpropSetPODLossThreshold(unsigned long, std::vector<float> const*) override;
  int rfpropSetColorMap(unsigned long, PIORVANE::PIRFPropThresholdType_t,
                        std::map<float, unsigned int> const*) override;
  double rfpropGetPOD(unsigned long, float, float, float) override;
  double rfpropGetLoss(unsigned long, float, float, float) override;
  double rfpropGetPPF(unsigned long, float, float, float) override;
  double rfpropGetSNR(unsigned long, float, float, float, float, float, float, float) override;
  double rfpropGetCNR(unsigned long, float, float) override;
  double rfpropGetOneWayPower(unsigned long, float, float, float, float, float, float) override;
  double rfpropGetReceivedPower(unsigned long, float, float, float, float, float, float, float) override;
  int rfpropSetInputFiles(unsigned long, std::vector<std::string> const*) override;
  int rfpropSetDisplay(unsigned long, bool) override;
  int rfpropSetPreCalc(unsigned long, bool) override;
  int rfpropSetRangeTool(unsigned long, bool) override;
  int rfpropSetAGLHeight(unsigned long, bool, double) override;
  int rfpropSetDrawSpace(unsigned long, PIORVANE::PIRFPropDrawSpaceType_t) override;
  int rfpropSetHeight(unsigned long, double) override;
  int rfpropSetThickness(unsigned long, int) override;
  int rfpropSetHistory(unsigned long, int) override;
  int rfpropSetTransparency(unsigned long, int) override;
  int rfpropSetThresholdMode(unsigned long, PIORVANE::PIRFPropDisplayThresholdType_t) override;
  int rfpropSetThresholdType(unsigned long, PIORVANE::PIRFPropThresholdType_t) override;
  int rfpropSetThresholdValue(unsigned long, int) override;
  int rfpropSetAboveColor(unsigned long, unsigned int) override;
  int rfpropSetBelowColor(unsigned long, unsigned int) override;
  int rfpropClearCache(unsigned long, bool) override;
  bool rfpropSlotExists(unsigned long, double) override;
  int rfpropSetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData*> const*) override;
  int rfpropGetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData>*, double) override;
  int rfpropGetInputFiles(unsigned long, std::vector<std::string>*) override;
  bool rfpropValid(unsigned long) override;

  // Scenario file information and streams
  int getSoundFile(std::string*, double*, double*) override;
  int getDEDFiles(std::vector<std::string>*) override;
  int getWVSFiles(std::vector<std::string>*) override;
  int getGOGFiles(std::vector<std::string>*) override;
  std::string getViewFile() override;
  std::string getMediaFile() override;
  std::string getITConfigFile() override;
  std::string getRuleFile() override;
  int getAttachedGOGFiles(unsigned long, std::vector<std::string>*) override;
  int getMediaFiles(std::vector<std::string>*) override;
  int deserializeStream(PIORVANE::FileFormat, std::istream&, std::map<std::string, std::string> const&) override;
  int serializeToStream(PIORVANE::FileFormat, std::ostream&, std::map<std::string, std::string> const&) override;
  int getFileMetadata(PIORVANE::FileFormat, std::map<std::string, std::string>*) override;

  // Terrain configuration, spheres, texture and altitude layers, raster sets and layer options
  int loadTerrainConfiguration(std::string const&, bool) override;
  int createSphere(std::string const&, int*) override;
  int deleteSphere(int) override;
  int deleteAllSpheres() override;
  int findSphere(std::string const&, int*) override;
  int setSphereRadius(int, double) override;
  int setSphereHorizonCullingRadius(int, double) override;
  int setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t) override;
  int setSphereSemiTransparent(int, bool) override;
  int addSphereToViewport(std::string const&, int) override;
  int removeSphereFromViewport(std::string const&, int) override;
  int addTextureLayer(int, int, std::string const&, int*) override;
  int removeTextureLayer(int, int) override;
  int getTerrainLayers(std::vector<int>&) override;
  std::string getLayerName(int) override;
  int setTextureLayerActive(int, int, bool) override;
  bool getTextureLayerActive(int) override;
  int setTextureLayerOpacity(int, double) override;
  double getTextureLayerOpacity(int) override;
  int setTextureLayerCloudTransparency(int, int, bool, int, int) override;
  int setTextureLayerAltitude(int, double) override;
  double getTextureLayerAltitude(int) override;
  std::string getTextureLayerFilenameOrUrl(int) override;
  int setTextureLayerWaterMask(int, int, bool) override;
  int addAltitudeLayer(int, int, std::string const&, int*) override;
  int removeAltitudeLayer(int, int) override;
  int setAltitudeLayerActive(int, int, bool) override;
  int addSqliteDbFileRasterSet(std::string const&, int*, std::string const&) override;
  int addSqliteDbFileRasterSetCache(std::string const&, int*, int) override;
  int addOgcWmsRasterSet(std::string const&, double, double, double, double, int*) override;
  int addProjectedTextureRasterSet(std::string const&, int*) override;
  int addGeoreferencedFileRasterSet(std::string const&, bool, bool, std::string const&, int*) override;
  int addTimedGroupRasterSet(std::string const&, int*) override;
  int addSimpleWaveRasterSet(double, double, double, double, int*) override;
  int addPluginRasterSet(std::string const&, std::string const&, int*) override;
  int addInMemoryGeographicRasterSet(long, double, double, double, double, bool, int*) override;
  int setRasterSetExtents(int, double, double, double, double, bool) override;
  int removeRasterSet(int) override;
  double getLayerOption(int, PIORVANE::LayerOptionName) override;
  std::string getLayerOptionString(int, PIORVANE::LayerOptionName) override;
  int setLayerOption(int, PIORVANE::LayerOptionName, double) override;
  int setLayerOptionString(int, PIORVANE::LayerOptionName, std::string const&) override;
  int addOrUpdateGeographicRaster(long*, std::string const&, double*, bool, void*, int, int, int, unsigned int,
                                  unsigned int) override;

  // Textures
  int addTextureFile(std::string const&, int, int, int, long*) override;
  int addTexture(unsigned int, int, int, int, int, int, unsigned int, unsigned int, void*, std::string const&,
                 long*) override;
  int addTextureStream(std::istream&, int, std::string const&, long*) override;
  int updateTexture(long, unsigned int, int, int, int, int, int, unsigned int, unsigned int, void const*) override;
  int updateTexture(long, std::string const&) override;
  int updateTextureStream(long, std::istream&, int, int) override;
  int removeTexture(long) override;
  int setPlatformTextureIcon(unsigned long, long) override;

  // Projector acceptance
  int setEntityAcceptsProjector(unsigned long, unsigned long, bool) override;

  // DISCN files
  int loadDISCNFile(std::string const&) override;

  // Radar cross section
  PIORVANE::PIAntennaPolarity_t getRCSPolarization(unsigned long) override;
  void setRCSPolarization(unsigned long, PIORVANE::PIAntennaPolarity_t) override;
  float getRCSFrequency(unsigned long) override;
  void setRCSFrequency(unsigned long, float) override;
  double getRCSdB(unsigned long, double, double, double, PIORVANE::PIAntennaPolarity_t) override;

  // Context menus
  int registerContextMenuCallback(PluginClientData*, PIORVANE::ContextMenuCallback*) override;
  int removeContextMenuCallback(PIORVANE::ContextMenuCallback*) override;
  int addContextMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, int, void*, bool) override;
  int addContextMenuSeparator(void*, int) override;
  void* addContextMenuSubMenu(void*, std::string const&, int) override;

  // Track draw mode
  int setPlatformTrackDrawMode(unsigned long, DOVeri::PITrackStyle_t) override;

  // Entity status call-backs
  void* regCBEntityStatus(PluginClientData*, PIORVANE::EntityStatusCallback*) override;
  int removeCBEntityStatus(void*) override;

  // HUD windows
  int registerHudWindow(PluginClientData*, std::string const&, double, double) override;
  int removeHudWindow(PluginClientData*, std::string const&) override;
  int getAllHudWindows(std::vector<std::string>*) override;
  int getHudWindowPosition(std::string const&, double*, double*) override;
  int setHudWindowPosition(std::string const&, double, double) override;
  int resetHudWindowPosition(std::string const&) override;
  int resetAllHudWindowPositions() override;
  int getHudWindowSize(std::string const&, double*, double*, double*, double*) override;
  int setHudWindowSize(PluginClientData*, std::string const&, double, double, double, double) override;

  // Replay
  int enableReplay(bool, std::string const&, std::string const&) override;

  // Shaders
  int attachShader(PIORVANE::ShaderContext, unsigned long, std::string const&, std::string const&) override;
  int setShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool> const&) override;
  int setShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int> const&) override;
  int setShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float> const&) override;
  int getShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool>*) override;
  int getShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int>*) override;
  int getShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float>*) override;
  // END GENERATED PiOrvaneApi context declarations

  // BEGIN GENERATED PiLintraApi context declarations
  // Data objects and columns
  unsigned long createDataObject(std::string const&) override;
  int createColumn(unsigned long, std::string const&, UTILS::UnitType_t) override;
  std::string getColumnName(unsigned long, int) override;
  void addDataToColumn(unsigned long, int, double, double, UTILS::UnitType_t) override;
  double getDataFromColumn(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, UTILS::UnitType_t,
                           double*) override;
  void setDataObjectName(unsigned long, std::string const&) override;
  std::string getDataObjectName(unsigned long) override;
  int getDataObjectList(std::vector<unsigned long>*) override;
  int forceDataCollection(unsigned long, int) override;
  int getColumnForDataTableCell(long, long) override;
  int getDataRangeFromColumn(unsigned long, int, double, double, std::vector<std::pair<double, double>>*) override;
  int getNumColumns(unsigned long) override;
  int getNumArrays(unsigned long) override;
  int getColumnUnitType(unsigned long, int, UTILS::UnitType_t*) override;

  // Arrays
  int createArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, std::string const&,
                  std::string const&) override;
  std::string getArrayName(unsigned long, int) override;
  void addArrayData_1_5(unsigned long, int, double, std::vector<double> const*) override;
  void addArrayGate(unsigned long, int, double, std::string const&, double, double, double, unsigned int,
                    bool) override;
  void addArrayData(unsigned long, int, double, double, double, std::vector<double> const*) override;
  int getArrayData(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, double*, double*, std::vector<double>*,
                   double*) override;
  int getArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  int get3DArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  int create3DArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, UTILS::UnitType_t,
                    std::string const&, std::string const&) override;
  void add3DArrayData(unsigned long, int, double, double, double, double, double, int,
                      std::vector<double> const*) override;
  void add3DArrayGate(unsigned long, int, double, std::string const&, double, double, double, double, double, double,
                      unsigned int, bool) override;
  void get3DAdditionalInfo(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, int*, double*,
                           double*) override;
  int get3DArrayUnitDescription(unsigned long, int, std::string*, std::string*) override;
  int get3DArrayGate(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t,
                     std::vector<PILintra::PIPlotGatePoint>*, double*) override;

  // Plot scripts
  void savePMLScript(std::string const&, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool) override;
  int loadPMLScript(std::string const&) override;
  int loadPMLScriptStream(std::istream&, std::string const&) override;

  // Plot and pair options
  double getPlotOption(int, PILintra::PIPlotSetting_t) override;
  std::string getPlotOptionString(int, PILintra::PIPlotSetting_t) override;
  void setPlotOption(int, PILintra::PIPlotSetting_t, double) override;
  void setPlotOptionString(int, PILintra::PIPlotSetting_t, std::string const&) override;
  double getPairOption(void*, PILintra::PIPlotPairSetting_t) override;
  std::string getPairOptionString(void*, PILintra::PIPlotPairSetting_t) override;
  void setPairOption(void*, PILintra::PIPlotPairSetting_t, double) override;
  void setPairOptionString(void*, PILintra::PIPlotPairSetting_t, std::string const&) override;

  // Plots, cursor and scrolling
  int findPlot(std::string const&) override;
  PILintra::PIPlotType_t getPlotType(int) override;
  int createPlot(std::string const&, PILintra::PIPlotType_t) override;
  int deletePlot(int) override;
  int retrievePlotList(std::vector<int>*) override;
  int getPlotUnderCursor() override;
  int getPlotAtXY(int, int) override;
  int translateMouseXYToLintra(int, int, int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  int getMouseCursorXY(int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  void* getPairUnderCursor(int) override;
  int retrieveScrollXPlotPairs(int, std::vector<void*>*) override;
  int retrieveScrollYPlotPairs(int, std::vector<void*>*) override;
  int setScrollXPlotPairs(int, std::vector<void*> const*) override;
  int setScrollYPlotPairs(int, std::vector<void*> const*) override;
  void setColumnWidth(int, int, double, bool) override;
  double getColumnWidth(int, int) override;

  // Overlay (GOG) files
  void* lntLoadGOGFile(int, std::string const&, bool) override;
  int lntUnloadGOGFile(int, void*) override;
  int lntShowGOGFile(void*, bool) override;
  bool lntIsGOGShown(void*) override;
  std::string lntGetGOGFilename(void*) override;
  int lntRetrieveGOGList(int, std::vector<void*>*) override;
  unsigned int lntGetGOGOverrideColor(void*) override;
  int lntSetGOGOverrideColor(void*, unsigned int) override;

  // Plot pairs
  void* createPlotPair(int, PILintra::PlotDataColumn_t const*, PILintra::PlotDataColumn_t const*) override;
  int removePlotPair(int, void*) override;
  int retrievePlotPairList(int, std::vector<void*>*) override;
  int getPlotColumnX(void*, PILintra::PlotDataColumn_t*) override;
  int getPlotColumnY(void*, PILintra::PlotDataColumn_t*) override;
  void* createPlotPair(int, std::string const&, std::string const&, std::string const&, std::string const&) override;

  // Data object properties
  int setDataObjectColor(unsigned long, unsigned int) override;
  unsigned int getDataObjectColor(unsigned long) override;
  int setDataObjectIcon(unsigned long, std::string const&) override;
  std::string getDataObjectIcon(unsigned long) override;

  // Tabs
  int getTabNames(std::vector<std::string>*) override;
  int setCurrentTab(std::string const&) override;
  std::string getCurrentTab() override;
  int createTab(std::string const&) override;
  int removeTab(std::string const&) override;
  int renameTab(std::string const&, std::string const&) override;

  // Graphics
  void* createCircle(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t, unsigned int, double,
                     double, double, bool) override;
  void* createGeoCircle(int, double, double, double, unsigned int, double, double, double, bool) override;
  void* createAnimatedLine(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t, unsigned int,
                           unsigned int, unsigned int, unsigned int, double, double, double, double) override;
  int removeGraphic(int, void*) override;

  // Track status events
  double getTSEventTime(void*) override;
  void setTSEventTime(void*, double) override;
  std::string getTSEventText(void*) override;
  void setTSEventText(void*, std::string const&) override;
  int retrieveTSEvents(int, std::vector<void*>*) override;
  void* createTSEvent(int, double, std::string const&) override;
  int removeTSEvent(int, void*) override;
  int clearTSEvents(int) override;

  // Python code
  int runPythonCode(std::string const&) override;
  // END GENERATED PiLintraApi context declarations

private:
  PluginServerLink* server_;
  std::shared_ptr<ZaDezuriApi> zaDezuri_;
  std::shared_ptr<DoVeriApi> doVeri_;
  std::shared_ptr<PiGuiApi> piGui_;
  std::shared_ptr<PiLintraApi> piLintra_;
  std::shared_ptr<PiOrvaneApi> piOrvane_;
};

}
