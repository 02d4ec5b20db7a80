#include "plugins/scenarioeditor/trackops/MakeStationaryAction.h"

#include <QAction>
#include "kelNotify/Notify.h"
#include "pluginapi/FunctorTwoParams.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/trackops/MakeStationary.h"

namespace QtSep
{

namespace
{

const char ENTRY_TEXT[] = "Make Stationary";

}

MakeStationaryAction::MakeStationaryAction(QWidget* parentWidget)
  : MakeStationaryAction(parentWidget, confirmDialogs())
{
}

MakeStationaryAction::MakeStationaryAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs)
  : parentWidget_(parentWidget), dialogs_(dialogs), action_(new QAction(this))
{
  connect(action_, &QAction::triggered, this, &MakeStationaryAction::makeStationary_);
}

int MakeStationaryAction::weight() const
{
  return 210;
}

void MakeStationaryAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>& entities,
  PIORVANE::ContextMenu* menu)
{
  if (!keepPlatforms(entities, entities_))
    return;
  PIORVANE::addContextMenuItem(menu, addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_MAKE_STATIONARY_KEY),
    CustomCallbackFunctor<MakeStationaryAction>::create(this, &MakeStationaryAction::onCmdMakeStationary), weight());
}

void MakeStationaryAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  if (!keepPlatforms(entities, entities_))
    return;
  action_->setText(QString::fromStdString(addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_MAKE_STATIONARY_KEY)));
  records.push_back(new ActionInfo(action_, weight()));
}

void MakeStationaryAction::makeStationary_()
{
  onCmdMakeStationary(nullptr, nullptr);
}

long MakeStationaryAction::onCmdMakeStationary(PIObject*, void*)
{
  if (entities_.empty())
    return 1;
  if (verifyAction(tr("Make Stationary"), tr("Make the selected platforms stationary?"), CONFIRM_MAKE_STATIONARY_KEY,
        parentWidget_, dialogs_))
  {
    entities_.clear();
    return 1;
  }
  std::vector<uint64_t> changed;
  for (const EntityInfo& entity : entities_)
  {
    const bool lifeSpan = PURegistry::loadReg(LIFE_SPAN_DEFAULT, LIFE_SPAN_KEY);
    // A platform the host could not rewrite keeps its track, and no audit entry claims otherwise.
    if (MakeStationary::execute(entity.id, lifeSpan) != 0)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Platform " << entity.name
                                              << " could not be made stationary; its points are unchanged.\n";
      continue;
    }
    addAudit(entity.id, "Made stationary");
    changed.push_back(entity.id);
  }
  fireChangeCallback(changed);
  entities_.clear();
  return 1;
}

}
