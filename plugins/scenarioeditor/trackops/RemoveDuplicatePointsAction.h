#pragma once

#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class QAction;
class QWidget;

namespace UTILS
{
class ConfirmDialogApi;
}

namespace QtSep
{

/**
 * "Remove Duplicate Points" in the editor's entity-list menu, for any selection: after the confirmation
 * (while "ConfirmRemoveDuplicatePoints" is on) the selected entities and those attached to them lose the
 * inner points of every run of three or more equal points. The scenario entry stands for every entity.
 * A toast tells whether points were removed; the changed entities are announced as modified.
 */
class RemoveDuplicatePointsAction : public Action
{
  Q_OBJECT

public:
  explicit RemoveDuplicatePointsAction(QWidget* parentWidget);
  /// Confirms through the given dialogs, for tests.
  RemoveDuplicatePointsAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs);

  int weight() const override;
  /// Offers nothing in the host's item menus.
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

private slots:
  void removeDuplicatePoints_();

private:
  QWidget* parentWidget_;
  UTILS::ConfirmDialogApi& dialogs_;
  QAction* action_;
  std::vector<EntityInfo> entities_;
};

}
