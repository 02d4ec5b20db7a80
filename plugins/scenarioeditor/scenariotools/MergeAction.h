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
 * "Merge" in both menus, offered while two or more platforms of one name are selected: after the confirmation
 * (while "ConfirmMerge" is on) the other platforms are merged into the first one selected and removed, each
 * only once its points reached the first.
 */
class MergeAction : public Action
{
  Q_OBJECT

public:
  /// Confirms in the modal question over the parent widget.
  explicit MergeAction(QWidget* parent);
  /// Confirms through the given dialogs, for tests.
  MergeAction(QWidget* parent, UTILS::ConfirmDialogApi& dialogs);

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Merges the platforms of the last request that offered the entry; 1.
  long onCmdMerge(PIObject* sender, void* data);

private slots:
  void applyMerge_();

private:
  /// At least two entities, all platforms of the first one's name.
  bool canMerge_(const std::vector<EntityInfo>& entities) const;

  QWidget* parent_;
  UTILS::ConfirmDialogApi& dialogs_;
  QAction* action_;
  /// The host menu's call-back, one for every request; the plug-in's clean-up frees it.
  FunctorTwoParams__* hostCommand_;
  std::vector<EntityInfo> entities_;
};

}
