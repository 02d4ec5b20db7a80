/*
 * Adds the host-menu entries that open the editor window and hands it the clicked entities. The
 * request saves the entities, and the chosen call-back passes a MainDialog member function to
 * start_, which gets the window from the factory and calls that function with the ids.
 */
#include "plugins/scenarioeditor/shell/DialogActions.h"

#include <algorithm>
#include "pluginapi/FunctorTwoParams.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/MainDialogFactory.h"

namespace QtSep
{

DialogActions::DialogActions(MainDialogFactory* factory)
  : Action(nullptr), factory_(factory),
    manualMergeCommand_(CustomCallbackFunctor<DialogActions>::create(this, &DialogActions::onCmdManualMerge)),
    pointEditCommand_(CustomCallbackFunctor<DialogActions>::create(this, &DialogActions::onCmdPointEdit))
{
}

int DialogActions::weight() const
{
  return MANUAL_MERGE_WEIGHT;
}

void DialogActions::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>& entities,
  PIORVANE::ContextMenu* menu)
{
  if (!factory_)
    return;
  entities_ = entities;
  const bool allPlatforms = std::all_of(entities.begin(), entities.end(),
    [](const EntityInfo& entity) { return entity.type == DOVeri::PI_OBJECT_PLATFORM; });
  // The size test is needed because all_of is true for an empty list. Two platforms get only the
  // merge entry, one platform only the point entry.
  if (entities.size() >= 2 && allPlatforms)
    PIORVANE::addContextMenuItem(menu, "Manual Merge...", manualMergeCommand_, MANUAL_MERGE_WEIGHT);
  if (entities.size() == 1)
    PIORVANE::addContextMenuItem(menu, "Edit Points...", pointEditCommand_, EDIT_POINTS_WEIGHT);
}

void DialogActions::menuRequested(const std::vector<EntityInfo>&, std::vector<MenuInfo*>&) {}

long DialogActions::onCmdPointEdit(PIObject*, void*)
{
  start_(&MainDialog::startPointEdit);
  return 1;
}

long DialogActions::onCmdManualMerge(PIObject*, void*)
{
  start_(&MainDialog::startManualMerge);
  return 1;
}

void DialogActions::start_(void (MainDialog::*start)(const QList<uint64_t>&))
{
  if (!factory_ || entities_.empty())
    return;
  // Without a window the saved entities stay; they are cleared only after the start operation has
  // received their ids.
  MainDialog* dialog = factory_->getMainDialog();
  if (!dialog)
    return;
  QList<uint64_t> ids;
  for (const EntityInfo& entity : entities_)
    ids.push_back(entity.id);
  (dialog->*start)(ids);
  entities_.clear();
}

}
