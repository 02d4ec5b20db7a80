#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <QObject>
#include "pluginapi/DefinePopupMenuListener.h"

class FunctorTwoParams__;
class PluginClientData;
class QAction;
class QIcon;
class QMenu;

namespace PIORVANE {
class ContextMenuCallback;
}

namespace Orvane::Plugin {

/**
 * The plug-ins' part in the pop-up menus of the scene and of the entity, GOG and bookmark lists.
 * While a pop-up is being built, every registered plug-in call-back is asked for its entries for what
 * was clicked, and may add items, separators and sub-menus to the pop-up (a null menu) or to the
 * sub-menus it made in the same pop-up. A picked item runs its plug-in call-back once; the items of
 * a pop-up are dropped when the next one is built or an item is picked. Plug-in code that throws is
 * reported for its plug-in and never leaves the listener. GUI thread only.
 */
class ContextMenuListener : public QObject, public Lintra::Extensions::DefinePopupMenuListener
{
  Q_OBJECT

public:
  explicit ContextMenuListener(QObject* parent = nullptr);
  ~ContextMenuListener() override;

  /// 0 after registering the call-back for the plug-in, 1 for a null one, 2 when it is registered already.
  int addPluginCallback(const PluginClientData* plugin, PIORVANE::ContextMenuCallback* callback);
  /// 0 after removing the call-back, 1 when it was not registered.
  int removePluginCallback(PIORVANE::ContextMenuCallback* callback);
  /// Removes every call-back of the plug-in.
  void removeAllCallbacks(const PluginClientData* plugin);

  /// Adds an item that runs the call-back; 0 done, 1 when no pop-up is being built, 2 when the menu is
  /// not null and not one of the pop-up's menus.
  int addMenuItem(const PluginClientData* plugin, QMenu* menu, const std::string& text, FunctorTwoParams__* callback,
    int weight, const QIcon* icon, bool enabled);
  /// Adds a separator; the results of addMenuItem.
  int addSeparator(QMenu* menu, int weight);
  /// The sub-menu of that title at the weight, which joins the pop-up's menus; null when no pop-up is being
  /// built or the menu is not one of the pop-up's menus.
  QMenu* addSubMenu(QMenu* menu, const std::string& text, int weight);

  /// Never claims a click.
  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View* view, int x, int y) override;
  /// Asks every registered call-back that serves the kind of click for its entries.
  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override;

private slots:
  /// Runs the call-back of the picked item, then drops the pop-up's items.
  void executeCallback_();

private:
  /// An item a plug-in added to the last pop-up, with its entry of the menu.
  struct Item
  {
    std::unique_ptr<QAction> action;
    const PluginClientData* plugin;
    FunctorTwoParams__* callback;
  };

  /// Whether an item can go into the menu now: 0, or the refusal of addMenuItem.
  int checkMenu_(QMenu* menu) const;
  /// Asks the call-backs for what was clicked.
  void requestMenus_(const Lintra::Extensions::WhatWasClicked& clicked);
  /// Forgets the pop-up's menus and deletes its items (the running one once its signal is done).
  void clearOldCallbacks_(QAction* running = nullptr);

  kelQt::WeightedMenuManager* menuManager_ = nullptr;
  std::set<QMenu*> popupMenus_;
  std::map<PIORVANE::ContextMenuCallback*, const PluginClientData*> callbacks_;
  std::map<QAction*, Item> items_;
};

}
