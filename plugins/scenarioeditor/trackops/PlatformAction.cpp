/*
 * Offers one operation in two menus and runs it the same way from both. A request that reaches the
 * filter puts its platforms in platforms_, the one list both menus share, so the latest such
 * request decides what is worked on. Either trigger ends in onCommand, which empties that list
 * before it calls run_.
 */
#include "plugins/scenarioeditor/trackops/PlatformAction.h"

#include <QAction>
#include "pluginapi/FunctorTwoParams.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

PlatformAction::PlatformAction(QWidget* parentWidget, const std::string& entryText, bool hostMenu)
  : parentWidget_(parentWidget), text_(entryText), action_(new QAction(this)),
    hostCommand_(hostMenu ? CustomCallbackFunctor<PlatformAction>::create(this, &PlatformAction::onCommand) : nullptr)
{
  connect(action_, &QAction::triggered, this, [this] { onCommand(nullptr, nullptr); });
}

std::string PlatformAction::entryText_() const
{
  return text_;
}

QString PlatformAction::actionText_() const
{
  return QString::fromStdString(entryText_());
}

void PlatformAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>& entities,
  PIORVANE::ContextMenu* menu)
{
  // The call-back is tested first, so that a host request leaves platforms_ alone when the entry
  // is in the editor's menu only.
  if (!hostCommand_ || !keepPlatforms(entities, platforms_))
    return;
  PIORVANE::addContextMenuItem(menu, entryText_(), hostCommand_, weight());
}

void PlatformAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  if (!keepPlatforms(entities, platforms_))
    return;
  action_->setText(actionText_());
  records.push_back(new ActionInfo(action_, weight()));
}

long PlatformAction::onCommand(PIObject*, void*)
{
  // Taken before the run, which may show dialogs during which a new request comes in.
  std::vector<EntityInfo> platforms;
  // Swapping with an empty list clears platforms_ before run_ starts, so a request arriving
  // meanwhile keeps its own platforms.
  platforms.swap(platforms_);
  if (!platforms.empty())
    run_(platforms);
  return 1;
}

}
