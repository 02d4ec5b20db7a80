#pragma once

#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class FunctorTwoParams__;
class PIObject;
class QAction;
class QWidget;

namespace UTILS
{
class ConfirmDialogApi;
}

namespace QtSep
{

/**
 * "Extend Life" in both menus, offered when every clicked entity is a platform: after the confirmation
 * (while "ConfirmExtendLife" is on) each platform's last point is copied to the clock's end time, so
 * the platform stays in the scene at its last state to the end of the scenario. Platforms without data
 * or whose data already reach the end are skipped. The extended platforms are announced as modified.
 */
class ExtendLifeAction : public Action
{
  Q_OBJECT

public:
  /// Confirms in the modal question over the parent widget.
  explicit ExtendLifeAction(QWidget* parentWidget);
  /// Confirms through the given dialogs, for tests.
  ExtendLifeAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs);

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Extends the platforms of the last request; 1.
  long onCmdExtendEntities(PIObject* sender, void* data);

private slots:
  void extendEntities_();

private:
  QWidget* parentWidget_;
  UTILS::ConfirmDialogApi& dialogs_;
  QAction* action_;
  /// The host menu's call-back, one for every request; the plug-in's clean-up frees it.
  FunctorTwoParams__* hostCommand_;
  std::vector<EntityInfo> entities_;
};

}
