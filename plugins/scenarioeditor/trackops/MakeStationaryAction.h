#pragma once

#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class PIObject;
class QAction;
class QWidget;

namespace UTILS
{
class ConfirmDialogApi;
}

namespace QtSep
{

/// The setting that keeps a stationary platform's life span, shared with the Make Stationary tab.
inline constexpr char LIFE_SPAN_KEY[] = "Maintain Life Span";
inline constexpr bool LIFE_SPAN_DEFAULT = false;

/**
 * "Make Stationary" in both menus, offered when every clicked entity is a platform: after the
 * confirmation (while "ConfirmMakeStationary" is on) each platform's track becomes its first point,
 * static or over its life span as "Maintain Life Span" says. Each gets the audit entry "Made stationary",
 * and all are announced as modified.
 */
class MakeStationaryAction : public Action
{
  Q_OBJECT

public:
  explicit MakeStationaryAction(QWidget* parentWidget);
  /// Confirms through the given dialogs, for tests.
  MakeStationaryAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs);

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Makes the platforms of the last request stationary; 1.
  long onCmdMakeStationary(PIObject* sender, void* data);

private slots:
  void makeStationary_();

private:
  QWidget* parentWidget_;
  UTILS::ConfirmDialogApi& dialogs_;
  QAction* action_;
  std::vector<EntityInfo> entities_;
};

}
