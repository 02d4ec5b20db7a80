// Entity hooks and their plug-in observers, the current selection, the plug-ins' entries in pop-up
// menus, and the bookmark list.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <QIcon>
#include <QMenu>
#include "app/adapter/ContextMenuListener.h"
#include "pluginapi/BookmarkTocManager.h"
#include "app/extensions/HookManager.h"
#include "app/extensions/Selection.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/FileUtils.h"
#include "pluginserver/dispatch/PluginApi.h"

namespace Orvane::Plugin {

Orvane::Extensions::HookManager* PluginAdapter_Orvane::hookManager_() const
{
  return serviceProvider_ ? serviceProvider_->hookManager().get() : nullptr;
}

void PluginAdapter_Orvane::getEntityHooks(std::vector<unsigned long>& ids)
{
  if (Orvane::Extensions::HookManager* hooks = hookManager_())
  {
    std::vector<uint64_t> hooked;
    hooks->getEntityHooks(hooked);
    ids.insert(ids.end(), hooked.begin(), hooked.end());
  }
}

int PluginAdapter_Orvane::setEntityHooked(unsigned long id, bool hook)
{
  Orvane::Extensions::HookManager* hooks = hookManager_();
  return hooks ? hooks->setEntityHooked(id, hook) : 1;
}

bool PluginAdapter_Orvane::isEntityHooked(unsigned long id)
{
  Orvane::Extensions::HookManager* hooks = hookManager_();
  return hooks && hooks->isEntityHooked(id);
}

int PluginAdapter_Orvane::unhookAllEntities()
{
  Orvane::Extensions::HookManager* hooks = hookManager_();
  return hooks ? hooks->unhookAllEntities() : 1;
}

int PluginAdapter_Orvane::registerHookObserver(PluginClientData* plugin, PIORVANE::HookObserver* observer)
{
  return guarded_("registerHookObserver", 1, [&] {
    Orvane::Extensions::HookManager* hooks = hookManager_();
    if (!hooks)
    {
      errorMsg_("registerHookObserver(): Invalid hook manager\n");
      return 1;
    }
    if (!hookObservers_.emplace(observer, plugin).second)
    {
      errorMsg_("registerHookObserver(): attempting duplicate registration\n");
      return 1;
    }
    return hooks->registerHookObserver(plugin, observer);
  });
}

int PluginAdapter_Orvane::removeHookObserver(PIORVANE::HookObserver* observer)
{
  return guarded_("removeHookObserver", 1, [&] {
    Orvane::Extensions::HookManager* hooks = hookManager_();
    if (!hooks)
    {
      errorMsg_("removeHookObserver(): Invalid hook manager\n");
      return 1;
    }
    if (hookObservers_.erase(observer) == 0)
    {
      errorMsg_("removeHookObserver(): removing non-existing observer\n");
      return 1;
    }
    return hooks->removeHookObserver(observer);
  });
}

void PluginAdapter_Orvane::removePluginHookObservers_(const PluginClientData* plugin)
{
  Orvane::Extensions::HookManager* hooks = hookManager_();
  if (!hooks)
    return;
  for (auto it = hookObservers_.begin(); it != hookObservers_.end();)
  {
    if (it->second != plugin)
    {
      ++it;
      continue;
    }
    hooks->removeHookObserver(it->first);
    it = hookObservers_.erase(it);
  }
}

unsigned long PluginAdapter_Orvane::getCurrentSelection()
{
  if (!serviceProvider_)
  {
    errorMsg_("getCurrentSelection(): Current Selection module not available.\n");
    return 0;
  }
  return serviceProvider_->selection()->currentSelection();
}

void PluginAdapter_Orvane::setCurrentSelection(unsigned long id)
{
  if (serviceProvider_)
    serviceProvider_->selection()->setSelection(id);
}

int PluginAdapter_Orvane::registerContextMenuCallback(PluginClientData* plugin, PIORVANE::ContextMenuCallback* callback)
{
  return contextMenuListener_->addPluginCallback(plugin, callback);
}

int PluginAdapter_Orvane::removeContextMenuCallback(PIORVANE::ContextMenuCallback* callback)
{
  return contextMenuListener_->removePluginCallback(callback);
}

int PluginAdapter_Orvane::addContextMenuItem(PluginClientData* plugin, void* menu, const std::string& text,
  FunctorTwoParams__* callback, int weight, void* icon, bool enabled)
{
  const int result = contextMenuListener_->addMenuItem(plugin, static_cast<QMenu*>(menu), text, callback, weight,
    static_cast<const QIcon*>(icon), enabled);
  if (result != 0)
    errorMsg_("Unable to create menu item " + text + ".\n");
  return result;
}

int PluginAdapter_Orvane::addContextMenuSeparator(void* menu, int weight)
{
  const int result = contextMenuListener_->addSeparator(static_cast<QMenu*>(menu), weight);
  if (result != 0)
    errorMsg_("Unable to create menu separator.\n");
  return result;
}

void* PluginAdapter_Orvane::addContextMenuSubMenu(void* parentMenu, const std::string& text, int weight)
{
  QMenu* subMenu = contextMenuListener_->addSubMenu(static_cast<QMenu*>(parentMenu), text, weight);
  if (!subMenu)
    errorMsg_("Unable to create submenu " + text + ".\n");
  return subMenu;
}

Orvane::Extensions::BookmarkTocManager* PluginAdapter_Orvane::bookmarks_(const char* operation) const
{
  if (!pluginApi_ || !pluginApi_->isScenarioInitialized())
  {
    errorMsg_(std::string(operation) + "(): Scenario not initialized\n");
    return nullptr;
  }
  if (!serviceProvider_)
  {
    errorMsg_(std::string(operation) + "(): Bookmark manager not found\n");
    return nullptr;
  }
  return serviceProvider_->bookmarkTocManager().get();
}

int PluginAdapter_Orvane::saveBookmarksFile(const std::string& fileName)
{
  if (!serviceProvider_)
  {
    errorMsg_("saveBookmarksFile(): Bookmark manager not found\n");
    return 1;
  }
  if (fileName.empty())
  {
    errorMsg_("saveBookmarksFile(): No filename specified\n");
    return 1;
  }
  return serviceProvider_->bookmarkTocManager()->saveFile(kelCore::expandEnv(fileName));
}

int PluginAdapter_Orvane::addBookmarkEvent(double time, const std::string& category, const std::string& text,
  void** bookmark)
{
  Orvane::Extensions::BookmarkTocManager* bookmarks = bookmarks_("addBookmarkEvent");
  return bookmarks ? bookmarks->addBookmarkEvent(time, category, text, bookmark) : 1;
}

int PluginAdapter_Orvane::removeBookmarkEvent(void* bookmark)
{
  Orvane::Extensions::BookmarkTocManager* bookmarks = bookmarks_("removeBookmarkEvent");
  return bookmarks ? bookmarks->removeBookmarkEvent(bookmark) : 1;
}

int PluginAdapter_Orvane::getAllBookmarkEvents(std::vector<void*>* all)
{
  Orvane::Extensions::BookmarkTocManager* bookmarks = bookmarks_("getAllBookmarkEvents");
  if (!bookmarks)
    return 1;
  if (!all)
  {
    errorMsg_("getAllBookmarkEvents(): Input vector should not be NULL\n");
    return 1;
  }
  return bookmarks->getAllBookmarkEvents(all);
}

int PluginAdapter_Orvane::getBookmarkEvent(void* bookmark, double* time, std::string* category, std::string* text)
{
  return bookmarkEvent_("getBookmarkEvent", &Orvane::Extensions::BookmarkTocManager::getBookmarkEvent, bookmark, time,
    category, text);
}

int PluginAdapter_Orvane::getBookmarkEventData(void* bookmark, double* time, std::string* category, std::string* text)
{
  return bookmarkEvent_("getBookmarkEventData", &Orvane::Extensions::BookmarkTocManager::getBookmarkEventData,
    bookmark, time, category, text);
}

int PluginAdapter_Orvane::bookmarkEvent_(const char* operation,
  int (Orvane::Extensions::BookmarkTocManager::*read)(void*, double*, std::string&, std::string&), void* bookmark,
  double* time, std::string* category, std::string* text) const
{
  Orvane::Extensions::BookmarkTocManager* bookmarks = bookmarks_(operation);
  if (!bookmarks)
    return 1;
  // The list fills every field; the plug-in gets those it asked for, and nothing when the read failed.
  double readTime = 0.0;
  std::string readCategory, readText;
  const int result = (bookmarks->*read)(bookmark, &readTime, readCategory, readText);
  if (result != 0)
    return result;
  if (time)
    *time = readTime;
  if (category)
    *category = readCategory;
  if (text)
    *text = readText;
  return result;
}

}
