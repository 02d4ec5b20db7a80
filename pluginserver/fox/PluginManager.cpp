/*
 * Shows the server's plug-ins in two lists and turns the user's clicks into calls on the server.
 * The server's plug-in vector is the source of truth: updatePluginLists_ compares it with the list
 * items, adds, rewrites or removes items, and then reads the two selections back from the lists.
 * It runs before the window is shown, after commands that may change plug-ins, and on a timer.
 * onUpdControls derives the state of the controls from the selections, so command handlers need
 * not enable or fill controls themselves. Each list item carries a pointer to a record owned by
 * records_, and both must go together.
 */
#include "pluginserver/fox/PluginManager.h"

#include <algorithm>

#include "pluginserver/fox/FUListBox.h"
#include "pluginserver/fox/FoxPictures.h"
#include "pluginserver/fox/ReadOnlyLabel.h"
#include "pluginserver/fox/RegistryFileDialogs.h"
#include "pluginserver/server/PluginServer.h"
#include "pluginserver/server/ScopedWindowsErrorPopup.h"
#include "utils/files/FileHelpers.h"

// The two range entries cover each id from ID_REG_LIST to ID_UNLOAD, so a new control id placed
// between them in the enum reaches both handlers without an entry here. ID_TIMER lies behind
// ID_UNLOAD and has its own entry. Selecting an item in either list also goes to onCmdControls,
// where the list ids have no case and fall through to the refresh that picks up the new selection.
FXDEFMAP(PluginManager) PluginManagerMap[] = {
  FXMAPFUNCS(FX::SEL_UPDATE, PluginManager::ID_REG_LIST, PluginManager::ID_UNLOAD, PluginManager::onUpdControls),
  FXMAPFUNC(FX::SEL_TIMEOUT, PluginManager::ID_TIMER, PluginManager::onUpdateTimer),
  FXMAPFUNCS(FX::SEL_COMMAND, PluginManager::ID_REG_LIST, PluginManager::ID_UNLOAD, PluginManager::onCmdControls),
  FXMAPFUNC(FX::SEL_SELECTED, PluginManager::ID_REG_LIST, PluginManager::onCmdControls),
  FXMAPFUNC(FX::SEL_SELECTED, PluginManager::ID_NONREG_LIST, PluginManager::onCmdControls),
  FXMAPFUNC(FX::SEL_DOUBLECLICKED, PluginManager::ID_REG_LIST, PluginManager::onCmdRegDblClick),
};

FXIMPLEMENT(PluginManager, FUDialogBox, PluginManagerMap, ARRAYNUMBER(PluginManagerMap))

FX::FXint PluginManager::s_regSortColumn = 0;
// These flags are also handed to setArrowDir as they are, so they choose the header arrow as well
// as the sort direction.
FX::FXbool PluginManager::s_regReverse = FALSE;
FX::FXbool PluginManager::s_nonRegReverse = FALSE;

namespace
{

/// The "On Start-Up" text of a registration status.
const char* startUpText(PluginRegistrationStatus_t status)
{
  // PLUGIN_STATUS_NONE would end in the default branch, but getListText_ returns before calling
  // this for such a plug-in.
  switch (status)
  {
  case PLUGIN_STATUS_LOAD:
    return "Load";
  case PLUGIN_STATUS_IGNORE:
    return "Ignore";
  case PLUGIN_STATUS_IGNORE_SESSION:
    return "Ignore (This Session Only)";
  default:
    return "Error";
  }
}

/// The key of an item for a column: the text before the first tab for 0, else between the column-th tab and the next.
FX::FXString sortKey(const FX::FXIconItem* item, FX::FXint column)
{
  // For the item text "a.dll\tAlpha\tStarted\tLoad", column 0 gives "a.dll" and column 2 gives
  // "Started".
  return item->getText().section('\t', column);
}

/// Orders two keys byte-wise, reversed on request; equal keys give 0.
FX::FXint compareKeys(const FX::FXString& a, const FX::FXString& b, FX::FXbool reverse)
{
  // The comparison is case-sensitive: "Zoom" sorts before "alpha", because 'Z' is 90 and 'a' is
  // 97.
  const int order = std::string(a.text(), static_cast<size_t>(a.length()))
                      .compare(std::string(b.text(), static_cast<size_t>(b.length())));
  if (order == 0)
    return 0;
  // Only the sign of compare() is defined, so it is reduced to -1 or 1. With "a" against "b", the
  // result is -1 normally and 1 when reversed.
  if (!reverse)
    return order < 0 ? -1 : 1;
  return order > 0 ? -1 : 1;
}

/// The item record of a list item.
template <typename Record>
Record* recordAt(FX::FXIconList* list, FX::FXint index)
{
  // The cast is unchecked: Record must be the type whose pointer was given to appendItem, and the
  // record must still be alive.
  return static_cast<Record*>(list->getItemData(index));
}

/// The plug-in of the list's first selected item; null when none is selected.
template <typename Record>
PluginClientData* firstSelected(FX::FXIconList* list)
{
  for (FX::FXint i = 0; i < list->getNumItems(); ++i)
  {
    if (list->isItemSelected(i))
      return recordAt<Record>(list, i)->plugin;
  }
  return nullptr;
}

/// Sends the control the enable or disable command.
void enableIf(FX::FXObject* control, FX::FXObject* sender, bool enable)
{
  // The command goes through the message system, so this works for any control that handles
  // FXWindow's enable and disable ids, without knowing its class.
  control->handle(sender, FXSEL(FX::SEL_COMMAND, enable ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
                  nullptr);
}

/// The text without the white space around it.
FX::FXString trimmed(const std::string& text)
{
  // The conversion stops at the first zero byte; trim() then changes this local copy and leaves
  // the caller's string alone.
  FX::FXString result(text.c_str());
  return result.trim();
}

}

// server_ is set in the initializer list because constructUserInterface_ already reads it to
// decide on the read-only label.
PluginManager::PluginManager(FX::FXWindow* owner, PluginServer* server)
  : FUDialogBox(owner, "Plug-in Manager", FX::DECOR_ALL, 0, 0, 0, 0, 10, 10, 10, 10, 4, 4), server_(server)
{
  constructUserInterface_();
}

PluginManager::PluginManager(FX::FXApp* application, PluginServer* server)
  : FUDialogBox(application, "Plug-in Manager", FX::DECOR_ALL, 0, 0, 0, 0, 10, 10, 10, 10, 4, 4), server_(server)
{
  constructUserInterface_();
}

PluginManager::~PluginManager()
{
  // A pending timeout holds a plain pointer to this window, and FOX would send the message to a
  // destroyed object if it stayed registered.
  getApp()->removeTimeout(this, ID_TIMER);
}

void PluginManager::constructUserInterface_()
{
  // The sort state is static, so building another manager window puts the state back to column 0,
  // ascending, for windows that exist already too.
  regSelection_ = nullptr;
  nonRegSelection_ = nullptr;
  s_regSortColumn = 0;
  s_regReverse = FALSE;
  s_nonRegReverse = FALSE;
  // One 16-pixel icon serves as both the small and the large icon. icon_ must outlive its use by
  // the window, which keeps just the pointer.
  icon_.reset(FoxPictures::pluginCog(getApp(), 16));
  setMiniIcon(icon_.get());
  setIcon(icon_.get());
  auto* frame = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);

  auto* registered = new FX::FXGroupBox(frame, "Registered Plug-ins",
                                        FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  auto* regSunken = new FX::FXVerticalFrame(registered, FX::FRAME_SUNKEN | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0,
                                            0, 0, 0, 0, 0, 0);
  regList_ = new FX::FXIconList(regSunken, this, ID_REG_LIST,
                                FX::ICONLIST_DETAILED | FX::ICONLIST_BROWSESELECT | FX::LAYOUT_FILL_X |
                                  FX::LAYOUT_FILL_Y);
  regList_->appendHeader("File", nullptr, 100);
  regList_->appendHeader("Name", nullptr, 125);
  regList_->appendHeader("Status", nullptr, 75);
  regList_->appendHeader("On Start-Up", nullptr, 75);
  // The header reports to this window instead of to its list, so a click arrives in onCmdControls
  // as ID_REG_HEADER with the column index as data, and its update requests arrive in
  // onUpdControls. The order of the columns must match the order of the tab-separated fields in
  // getListText_.
  regList_->getHeader()->setTarget(this);
  regList_->getHeader()->setSelector(ID_REG_HEADER);
  regList_->setSortFunc(&PluginManager::regListCompareFunc);
  auto* regMatrix = new FX::FXMatrix(registered, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
  // The file name field is disabled from the start and serves for display; onUpdControls fills it
  // from the selection.
  new FX::FXLabel(regMatrix, "Filename:");
  (new FX::FXTextField(regMatrix, 20, this, ID_REG_FILENAME, FX::TEXTFIELD_NORMAL))->disable();
  new FX::FXLabel(regMatrix, "Start-Up Action:");
  auto* action = new FUListBox(regMatrix, this, ID_STARTUP_ACTION);
  // The positions carry meaning: onUpdControls and onCmdControls take item 0 as Load and item 1 as
  // Ignore, so the two texts cannot be reordered on their own.
  action->appendItem("Load");
  action->appendItem("Ignore");
  action->setNumVisible(2);
  new FX::FXLabel(regMatrix, "Error Information:");
  new FX::FXButton(regMatrix,
                   "View Detailed Load Information...\tView the error information for this plug-in.\tViews the "
                   "detailed error information for this plug-in.",
                   nullptr, this, ID_LOAD_INFORMATION);
  auto* regButtons = new FX::FXHorizontalFrame(registered, FX::LAYOUT_FILL_X);
  new FX::FXButton(regButtons, "Install New...", nullptr, this, ID_INSTALL);
  auto* regRight = new FX::FXHorizontalFrame(regButtons, FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0,
                                             0, 0);
  new FX::FXButton(regRight, "Start", nullptr, this, ID_START);
  new FX::FXButton(regRight, "Stop", nullptr, this, ID_STOP);
  new FX::FXButton(regRight, "Uninstall...", nullptr, this, ID_UNINSTALL);

  auto* nonRegistered = new FX::FXGroupBox(frame, "Non-Registered Plug-ins",
                                           FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X |
                                             FX::LAYOUT_FILL_Y);
  auto* nonRegSunken = new FX::FXVerticalFrame(nonRegistered, FX::FRAME_SUNKEN | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y,
                                               0, 0, 0, 0, 0, 0, 0, 0);
  nonRegList_ = new FX::FXIconList(nonRegSunken, this, ID_NONREG_LIST,
                                   FX::ICONLIST_DETAILED | FX::ICONLIST_BROWSESELECT | FX::LAYOUT_FILL_X |
                                     FX::LAYOUT_FILL_Y);
  nonRegList_->appendHeader("Plug-in Name", nullptr, 375);
  // Clicks on this header toggle the direction alone, since the list has a single column.
  nonRegList_->getHeader()->setTarget(this);
  nonRegList_->getHeader()->setSelector(ID_NONREG_HEADER);
  nonRegList_->setSortFunc(&PluginManager::nonRegListCompareFunc);
  auto* nonRegMatrix = new FX::FXMatrix(nonRegistered, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
  new FX::FXLabel(nonRegMatrix, "Filename:");
  (new FX::FXTextField(nonRegMatrix, 20, this, ID_NONREG_FILENAME, FX::TEXTFIELD_NORMAL))->disable();
  auto* nonRegButtons = new FX::FXHorizontalFrame(nonRegistered, FX::LAYOUT_FILL_X);
  new FX::FXButton(nonRegButtons, "Load...", nullptr, this, ID_LOAD);
  auto* nonRegRight = new FX::FXHorizontalFrame(nonRegButtons, FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0,
                                                0, 0, 0, 0);
  new FX::FXButton(nonRegRight, "Register", nullptr, this, ID_REGISTER);
  new FX::FXButton(nonRegRight, "Unload", nullptr, this, ID_UNLOAD);

  auto* bottom = new FX::FXHorizontalFrame(frame, FX::LAYOUT_FILL_X);
  new FX::FXLabel(bottom, "Default Action:\tDefault action to take when a new plug-in is found.\tDefault action to "
                          "take when a new plug-in is found.");
  auto* defaultAction = new FUListBox(bottom, this, ID_DEFAULT_ACTION,
                                      FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LISTBOX_NORMAL | FX::LAYOUT_FIX_WIDTH,
                                      0, 0, 120);
  // onCmdControls casts the chosen position straight to PluginDefaultAction_t, and onUpdControls
  // sets the position from the server's value. The order of these texts must therefore follow the
  // values of that enum.
  for (const char* item : {"None (Always Ask)", "Load", "Ignore", "Forbid Discovery"})
    defaultAction->appendItem(item);
  defaultAction->setNumVisible(4);
  new FX::FXButton(bottom, "Close", nullptr, this, ID_ACCEPT, FX::BUTTON_NORMAL, 0, 0, 0, 0, 10, 10);
  // The font made for the label is kept in boldFont_, so that it lives as long as the window that
  // draws with it.
  if (server_ && !server_->isRegistryWritable())
    boldFont_ = PIServer::addReadOnlyLabel(bottom);
  // A FOX timeout fires once, so this starts the cycle and onUpdateTimer renews it. The unit is
  // milliseconds.
  getApp()->addTimeout(this, ID_TIMER, 1000);
}

void PluginManager::show()
{
  // The lists are filled first so that the window opens with current items. The forced refresh
  // comes after the window is shown because onUpdControls does nothing while it is hidden.
  updatePluginLists_();
  FUDialogBox::show();
  getApp()->forceRefresh();
}

void PluginManager::show(FX::FXuint placement)
{
  updatePluginLists_();
  FUDialogBox::show(placement);
  getApp()->forceRefresh();
}

FX::FXint PluginManager::getDefaultWidth()
{
  return std::max(FUDialogBox::getDefaultWidth(), 450);
}

FX::FXint PluginManager::getDefaultHeight()
{
  return std::max(FUDialogBox::getDefaultHeight(), 450);
}

std::string PluginManager::getListText_(const PluginClientData* plugin)
{
  if (!plugin)
    return "Error";
  // A plug-in without a registration goes into the list with one column, so its text is the name
  // alone, without tabs.
  if (plugin->registrationStatus() == PLUGIN_STATUS_NONE)
    return plugin->metaData().name;
  // The four fields follow the header order File, Name, Status, On Start-Up. sortKey splits the
  // text at the same tabs, so a field added or moved here changes what a click on a column sorts
  // by.
  return UTILS::fileBaseName(plugin->filename()) + "\t" + plugin->metaData().name +
         (plugin->isStarted() ? "\tStarted\t" : "\tStopped\t") + startUpText(plugin->registrationStatus());
}

bool PluginManager::isListed_(const PluginClientData* plugin) const
{
  // Only the pointer values are compared and the plug-in is not dereferenced, so the test also
  // works for a pointer whose plug-in the server has already deleted.
  const std::vector<PluginClientData*>& plugins = server_->getPluginVector();
  return std::find(plugins.begin(), plugins.end(), plugin) != plugins.end();
}

void PluginManager::removeUnseen_(FX::FXIconList* list)
{
  // The loop runs from the end because removing an item moves the later ones down by one. With
  // items 1 and 2 both unseen, removing 2 first leaves 1 at its place, whereas a forward loop
  // would skip the second.
  for (FX::FXint i = list->getNumItems() - 1; i >= 0; --i)
  {
    auto* record = recordAt<ItemRecord>(list, i);
    if (!record->seen)
    {
      // Erasing the map entry deletes the record, so the item's data pointer dangles until the
      // next statement removes the item. Nothing may read the item's data in between.
      records_.erase(record);
      list->removeItem(i);
    }
  }
}

void PluginManager::updatePluginLists_()
{
  // Every item starts as unseen; the pass over the server's plug-ins marks those that still exist,
  // and the rest are removed afterwards.
  for (FX::FXIconList* list : {regList_, nonRegList_})
  {
    for (FX::FXint i = 0; i < list->getNumItems(); ++i)
      recordAt<ItemRecord>(list, i)->seen = false;
  }
  for (PluginClientData* plugin : server_->getPluginVector())
  {
    if (!plugin)
      continue;
    const FX::FXString text(getListText_(plugin).c_str());
    // The registration status alone picks the list. When a plug-in becomes registered, it is not
    // found in regList_ and gets a new item there, while its old item in nonRegList_ stays unseen
    // and is removed below.
    FX::FXIconList* list = plugin->registrationStatus() != PLUGIN_STATUS_NONE ? regList_ : nonRegList_;
    FX::FXint found = -1;
    // Items are matched by plug-in pointer, not by text, so a changed name or status updates the
    // item in place and keeps it selected.
    for (FX::FXint i = 0; i < list->getNumItems() && found < 0; ++i)
    {
      if (recordAt<ItemRecord>(list, i)->plugin == plugin)
        found = i;
    }
    if (found >= 0)
    {
      recordAt<ItemRecord>(list, found)->seen = true;
      // The text is written only when it differs, which spares an unchanged list the work of a new
      // layout and repaint at each timer tick.
      if (list->getItemText(found) != text)
        list->setItemText(found, text);
    }
    else
    {
      auto record = std::make_unique<ItemRecord>(ItemRecord{true, plugin});
      // The raw pointer is taken before the move because it is both the map key and the item's
      // data. The record lives on the heap, so its address stays valid as the map grows.
      ItemRecord* data = record.get();
      records_.emplace(data, std::move(record));
      list->appendItem(text, nullptr, nullptr, data);
    }
  }
  // Unseen items go before the sort and before the selections are read, so neither selection can
  // be taken from an item whose plug-in has left its list.
  removeUnseen_(regList_);
  removeUnseen_(nonRegList_);
  regList_->sortItems();
  nonRegList_->sortItems();
  regSelection_ = firstSelected<ItemRecord>(regList_);
  nonRegSelection_ = firstSelected<ItemRecord>(nonRegList_);
  getApp()->refresh();
}

FX::FXint PluginManager::regListCompareFunc(const FX::FXIconItem* a, const FX::FXIconItem* b)
{
  // A negative column makes all items compare equal, so no column decides the order.
  if (s_regSortColumn < 0)
    return 0;
  return compareKeys(sortKey(a, s_regSortColumn), sortKey(b, s_regSortColumn), s_regReverse);
}

FX::FXint PluginManager::nonRegListCompareFunc(const FX::FXIconItem* a, const FX::FXIconItem* b)
{
  return compareKeys(sortKey(a, 0), sortKey(b, 0), s_nonRegReverse);
}

std::string PluginManager::askForPlugin_()
{
  std::string path;
  // The callers look at the path alone: it starts empty, and they treat an empty path as a
  // cancelled choice.
  UTILS::FURegGetReadableFile(path, this, "lastPluginInstallDir", server_->extensionsWithDescriptions().c_str(),
                              "Install Plug-in", nullptr, "SETTINGS", nullptr, 0);
  return path;
}

long PluginManager::onUpdControls(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  if (!shown())
    return 1;
  // The server may have dropped a plug-in since the last timer tick. The pointers are checked here
  // because the cases below dereference them.
  if (regSelection_ && !isListed_(regSelection_))
    regSelection_ = nullptr;
  if (nonRegSelection_ && !isListed_(nonRegSelection_))
    nonRegSelection_ = nullptr;
  const auto setText = [&](PluginClientData* plugin) {
    FX::FXString text = plugin ? FX::FXString(plugin->filename().c_str()) : FX::FXString();
    sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &text);
  };
  switch (FXSELID(selector))
  {
  case ID_REG_HEADER:
  {
    // The sort column gets an arrow for its direction, and MAYBE leaves the other columns without
    // one.
    FX::FXHeader* header = regList_->getHeader();
    for (FX::FXint i = 0; i < header->getNumItems(); ++i)
      header->setArrowDir(i, i == s_regSortColumn ? s_regReverse : MAYBE);
    break;
  }
  case ID_REG_FILENAME:
    setText(regSelection_);
    break;
  case ID_STARTUP_ACTION:
    // FALSE suppresses the notification, so showing the current action does not come back as a
    // command that writes the registry. Any status other than Load appears as Ignore, including an
    // ignore for this session.
    if (regSelection_)
      static_cast<FX::FXListBox*>(sender)->setCurrentItem(
        regSelection_->registrationStatus() == PLUGIN_STATUS_LOAD ? 0 : 1, FALSE);
    enableIf(sender, this, regSelection_ != nullptr);
    break;
  case ID_LOAD_INFORMATION:
  case ID_UNINSTALL:
    enableIf(sender, this, regSelection_ != nullptr);
    break;
  case ID_START:
    // Start and Stop test opposite states, so at most one of them is enabled, and neither without
    // a selection.
    enableIf(sender, this, regSelection_ && !regSelection_->isStarted());
    break;
  case ID_STOP:
    enableIf(sender, this, regSelection_ && regSelection_->isStarted());
    break;
  case ID_DEFAULT_ACTION:
  {
    FX::FXint action = server_->getDefaultAction();
    sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETINTVALUE), &action);
    break;
  }
  case ID_NONREG_HEADER:
    nonRegList_->getHeader()->setArrowDir(0, s_nonRegReverse);
    break;
  case ID_NONREG_FILENAME:
    setText(nonRegSelection_);
    break;
  case ID_REGISTER:
  case ID_UNLOAD:
    enableIf(sender, this, nonRegSelection_ != nullptr);
    break;
  default:
    break;
  }
  return 1;
}

long PluginManager::onCmdControls(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  switch (FXSELID(selector))
  {
  case ID_REG_HEADER:
  {
    // FOX passes the index of the clicked column in the data pointer itself, not behind it.
    const auto column = static_cast<FX::FXint>(reinterpret_cast<FX::FXival>(data));
    // The direction must be worked out before the column is overwritten. Sorted by column 0
    // ascending, a click on 0 reverses the order, while a click on 2 sorts by 2 ascending.
    s_regReverse = column == s_regSortColumn ? !s_regReverse : FALSE;
    s_regSortColumn = column;
    regList_->sortItems();
    // Sorting changes no plug-in, so it returns past the list refresh at the end.
    return 1;
  }
  case ID_NONREG_HEADER:
    s_nonRegReverse = !s_nonRegReverse;
    nonRegList_->sortItems();
    return 1;
  case ID_STARTUP_ACTION:
    if (regSelection_)
      server_->updateRegistryAction(regSelection_, static_cast<FX::FXListBox*>(sender)->getCurrentItem() == 0
                                                     ? PLUGIN_STATUS_LOAD
                                                     : PLUGIN_STATUS_IGNORE);
    break;
  case ID_LOAD_INFORMATION:
    if (regSelection_)
      FX::FXMessageBox::error(this, FX::MBOX_OK, "Plug-in Error Information", "Plug-in error information for %s:\n\n%s",
                              UTILS::fileBaseName(regSelection_->filename()).c_str(),
                              trimmed(regSelection_->errorMessage()).text());
    return 1;
  case ID_INSTALL:
  {
    const std::string path = askForPlugin_();
    if (path.empty())
      return 1;
    server_->installPlugin(path);
    break;
  }
  case ID_START:
    if (regSelection_)
    {
      // Errors are cleared before the attempt, so that messages it produces are not wiped. The
      // guard lives to the end of this block and so covers the start itself.
      server_->clearErrors(regSelection_);
      PIServer::ScopedWindowsErrorPopup guard;
      server_->startPlugin(regSelection_, false);
    }
    break;
  case ID_STOP:
    if (regSelection_)
      server_->stopPlugin(regSelection_);
    break;
  case ID_UNINSTALL:
    if (regSelection_)
    {
      // Any answer other than OK, including closing the box, leaves the plug-in untouched.
      if (FX::FXMessageBox::warning(this, FX::MBOX_OK_CANCEL, "Warning",
                                    "About to uninstall plug-in:\n  %s\n\nThe plug-in will be stopped and the\nfile "
                                    "will be deleted from your system.\nThis action is irreversible.\n\nDo you wish to "
                                    "continue?",
                                    regSelection_->filename().c_str()) != FX::MBOX_CLICKED_OK)
        return 1;
      // The member is cleared before the server call, so regSelection_ does not refer to a plug-in
      // that is being removed. The local copy carries the pointer into the call, and the refresh
      // below sets the member anew from the list.
      PluginClientData* plugin = regSelection_;
      regSelection_ = nullptr;
      server_->uninstallPlugin(plugin);
    }
    break;
  case ID_DEFAULT_ACTION:
  {
    FX::FXint action = 0;
    // The list box writes its current position into action in answer to this message.
    sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTVALUE), &action);
    server_->setDefaultAction(static_cast<PluginDefaultAction_t>(action));
    return 1;
  }
  case ID_LOAD:
  {
    const std::string path = askForPlugin_();
    if (path.empty())
      return 1;
    // There are three outcomes: null means failure and shows the server's last error; a plug-in
    // with a registration status means that it is already known, and the user is told where;
    // otherwise the refresh below lists it as non-registered.
    PluginClientData* plugin = server_->loadPlugin(path, false);
    if (!plugin)
      FX::FXMessageBox::error(this, FX::MBOX_OK, "Error", "Error loading plug-in:\n%s\n\nDetails:\n%s", path.c_str(),
                              trimmed(server_->lastError()).text());
    else if (plugin->registrationStatus() != PLUGIN_STATUS_NONE)
      FX::FXMessageBox::information(this, FX::MBOX_OK, "Plug-in Exists",
                                    "Plug-in with name %s is already loaded as:\n  %s\n\nAborting load.",
                                    plugin->metaData().name.c_str(), plugin->filename().c_str());
    break;
  }
  case ID_REGISTER:
    // Registering is an installation from the file that the loaded plug-in came from.
    if (nonRegSelection_)
      server_->installPlugin(nonRegSelection_->filename());
    break;
  case ID_UNLOAD:
    if (nonRegSelection_)
    {
      // As with uninstalling, the member is cleared first and the local copy is used for the call.
      PluginClientData* plugin = nonRegSelection_;
      nonRegSelection_ = nullptr;
      server_->unloadPlugin(plugin, false);
    }
    break;
  default:
    break;
  }
  // Commands that leave the switch by break end here, so their effect shows at once instead of at
  // the next timer tick. Selection messages also come this way to update regSelection_ and
  // nonRegSelection_.
  updatePluginLists_();
  return 1;
}

long PluginManager::onCmdRegDblClick(FX::FXObject*, FX::FXSelector, void* data)
{
  // The data holds the item index, which is negative when the double-click hit no item, so the
  // range is checked before the record is read.
  const auto index = static_cast<FX::FXint>(reinterpret_cast<FX::FXival>(data));
  if (index >= 0 && index < regList_->getNumItems())
  {
    PluginClientData* plugin = recordAt<ItemRecord>(regList_, index)->plugin;
    // The double-click toggles the action: Load becomes Ignore, and any other status, including an
    // ignore for this session, becomes Load.
    server_->updateRegistryAction(plugin, plugin->registrationStatus() == PLUGIN_STATUS_LOAD ? PLUGIN_STATUS_IGNORE
                                                                                             : PLUGIN_STATUS_LOAD);
  }
  updatePluginLists_();
  return 1;
}

long PluginManager::onUpdateTimer(FX::FXObject*, FX::FXSelector, void*)
{
  updatePluginLists_();
  // The timeout is set again after the refresh, so a slow refresh delays the next one instead of
  // piling up.
  getApp()->addTimeout(this, ID_TIMER, 1000);
  return 1;
}
