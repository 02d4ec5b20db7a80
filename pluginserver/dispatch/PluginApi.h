#pragma once

#include <string>
#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

class TimeBoundsHelper;

/**
 * The host side of the legacy plug-in API in one interface: the operations
 * of the five sub-APIs (widgets, common services, scenario data, the
 * application's calls and the plotting program's calls) under their own
 * names and signatures, beside the override plug-in name and the
 * time-bounds helper. The dispatcher calls every operation through it; the
 * API context implements it by forwarding to the installed sub-APIs.
 */
class PluginApi
{
public:
  virtual ~PluginApi() = default;

  /// A plug-in is being stopped: its widgets, actions, call-backs and registrations go.
  virtual void notifyPluginStop(const PluginClientData* plugin) = 0;
  /// Forgets a Qt object or icon of a stopping plug-in.
  virtual void removeQObject(void* object) = 0;
  /// Calls the call-back of an opaque object that the widgets handed out; 0 for an unknown handle.
  virtual int executeOpaque(void* handle, void* data) const = 0;

  /// The name under which host work is attributed instead of the calling plug-in; empty when none.
  virtual const std::string& overridePluginName() const = 0;
  /// Sets the override plug-in name.
  virtual void setOverridePluginName(const std::string& name) = 0;
  /// Hands a time-bounds helper to the scenario data; the caller keeps ownership.
  virtual void installTimeBoundsHelper(TimeBoundsHelper* helper) = 0;

  // Widgets
  // BEGIN GENERATED PiGuiApi api declarations
  virtual void mapObjectToClass(void*, PIObject*) = 0;
  virtual void changeObjectFunction(PluginClientData*, void*, FunctorTwoParams__*) = 0;
  virtual void* getOpaqueToolBar(PluginClientData*) = 0;
  virtual void* getOpaqueMenuPane(PluginClientData*) = 0;
  virtual void* addMenu(PluginClientData*, void*, std::string const&) = 0;
  virtual void* addMenuSeparator(PluginClientData*, void*) = 0;
  virtual void* addMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*) = 0;
  virtual void setMenuIcon(void*, void*) = 0;
  virtual void* addToolbarButton(PluginClientData*, std::string const&, void*, FunctorTwoParams__*) = 0;
  virtual void* createIcon(PluginClientData*, std::string const&) = 0;
  virtual void* createIconByGIFArray(PluginClientData*, unsigned char const*) = 0;
  virtual void* createIconByBMPArray(PluginClientData*, unsigned char const*) = 0;
  virtual void* createIconByPNGArray(PluginClientData*, unsigned char const*) = 0;
  virtual void deletePiObject(PluginClientData*, void*) = 0;
  virtual void enablePiObject(void*, bool) = 0;
  virtual void checkPiObject(void*, bool) = 0;
  virtual void hidePiObject(void*, bool) = 0;
  virtual bool hasFocus(void*) = 0;
  virtual void setFocus(void*) = 0;
  virtual bool isShown(void*) = 0;
  virtual void* addVerticalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addHorizontalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addGroupBox(void*, std::string const&, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addVerticalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addHorizontalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addSwitcherLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0;
  virtual int setSwitcherCurrent(void*, int) = 0;
  virtual void* createDialog(PluginClientData*, std::string const&, void*, PI_VISUAL_OPTIONS const*) = 0;
  virtual bool canDialogBeDockable(void*) = 0;
  virtual bool isDialogDockable(void*) = 0;
  virtual void setDialogDockable(void*, bool) = 0;
  virtual void setDialogCanBeDockable(void*, bool) = 0;
  virtual void showDialog(void*) = 0;
  virtual void setDialogIcon(void*, void*) = 0;
  virtual void setButtonIcon(void*, void*) = 0;
  virtual void registerCloseObserver(PluginClientData*, void*, PIGUI::PIDialogBox::CloseObserver*,
                                     PIGUI::PIDialogBox*) = 0;
  virtual void unregisterCloseObserver(void*, PIGUI::PIDialogBox::CloseObserver*) = 0;
  virtual void* addLabel(void*, std::string const&, PI_VISUAL_OPTIONS const*) = 0;
  virtual void setLabelIcon(void*, void*) = 0;
  virtual void* addButton(PluginClientData*, void*, std::string const&, FunctorTwoParams__*,
                          PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addRadio(PluginClientData*, void*, std::string const&, FunctorTwoParams__*,
                         PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addCheck(PluginClientData*, void*, std::string const&, FunctorTwoParams__*,
                         PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addTextField(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addColorWell(PluginClientData*, void*, unsigned int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  virtual void* addList(void*, std::string const&, int, PI_VISUAL_OPTIONS const*) = 0;
  virtual int appendListItem(void*, std::string const&, void*) = 0;
  virtual void removeListItem(void*, int) = 0;
  virtual int numListItems(void*) = 0;
  virtual int selectedListItem(void*, int) = 0;
  virtual void selectListItem(void*, int, bool) = 0;
  virtual void killListSelection(void*) = 0;
  virtual std::string getListItemText(void*, int) = 0;
  virtual void setListItemText(void*, int, std::string const&) = 0;
  virtual void* getListItemData(void*, int) = 0;
  virtual void setListItemData(void*, int, void*) = 0;
  virtual void appendListHeader(void*, std::string const&, int) = 0;
  virtual void removeListHeader(void*, int) = 0;
  virtual void* addOptionMenu(PluginClientData*, void*, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  virtual int appendOptionMenuItem(void*, std::string const&) = 0;
  virtual int getOptionMenuNumItems(void*) = 0;
  virtual std::string getOptionMenuItemText(void*, int) = 0;
  virtual int setOptionMenuItemText(void*, int, std::string const&) = 0;
  virtual int removeOptionMenuItem(void*, int) = 0;
  virtual void* addPopup(PluginClientData*) = 0;
  virtual void popupExecute(void*) = 0;
  virtual void popupExecute(void*, int, int) = 0;
  virtual void* addSlider(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  virtual void setSliderRange(void*, int, int) = 0;
  virtual void* addSpinner(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  virtual void setSpinnerRange(void*, int, int) = 0;
  virtual void setPiObjectValue(void*, std::string const&) = 0;
  virtual void setPiObjectValue(void*, double) = 0;
  virtual void setPiObjectValue(void*, int) = 0;
  virtual std::string piObjectValueText(void*) = 0;
  virtual int piObjectValueInt(void*) = 0;
  virtual double piObjectValueDouble(void*) = 0;
  virtual std::string getRegistryValue(PluginClientData*, std::string const&) = 0;
  virtual void setRegistryValue(PluginClientData*, std::string const&, std::string const&) = 0;
  virtual void grabMouse(PluginClientData*) = 0;
  virtual void ungrabMouse(PluginClientData*) = 0;
  virtual void translateCoordsFromMainWindow(int*, int*, int, int) = 0;
  virtual void* createProgressDialog(PluginClientData*, void*, std::string const&, std::string const&, bool, int) = 0;
  virtual void progressShow(void*) = 0;
  virtual void progressHide(void*) = 0;
  virtual void progressRunWhileEvents(void*) = 0;
  virtual bool progressIsCanceled(void*) = 0;
  virtual int progressMaximum(void*) = 0;
  virtual int progressValue(void*) = 0;
  virtual void progressSetMaximum(void*, int) = 0;
  virtual void progressSetValue(void*, int) = 0;
  virtual void progressSetLabelText(void*, std::string const&) = 0;
  virtual void setPlaceholderText(void*, std::string const&) = 0;
  virtual void* addTabWidget(void*, PI_VISUAL_OPTIONS const*) = 0;
  virtual int tabWidgetNumTabs(void*) = 0;
  virtual int tabWidgetCurrent(void*) = 0;
  virtual void tabWidgetSetCurrent(void*, int) = 0;
  virtual void tabWidgetSetIcon(void*, int, void*) = 0;
  virtual std::string tabWidgetGetText(void*, int) = 0;
  virtual void tabWidgetSetText(void*, int, std::string const&) = 0;
  virtual void* tabWidgetAddTab(void*, std::string const&, PIGUI::PIVerticalFrameFactory const&) = 0;
  virtual void* tabWidgetInsertTab(void*, int, std::string const&, PIGUI::PIVerticalFrameFactory const&) = 0;
  virtual void tabWidgetRemoveTab(void*, int) = 0;
  virtual void setWindowMinimumSize(void*, int, int) = 0;
  virtual void getWindowMinimumSize(void*, int&, int&) = 0;
  virtual void setWindowMaximumSize(void*, int, int) = 0;
  virtual void getWindowMaximumSize(void*, int&, int&) = 0;
  virtual void setStyleSheet(void*, std::string const&) = 0;
  virtual std::string getStyleSheet(void*) = 0;
  virtual void beginCursorOverride(void*, ZADezuri::PICursorShape_t) = 0;
  virtual void endCursorOverride(void*) = 0;
  virtual void setListSelectionMode(void*, PIGUI::PIList::SelectionMode) = 0;
  virtual PIGUI::PIList::SelectionMode getListSelectionMode(void*) = 0;
  // END GENERATED PiGuiApi api declarations

  // Common services
  // BEGIN GENERATED ZaDezuriApi api declarations
  virtual std::string showLoadDialog(std::string const&, std::string const&, std::string const&, std::string const&,
                                     bool, void*, std::string const&) = 0;
  virtual std::string showSaveDialog(std::string const&, std::string const&, std::string const&, bool,
                                     std::string const&, void*, std::string const&) = 0;
  virtual void setStoredDirectory(std::string const&, std::string const&, std::string const&) = 0;
  virtual std::string showDirectorySelectDialog(std::string const&, std::string const&, std::string const&, void*,
                                                std::string const&) = 0;
  virtual std::string getApplicationName() = 0;
  virtual int getApplicationID() = 0;
  virtual double getApplicationVersion() = 0;
  virtual void printStatusText(std::string const&) = 0;
  virtual void debugMessageBox(void*, std::string const&, std::string const&) = 0;
  virtual void setViewport(std::string const&) = 0;
  virtual std::string getViewport(int) = 0;
  virtual int getNumViewports() = 0;
  virtual void nextViewport() = 0;
  virtual int deleteViewport(std::string const&) = 0;
  virtual void deleteAllViewports() = 0;
  virtual int createViewport(int, std::string const&, double, double, double, double) = 0;
  virtual int toggleViewport(std::string const&, bool) = 0;
  virtual int createOverlayText(ZADezuri::PIOverlayText const*) = 0;
  virtual int updateOverlayText(int, ZADezuri::PIOverlayText const*) = 0;
  virtual int removeOverlayText(int) = 0;
  virtual int getOverlayText(int, ZADezuri::PIOverlayText*) = 0;
  virtual int setOverlayTextBackgroundColor(int, unsigned int) = 0;
  virtual int getOverlayTextBackgroundColor(int, unsigned int*) = 0;
  virtual void setServerStatus(ZADezuri::PIServerStatus_t) = 0;
  virtual ZADezuri::PIServerStatus_t getServerStatus() = 0;
  virtual void setServerStatusColor(unsigned int) = 0;
  virtual unsigned int getServerStatusColor() = 0;
  virtual void forceOpenGLRedraw() = 0;
  virtual double rangeCalculateValue(unsigned long, unsigned long, unsigned long,
                                     ZADezuri::PIEarthModelCalculations_t) = 0;
  virtual int checkEarthEclipse(unsigned long, bool*) = 0;
  virtual void beginWaitCursor() = 0;
  virtual void endWaitCursor() = 0;
  virtual int registerFoxVersion(PluginClientData*, int, int) = 0;
  virtual int verifyFoxVersion(PluginClientData*) = 0;
  virtual int verifyFoxVersionDirectAccess(PluginClientData*) = 0;
  virtual unsigned int parseAccelerator(std::string const&) = 0;
  virtual std::string unparseAccelerator(unsigned int) = 0;
  virtual int createAction(PluginClientData*, std::string const&, std::string const&, FunctorTwoParams__*) = 0;
  virtual int executeAction(std::string const&) = 0;
  virtual bool doesActionExist(std::string const&) = 0;
  virtual unsigned int getHotKey(std::string const&, int) = 0;
  virtual int setHotKey(std::string const&, unsigned int, int) = 0;
  virtual std::string getActionForHotKey(unsigned int) = 0;
  virtual bool isActionEnabled(std::string const&) = 0;
  virtual bool isActionChecked(std::string const&) = 0;
  virtual bool isActionShown(std::string const&) = 0;
  virtual int setActionEnabled(const PluginClientData*, std::string const&, bool) = 0;
  virtual int setActionChecked(const PluginClientData*, std::string const&, bool) = 0;
  virtual int setActionVisible(const PluginClientData*, std::string const&, bool) = 0;
  virtual void getActionNames(std::vector<std::string>&) = 0;
  virtual int loadHotKeyFile(std::string const&) = 0;
  virtual void saveHotKeyFile(std::string const&) = 0;
  virtual int loadPrefsFile(std::string const&) = 0;
  virtual void savePrefsFile(std::string const&) = 0;
  virtual int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                        ZADezuri::FileImportExportDelegate*, int) = 0;
  virtual int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                          ZADezuri::FileImportExportDelegate*, int) = 0;
  virtual int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                        ZADezuri::FileExportDelegate*, int) = 0;
  virtual int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                          ZADezuri::FileExportDelegate*) = 0;
  virtual ZADezuri::PIRecording_t startRecording(std::string const&, bool, bool, double, bool, double, double) = 0;
  virtual ZADezuri::PIRecording_t stopRecording() = 0;
  virtual int showToastNotification(std::string const&, ZADezuri::ToastDuration) = 0;
  virtual void setNotifyLevel(ZADezuri::NotifySeverity) = 0;
  virtual ZADezuri::NotifySeverity getNotifyLevel() = 0;
  virtual void notify(std::string const&, ZADezuri::NotifySeverity, std::string const&) = 0;
  virtual void beginCursorOverride(ZADezuri::PICursorShape_t) = 0;
  virtual void endCursorOverride() = 0;
  virtual int registerService(ZADezuri::Service*) = 0;
  virtual int unregisterService(ZADezuri::Service*) = 0;
  virtual int setSettingsValueStr(std::string const&, std::string const&) = 0;
  virtual int setSettingsValueInt(std::string const&, int) = 0;
  virtual int setSettingsValueDouble(std::string const&, double) = 0;
  virtual int setSettingsValueBool(std::string const&, bool) = 0;
  virtual int setSettingsValueColor(std::string const&, unsigned int) = 0;
  virtual int setSettingsValueStringVec(std::string const&, std::vector<std::string> const&) = 0;
  virtual std::string getSettingsValueStr(std::string const&, std::string const&) = 0;
  virtual int getSettingsValueInt(std::string const&, int) = 0;
  virtual double getSettingsValueDouble(std::string const&, double) = 0;
  virtual bool getSettingsValueBool(std::string const&, bool) = 0;
  virtual unsigned int getSettingsValueColor(std::string const&, unsigned int) = 0;
  virtual std::vector<std::string> getSettingsValueStringVec(std::string const&, std::vector<std::string> const&) = 0;
  virtual bool doesSettingExist(std::string const&) = 0;
  // END GENERATED ZaDezuriApi api declarations

  // Scenario data
  // BEGIN GENERATED DoVeriApi api declarations
  virtual void initializeScenario(std::string const&, unsigned short, DOVeri::PINetworkProtocol_t, bool,
                                  PluginClientData*) = 0;
  virtual bool isScenarioInitialized() = 0;
  virtual void deleteScenario() = 0;
  virtual std::string getDescription() = 0;
  virtual void setDescription(std::string const&) = 0;
  virtual std::string getScenarioFileName() = 0;
  virtual void setScenarioFileName(std::string const&) = 0;
  virtual std::string getClassification() = 0;
  virtual void setClassification(std::string const&) = 0;
  virtual unsigned int getClassificationColor() = 0;
  virtual void setClassificationColor(unsigned int) = 0;
  virtual int getReferenceYear() = 0;
  virtual void setReferenceYear(int) = 0;
  virtual double getLatitudeOrigin() = 0;
  virtual void setLatitudeOrigin(double) = 0;
  virtual double getLongitudeOrigin() = 0;
  virtual void setLongitudeOrigin(double) = 0;
  virtual double getAltitudeOrigin() = 0;
  virtual void setAltitudeOrigin(double) = 0;
  virtual void setOriginLLA(double, double, double) = 0;
  virtual void setTangentPlaneOffsets(double, double, double) = 0;
  virtual double getTangentPlaneOffsetX() = 0;
  virtual double getTangentPlaneOffsetY() = 0;
  virtual double getTangentPlaneAngle() = 0;
  virtual int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame*) = 0;
  virtual double getWindSpeed() = 0;
  virtual void setWindSpeed(double) = 0;
  virtual double getWindDirection() = 0;
  virtual void setWindDirection(double) = 0;
  virtual unsigned long createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const*) = 0;
  virtual unsigned long createBeam(unsigned long, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool) = 0;
  virtual unsigned long createGate(unsigned long, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool) = 0;
  virtual unsigned long createLobGroup(unsigned long, DOVeri::PILobHeader const*) = 0;
  virtual unsigned long createLaser(unsigned long, DOVeri::PILaserHeader const*, unsigned long) = 0;
  virtual unsigned long createProjector(unsigned long, DOVeri::PIProjectorHeader const*) = 0;
  virtual unsigned long createCustomRendering(unsigned long, DOVeri::PICustomRenderingHeader const*) = 0;
  virtual int createGenericData(unsigned long, DOVeri::PIGenericDataPoint const*) = 0;
  virtual int deleteGenericData(unsigned long, std::string const&) = 0;
  virtual std::string getObjectAlias(unsigned long) = 0;
  virtual int setObjectAlias(unsigned long, std::string const&) = 0;
  virtual void commitObject(unsigned long) = 0;
  virtual DOVeri::PIScenarioObjectType_t getObjectType(unsigned long) = 0;
  virtual void removeEntity(unsigned long, bool) = 0;
  virtual unsigned long findPlatform(std::string const&) = 0;
  virtual unsigned long findBeam(std::string const&) = 0;
  virtual unsigned long findGate(std::string const&) = 0;
  virtual unsigned long findPlatformBeamOrGate(std::string const&) = 0;
  virtual int addDataPoint(unsigned long, DOVeri::PIPlatformPoint const*) = 0;
  virtual int addDataPoints(unsigned long, std::vector<DOVeri::PIPlatformPoint> const*) = 0;
  virtual int addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const*) = 0;
  virtual int addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const*) = 0;
  virtual int addDataPoint(unsigned long, DOVeri::PIBeamPoint const*) = 0;
  virtual int addDataPoint(unsigned long, DOVeri::PIGatePoint const*) = 0;
  virtual int addDataPoint(unsigned long, DOVeri::PILobPoint const*) = 0;
  virtual int addLaserOriDataPoint(unsigned long, DOVeri::PILaserPoint const*) = 0;
  virtual int addLaserMaxRangeDataPoint(unsigned long, double, double) = 0;
  virtual int addLaserWidthDataPoint(unsigned long, double, int) = 0;
  virtual int addLaserOffsetDataPoint(unsigned long, DOVeri::PILaserOffset const*) = 0;
  virtual int addLobGroupDrawStyle(unsigned long, DOVeri::PILobDrawStyle const*) = 0;
  virtual unsigned long getOriginalId(unsigned long) = 0;
  virtual int getDataPoint(unsigned long, double, DOVeri::PIPlatformPoint*, DOVeri::DOVeriRetrievalMethod_t,
                           DOVeri::PICoordReferenceFrame const&) = 0;
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIPlatformPoint>*,
                            DOVeri::PICoordReferenceFrame const&) = 0;
  virtual int getDataPoint(unsigned long, double, DOVeri::PIBeamPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIBeamPoint>*) = 0;
  virtual int getDataPoint(unsigned long, double, DOVeri::PIGatePoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIGatePoint>*) = 0;
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILobPoint>*) = 0;
  virtual int getDataPoint(unsigned long, double, DOVeri::PILaserPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILaserPoint>*) = 0;
  virtual int getLaserWidths(unsigned long, double, double, std::vector<std::pair<double, int>>*) = 0;
  virtual int getLaserMaxRange(unsigned long, double, double, std::vector<std::pair<double, double>>*) = 0;
  virtual int getLaserOffsets(unsigned long, double, double, std::vector<DOVeri::PILaserOffset>*) = 0;
  virtual int getLobGroupDrawStyles(unsigned long, double, double, std::vector<DOVeri::PILobDrawStyle>*) = 0;
  virtual int getDataPoint(unsigned long, double, DOVeri::PIProjectorPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIProjectorPoint>*) = 0;
  virtual int getDataPoints(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*) = 0;
  virtual int getDataPoints(unsigned long, double, std::vector<DOVeri::PIGenericDataPoint>*) = 0;
  virtual int getCurrentGenericData(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*, bool) = 0;
  virtual int getNumberDataPoints(unsigned long) = 0;
  virtual int getHistoryLengthPoints(unsigned long) = 0;
  virtual void setHistoryLengthPoints(unsigned long, int) = 0;
  virtual double getHistoryLengthSeconds(unsigned long) = 0;
  virtual void setHistoryLengthSeconds(unsigned long, double) = 0;
  virtual void updateHeader(unsigned long, DOVeri::PIPlatformHeader const*) = 0;
  virtual void updateHeader(unsigned long, DOVeri::PIBeamHeader const*) = 0;
  virtual void updateHeader(unsigned long, DOVeri::PIGateHeader const*) = 0;
  virtual void updateHeader(unsigned long, DOVeri::PILobHeader const*) = 0;
  virtual void updateHeader(unsigned long, DOVeri::PIProjectorHeader const*) = 0;
  virtual void updateHeader(unsigned long, DOVeri::PICustomRenderingHeader const*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PIPlatformHeader*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PIBeamHeader*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PIGateHeader*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PILobHeader*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PILaserHeader*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PIProjectorHeader*) = 0;
  virtual int getHeader(unsigned long, DOVeri::PICustomRenderingHeader*) = 0;
  virtual int getPlatformList(std::vector<unsigned long>*) = 0;
  virtual int getBeamList(std::vector<unsigned long>*) = 0;
  virtual int getLaserList(std::vector<unsigned long>*) = 0;
  virtual int getBeamList(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int getLaserList(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int getGateList(std::vector<unsigned long>*) = 0;
  virtual int getGateList(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int getLobGroupList(std::vector<unsigned long>*) = 0;
  virtual int getLobGroupList(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int getProjectorList(std::vector<unsigned long>*) = 0;
  virtual int getProjectorList(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int getCustomRenderingList(std::vector<unsigned long>*) = 0;
  virtual int getCustomRenderingList(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int getObjectList(std::vector<unsigned long>*) = 0;
  virtual int getGenericDataList(std::vector<unsigned long>*) = 0;
  virtual DOVeri::PIPoint getObjectOffset(unsigned long) = 0;
  virtual void setObjectOffset(unsigned long, DOVeri::PIPoint const&) = 0;
  virtual DOVeri::PIPoint getPlatformOrientationOffset(unsigned long) = 0;
  virtual void setPlatformOrientationOffset(unsigned long, DOVeri::PIPoint const&) = 0;
  virtual DOVeri::PIPoint getObjectOrientationOffset(unsigned long) = 0;
  virtual void setObjectOrientationOffset(unsigned long, DOVeri::PIPoint const&) = 0;
  virtual unsigned long getObjectHost(unsigned long) = 0;
  virtual double getEarliestTime(unsigned long) = 0;
  virtual double getLatestTime(unsigned long) = 0;
  virtual DOVeri::PIVisibilityStatus_t getStatus(unsigned long, double) = 0;
  virtual void setStatus(unsigned long, DOVeri::PIVisibilityStatus_t, double) = 0;
  virtual DOVeri::PITrackingStatus_t getTrackingStatus(unsigned long, double) = 0;
  virtual void setTrackingStatus(unsigned long, DOVeri::PITrackingStatus_t, double) = 0;
  virtual unsigned int getColor(unsigned long, double) = 0;
  virtual void setColor(unsigned long, unsigned int, double) = 0;
  virtual unsigned long getTarget(unsigned long, double) = 0;
  virtual void setTarget(unsigned long, unsigned long, double) = 0;
  virtual void getTargets(unsigned long, double, double, std::vector<std::pair<double, unsigned long>>*) = 0;
  virtual void getStates(unsigned long, double, double, std::vector<std::pair<double, bool>>*) = 0;
  virtual void getColors(unsigned long, double, double, std::vector<std::pair<double, unsigned int>>*) = 0;
  virtual void getPlatformScale(unsigned long, double*, double*, double*) = 0;
  virtual void setPlatformScale(unsigned long, double, double, double) = 0;
  virtual bool getEntityInterpolatePosition(unsigned long) = 0;
  virtual void setEntityInterpolatePosition(unsigned long, bool) = 0;
  virtual void clockSetMode(DOVeri::PIClockMode_t, double) = 0;
  virtual DOVeri::PIClockMode_t clockGetMode() = 0;
  virtual double clockGetTime() = 0;
  virtual void clockSetTime(double, double) = 0;
  virtual double clockGetTALO() = 0;
  virtual void clockSetTALO(double) = 0;
  virtual bool clockIsPlaying() = 0;
  virtual void clockStop() = 0;
  virtual void clockPlay() = 0;
  virtual void clockAutoConfigureBeginEnd() = 0;
  virtual void clockSetBegin(double) = 0;
  virtual double clockGetBegin() = 0;
  virtual void clockSetEnd(double) = 0;
  virtual double clockGetEnd() = 0;
  virtual void clockSetStep(double) = 0;
  virtual double clockGetStep() = 0;
  virtual void clockDisableUserControls(bool) = 0;
  virtual bool clockGetUserControlsDisabled() = 0;
  virtual void clockSetTimeFormat(kelCore::TimeFormat) = 0;
  virtual kelCore::TimeFormat clockGetTimeFormat() = 0;
  virtual double convertTime(int, double, int) = 0;
  virtual double convertToScenarioTime(int, double) = 0;
  virtual double clockGetVisualTime() = 0;
  virtual void clockSetVisualTime(double) = 0;
  virtual bool clockIsVisualTimeActive() = 0;
  virtual int addCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) = 0;
  virtual int removeCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) = 0;
  virtual int retrieveAllCategoryData(unsigned long, std::vector<DOVeri::PICategoryDataPoint>*) = 0;
  virtual int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>*) = 0;
  virtual int retrieveCurrentCategoryData(unsigned long, std::map<std::string, std::string>*, bool) = 0;
  virtual void* regCBCategoryDataChange(PluginClientData*, unsigned long, void (*)(unsigned long, void*), void*) = 0;
  virtual int removeCBCategoryDataChange(void*) = 0;
  virtual int getEntitiesByCategoryString(std::string const&, std::vector<unsigned long>*) = 0;
  virtual int getEntitiesByCategoryAndValue(std::string const&, std::string const&, DOVeri::PIScenarioObjectType_t,
                                            std::vector<unsigned long>*) = 0;
  virtual int addProjector(std::string const&, std::string const&, unsigned long*) = 0;
  virtual int removeProjector(unsigned long) = 0;
  virtual int addProjectorFOV(unsigned long, double, double) = 0;
  virtual int addProjectorOnOff(unsigned long, double, bool) = 0;
  virtual int setProjectorRasterFileName(unsigned long, std::string const&) = 0;
  virtual int getProjectorRasterFileName(unsigned long, std::string*) = 0;
  virtual int setProjectorRasterID(unsigned long, long) = 0;
  virtual double getAzimuthOffset(unsigned long) = 0;
  virtual void setAzimuthOffset(unsigned long, double) = 0;
  virtual double getElevationOffset(unsigned long) = 0;
  virtual void setElevationOffset(unsigned long, double) = 0;
  virtual void setPlatformRCSPatternFileName(unsigned long, std::string const&) = 0;
  virtual std::string getPlatformRCSPatternFileName(unsigned long) = 0;
  virtual void* regCBPreAuthorizePlatformData(PluginClientData*, unsigned long,
                                              int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*), void*) = 0;
  virtual int removeCBPreAuthorize(void*) = 0;
  virtual int findObjectsByOriginalID(unsigned long, std::vector<unsigned long>*) = 0;
  virtual int findObject(DOVeri::PIScenarioObjectType_t, std::string const&, std::vector<unsigned long>*) = 0;
  virtual int flushEntityData(unsigned long, DOVeri::FlushType) = 0;
  virtual int addDataTable(unsigned long, std::string const&, std::vector<std::string> const*,
                           std::vector<UTILS::VariableType_t> const*, long*) = 0;
  virtual int findDataTable(unsigned long, std::string const&, long*) = 0;
  virtual int getAllDataTableIDs(unsigned long, std::vector<long>*) = 0;
  virtual std::string getDataTableName(long) = 0;
  virtual int getDataTableColumns(long, std::vector<long>*) = 0;
  virtual int removeDataTable(long) = 0;
  virtual int setDataTableColumnUnits(long, std::vector<UTILS::UnitType_t> const*) = 0;
  virtual int findDataTableColumn(long, std::string const&, long*) = 0;
  virtual int getDataTableNumColumns(long, long*) = 0;
  virtual int getDataTableColumnName(long, long, std::string*) = 0;
  virtual int getDataTableColumnUnits(long, long, UTILS::UnitType_t*) = 0;
  virtual int getDataTableColumnStorageType(long, long, UTILS::VariableType_t*) = 0;
  virtual int addDataTableRow(long, DataTableRowT const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned char const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, signed char const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned short const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, short const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned int const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, int const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned long const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, long const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, float const*) = 0;
  virtual int addDataTableRowArrayToNullLessTable(long, double, double const*) = 0;
  virtual int forEachDataTableRow(PluginClientData*, long, double, double, PerDataTableRowFunctor*) = 0;
  virtual int getDataTableColumnValueIterator(long, long, double, DOVeri::TableColumnIterator*) = 0;
  virtual int deleteDataTableIterator(void*) = 0;
  virtual int getDataTableCellTime(DOVeri::TableColumnIterator const*, double*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned char*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, signed char*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned short*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, short*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned int*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, int*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned long*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, long*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, float*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, double*) = 0;
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, std::string*) = 0;
  virtual int addDataTableColumn(long, long*, std::string const&, UTILS::VariableType_t, UTILS::UnitType_t) = 0;
  // END GENERATED DoVeriApi api declarations

  // The application's calls
  // BEGIN GENERATED PiOrvaneApi api declarations
  virtual bool getOverheadMode() = 0;
  virtual bool getMostRecentCursorLatLon(double*, double*) = 0;
  virtual unsigned long getCurrentSelection() = 0;
  virtual void setCurrentSelection(unsigned long) = 0;
  virtual double getMagneticVariance(double, double, double, double) = 0;
  virtual double getMagneticVariance(unsigned long, double) = 0;
  virtual int createSim3dLandmark(PIORVANE::PISim3dLandmark const*) = 0;
  virtual int updateSim3dLandmark(int, PIORVANE::PISim3dLandmark const*) = 0;
  virtual int getSim3dLandmark(int, PIORVANE::PISim3dLandmark*) = 0;
  virtual int removeSim3dLandmark(int) = 0;
  virtual int setSim3dLandmarkColor(int, bool, unsigned int) = 0;
  virtual bool getSim3dLandmarkUsingOverrideColor(int) = 0;
  virtual unsigned int getSim3dLandmarkOverrideColor(int) = 0;
  virtual int setLandmarkPreference(int, std::string const&, std::string const&) = 0;
  virtual int getLandmarkPreference(int, std::string const&, std::string*) = 0;
  virtual int createAnimatedLine(double, double, double, double, double, double, unsigned int, unsigned int,
                                 unsigned int, unsigned int, double, int, double, double, double, bool) = 0;
  virtual int createCircle(double, double, double, double, unsigned int, double, double, double, bool) = 0;
  virtual void removeAnimatedLine(int) = 0;
  virtual void setAlphaVolume(unsigned long, bool) = 0;
  virtual bool getAlphaVolume(unsigned long) = 0;
  virtual void rangeRemoveAll() = 0;
  virtual int loadRangeConfiguration(std::string const&, bool, std::string const&) = 0;
  virtual std::string getRangeConfiguration() = 0;
  virtual void rangeAssociationOptions(unsigned long, unsigned long, bool, PIORVANE::EEarthModelCalculations_t) = 0;
  virtual int calculateEntityValue(PIORVANE::PIEntityCalculation, unsigned long, double, std::vector<double>&) = 0;
  virtual int addBookmarkEvent(double, std::string const&, std::string const&, void**) = 0;
  virtual int removeBookmarkEvent(void*) = 0;
  virtual int getAllBookmarkEvents(std::vector<void*>*) = 0;
  virtual int getBookmarkEventData(void*, double*, std::string*, std::string*) = 0;
  virtual int getBookmarkEvent(void*, double*, std::string*, std::string*) = 0;
  virtual void getEntityHooks(std::vector<unsigned long>&) = 0;
  virtual int setEntityHooked(unsigned long, bool) = 0;
  virtual bool isEntityHooked(unsigned long) = 0;
  virtual int unhookAllEntities() = 0;
  virtual int registerHookObserver(PluginClientData*, PIORVANE::HookObserver*) = 0;
  virtual int removeHookObserver(PIORVANE::HookObserver*) = 0;
  virtual int getTextSettings(unsigned long, PIORVANE::PISimTextSettings*) = 0;
  virtual int setTextSettings(unsigned long, PIORVANE::PISimTextSettings const*, bool) = 0;
  virtual int getLabelSettings(unsigned long, PIORVANE::PISimLabelSettings*) = 0;
  virtual int setLabelSettings(unsigned long, PIORVANE::PISimLabelSettings const*, bool) = 0;
  virtual bool getLabelVisibility(unsigned long) = 0;
  virtual void setLabelVisibility(unsigned long, bool, bool) = 0;
  virtual void setPrefDrawFlag(unsigned long, bool, bool) = 0;
  virtual bool getPrefDrawFlag(unsigned long) = 0;
  virtual int loadDataFile(std::string const&) = 0;
  virtual int saveDataFile(std::string const&, std::map<std::string, std::string> const&) = 0;
  virtual int saveDataFile(std::string const&, std::string const&, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t,
                           bool, bool, bool) = 0;
  virtual void loadMediaFile(std::string const&) = 0;
  virtual void loadAudioFile(std::string const&, double, double) = 0;
  virtual int exportAsi(std::string const&, double, double, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool, bool,
                        double, PIORVANE::PIFilenameType_t, bool, bool, bool, bool) = 0;
  virtual int saveBookmarksFile(std::string const&) = 0;
  virtual void cycleEyeView(bool) = 0;
  virtual void createView(std::string const&) = 0;
  virtual int changeView(std::string const&, std::string const&) = 0;
  virtual void deleteView(std::string const&) = 0;
  virtual int setViewportFov(std::string const&, double, bool, double) = 0;
  virtual void changeFrustum(double, double, double, double, std::string const&, bool) = 0;
  virtual int motionFrame(std::string const&, unsigned int, std::string const&) = 0;
  virtual int motionTime(std::string const&, double, std::string const&) = 0;
  virtual void motionStop(std::string const&) = 0;
  virtual std::string getCurrentViewport() = 0;
  virtual std::string getViewString(std::string const&) = 0;
  virtual int tetherCamera(std::string const&, unsigned long) = 0;
  virtual int tetherCamera(std::string const&, std::vector<unsigned long> const&) = 0;
  virtual unsigned long getCameraTetherId(std::string const&) = 0;
  virtual int getCameraTetherIds(std::vector<unsigned long>&, std::string const&) = 0;
  virtual void loadViewFile(std::string const&) = 0;
  virtual int saveViewFile(std::string const&) = 0;
  virtual void setCameraCenterPos(double, double, double) = 0;
  virtual void setCameraRAE(double, double, double) = 0;
  virtual int getCameraCenterPos(double*, double*, double*) = 0;
  virtual int getCameraRAE(double*, double*, double*) = 0;
  virtual int getEyePosition(double*, double*, double*) = 0;
  virtual void setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t) = 0;
  virtual void setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t) = 0;
  virtual void showHeadingCompass(bool) = 0;
  virtual void showWindCompass(bool) = 0;
  virtual PIORVANE::PISimOverlayInfo_t getSimOverlayFormat() = 0;
  virtual PIORVANE::PISimOverlayTimeFormat_t getSimOverlayTimeFormat() = 0;
  virtual int setCircleHighlight(unsigned long, bool, unsigned int, bool) = 0;
  virtual bool getCircleHighlightEnabled(unsigned long) = 0;
  virtual unsigned int getCircleHighlightColor(unsigned long) = 0;
  virtual bool getUseAlias(unsigned long) = 0;
  virtual int setUseAlias(unsigned long, bool) = 0;
  virtual int setPreference(unsigned long, std::string const&, std::string const&) = 0;
  virtual int getPreference(unsigned long, std::string const&, std::string*) = 0;
  virtual int savePreferencesStream(std::ostream&) = 0;
  virtual int loadPreferencesStream(std::istream&) = 0;
  virtual int saveEntityPreferencesStream(unsigned long, std::ostream&) = 0;
  virtual int loadEntityPreferencesStream(unsigned long, std::istream&) = 0;
  virtual int getPreferenceList(DOVeri::PIScenarioObjectType_t, std::vector<PIORVANE::PISetPreferenceEntry>&) = 0;
  virtual double getSimOption(PIORVANE::SimOptionName_t) = 0;
  virtual void setSimOption(PIORVANE::SimOptionName_t, double) = 0;
  virtual int getMouseCursorLLA(double*, double*, double*, DOVeri::PIVerticalDatum_t) = 0;
  virtual int getMouseCursorLLA(int, int, double*, double*, double*, DOVeri::PIVerticalDatum_t) = 0;
  virtual PIORVANE::GTSXYReturnCode geodeticToScreenXY(double, double, double, double*, double*,
                                                       std::string const&) = 0;
  virtual double getAltitudeForLL(double, double, DOVeri::PIVerticalDatum_t) = 0;
  virtual unsigned long getMouseCursorEntity() = 0;
  virtual unsigned long getMouseCursorPlatform() = 0;
  virtual void setTrackHistory(unsigned long, int) = 0;
  virtual int getTrackHistory(unsigned long) = 0;
  virtual void setTrackOverrideColor(unsigned long, unsigned int, bool) = 0;
  virtual unsigned int getTrackOverrideColor(unsigned long) = 0;
  virtual bool getUseTrackOverrideColor(unsigned long) = 0;
  virtual void setOverrideColor(unsigned long, unsigned int, bool) = 0;
  virtual unsigned int getOverrideColor(unsigned long) = 0;
  virtual bool getUseOverrideColor(unsigned long) = 0;
  virtual void* loadGOGFile(std::string const&, unsigned long, bool) = 0;
  virtual int unloadGOGFile(void*) = 0;
  virtual int showGOGFile(void*, bool) = 0;
  virtual int setGOGLineColor(void*, unsigned int) = 0;
  virtual int setGOGFillColor(void*, unsigned int) = 0;
  virtual int getAllGOGObjects(std::vector<void*>*, PIORVANE::GOGStorageType) = 0;
  virtual int getGOGFilename(void*, std::string*) = 0;
  virtual int setGOGOrientationOffsets(void*, bool, bool, bool, double, double, double) = 0;
  virtual int getGOGOrientationOffsets(void*, bool*, bool*, bool*, double*, double*, double*) = 0;
  virtual unsigned long getGOGHost(void*) = 0;
  virtual void* loadWVSFile(std::string const&) = 0;
  virtual int unloadWVSFile(void*) = 0;
  virtual int showWVSFile(void*, bool) = 0;
  virtual void* loadGOGStream(std::istream&, unsigned long) = 0;
  virtual int serializeGOGToStream(void*, std::ostream&) = 0;
  virtual void* getGOGObject(std::string const&) = 0;
  virtual int registerGOGObserver(PluginClientData*, PIORVANE::GOGEventObserver*) = 0;
  virtual int removeGOGObserver(PIORVANE::GOGEventObserver*) = 0;
  virtual int setAntennaInfo(unsigned long, PIORVANE::PIAntennaName_t, PIORVANE::PIAntennaAlgorithm_t,
                             PIORVANE::PIAntennaPolarity_t, std::string const&, double, double, double) = 0;
  virtual void clearAntennaInfo(unsigned long) = 0;
  virtual int setAntennaGain(unsigned long, double) = 0;
  virtual int setAntennaPower(unsigned long, double) = 0;
  virtual int setAntennaFrequency(unsigned long, double) = 0;
  virtual PIORVANE::PIAntennaName_t getAntennaName(unsigned long) = 0;
  virtual PIORVANE::PIAntennaAlgorithm_t getAntennaAlgorithm(unsigned long) = 0;
  virtual std::string getAntennaFilename(unsigned long) = 0;
  virtual double getAntennaGain(unsigned long) = 0;
  virtual double getAntennaPower(unsigned long) = 0;
  virtual double getAntennaFrequency(unsigned long) = 0;
  virtual double getAntennaPatternGain(unsigned long, double, double) = 0;
  virtual int setAntennaPolarity(unsigned long, PIORVANE::PIAntennaPolarity_t) = 0;
  virtual PIORVANE::PIAntennaPolarity_t getAntennaPolarity(unsigned long) = 0;
  virtual int loadPrefRuleFile(std::string const&, std::vector<unsigned int>*) = 0;
  virtual int savePrefRuleFile(std::string const&) = 0;
  virtual int removePrefRule(unsigned int) = 0;
  virtual void forceApplyAllPrefRules() = 0;
  virtual int addPrefRule(std::string const&, unsigned int*, int) = 0;
  virtual int removeAllPrefRules() = 0;
  virtual int loadScreenTextFile(std::string const&, std::vector<unsigned int>*) = 0;
  virtual int removeScreenText(unsigned int) = 0;
  virtual int addScreenText(std::string const&, unsigned int*) = 0;
  virtual int rfpropRegister() = 0;
  virtual int rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t) = 0;
  virtual int rfpropSetRadarParams(unsigned long, float, float, float, float, float, float, float, float, float,
                                   PIORVANE::PIRFPropAntPatternType_t, PIORVANE::PIRFPropAntPolarType_t) = 0;
  virtual int rfpropSetPODLossThreshold(unsigned long, std::vector<float> const*) = 0;
  virtual int rfpropSetColorMap(unsigned long, PIORVANE::PIRFPropThresholdType_t,
                                std::map<float, unsigned int> const*) = 0;
  virtual double rfpropGetPOD(unsigned long, float, float, float) = 0;
  virtual double rfpropGetLoss(unsigned long, float, float, float) = 0;
  virtual double rfpropGetPPF(unsigned long, float, float, float) = 0;
  virtual double rfpropGetSNR(unsigned long, float, float, float, float, float, float, float) = 0;
  virtual double rfpropGetCNR(unsigned long, float, float) = 0;
  virtual double rfpropGetOneWayPower(unsigned long, float, float, float, float, float, float) = 0;
  virtual double rfpropGetReceivedPower(unsigned long, float, float, float, float, float, float, float) = 0;
  virtual int rfpropSetInputFiles(unsigned long, std::vector<std::string> const*) = 0;
  virtual int rfpropSetDisplay(unsigned long, bool) = 0;
  virtual int rfpropSetPreCalc(unsigned long, bool) = 0;
  virtual int rfpropSetRangeTool(unsigned long, bool) = 0;
  virtual int rfpropSetAGLHeight(unsigned long, bool, double) = 0;
  virtual int rfpropSetDrawSpace(unsigned long, PIORVANE::PIRFPropDrawSpaceType_t) = 0;
  virtual int rfpropSetHeight(unsigned long, double) = 0;
  virtual int rfpropSetThickness(unsigned long, int) = 0;
  virtual int rfpropSetHistory(unsigned long, int) = 0;
  virtual int rfpropSetTransparency(unsigned long, int) = 0;
  virtual int rfpropSetThresholdMode(unsigned long, PIORVANE::PIRFPropDisplayThresholdType_t) = 0;
  virtual int rfpropSetThresholdType(unsigned long, PIORVANE::PIRFPropThresholdType_t) = 0;
  virtual int rfpropSetThresholdValue(unsigned long, int) = 0;
  virtual int rfpropSetAboveColor(unsigned long, unsigned int) = 0;
  virtual int rfpropSetBelowColor(unsigned long, unsigned int) = 0;
  virtual int rfpropClearCache(unsigned long, bool) = 0;
  virtual bool rfpropSlotExists(unsigned long, double) = 0;
  virtual int rfpropSetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData*> const*) = 0;
  virtual int rfpropGetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData>*, double) = 0;
  virtual int rfpropGetInputFiles(unsigned long, std::vector<std::string>*) = 0;
  virtual bool rfpropValid(unsigned long) = 0;
  virtual int getSoundFile(std::string*, double*, double*) = 0;
  virtual int getDEDFiles(std::vector<std::string>*) = 0;
  virtual int getWVSFiles(std::vector<std::string>*) = 0;
  virtual int getGOGFiles(std::vector<std::string>*) = 0;
  virtual std::string getViewFile() = 0;
  virtual std::string getMediaFile() = 0;
  virtual std::string getITConfigFile() = 0;
  virtual std::string getRuleFile() = 0;
  virtual int getAttachedGOGFiles(unsigned long, std::vector<std::string>*) = 0;
  virtual int getMediaFiles(std::vector<std::string>*) = 0;
  virtual int deserializeStream(PIORVANE::FileFormat, std::istream&, std::map<std::string, std::string> const&) = 0;
  virtual int serializeToStream(PIORVANE::FileFormat, std::ostream&, std::map<std::string, std::string> const&) = 0;
  virtual int getFileMetadata(PIORVANE::FileFormat, std::map<std::string, std::string>*) = 0;
  virtual int loadTerrainConfiguration(std::string const&, bool) = 0;
  virtual int createSphere(std::string const&, int*) = 0;
  virtual int deleteSphere(int) = 0;
  virtual int deleteAllSpheres() = 0;
  virtual int findSphere(std::string const&, int*) = 0;
  virtual int setSphereRadius(int, double) = 0;
  virtual int setSphereHorizonCullingRadius(int, double) = 0;
  virtual int setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t) = 0;
  virtual int setSphereSemiTransparent(int, bool) = 0;
  virtual int addSphereToViewport(std::string const&, int) = 0;
  virtual int removeSphereFromViewport(std::string const&, int) = 0;
  virtual int addTextureLayer(int, int, std::string const&, int*) = 0;
  virtual int removeTextureLayer(int, int) = 0;
  virtual int getTerrainLayers(std::vector<int>&) = 0;
  virtual std::string getLayerName(int) = 0;
  virtual int setTextureLayerActive(int, int, bool) = 0;
  virtual bool getTextureLayerActive(int) = 0;
  virtual int setTextureLayerOpacity(int, double) = 0;
  virtual double getTextureLayerOpacity(int) = 0;
  virtual int setTextureLayerCloudTransparency(int, int, bool, int, int) = 0;
  virtual int setTextureLayerAltitude(int, double) = 0;
  virtual double getTextureLayerAltitude(int) = 0;
  virtual std::string getTextureLayerFilenameOrUrl(int) = 0;
  virtual int setTextureLayerWaterMask(int, int, bool) = 0;
  virtual int addAltitudeLayer(int, int, std::string const&, int*) = 0;
  virtual int removeAltitudeLayer(int, int) = 0;
  virtual int setAltitudeLayerActive(int, int, bool) = 0;
  virtual int addSqliteDbFileRasterSet(std::string const&, int*, std::string const&) = 0;
  virtual int addSqliteDbFileRasterSetCache(std::string const&, int*, int) = 0;
  virtual int addOgcWmsRasterSet(std::string const&, double, double, double, double, int*) = 0;
  virtual int addProjectedTextureRasterSet(std::string const&, int*) = 0;
  virtual int addGeoreferencedFileRasterSet(std::string const&, bool, bool, std::string const&, int*) = 0;
  virtual int addTimedGroupRasterSet(std::string const&, int*) = 0;
  virtual int addSimpleWaveRasterSet(double, double, double, double, int*) = 0;
  virtual int addPluginRasterSet(std::string const&, std::string const&, int*) = 0;
  virtual int addInMemoryGeographicRasterSet(long, double, double, double, double, bool, int*) = 0;
  virtual int setRasterSetExtents(int, double, double, double, double, bool) = 0;
  virtual int removeRasterSet(int) = 0;
  virtual double getLayerOption(int, PIORVANE::LayerOptionName) = 0;
  virtual std::string getLayerOptionString(int, PIORVANE::LayerOptionName) = 0;
  virtual int setLayerOption(int, PIORVANE::LayerOptionName, double) = 0;
  virtual int setLayerOptionString(int, PIORVANE::LayerOptionName, std::string const&) = 0;
  virtual int addOrUpdateGeographicRaster(long*, std::string const&, double*, bool, void*, int, int, int, unsigned int,
                                          unsigned int) = 0;
  virtual int addTextureFile(std::string const&, int, int, int, long*) = 0;
  virtual int addTexture(unsigned int, int, int, int, int, int, unsigned int, unsigned int, void*, std::string const&,
                         long*) = 0;
  virtual int addTextureStream(std::istream&, int, std::string const&, long*) = 0;
  virtual int updateTexture(long, unsigned int, int, int, int, int, int, unsigned int, unsigned int, void const*) = 0;
  virtual int updateTexture(long, std::string const&) = 0;
  virtual int updateTextureStream(long, std::istream&, int, int) = 0;
  virtual int removeTexture(long) = 0;
  virtual int setPlatformTextureIcon(unsigned long, long) = 0;
  virtual int setEntityAcceptsProjector(unsigned long, unsigned long, bool) = 0;
  virtual int loadDISCNFile(std::string const&) = 0;
  virtual PIORVANE::PIAntennaPolarity_t getRCSPolarization(unsigned long) = 0;
  virtual void setRCSPolarization(unsigned long, PIORVANE::PIAntennaPolarity_t) = 0;
  virtual float getRCSFrequency(unsigned long) = 0;
  virtual void setRCSFrequency(unsigned long, float) = 0;
  virtual double getRCSdB(unsigned long, double, double, double, PIORVANE::PIAntennaPolarity_t) = 0;
  virtual int registerContextMenuCallback(PluginClientData*, PIORVANE::ContextMenuCallback*) = 0;
  virtual int removeContextMenuCallback(PIORVANE::ContextMenuCallback*) = 0;
  virtual int addContextMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, int, void*,
                                 bool) = 0;
  virtual int addContextMenuSeparator(void*, int) = 0;
  virtual void* addContextMenuSubMenu(void*, std::string const&, int) = 0;
  virtual int setPlatformTrackDrawMode(unsigned long, DOVeri::PITrackStyle_t) = 0;
  virtual void* regCBEntityStatus(PluginClientData*, PIORVANE::EntityStatusCallback*) = 0;
  virtual int removeCBEntityStatus(void*) = 0;
  virtual int registerHudWindow(PluginClientData*, std::string const&, double, double) = 0;
  virtual int removeHudWindow(PluginClientData*, std::string const&) = 0;
  virtual int getAllHudWindows(std::vector<std::string>*) = 0;
  virtual int getHudWindowPosition(std::string const&, double*, double*) = 0;
  virtual int setHudWindowPosition(std::string const&, double, double) = 0;
  virtual int resetHudWindowPosition(std::string const&) = 0;
  virtual int resetAllHudWindowPositions() = 0;
  virtual int getHudWindowSize(std::string const&, double*, double*, double*, double*) = 0;
  virtual int setHudWindowSize(PluginClientData*, std::string const&, double, double, double, double) = 0;
  virtual int enableReplay(bool, std::string const&, std::string const&) = 0;
  virtual int attachShader(PIORVANE::ShaderContext, unsigned long, std::string const&, std::string const&) = 0;
  virtual int setShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool> const&) = 0;
  virtual int setShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int> const&) = 0;
  virtual int setShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&,
                              std::vector<float> const&) = 0;
  virtual int getShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool>*) = 0;
  virtual int getShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int>*) = 0;
  virtual int getShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float>*) = 0;
  // END GENERATED PiOrvaneApi api declarations

  // The plotting program's calls
  // BEGIN GENERATED PiLintraApi api declarations
  virtual unsigned long createDataObject(std::string const&) = 0;
  virtual int createColumn(unsigned long, std::string const&, UTILS::UnitType_t) = 0;
  virtual std::string getColumnName(unsigned long, int) = 0;
  virtual void addDataToColumn(unsigned long, int, double, double, UTILS::UnitType_t) = 0;
  virtual double getDataFromColumn(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, UTILS::UnitType_t,
                                   double*) = 0;
  virtual void setDataObjectName(unsigned long, std::string const&) = 0;
  virtual std::string getDataObjectName(unsigned long) = 0;
  virtual int getDataObjectList(std::vector<unsigned long>*) = 0;
  virtual int forceDataCollection(unsigned long, int) = 0;
  virtual int getColumnForDataTableCell(long, long) = 0;
  virtual int getDataRangeFromColumn(unsigned long, int, double, double, std::vector<std::pair<double, double>>*) = 0;
  virtual int getNumColumns(unsigned long) = 0;
  virtual int getNumArrays(unsigned long) = 0;
  virtual int getColumnUnitType(unsigned long, int, UTILS::UnitType_t*) = 0;
  virtual int createArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, std::string const&,
                          std::string const&) = 0;
  virtual std::string getArrayName(unsigned long, int) = 0;
  virtual void addArrayData_1_5(unsigned long, int, double, std::vector<double> const*) = 0;
  virtual void addArrayGate(unsigned long, int, double, std::string const&, double, double, double, unsigned int,
                            bool) = 0;
  virtual void addArrayData(unsigned long, int, double, double, double, std::vector<double> const*) = 0;
  virtual int getArrayData(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, double*, double*,
                           std::vector<double>*, double*) = 0;
  virtual int getArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  virtual int get3DArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  virtual int create3DArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, UTILS::UnitType_t,
                            std::string const&, std::string const&) = 0;
  virtual void add3DArrayData(unsigned long, int, double, double, double, double, double, int,
                              std::vector<double> const*) = 0;
  virtual void add3DArrayGate(unsigned long, int, double, std::string const&, double, double, double, double, double,
                              double, unsigned int, bool) = 0;
  virtual void get3DAdditionalInfo(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, int*, double*,
                                   double*) = 0;
  virtual int get3DArrayUnitDescription(unsigned long, int, std::string*, std::string*) = 0;
  virtual int get3DArrayGate(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t,
                             std::vector<PILintra::PIPlotGatePoint>*, double*) = 0;
  virtual void savePMLScript(std::string const&, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool) = 0;
  virtual int loadPMLScript(std::string const&) = 0;
  virtual int loadPMLScriptStream(std::istream&, std::string const&) = 0;
  virtual double getPlotOption(int, PILintra::PIPlotSetting_t) = 0;
  virtual std::string getPlotOptionString(int, PILintra::PIPlotSetting_t) = 0;
  virtual void setPlotOption(int, PILintra::PIPlotSetting_t, double) = 0;
  virtual void setPlotOptionString(int, PILintra::PIPlotSetting_t, std::string const&) = 0;
  virtual double getPairOption(void*, PILintra::PIPlotPairSetting_t) = 0;
  virtual std::string getPairOptionString(void*, PILintra::PIPlotPairSetting_t) = 0;
  virtual void setPairOption(void*, PILintra::PIPlotPairSetting_t, double) = 0;
  virtual void setPairOptionString(void*, PILintra::PIPlotPairSetting_t, std::string const&) = 0;
  virtual int findPlot(std::string const&) = 0;
  virtual PILintra::PIPlotType_t getPlotType(int) = 0;
  virtual int createPlot(std::string const&, PILintra::PIPlotType_t) = 0;
  virtual int deletePlot(int) = 0;
  virtual int retrievePlotList(std::vector<int>*) = 0;
  virtual int getPlotUnderCursor() = 0;
  virtual int getPlotAtXY(int, int) = 0;
  virtual int translateMouseXYToLintra(int, int, int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  virtual int getMouseCursorXY(int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  virtual void* getPairUnderCursor(int) = 0;
  virtual int retrieveScrollXPlotPairs(int, std::vector<void*>*) = 0;
  virtual int retrieveScrollYPlotPairs(int, std::vector<void*>*) = 0;
  virtual int setScrollXPlotPairs(int, std::vector<void*> const*) = 0;
  virtual int setScrollYPlotPairs(int, std::vector<void*> const*) = 0;
  virtual void setColumnWidth(int, int, double, bool) = 0;
  virtual double getColumnWidth(int, int) = 0;
  virtual void* lntLoadGOGFile(int, std::string const&, bool) = 0;
  virtual int lntUnloadGOGFile(int, void*) = 0;
  virtual int lntShowGOGFile(void*, bool) = 0;
  virtual bool lntIsGOGShown(void*) = 0;
  virtual std::string lntGetGOGFilename(void*) = 0;
  virtual int lntRetrieveGOGList(int, std::vector<void*>*) = 0;
  virtual unsigned int lntGetGOGOverrideColor(void*) = 0;
  virtual int lntSetGOGOverrideColor(void*, unsigned int) = 0;
  virtual void* createPlotPair(int, PILintra::PlotDataColumn_t const*, PILintra::PlotDataColumn_t const*) = 0;
  virtual int removePlotPair(int, void*) = 0;
  virtual int retrievePlotPairList(int, std::vector<void*>*) = 0;
  virtual int getPlotColumnX(void*, PILintra::PlotDataColumn_t*) = 0;
  virtual int getPlotColumnY(void*, PILintra::PlotDataColumn_t*) = 0;
  virtual void* createPlotPair(int, std::string const&, std::string const&, std::string const&, std::string const&) = 0;
  virtual int setDataObjectColor(unsigned long, unsigned int) = 0;
  virtual unsigned int getDataObjectColor(unsigned long) = 0;
  virtual int setDataObjectIcon(unsigned long, std::string const&) = 0;
  virtual std::string getDataObjectIcon(unsigned long) = 0;
  virtual int getTabNames(std::vector<std::string>*) = 0;
  virtual int setCurrentTab(std::string const&) = 0;
  virtual std::string getCurrentTab() = 0;
  virtual int createTab(std::string const&) = 0;
  virtual int removeTab(std::string const&) = 0;
  virtual int renameTab(std::string const&, std::string const&) = 0;
  virtual void* createCircle(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t, unsigned int,
                             double, double, double, bool) = 0;
  virtual void* createGeoCircle(int, double, double, double, unsigned int, double, double, double, bool) = 0;
  virtual void* createAnimatedLine(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t,
                                   unsigned int, unsigned int, unsigned int, unsigned int, double, double, double,
                                   double) = 0;
  virtual int removeGraphic(int, void*) = 0;
  virtual double getTSEventTime(void*) = 0;
  virtual void setTSEventTime(void*, double) = 0;
  virtual std::string getTSEventText(void*) = 0;
  virtual void setTSEventText(void*, std::string const&) = 0;
  virtual int retrieveTSEvents(int, std::vector<void*>*) = 0;
  virtual void* createTSEvent(int, double, std::string const&) = 0;
  virtual int removeTSEvent(int, void*) = 0;
  virtual int clearTSEvents(int) = 0;
  virtual int runPythonCode(std::string const&) = 0;
  // END GENERATED PiLintraApi api declarations
};

}
