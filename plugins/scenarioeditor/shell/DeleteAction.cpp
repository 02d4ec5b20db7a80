/*
 * Removes the entities of the last menu request after a confirmation. Both menus fill entities_,
 * and both ways of triggering the entry, the host's call-back and the QAction, end in
 * onCmdDeleteEntities.
 */
#include "plugins/scenarioeditor/shell/DeleteAction.h"

#include <algorithm>
#include <QAction>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/FunctorTwoParams.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

const char ENTRY_TEXT[] = "Delete";


}

DeleteAction::DeleteAction(QWidget* parentWidget) : DeleteAction(parentWidget, confirmDialogs()) {}

DeleteAction::DeleteAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs)
  : parentWidget_(parentWidget), dialogs_(dialogs), action_(new QAction(this)),
    hostCommand_(CustomCallbackFunctor<DeleteAction>::create(this, &DeleteAction::onCmdDeleteEntities))
{
  connect(action_, &QAction::triggered, this, &DeleteAction::deleteEntities_);
}

int DeleteAction::weight() const
{
  return 220;
}

void DeleteAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>& entities,
  PIORVANE::ContextMenu* menu)
{
  entities_ = entities;
  PIORVANE::addContextMenuItem(menu, addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_DELETE_KEY), hostCommand_, weight());
}

void DeleteAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  // Cleared first, so a request for the scenario alone leaves nothing behind for a later trigger
  // to delete.
  entities_.clear();
  if (entities.size() == 1 && entities[0].id == 0)
    return;
  std::copy_if(entities.begin(), entities.end(), std::back_inserter(entities_),
    [](const EntityInfo& entity) { return entity.id != 0; });
  // Set anew for each request, because the ellipsis depends on the current confirmation setting.
  action_->setText(QString::fromStdString(addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_DELETE_KEY)));
  records.push_back(new ActionInfo(action_, weight()));
}

void DeleteAction::deleteEntities_()
{
  onCmdDeleteEntities(nullptr, nullptr);
}

long DeleteAction::onCmdDeleteEntities(PIObject*, void*)
{
  if (entities_.empty())
    return 1;
  // A non-zero answer stops the removal and keeps entities_.
  if (verifyAction(tr("Delete"), tr("Delete selected entities?"), CONFIRM_DELETE_KEY, parentWidget_, dialogs_))
    return 1;
  // Hosted kinds have higher type values: walking the sorted list backwards removes them before their hosts.
  std::stable_sort(entities_.begin(), entities_.end(), sortByType);
  for (auto entity = entities_.rbegin(); entity != entities_.rend(); ++entity)
    DOVeri::removeEntity(entity->id, false);
  // Forgetting the removed ids makes a second trigger without a new request do nothing.
  entities_.clear();
  return 1;
}

}
