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
 * "Delete" in both menus: after the confirmation (while "ConfirmDelete" is on) the clicked entities
 * are removed from the scenario, hosted kinds before their hosts (custom renderings first, platforms
 * last). The editor's own menu offers it for anything but the scenario alone and leaves the scenario
 * out of the list. Nothing is announced.
 */
class DeleteAction : public Action
{
  Q_OBJECT

public:
  /// Confirms in the modal question over the parent widget.
  explicit DeleteAction(QWidget* parentWidget);
  /// Confirms through the given dialogs, for tests.
  DeleteAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs);

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Removes the entities of the last request; 1.
  long onCmdDeleteEntities(PIObject* sender, void* data);

private slots:
  void deleteEntities_();

private:
  QWidget* parentWidget_;
  UTILS::ConfirmDialogApi& dialogs_;
  QAction* action_;
  /// The host menu's call-back, one for every request; the plug-in's clean-up frees it.
  FunctorTwoParams__* hostCommand_;
  std::vector<EntityInfo> entities_;
};

}
