#pragma once

#include <vector>
#include <QList>
#include "plugins/scenarioeditor/shell/Action.h"

class FunctorTwoParams__;
class PIObject;

namespace QtSep
{

class MainDialog;
class MainDialogFactory;

/**
 * The host-menu entries that open the editor window on a tab with the clicked entities selected:
 * "Manual Merge..." for two or more platforms and "Edit Points..." for a single entity. The editor's own
 * menu gets nothing from it. The window comes from the factory, which the plug-in shell gives.
 */
class DialogActions : public Action
{
  Q_OBJECT

public:
  explicit DialogActions(MainDialogFactory* factory);

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Opens the point-editor tab on the entities of the last request; 1.
  long onCmdPointEdit(PIObject* sender, void* data);
  /// Opens the manual-merge tab on the platforms of the last request; 1.
  long onCmdManualMerge(PIObject* sender, void* data);

private:
  /// Hands the ids of the last request to the window's start operation, then forgets them.
  void start_(void (MainDialog::*start)(const QList<uint64_t>&));

  MainDialogFactory* factory_;
  /// The entries' call-backs, one each for every request; the plug-in's clean-up frees them.
  FunctorTwoParams__* manualMergeCommand_;
  FunctorTwoParams__* pointEditCommand_;
  std::vector<EntityInfo> entities_;
};

/// The entries' weights in the host's menus.
inline constexpr int MANUAL_MERGE_WEIGHT = 245;
inline constexpr int EDIT_POINTS_WEIGHT = 246;

}
