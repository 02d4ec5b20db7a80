#pragma once

#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class PIObject;
class QAction;
class QWidget;

namespace QtSep
{

class CalculateOriVelDialog;

/**
 * "Calculate Ori / Vel..." in both menus, offered when every clicked entity is a platform: the dialog
 * picks the method and the fields, kept in the plug-in registry, and each platform's orientation and/or
 * velocity within the clock's span is recomputed from its positions. A recomputed platform gets an audit
 * entry naming the method and is announced as modified; a failed one is named in a warning with its
 * reason.
 */
class CalculateOriVelAction : public Action
{
  Q_OBJECT

public:
  explicit CalculateOriVelAction(QWidget* parentWidget);

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Runs the dialog and the calculation on the platforms of the last request; 1.
  long onCmdCalculateOriVel(PIObject* sender, void* data);

private slots:
  void calculateOriVel_();

private:
  void loadFromRegistry_(CalculateOriVelDialog& dialog) const;
  void saveToRegistry_(const CalculateOriVelDialog& dialog) const;

  QWidget* parentWidget_;
  QAction* action_;
  std::vector<EntityInfo> entities_;
};

}
