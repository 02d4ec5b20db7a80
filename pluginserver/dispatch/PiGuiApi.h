#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The widgets that plug-ins build in the host: menus, tool-bar buttons,
 * icons, layouts, dialogs, labels, buttons, text fields, colour wells, lists,
 * option and pop-up menus, sliders, spinners, progress dialogs, tab widgets,
 * per-plug-in registry values, mouse grabbing and cursor overrides. Widgets
 * cross as opaque handles (void*) of host objects; a null handle is no widget.
 */
class PiGuiApi
{
public:
  virtual ~PiGuiApi() = default;

  // BEGIN GENERATED PiGuiApi interface
  // Plug-in stop and object bookkeeping
  /// Called when a plug-in stops
  virtual void notifyPluginStop(const PluginClientData*) = 0;
  /// Called when a plug-in stops
  virtual void removeQObject(void*) = 0;
  /// Called when a plug-in list selection is activated
  virtual int executeOpaque(void*, void*) const = 0;
  /// Code 100
  virtual void mapObjectToClass(void*, PIObject*) = 0;
  /// Code 146
  virtual void changeObjectFunction(PluginClientData*, void*, FunctorTwoParams__*) = 0;

  // Menus, tool bars and icons
  /// Code 10
  virtual void* getOpaqueToolBar(PluginClientData*) = 0;
  /// Code 11
  virtual void* getOpaqueMenuPane(PluginClientData*) = 0;
  /// Code 103
  virtual void* addMenu(PluginClientData*, void*, std::string const&) = 0;
  /// Code 104
  virtual void* addMenuSeparator(PluginClientData*, void*) = 0;
  /// Code 105
  virtual void* addMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*) = 0;
  /// Code 158
  virtual void setMenuIcon(void*, void*) = 0;
  /// Code 106
  virtual void* addToolbarButton(PluginClientData*, std::string const&, void*, FunctorTwoParams__*) = 0;
  /// Codes 107, 158
  virtual void* createIcon(PluginClientData*, std::string const&) = 0;
  /// Codes 107, 158
  virtual void* createIconByGIFArray(PluginClientData*, unsigned char const*) = 0;
  /// Code 158
  virtual void* createIconByBMPArray(PluginClientData*, unsigned char const*) = 0;
  /// Code 158
  virtual void* createIconByPNGArray(PluginClientData*, unsigned char const*) = 0;

  // Any widget
  /// Code 142
  virtual void deletePiObject(PluginClientData*, void*) = 0;
  /// Code 144
  virtual void enablePiObject(void*, bool) = 0;
  /// Code 145
  virtual void checkPiObject(void*, bool) = 0;
  /// Code 143
  virtual void hidePiObject(void*, bool) = 0;
  /// Code 147
  virtual bool hasFocus(void*) = 0;
  /// Code 156
  virtual void setFocus(void*) = 0;
  /// Code 148
  virtual bool isShown(void*) = 0;

  // Layouts and containers
  /// Code 108
  virtual void* addVerticalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 109
  virtual void* addHorizontalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 110
  virtual void* addGroupBox(void*, std::string const&, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 111
  virtual void* addVerticalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 112
  virtual void* addHorizontalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 113
  virtual void* addSwitcherLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 141
  virtual int setSwitcherCurrent(void*, int) = 0;

  // Dialogs
  /// Code 114
  virtual void* createDialog(PluginClientData*, std::string const&, void*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 161
  virtual bool canDialogBeDockable(void*) = 0;
  /// Code 161
  virtual bool isDialogDockable(void*) = 0;
  /// Code 161
  virtual void setDialogDockable(void*, bool) = 0;
  /// Code 161
  virtual void setDialogCanBeDockable(void*, bool) = 0;
  /// Code 115
  virtual void showDialog(void*) = 0;
  /// Code 158
  virtual void setDialogIcon(void*, void*) = 0;
  /// Code 158
  virtual void setButtonIcon(void*, void*) = 0;
  /// Code 160
  virtual void registerCloseObserver(PluginClientData*, void*, PIGUI::PIDialogBox::CloseObserver*,
                                     PIGUI::PIDialogBox*) = 0;
  /// Code 160
  virtual void unregisterCloseObserver(void*, PIGUI::PIDialogBox::CloseObserver*) = 0;

  // Labels, buttons, text fields and colour wells
  /// Code 120
  virtual void* addLabel(void*, std::string const&, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 158
  virtual void setLabelIcon(void*, void*) = 0;
  /// Code 118
  virtual void* addButton(PluginClientData*, void*, std::string const&, FunctorTwoParams__*,
                          PI_VISUAL_OPTIONS const*) = 0;
  /// Code 121
  virtual void* addRadio(PluginClientData*, void*, std::string const&, FunctorTwoParams__*,
                         PI_VISUAL_OPTIONS const*) = 0;
  /// Code 122
  virtual void* addCheck(PluginClientData*, void*, std::string const&, FunctorTwoParams__*,
                         PI_VISUAL_OPTIONS const*) = 0;
  /// Code 119
  virtual void* addTextField(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 123
  virtual void* addColorWell(PluginClientData*, void*, unsigned int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;

  // Lists
  /// Code 126
  virtual void* addList(void*, std::string const&, int, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 127
  virtual int appendListItem(void*, std::string const&, void*) = 0;
  /// Code 128
  virtual void removeListItem(void*, int) = 0;
  /// Code 129
  virtual int numListItems(void*) = 0;
  /// Code 130
  virtual int selectedListItem(void*, int) = 0;
  /// Code 131
  virtual void selectListItem(void*, int, bool) = 0;
  /// Code 132
  virtual void killListSelection(void*) = 0;
  /// Code 133
  virtual std::string getListItemText(void*, int) = 0;
  /// Code 134
  virtual void setListItemText(void*, int, std::string const&) = 0;
  /// Code 135
  virtual void* getListItemData(void*, int) = 0;
  /// Code 136
  virtual void setListItemData(void*, int, void*) = 0;
  /// Code 137
  virtual void appendListHeader(void*, std::string const&, int) = 0;
  /// Code 138
  virtual void removeListHeader(void*, int) = 0;

  // Option menus
  /// Code 124
  virtual void* addOptionMenu(PluginClientData*, void*, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 139
  virtual int appendOptionMenuItem(void*, std::string const&) = 0;
  /// Code 159
  virtual int getOptionMenuNumItems(void*) = 0;
  /// Code 159
  virtual std::string getOptionMenuItemText(void*, int) = 0;
  /// Code 159
  virtual int setOptionMenuItemText(void*, int, std::string const&) = 0;
  /// Code 159
  virtual int removeOptionMenuItem(void*, int) = 0;

  // Pop-up menus
  /// Code 171
  virtual void* addPopup(PluginClientData*) = 0;
  /// Code 171
  virtual void popupExecute(void*) = 0;
  /// Code 171
  virtual void popupExecute(void*, int, int) = 0;

  // Sliders and spinners
  /// Code 169
  virtual void* addSlider(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 170
  virtual void setSliderRange(void*, int, int) = 0;
  /// Code 125
  virtual void* addSpinner(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 140
  virtual void setSpinnerRange(void*, int, int) = 0;

  // Widget values
  /// Code 154
  virtual void setPiObjectValue(void*, std::string const&) = 0;
  /// Code 153
  virtual void setPiObjectValue(void*, double) = 0;
  /// Code 152
  virtual void setPiObjectValue(void*, int) = 0;
  /// Code 151
  virtual std::string piObjectValueText(void*) = 0;
  /// Code 149
  virtual int piObjectValueInt(void*) = 0;
  /// Code 150
  virtual double piObjectValueDouble(void*) = 0;

  // Registry values
  /// Code 102
  virtual std::string getRegistryValue(PluginClientData*, std::string const&) = 0;
  /// Code 101
  virtual void setRegistryValue(PluginClientData*, std::string const&, std::string const&) = 0;

  // Mouse and coordinates
  /// Code 155
  virtual void grabMouse(PluginClientData*) = 0;
  /// Code 155
  virtual void ungrabMouse(PluginClientData*) = 0;
  /// Code 157
  virtual void translateCoordsFromMainWindow(int*, int*, int, int) = 0;

  // Progress dialogs
  /// Code 162
  virtual void* createProgressDialog(PluginClientData*, void*, std::string const&, std::string const&, bool, int) = 0;
  /// Code 162
  virtual void progressShow(void*) = 0;
  /// Code 162
  virtual void progressHide(void*) = 0;
  /// Code 162
  virtual void progressRunWhileEvents(void*) = 0;
  /// Code 162
  virtual bool progressIsCanceled(void*) = 0;
  /// Code 162
  virtual int progressMaximum(void*) = 0;
  /// Code 162
  virtual int progressValue(void*) = 0;
  /// Code 162
  virtual void progressSetMaximum(void*, int) = 0;
  /// Code 162
  virtual void progressSetValue(void*, int) = 0;
  /// Code 162
  virtual void progressSetLabelText(void*, std::string const&) = 0;

  // Text fields
  /// Code 164
  virtual void setPlaceholderText(void*, std::string const&) = 0;

  // Tab widgets
  /// Code 165
  virtual void* addTabWidget(void*, PI_VISUAL_OPTIONS const*) = 0;
  /// Code 165
  virtual int tabWidgetNumTabs(void*) = 0;
  /// Code 165
  virtual int tabWidgetCurrent(void*) = 0;
  /// Code 165
  virtual void tabWidgetSetCurrent(void*, int) = 0;
  /// Code 165
  virtual void tabWidgetSetIcon(void*, int, void*) = 0;
  /// Code 165
  virtual std::string tabWidgetGetText(void*, int) = 0;
  /// Code 165
  virtual void tabWidgetSetText(void*, int, std::string const&) = 0;
  /// Code 165
  virtual void* tabWidgetAddTab(void*, std::string const&, PIGUI::PIVerticalFrameFactory const&) = 0;
  /// Code 165
  virtual void* tabWidgetInsertTab(void*, int, std::string const&, PIGUI::PIVerticalFrameFactory const&) = 0;
  /// Code 165
  virtual void tabWidgetRemoveTab(void*, int) = 0;

  // Window sizes and style sheets
  /// Code 166
  virtual void setWindowMinimumSize(void*, int, int) = 0;
  /// Code 166
  virtual void getWindowMinimumSize(void*, int&, int&) = 0;
  /// Code 166
  virtual void setWindowMaximumSize(void*, int, int) = 0;
  /// Code 166
  virtual void getWindowMaximumSize(void*, int&, int&) = 0;
  /// Code 166
  virtual void setStyleSheet(void*, std::string const&) = 0;
  /// Code 166
  virtual std::string getStyleSheet(void*) = 0;

  // Cursor override
  /// Code 155
  virtual void beginCursorOverride(void*, ZADezuri::PICursorShape_t) = 0;
  /// Code 155
  virtual void endCursorOverride(void*) = 0;

  // List selection mode
  /// Code 167
  virtual void setListSelectionMode(void*, PIGUI::PIList::SelectionMode) = 0;
  /// Code 167
  virtual PIGUI::PIList::SelectionMode getListSelectionMode(void*) = 0;
  // END GENERATED PiGuiApi interface
};

}
