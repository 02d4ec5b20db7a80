/*
 * Offers a menu entry that folds platforms of one name into a single platform. A request from
 * either menu first forgets the selection kept before and keeps the new one only if canMerge_
 * accepts it. Both menu paths end in onCmdMerge, which uses up that selection, asks for
 * confirmation, passes the ids to AutoMerge in selection order and then removes the entities that
 * it reports back.
 */
#include "plugins/scenarioeditor/scenariotools/MergeAction.h"

#include <algorithm>
#include <QAction>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/FunctorTwoParams.h"
#include "plugins/scenarioeditor/scenariotools/AutoMerge.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

const char ENTRY_TEXT[] = "Merge";

}

MergeAction::MergeAction(QWidget* parent) : MergeAction(parent, confirmDialogs()) {}

MergeAction::MergeAction(QWidget* parent, UTILS::ConfirmDialogApi& dialogs)
  : parent_(parent), dialogs_(dialogs), action_(new QAction(this)),
    hostCommand_(CustomCallbackFunctor<MergeAction>::create(this, &MergeAction::onCmdMerge))
{
  connect(action_, &QAction::triggered, this, &MergeAction::applyMerge_);
}

int MergeAction::weight() const
{
  return 215;
}

bool MergeAction::canMerge_(const std::vector<EntityInfo>& entities) const
{
  return entities.size() >= 2 && std::all_of(entities.begin(), entities.end(), [&](const EntityInfo& entity) {
    return entity.type == DOVeri::PI_OBJECT_PLATFORM && entity.name == entities.front().name;
  });
}

void MergeAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>& entities,
  PIORVANE::ContextMenu* menu)
{
  entities_.clear();
  if (!canMerge_(entities))
    return;
  entities_ = entities;
  PIORVANE::addContextMenuItem(menu, addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_MERGE_KEY), hostCommand_, weight());
}

void MergeAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  entities_.clear();
  if (!canMerge_(entities))
    return;
  // The same QAction serves every request, so its text is set again here: whether the ellipsis
  // belongs there depends on the confirmation setting of the moment.
  entities_ = entities;
  action_->setText(QString::fromStdString(addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_MERGE_KEY)));
  records.push_back(new ActionInfo(action_, weight()));
}

void MergeAction::applyMerge_()
{
  onCmdMerge(nullptr, nullptr);
}

long MergeAction::onCmdMerge(PIObject*, void*)
{
  // Taking the selection out of the member means that a second trigger without a new menu request
  // finds fewer than two entities and does nothing.
  const std::vector<EntityInfo> entities = std::move(entities_);
  entities_.clear();
  if (entities.size() < 2 || verifyAction(tr("Merge"), tr("Merge selected entities?"), CONFIRM_MERGE_KEY, parent_, dialogs_))
    return 1;
  std::vector<uint64_t> ids;
  for (const EntityInfo& entity : entities)
    ids.push_back(entity.id);
  std::vector<uint64_t> merged;
  AutoMerge().merge(ids, &merged);
  // The loop runs over the reported ids, not over the selection, so a platform that AutoMerge
  // leaves out of its result stays in the scenario.
  for (const uint64_t id : merged)
    DOVeri::removeEntity(id, false);
  return 1;
}

}
