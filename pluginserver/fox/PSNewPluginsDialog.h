#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/FUDialogBox.h"
#include "pluginserver/server/PluginClientData.h"

class FUListBox;
class PluginServer;

/**
 * The modal dialog "New Plug-ins Found": it lists the plug-in files that the
 * server's scan found for the first time, with their metadata and a start-up
 * action each, Ignore at first. "Continue" records the choices in the plug-in
 * registry and loads the plug-ins marked Load; "Cancel" ignores all of them
 * for this session only, so that the dialog comes back at the next start.
 * The list's sort column and direction are shared by every dialog of the
 * program.
 */
class PSNewPluginsDialog : public FUDialogBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(PSNewPluginsDialog)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  /// One new plug-in: its file, metadata and action (0 Ignore, 1 Load).
  struct Record
  {
    std::string filename;
    PluginClientData::MetaData metaData{"", PluginClientData::DATA_NOT_RETRIEVED};
    int action = 0;
  };

  enum
  {
    ID_ACTION = FX::FXDialogBox::ID_LAST,
    ID_AUTHOR,
    ID_CONTACT_INFO,
    ID_DESCRIPTION,
    ID_FILE_NAME,
    ID_IGNORE_ALL,
    ID_LIST,
    ID_LIST_HEADER,
    ID_LOAD_ALL,
    ID_NAME,
    ID_URL,
    ID_VERSION,
    ID_LAST
  };

  PSNewPluginsDialog(PluginServer* server, FX::FXWindow* owner);
  PSNewPluginsDialog(PluginServer* server, FX::FXApp* application);
  ~PSNewPluginsDialog() override;

  /// Lists the plug-in files, in name order, the first one given selected.
  void initialize(const std::vector<std::string>& files);
  /// Creates the window and keeps it above the other windows.
  void create() override;

  /// The plug-in list.
  FX::FXIconList* pluginList() const { return list_; }
  /// The records, by file name.
  const std::map<std::string, std::unique_ptr<Record>>& records() const { return records_; }
  /// The record whose details are shown; null before a selection.
  const Record* selected() const { return selected_; }

  long onDblClickList(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onSelectList(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdLoadAll(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdLoadAll(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdIgnoreAll(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdIgnoreAll(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdName(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdAction(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdAction(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdFileName(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdVersion(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdDescription(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdAuthor(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdURL(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdContactInfo(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdAccept(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdCancel(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdListHeader(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdListHeader(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  PSNewPluginsDialog() = default;

private:
  /// Builds the controls.
  void constructUserInterface_();
  /// Rewrites each item's action word where it changed.
  void updateListText_();
  /// Sets every record's action.
  void setAllActions_(int action);
  /// Whether a record has the action.
  bool anyAction_(int action) const;
  /// Shows the text in the sender when a record is selected.
  void showText_(FX::FXObject* sender, const std::string& text);
  /// Hands every choice to the server, for this session only or for good.
  void recordChoices_(bool sessionOnly);
  /// The list's order: the shared sort column and direction.
  static FX::FXint compareItems_(const FX::FXIconItem* a, const FX::FXIconItem* b);

  std::map<std::string, std::unique_ptr<Record>> records_;
  Record* selected_ = nullptr;
  FX::FXIconList* list_ = nullptr;
  FX::FXText* description_ = nullptr;
  PluginServer* server_ = nullptr;
  std::unique_ptr<FX::FXIcon> icon_;
  std::unique_ptr<FX::FXIcon> miniIcon_;
  std::unique_ptr<FX::FXIcon> arrowIcon_;
  std::unique_ptr<FX::FXFont> boldFont_;

  static FX::FXint s_sortColumn;
  static FX::FXbool s_reverse;
};
