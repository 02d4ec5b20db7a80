#pragma once

#include "pluginserver/dispatch/PiGuiApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A PiGuiApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingPiGui : public PIServer::PiGuiApi
{
public:
  explicit RecordingPiGui(OperationLog& log) : log_(log) {}

  // BEGIN GENERATED PiGuiApi recording declarations
  // Plug-in stop and object bookkeeping
  void notifyPluginStop(const PluginClientData*) override;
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
  // END GENERATED PiGuiApi recording declarations

private:
  OperationLog& log_;
};

}
