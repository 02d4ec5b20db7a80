#pragma once

#include <functional>
#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class QAction;
class QDialog;
class QWidget;

namespace QtSep
{

/// Runs a dialog modally and gives its result; tests answer in place of the user.
using ModalDialogRunner = std::function<int(QDialog&)>;

/**
 * The new-scenario flow: asks for the scenario's properties in "New Scenario" over the parent, then replaces
 * the scenario (stopping the clock and deleting the one that exists) with a new one of those properties in
 * step mode, holding the platform "New_Platform_1" at the reference origin from 0 s to 10 s. True when the
 * user cancelled and nothing changed, false once the new scenario was made.
 */
bool createScenario(QWidget* parent, const ModalDialogRunner& run = {});

/// "Delete Scenario..." in the editor's own menu when the click hit no entity: runs the new-scenario flow.
class DeleteScenarioAction : public Action
{
  Q_OBJECT

public:
  explicit DeleteScenarioAction(QWidget* parentWidget, ModalDialogRunner run = {});

  int weight() const override;
  /// Nothing: the host's menus do not offer it.
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

private slots:
  void deleteScenario_();

private:
  QWidget* parentWidget_;
  ModalDialogRunner run_;
  QAction* action_;
};

/// The first platform of a new scenario and the time of its second point.
inline constexpr char NEW_SCENARIO_PLATFORM[] = "New_Platform_1";
inline constexpr double NEW_SCENARIO_PLATFORM_END = 10.0;

}
