#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QObject>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "plugins/scenarioeditor/shell/EntityInfo.h"
#include "plugins/scenarioeditor/shell/MenuInfo.h"

class QWidget;

namespace QtSep
{

class Action;

/**
 * Owns the editor's actions and runs both kinds of menu request over them, in its own order: the host's
 * context menus of entities and the editor's own entity-list menu. Both are open only while a scenario
 * exists and the clock is in step or real-time mode. The dialog actions, which the plug-in shell adds,
 * offer host entries only while the shell has enabled them.
 */
class ActionManager : public QObject
{
  Q_OBJECT

public:
  /// Builds the editor's actions in the manager's order over the parent widget.
  ActionManager(QWidget* parentWidget, QObject* parent);
  ~ActionManager() override;

  /// Takes the action of a later part of the editor, after the manager's own ones.
  void addAction(std::unique_ptr<Action> action);
  void setEnableDialogActions(bool enabled);
  void addDialogAction(std::shared_ptr<Action> action);

  /// Fills a host context menu for entities clicked in a host entity list, between separators at 205
  /// and 300; any other click kind adds nothing.
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<uint64_t>& ids, PIORVANE::ContextMenu* menu);
  /// Appends the records of the editor's own menu, in the manager's order; the caller owns them.
  void menuRequested(const std::vector<uint64_t>& ids, std::vector<MenuInfo*>& records);

  /// The widget that the actions' questions open over.
  QWidget* parentWidget() const { return parentWidget_; }

  /// The owned actions in the manager's order.
  const std::vector<std::unique_ptr<Action>>& actions() const { return actions_; }

signals:
  /// An action added the entity.
  void entityAdded(DOVeri::UniqueID_t id);

private:
  /// Whether menus are open: a scenario exists, ids are given and the clock steps or runs in real time.
  static bool menusOpen_(const std::vector<uint64_t>& ids);
  static std::vector<EntityInfo> entities_(const std::vector<uint64_t>& ids);

  QWidget* parentWidget_;
  std::vector<std::unique_ptr<Action>> actions_;
  bool dialogActionsEnabled_ = false;
  std::vector<std::shared_ptr<Action>> dialogActions_;
};

/// The separators that frame the editor's entries in a host menu.
inline constexpr int HOST_MENU_FIRST_SEPARATOR = 205;
inline constexpr int HOST_MENU_LAST_SEPARATOR = 300;

}
