/*
 * Offers a menu entry that prolongs platforms, in two steps joined by entities_. A menu request
 * stores the selection there if it holds nothing but platforms; the later click, from either menu,
 * ends in onCmdExtendEntities and works on what was stored. Each request overwrites the list, so
 * the command belongs to the latest one.
 */
#include "plugins/scenarioeditor/shell/ExtendLifeAction.h"

#include <QAction>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/FunctorTwoParams.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

const char ENTRY_TEXT[] = "Extend Life";


}

ExtendLifeAction::ExtendLifeAction(QWidget* parentWidget) : ExtendLifeAction(parentWidget, confirmDialogs()) {}

ExtendLifeAction::ExtendLifeAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs)
  : parentWidget_(parentWidget), dialogs_(dialogs), action_(new QAction(this)),
    hostCommand_(CustomCallbackFunctor<ExtendLifeAction>::create(this, &ExtendLifeAction::onCmdExtendEntities))
{
  // The Qt entry goes through a slot without parameters, the host entry through the functor; both
  // run the same command.
  connect(action_, &QAction::triggered, this, &ExtendLifeAction::extendEntities_);
}

int ExtendLifeAction::weight() const
{
  return 222;
}

void ExtendLifeAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>& entities,
  PIORVANE::ContextMenu* menu)
{
  // Even a refused request changes entities_: keepPlatforms empties it, so the command then finds
  // nothing to do.
  if (!keepPlatforms(entities, entities_))
    return;
  PIORVANE::addContextMenuItem(menu, addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_EXTEND_LIFE_KEY), hostCommand_,
    weight());
}

void ExtendLifeAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  if (!keepPlatforms(entities, entities_))
    return;
  // The text is set on each request because the setting, and with it the dots, may have changed
  // since the last one.
  action_->setText(QString::fromStdString(addEllipsisIfConfirm(ENTRY_TEXT, CONFIRM_EXTEND_LIFE_KEY)));
  // The record is for the caller to delete, as MainDialog does once its menu is built; the QAction
  // stays with this object and is used again.
  records.push_back(new ActionInfo(action_, weight()));
}

void ExtendLifeAction::extendEntities_()
{
  onCmdExtendEntities(nullptr, nullptr);
}

long ExtendLifeAction::onCmdExtendEntities(PIObject*, void*)
{
  if (entities_.empty())
    return 1;
  // A declined question leaves entities_ as it was, while a completed run clears it.
  if (verifyAction(tr("Extend Life"), tr("Extend the life span of the entities to the end of the scenario?"),
        CONFIRM_EXTEND_LIFE_KEY, parentWidget_, dialogs_))
    return 1;
  const double end = DOVeri::clockGetEnd();
  std::vector<uint64_t> extended;
  for (const EntityInfo& entity : entities_)
  {
    const double latest = DOVeri::getLatestTime(entity.id);
    // With the end at 100, a platform whose data stop at 40 gets a point at 100, and one that
    // already reaches 100 is passed over. Running the command twice thus adds no second end point.
    if (!hasTime(latest) || latest >= end)
      continue;
    DOVeri::PIPlatformPoint point;
    if (DOVeri::getDataPoint(entity.id, -1.0, &point, DOVeri::PI_RETRIEVE_LAST,
          DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)) != 0)
      continue;
    // Only the time changes; the rest of the last point is added as it was read.
    point.time = end;
    DOVeri::addDataPoint(entity.id, &point);
    // Collected after the point is added, so skipped platforms are not announced.
    extended.push_back(entity.id);
  }
  fireChangeCallback(extended);
  entities_.clear();
  return 1;
}

}
