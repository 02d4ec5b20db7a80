/*
 * Turns a list of entity ids into menu entries by asking each action in turn. Both requests first
 * check that menus are open, then look up each id's type and name once and hand the same list to
 * every action, so the actions work on one snapshot. The host request also runs the dialog actions
 * when they are enabled and adds the separators, while the request for the editor's own list does
 * neither. The actions decide what they offer, and the manager only fixes the order.
 */
#include "plugins/scenarioeditor/shell/ActionManager.h"

#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/shell/Action.h"
#include "plugins/scenarioeditor/shell/AddEntityAction.h"
#include "plugins/scenarioeditor/shell/DeleteAction.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/ExtendLifeAction.h"
#include "plugins/scenarioeditor/shell/RenameAction.h"

namespace QtSep
{

ActionManager::ActionManager(QWidget* parentWidget, QObject* parent) : QObject(parent), parentWidget_(parentWidget)
{
  // The manager's order, which menus keep among entries of equal weight.
  actions_.push_back(std::make_unique<DeleteAction>(parentWidget));
  actions_.push_back(std::make_unique<ExtendLifeAction>(parentWidget));
  actions_.push_back(std::make_unique<RenameAction>(parentWidget));
  // Connected while the pointer still has its concrete type: once moved into actions_ it is only
  // an Action, which does not declare entityAdded.
  auto addEntity = std::make_unique<AddEntityAction>(parentWidget);
  connect(addEntity.get(), &AddEntityAction::entityAdded, this, &ActionManager::entityAdded);
  actions_.push_back(std::move(addEntity));
}

// The dialog actions go first, then the manager's own in their order.
ActionManager::~ActionManager() = default;

void ActionManager::addAction(std::unique_ptr<Action> action)
{
  actions_.push_back(std::move(action));
}

void ActionManager::setEnableDialogActions(bool enabled)
{
  dialogActionsEnabled_ = enabled;
}

// Ownership is shared, so the caller may keep its pointer to the action. Adding one does not
// enable it: it stays out of host menus until setEnableDialogActions(true).
void ActionManager::addDialogAction(std::shared_ptr<Action> action)
{
  dialogActions_.push_back(std::move(action));
}

void ActionManager::menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<uint64_t>& ids,
  PIORVANE::ContextMenu* menu)
{
  // The click kind is tested first, so for other clicks the host is not asked about its scenario
  // or clock. Returning here also leaves out the separators.
  if (clicked != PIORVANE::CLICKED_GUI_ENTITIES || !menusOpen_(ids))
    return;
  const std::vector<EntityInfo> entities = entities_(ids);
  for (const std::unique_ptr<Action>& action : actions_)
    action->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, entities, menu);
  if (dialogActionsEnabled_)
  {
    for (const std::shared_ptr<Action>& action : dialogActions_)
      action->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, entities, menu);
  }
  // Both separators are added even when no action offered an entry. Adding them after the entries
  // still frames those, because a menu is sorted by weight and not by the order of the calls.
  PIORVANE::addContextMenuSeparator(menu, HOST_MENU_FIRST_SEPARATOR);
  PIORVANE::addContextMenuSeparator(menu, HOST_MENU_LAST_SEPARATOR);
}

void ActionManager::menuRequested(const std::vector<uint64_t>& ids, std::vector<MenuInfo*>& records)
{
  if (!menusOpen_(ids))
    return;
  const std::vector<EntityInfo> entities = entities_(ids);
  for (const std::unique_ptr<Action>& action : actions_)
    action->menuRequested(entities, records);
}

bool ActionManager::menusOpen_(const std::vector<uint64_t>& ids)
{
  // An empty selection closes the menus before the host is asked anything, so the actions can
  // count on at least one entity.
  if (ids.empty() || !DOVeri::isScenarioInitialized())
    return false;
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  return mode == DOVeri::PI_CLOCKMODE_STEP || mode == DOVeri::PI_CLOCKMODE_REALTIME;
}

// The result keeps the order of the ids and any duplicates among them. Types and names are read
// anew at each request, so a renamed entity shows its current name.
std::vector<EntityInfo> ActionManager::entities_(const std::vector<uint64_t>& ids)
{
  std::vector<EntityInfo> entities;
  entities.reserve(ids.size());
  for (uint64_t id : ids)
    entities.emplace_back(id, getEntityType(id), getEntityName(id));
  return entities;
}

}
