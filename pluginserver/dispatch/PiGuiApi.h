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
  virtual void notifyPluginStop(const PluginClientData*) = 0; // called when a plug-in stops
  virtual void removeQObject(void*) = 0; // called when a plug-in stops
  virtual int executeOpaque(void*, void*) const = 0; // called when a plug-in list selection is activated
  virtual void mapObjectToClass(void*, PIObject*) = 0; // code 100
  virtual void changeObjectFunction(PluginClientData*, void*, FunctorTwoParams__*) = 0; // code 146

  // Menus, tool bars and icons
  virtual void* getOpaqueToolBar(PluginClientData*) = 0; // code 10
  virtual void* getOpaqueMenuPane(PluginClientData*) = 0; // code 11
  virtual void* addMenu(PluginClientData*, void*, std::string const&) = 0; // code 103
  virtual void* addMenuSeparator(PluginClientData*, void*) = 0; // code 104
  virtual void* addMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*) = 0; // code 105
  virtual void setMenuIcon(void*, void*) = 0; // code 158
  virtual void* addToolbarButton(PluginClientData*, std::string const&, void*, FunctorTwoParams__*) = 0; // code 106
  virtual void* createIcon(PluginClientData*, std::string const&) = 0; // codes 107, 158
  virtual void* createIconByGIFArray(PluginClientData*, unsigned char const*) = 0; // codes 107, 158
  virtual void* createIconByBMPArray(PluginClientData*, unsigned char const*) = 0; // code 158
  virtual void* createIconByPNGArray(PluginClientData*, unsigned char const*) = 0; // code 158

  // Any widget
  virtual void deletePiObject(PluginClientData*, void*) = 0; // code 142
  virtual void enablePiObject(void*, bool) = 0; // code 144
  virtual void checkPiObject(void*, bool) = 0; // code 145
  virtual void hidePiObject(void*, bool) = 0; // code 143
  virtual bool hasFocus(void*) = 0; // code 147
  virtual void setFocus(void*) = 0; // code 156
  virtual bool isShown(void*) = 0; // code 148

  // Layouts and containers
  virtual void* addVerticalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0; // code 108
  virtual void* addHorizontalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0; // code 109
  virtual void* addGroupBox(void*, std::string const&, PI_VISUAL_OPTIONS const*) = 0; // code 110
  virtual void* addVerticalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) = 0; // code 111
  virtual void* addHorizontalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*) = 0; // code 112
  virtual void* addSwitcherLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*) = 0; // code 113
  virtual int setSwitcherCurrent(void*, int) = 0; // code 141

  // Dialogs
  virtual void* createDialog(PluginClientData*, std::string const&, void*, PI_VISUAL_OPTIONS const*) = 0; // code 114
  virtual bool canDialogBeDockable(void*) = 0; // code 161
  virtual bool isDialogDockable(void*) = 0; // code 161
  virtual void setDialogDockable(void*, bool) = 0; // code 161
  virtual void setDialogCanBeDockable(void*, bool) = 0; // code 161
  virtual void showDialog(void*) = 0; // code 115
  virtual void setDialogIcon(void*, void*) = 0; // code 158
  virtual void setButtonIcon(void*, void*) = 0; // code 158
  virtual void registerCloseObserver(PluginClientData*, void*, PIGUI::PIDialogBox::CloseObserver*, PIGUI::PIDialogBox*) = 0; // code 160
  virtual void unregisterCloseObserver(void*, PIGUI::PIDialogBox::CloseObserver*) = 0; // code 160

  // Labels, buttons, text fields and colour wells
  virtual void* addLabel(void*, std::string const&, PI_VISUAL_OPTIONS const*) = 0; // code 120
  virtual void setLabelIcon(void*, void*) = 0; // code 158
  virtual void* addButton(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 118
  virtual void* addRadio(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 121
  virtual void* addCheck(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 122
  virtual void* addTextField(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 119
  virtual void* addColorWell(PluginClientData*, void*, unsigned int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 123

  // Lists
  virtual void* addList(void*, std::string const&, int, PI_VISUAL_OPTIONS const*) = 0; // code 126
  virtual int appendListItem(void*, std::string const&, void*) = 0; // code 127
  virtual void removeListItem(void*, int) = 0; // code 128
  virtual int numListItems(void*) = 0; // code 129
  virtual int selectedListItem(void*, int) = 0; // code 130
  virtual void selectListItem(void*, int, bool) = 0; // code 131
  virtual void killListSelection(void*) = 0; // code 132
  virtual std::string getListItemText(void*, int) = 0; // code 133
  virtual void setListItemText(void*, int, std::string const&) = 0; // code 134
  virtual void* getListItemData(void*, int) = 0; // code 135
  virtual void setListItemData(void*, int, void*) = 0; // code 136
  virtual void appendListHeader(void*, std::string const&, int) = 0; // code 137
  virtual void removeListHeader(void*, int) = 0; // code 138

  // Option menus
  virtual void* addOptionMenu(PluginClientData*, void*, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 124
  virtual int appendOptionMenuItem(void*, std::string const&) = 0; // code 139
  virtual int getOptionMenuNumItems(void*) = 0; // code 159
  virtual std::string getOptionMenuItemText(void*, int) = 0; // code 159
  virtual int setOptionMenuItemText(void*, int, std::string const&) = 0; // code 159
  virtual int removeOptionMenuItem(void*, int) = 0; // code 159

  // Pop-up menus
  virtual void* addPopup(PluginClientData*) = 0; // code 171
  virtual void popupExecute(void*) = 0; // code 171
  virtual void popupExecute(void*, int, int) = 0; // code 171

  // Sliders and spinners
  virtual void* addSlider(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 169
  virtual void setSliderRange(void*, int, int) = 0; // code 170
  virtual void* addSpinner(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*) = 0; // code 125
  virtual void setSpinnerRange(void*, int, int) = 0; // code 140

  // Widget values
  virtual void setPiObjectValue(void*, std::string const&) = 0; // code 154
  virtual void setPiObjectValue(void*, double) = 0; // code 153
  virtual void setPiObjectValue(void*, int) = 0; // code 152
  virtual std::string piObjectValueText(void*) = 0; // code 151
  virtual int piObjectValueInt(void*) = 0; // code 149
  virtual double piObjectValueDouble(void*) = 0; // code 150

  // Registry values
  virtual std::string getRegistryValue(PluginClientData*, std::string const&) = 0; // code 102
  virtual void setRegistryValue(PluginClientData*, std::string const&, std::string const&) = 0; // code 101

  // Mouse and coordinates
  virtual void grabMouse(PluginClientData*) = 0; // code 155
  virtual void ungrabMouse(PluginClientData*) = 0; // code 155
  virtual void translateCoordsFromMainWindow(int*, int*, int, int) = 0; // code 157

  // Progress dialogs
  virtual void* createProgressDialog(PluginClientData*, void*, std::string const&, std::string const&, bool, int) = 0; // code 162
  virtual void progressShow(void*) = 0; // code 162
  virtual void progressHide(void*) = 0; // code 162
  virtual void progressRunWhileEvents(void*) = 0; // code 162
  virtual bool progressIsCanceled(void*) = 0; // code 162
  virtual int progressMaximum(void*) = 0; // code 162
  virtual int progressValue(void*) = 0; // code 162
  virtual void progressSetMaximum(void*, int) = 0; // code 162
  virtual void progressSetValue(void*, int) = 0; // code 162
  virtual void progressSetLabelText(void*, std::string const&) = 0; // code 162

  // Text fields
  virtual void setPlaceholderText(void*, std::string const&) = 0; // code 164

  // Tab widgets
  virtual void* addTabWidget(void*, PI_VISUAL_OPTIONS const*) = 0; // code 165
  virtual int tabWidgetNumTabs(void*) = 0; // code 165
  virtual int tabWidgetCurrent(void*) = 0; // code 165
  virtual void tabWidgetSetCurrent(void*, int) = 0; // code 165
  virtual void tabWidgetSetIcon(void*, int, void*) = 0; // code 165
  virtual std::string tabWidgetGetText(void*, int) = 0; // code 165
  virtual void tabWidgetSetText(void*, int, std::string const&) = 0; // code 165
  virtual void* tabWidgetAddTab(void*, std::string const&, PIGUI::PIVerticalFrameFactory const&) = 0; // code 165
  virtual void* tabWidgetInsertTab(void*, int, std::string const&, PIGUI::PIVerticalFrameFactory const&) = 0; // code 165
  virtual void tabWidgetRemoveTab(void*, int) = 0; // code 165

  // Window sizes and style sheets
  virtual void setWindowMinimumSize(void*, int, int) = 0; // code 166
  virtual void getWindowMinimumSize(void*, int&, int&) = 0; // code 166
  virtual void setWindowMaximumSize(void*, int, int) = 0; // code 166
  virtual void getWindowMaximumSize(void*, int&, int&) = 0; // code 166
  virtual void setStyleSheet(void*, std::string const&) = 0; // code 166
  virtual std::string getStyleSheet(void*) = 0; // code 166

  // Cursor override
  virtual void beginCursorOverride(void*, ZADezuri::PICursorShape_t) = 0; // code 155
  virtual void endCursorOverride(void*) = 0; // code 155

  // List selection mode
  virtual void setListSelectionMode(void*, PIGUI::PIList::SelectionMode) = 0; // code 167
  virtual PIGUI::PIList::SelectionMode getListSelectionMode(void*) = 0; // code 167
  // END GENERATED PiGuiApi interface
};

}
