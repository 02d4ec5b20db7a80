/*
 * Lets plug-ins contribute to a pop-up menu while it is being built, and later runs what they
 * attached to a picked item. addToMenu() opens the building phase by setting menuManager_;
 * requestMenus_() translates the click into the plug-in interface's terms and asks the registered
 * call-backs, which can then use addMenuItem(), addSeparator() and addSubMenu(). menuManager_ and
 * popupMenus_ serve that phase alone, while items_ outlasts it so that executeCallback_() can find
 * the picked action. The actions are owned by items_, not by the menu that shows them.
 */
#include "app/adapter/ContextMenuListener.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include "pluginapi/WhatWasClicked.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"

namespace Orvane::Plugin {

namespace {

/// Runs a plug-in's code; what it throws is reported for the plug-in under the context.
template <typename Work>
void runForPlugin(const PluginClientData* plugin, const char* context, Work&& work)
{
  try
  {
    work();
  }
  catch (const std::exception& exception)
  {
    PIServer::MinimalPluginServer::catchStdException(plugin, context, exception);
  }
  catch (...)
  {
    PIServer::MinimalPluginServer::catchUnknownException(plugin, context);
  }
}

/// The elements of a list property as handles of the plug-in interface; an element that is no pointer
/// gives a null handle.
template <typename Handle>
std::vector<Handle> handles(const QVariant& list)
{
  std::vector<Handle> result;
  for (const QVariant& element : list.toList())
    result.push_back(static_cast<Handle>(element.value<void*>()));
  return result;
}

}

ContextMenuListener::ContextMenuListener(QObject* parent) : QObject(parent) {}

ContextMenuListener::~ContextMenuListener()
{
  clearOldCallbacks_();
}

int ContextMenuListener::addPluginCallback(const PluginClientData* plugin, PIORVANE::ContextMenuCallback* callback)
{
  if (!callback)
    return 1;
  // emplace() leaves an existing entry alone: a call-back registered for one plug-in and offered
  // again for another gives 2 and stays with the first. The map is keyed by pointer, so call-backs
  // are asked in pointer order, not in order of registration.
  return callbacks_.emplace(callback, plugin).second ? 0 : 2;
}

int ContextMenuListener::removePluginCallback(PIORVANE::ContextMenuCallback* callback)
{
  return callbacks_.erase(callback) == 1 ? 0 : 1;
}

void ContextMenuListener::removeAllCallbacks(const PluginClientData* plugin)
{
  // erase() returns the iterator after the removed entry, so the loop header has no step of its
  // own; advancing an erased iterator would be undefined.
  for (auto it = callbacks_.begin(); it != callbacks_.end();)
    it = it->second == plugin ? callbacks_.erase(it) : std::next(it);
}

int ContextMenuListener::checkMenu_(QMenu* menu) const
{
  if (!menuManager_)
    return 1;
  // The conditional covers the whole test: a null menu gives 0 and stands for the pop-up itself, a
  // sub-menu in popupMenus_ gives 0, another pointer gives 2. The pointer is looked up, not
  // dereferenced.
  return menu && popupMenus_.count(menu) == 0 ? 2 : 0;
}

int ContextMenuListener::addMenuItem(const PluginClientData* plugin, QMenu* menu, const std::string& text,
  FunctorTwoParams__* callback, int weight, const QIcon* icon, bool enabled)
{
  if (const int refused = checkMenu_(menu))
    return refused;
  auto action = std::make_unique<QAction>(QString::fromStdString(text), nullptr);
  if (icon)
    action->setIcon(*icon);
  action->setEnabled(enabled);
  menuManager_->insertMenuAction(menu, weight, action.get());
  connect(action.get(), &QAction::triggered, this, &ContextMenuListener::executeCallback_);
  // The pointer is taken before the move, since the right side of the assignment is evaluated
  // first and would leave action empty when the index is computed. A null call-back is accepted:
  // the item shows, and picking it runs nothing.
  QAction* key = action.get();
  items_[key] = Item{std::move(action), plugin, callback};
  return 0;
}

int ContextMenuListener::addSeparator(QMenu* menu, int weight)
{
  if (const int refused = checkMenu_(menu))
    return refused;
  menuManager_->insertMenuSeparator(menu, weight);
  return 0;
}

QMenu* ContextMenuListener::addSubMenu(QMenu* menu, const std::string& text, int weight)
{
  if (checkMenu_(menu) != 0)
    return nullptr;
  QMenu* subMenu = menuManager_->getOrCreateMenu(menu, weight, QString::fromStdString(text));
  // Joining the set is what lets the plug-in pass this menu back in to fill it or nest further.
  popupMenus_.insert(subMenu);
  return subMenu;
}

Lintra::Extensions::WhatWasClicked* ContextMenuListener::identifyClick(osgViewer::View*, int, int)
{
  return nullptr;
}

void ContextMenuListener::addToMenu(const Lintra::Extensions::WhatWasClicked& clicked,
  kelQt::WeightedMenuManager& menu)
{
  if (callbacks_.empty())
    return;
  menuManager_ = &menu;
  // The previous pop-up's items go before plug-ins add new ones; clearing after the request would
  // delete the new entries.
  clearOldCallbacks_();
  kelQt::runGuarded("during context menu creation", [&] { requestMenus_(clicked); });
  // With the manager null again, a plug-in that adds an item later gets 1 instead of changing a
  // finished menu.
  menuManager_ = nullptr;
  popupMenus_.clear();
}

void ContextMenuListener::requestMenus_(const Lintra::Extensions::WhatWasClicked& clicked)
{
  namespace Clicked = Lintra::Extensions;
  // A copy: a call-back may remove itself or others while it is asked.
  const std::map<PIORVANE::ContextMenuCallback*, const PluginClientData*> callbacks = callbacks_;
  const auto& properties = clicked.properties;
  if (clicked.type == Clicked::CLICKED_GUI_ENTITIES)
  {
    if (!properties.contains(Clicked::CLICKED_PROPERTY_ENTITY_LIST))
      return;
    std::vector<uint64_t> ids;
    // An element that does not convert to a number becomes id 0 and keeps its place in the list.
    for (const QVariant& id : properties.value(Clicked::CLICKED_PROPERTY_ENTITY_LIST).toList())
      ids.push_back(id.toULongLong());
    std::map<std::string, std::string> metadata;
    for (auto it = properties.begin(); it != properties.end(); ++it)
    {
      if (it.value().canConvert<QString>())
        metadata[it.key().toStdString()] = it.value().toString().toStdString();
    }
    for (const auto& [callback, plugin] : callbacks)
    {
      // Entity lists reach call-backs that implement the V2 interface; others are passed over
      // without a report.
      if (auto* v2 = dynamic_cast<PIORVANE::ContextMenuCallbackV2*>(callback))
        runForPlugin(plugin, "during menuRequested(CLICKED_GUI_ENTITIES)",
          [&] { v2->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, ids, metadata, nullptr); });
    }
    return;
  }
  const bool gogs = clicked.type == Clicked::CLICKED_GOG;
  if (gogs || clicked.type == Clicked::CLICKED_BOOKMARKS)
  {
    const QString& property = gogs ? Clicked::CLICKED_GOG_ID : Clicked::CLICKED_BOOKMARK_LIST;
    if (!properties.contains(property))
      return;
    PIORVANE::GogContextMenuData gogData;
    PIORVANE::BookmarkContextMenuData bookmarkData;
    if (gogs)
      gogData.gogs = handles<PIORVANE::PIGOGObject_t>(properties.value(property));
    else
      bookmarkData.bookmarks = handles<PIORVANE::PIBookmarkID_t>(properties.value(property));
    // The cast gives both branches the common base type that the conditional needs. Both data
    // objects are locals, so the pointer handed to a call-back is valid for the length of that
    // call.
    PIORVANE::ContextMenuData* data = gogs ? static_cast<PIORVANE::ContextMenuData*>(&gogData) : &bookmarkData;
    const std::string& name = gogs ? PIORVANE::CLICKED_GUI_GOG_LIST_NAME : PIORVANE::CLICKED_GUI_BOOKMARK_LIST_NAME;
    const char* context =
      gogs ? "during menuRequested(CLICKED_GUI_GOG_LIST_NAME)" : "during menuRequested(CLICKED_GUI_BOOKMARK_LIST_NAME)";
    for (const auto& [callback, plugin] : callbacks)
    {
      if (auto* v3 = dynamic_cast<PIORVANE::ContextMenuCallbackV3*>(callback))
        runForPlugin(plugin, context, [&] { v3->menuRequested(name, data, nullptr); });
    }
    return;
  }
  PIORVANE::WhatWasClicked kind;
  uint64_t id = 0;
  if (clicked.type == Clicked::CLICKED_ENTITY)
  {
    kind = PIORVANE::CLICKED_ENTITY;
    // A missing property yields an invalid QVariant and thus id 0, the same value that minimap and
    // scene clicks pass.
    id = properties.value(Clicked::CLICKED_PROPERTY_ENTITY_ID).toULongLong();
  }
  else if (clicked.type == Clicked::CLICKED_MINIMAP)
    kind = PIORVANE::CLICKED_MINIMAP;
  else if (clicked.type == Clicked::CLICKED_SCENE)
    kind = PIORVANE::CLICKED_SCENE;
  else
    return;
  for (const auto& [callback, plugin] : callbacks)
    runForPlugin(plugin, "during menuRequested()", [&] { callback->menuRequested(kind, id, nullptr); });
}

void ContextMenuListener::executeCallback_()
{
  auto* picked = qobject_cast<QAction*>(sender());
  const auto found = items_.find(picked);
  if (found != items_.end() && found->second.callback)
  {
    const PluginClientData* plugin = found->second.plugin;
    FunctorTwoParams__* callback = found->second.callback;
    runForPlugin(plugin, "during context menu callback", [&] { callback->Call(nullptr, nullptr); });
  }
  clearOldCallbacks_(found != items_.end() ? picked : nullptr);
}

void ContextMenuListener::clearOldCallbacks_(QAction* running)
{
  popupMenus_.clear();
  // The picked item is still sending its signal: it goes once control is back in the event loop.
  if (const auto found = items_.find(running); found != items_.end())
    found->second.action.release()->deleteLater();
  // The picked action was released from its entry above, so clearing deletes the others and leaves
  // that one to deleteLater(). With the default null argument the lookup finds nothing, as no key
  // is null, and all items are deleted at once.
  items_.clear();
}

}
