#pragma once

#include <map>
#include <memory>
#include <string>
#include <QMetaObject>
#include <QStringList>
#include "pluginserver/dispatch/PiGuiApi.h"
#include "pluginserver/qthost/PluginServerQt.h"

class QFrame;
class QGridLayout;
class QIcon;
class QLayout;
class QObject;
class QSizePolicy;
class QWidget;
namespace kelQt
{
class Settings;
}

namespace PIServer
{

class ActionManager;

/**
 * The widget calls of the legacy plug-in API, realised as Qt objects. A
 * plug-in holds opaque handles: the address of the Qt object (the frame of a
 * layout, the content widget of a dialog) or of the QIcon. Controls that
 * report input run the call-back stored for their handle through the Qt
 * plug-in server's slots. The services own nothing: Qt parents, the plug-in's
 * record and the Qt plug-in server do. A handle's call-back and proxy are
 * forgotten when its object is deleted, however that happens, so an object
 * made later at the same address never runs a dead object's call-back. GUI
 * thread only.
 */
class PiGuiImpl : public PiGuiApi
{
public:
  /// The fill order of one matrix layout.
  struct GridHints
  {
    bool byColumn = true;
    uint64_t count = 1;
    uint64_t next = 0;
  };

  /// The call-back of a handle and the plug-in that made it.
  struct PluginAndFunctor
  {
    PluginClientData* plugin;
    FunctorTwoParams__* functor;
  };

  PiGuiImpl();
  ~PiGuiImpl() override;
  PiGuiImpl(const PiGuiImpl&) = delete;
  PiGuiImpl& operator=(const PiGuiImpl&) = delete;

  void setPluginServer(PluginServerQt* server) { pluginServer_ = server; }
  void setActionManager(ActionManager* manager) { actionManager_ = manager; }
  void setSettings(kelQt::Settings* settings) { settings_ = settings; }

  // Plug-in stop and object bookkeeping
  void notifyPluginStop(const PluginClientData* plugin) override;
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

private:
  /// The plug-in's proxy of the handle; null when none was announced.
  PIObject* objectForOpaque_(void* handle) const;
  /// Forgets the handle's call-back and proxy when its object is deleted.
  void watch_(QObject* object);
  /// Forgets everything kept for the handle.
  void forget_(void* handle);
  /// Stores the call-back and connects the control's change signal to the server's action slot.
  template <typename Control, typename Signal>
  void connectControl_(PluginClientData* plugin, Control* control, Signal signal, FunctorTwoParams__* callback);
  /// Attaches the new object to the parent handle (a widget or a layout).
  void addWidgetOrLayout_(void* parent, QObject* object);
  /// Watches the new control, connects its change signal to the call-back and attaches it to the parent;
  /// the control.
  template <typename Control, typename Signal>
  void* addControl_(PluginClientData* plugin, void* parent, Control* control, Signal signal,
                    FunctorTwoParams__* callback);
  /// Attaches the object to the widget, or to its layout when it has one.
  void addQObjectToWidget_(QWidget* widget, QObject* object);
  /// Attaches the object to the layout, in the next cell of a matrix.
  void addQObjectToLayout_(QLayout* layout, QObject* object);
  /// The size policy of the fill flags.
  static QSizePolicy sizePolicy_(const PI_VISUAL_OPTIONS* options);
  /// Applies the size policy, margins, fixed sizes and frame of the options.
  static void configureFrame_(QFrame* frame, const PI_VISUAL_OPTIONS* options);
  /// A new frame with the layout, configured and attached to the parent.
  QFrame* addFrame_(void* parent, QLayout* layout, const PI_VISUAL_OPTIONS* options);
  /// A new matrix frame filled by column or by row.
  QFrame* addMatrix_(void* parent, bool byColumn, int count, const PI_VISUAL_OPTIONS* options);
  /// Deletes the layout's widgets and nested layouts, then the layout.
  void deleteLayout_(QLayout* layout, PluginClientData* plugin);
  /// An icon in the plug-in's icon set made from image bytes of a toolkit loader.
  void* createFoxIcon_(PluginClientData* plugin, const unsigned char* data, bool gif, const char* name);
  /// The TAB-separated fields of the text (text, tool tip, status-bar tip), empty ones kept.
  static QStringList getTextsFromString_(const std::string& text);
  /// The TAB-separated texts of a list's item or header, empty ones kept: a plug-in gives them in Latin-1.
  static QStringList getListTextsFromString_(const std::string& text);
  /// Field 2 becomes the tool tip and field 3 the status-bar tip, when present.
  static void setTipStatusText_(QWidget* widget, const QStringList& texts);
  /// Writes the text as one error line of the plug-in console.
  void errorMsg_(const std::string& text) const;

  std::map<QGridLayout*, GridHints> gridHints_;
  std::map<void*, PIObject*> objectsByHandle_;
  std::map<void*, PluginAndFunctor> functorsByHandle_;
  std::map<void*, QMetaObject::Connection> watches_;
  PluginServerQt* pluginServer_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  kelQt::Settings* settings_ = nullptr;
};

template <typename Control, typename Signal>
void PiGuiImpl::connectControl_(PluginClientData* plugin, Control* control, Signal signal, FunctorTwoParams__* callback)
{
  changeObjectFunction(plugin, control, callback);
  if (pluginServer_)
    QObject::connect(control, signal, pluginServer_, &PluginServerQt::executePluginAction);
}

template <typename Control, typename Signal>
void* PiGuiImpl::addControl_(PluginClientData* plugin, void* parent, Control* control, Signal signal,
                             FunctorTwoParams__* callback)
{
  watch_(control);
  connectControl_(plugin, control, signal, callback);
  addWidgetOrLayout_(parent, control);
  return control;
}

}
