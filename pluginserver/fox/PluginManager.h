#pragma once

#include <fx.h>
#include <map>
#include <memory>
#include <string>
#include "pluginapi/FUDialogBox.h"

class PluginClientData;
class PluginServer;

/**
 * The window "Plug-in Manager": the registered plug-ins with their state and
 * start-up action, and the plug-ins loaded by hand; it installs, uninstalls,
 * starts, stops, loads, registers and unloads plug-ins, changes start-up
 * actions and the default action for new plug-ins, and shows a plug-in's
 * load errors. It refreshes its lists once a second. The lists' sort state is
 * shared by every manager window.
 */
class PluginManager : public FUDialogBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(PluginManager)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    ID_REG_LIST = FX::FXDialogBox::ID_LAST,
    ID_REG_HEADER,
    ID_REG_FILENAME,
    ID_STARTUP_ACTION,
    ID_LOAD_INFORMATION,
    ID_INSTALL,
    ID_START,
    ID_STOP,
    ID_UNINSTALL,
    ID_DEFAULT_ACTION,
    ID_NONREG_LIST,
    ID_NONREG_HEADER,
    ID_NONREG_FILENAME,
    ID_LOAD,
    ID_REGISTER,
    ID_UNLOAD,
    ID_TIMER,
    ID_LAST
  };

  PluginManager(FX::FXWindow* owner, PluginServer* server);
  PluginManager(FX::FXApp* application, PluginServer* server);
  ~PluginManager() override;

  /// Refreshes the lists, shows the window and refreshes its controls at once.
  void show() override;
  void show(FX::FXuint placement) override;
  /// At least 450 pixels.
  FX::FXint getDefaultWidth() override;
  FX::FXint getDefaultHeight() override;

  /// The registered and the non-registered lists.
  FX::FXIconList* registeredList() const { return regList_; }
  FX::FXIconList* nonRegisteredList() const { return nonRegList_; }
  /// The selected plug-ins; null when none.
  PluginClientData* selectedRegistered() const { return regSelection_; }
  PluginClientData* selectedNonRegistered() const { return nonRegSelection_; }

  /// The registered list's order: by the text of the sort column.
  static FX::FXint regListCompareFunc(const FX::FXIconItem* a, const FX::FXIconItem* b);
  /// The non-registered list's order: by name.
  static FX::FXint nonRegListCompareFunc(const FX::FXIconItem* a, const FX::FXIconItem* b);

  long onUpdControls(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdControls(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdRegDblClick(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdateTimer(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  PluginManager() = default;

private:
  /// One list item's record: whether the last refresh saw its plug-in.
  struct ItemRecord
  {
    bool seen;
    PluginClientData* plugin;
  };

  void constructUserInterface_();
  /// Brings both lists in step with the server's plug-ins and takes over the selections.
  void updatePluginLists_();
  /// The text of the plug-in's item.
  static std::string getListText_(const PluginClientData* plugin);
  /// Asks for a plug-in file; empty when cancelled.
  std::string askForPlugin_();
  /// Whether the plug-in is still one of the server's.
  bool isListed_(const PluginClientData* plugin) const;
  /// Removes the items whose plug-in was not seen, deleting their records.
  void removeUnseen_(FX::FXIconList* list);

  PluginServer* server_ = nullptr;
  PluginClientData* regSelection_ = nullptr;
  PluginClientData* nonRegSelection_ = nullptr;
  FX::FXIconList* regList_ = nullptr;
  FX::FXIconList* nonRegList_ = nullptr;
  /// The window's icon; a FOX window does not own its icons.
  std::unique_ptr<FX::FXIcon> icon_;
  std::unique_ptr<FX::FXFont> boldFont_;
  /// The records that the items of both lists carry as their data.
  std::map<const ItemRecord*, std::unique_ptr<ItemRecord>> records_;

  static FX::FXint s_regSortColumn;
  static FX::FXbool s_regReverse;
  static FX::FXbool s_nonRegReverse;
};
