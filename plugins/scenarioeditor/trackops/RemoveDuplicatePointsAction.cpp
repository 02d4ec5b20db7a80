/*
 * Runs the thinning of duplicate points on the entities of the last editor menu request. The
 * request stores the selection, and the trigger asks for confirmation, turns the selection into
 * ids and hands them to RemoveDuplicatePoints. Changed ids are then announced through the change
 * call-back. The selection is emptied on both the refused and the finished path, so another
 * trigger needs a new request.
 */
#include "plugins/scenarioeditor/trackops/RemoveDuplicatePointsAction.h"

#include <QAction>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/trackops/RemoveDuplicatePoints.h"

namespace QtSep
{

namespace
{

const char REMOVE_DUPLICATES_ENTRY_TEXT[] = "Remove Duplicate Points";

/// The selection's ids; every object of the scenario as soon as the scenario itself is among them.
std::vector<uint64_t> idsOf(const std::vector<EntityInfo>& entities)
{
  std::vector<uint64_t> ids;
  for (const EntityInfo& entity : entities)
  {
    if (entity.id == 0)
    {
      // The full list replaces the ids gathered so far, and the rest of the selection is skipped:
      // 7, 0, 9 gives the scenario's object list alone.
      ids.clear();
      DOVeri::getObjectList(&ids);
      break;
    }
    ids.push_back(entity.id);
  }
  return ids;
}

}

RemoveDuplicatePointsAction::RemoveDuplicatePointsAction(QWidget* parentWidget)
  : RemoveDuplicatePointsAction(parentWidget, confirmDialogs())
{
}

RemoveDuplicatePointsAction::RemoveDuplicatePointsAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs)
  : parentWidget_(parentWidget), dialogs_(dialogs), action_(new QAction(tr("Remove Duplicate Points..."), this))
{
  connect(action_, &QAction::triggered, this, &RemoveDuplicatePointsAction::removeDuplicatePoints_);
}

int RemoveDuplicatePointsAction::weight() const
{
  return 227;
}

// Adds nothing, so the entry appears in the editor's menu only.
void RemoveDuplicatePointsAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>&,
  PIORVANE::ContextMenu*)
{
}

void RemoveDuplicatePointsAction::menuRequested(const std::vector<EntityInfo>& entities,
  std::vector<MenuInfo*>& records)
{
  entities_ = entities;
  // Set anew at each request, because the ellipsis depends on whether confirmation is currently
  // asked for.
  action_->setText(QString::fromStdString(addEllipsisIfConfirm(REMOVE_DUPLICATES_ENTRY_TEXT, CONFIRM_REMOVE_DUPLICATE_POINTS_KEY)));
  records.push_back(new ActionInfo(action_, weight()));
}

void RemoveDuplicatePointsAction::removeDuplicatePoints_()
{
  if (entities_.empty())
    return;
  // A non-zero result means the user gave no go-ahead, so nothing is thinned.
  if (verifyAction(tr("Remove Duplicate Points"), tr("Remove duplicate points from the selected entities?"),
        CONFIRM_REMOVE_DUPLICATE_POINTS_KEY, parentWidget_, dialogs_))
  {
    entities_.clear();
    return;
  }
  const std::vector<uint64_t> ids = idsOf(entities_);
  ZADezuri::beginWaitCursor();
  // One call takes all the ids, since its visited list lasts for that call only: a platform
  // selected together with its beam has the beam thinned once.
  const std::vector<uint64_t> changed = RemoveDuplicatePoints().remove(ids);
  if (changed.empty())
    ZADezuri::showToastNotification("No Points Removed", ZADezuri::TOASTDURATION_LONG);
  else
  {
    fireChangeCallback(changed);
    ZADezuri::showToastNotification("Points Removed", ZADezuri::TOASTDURATION_LONG);
  }
  entities_.clear();
  // Reached from both outcomes above; a return added after beginWaitCursor would have to end the
  // wait cursor itself.
  ZADezuri::endWaitCursor();
}

}
