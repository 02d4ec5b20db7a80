#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class QAction;
class QWidget;

namespace kelQt
{
class InputDialogApi;
}

namespace QtSep
{

/**
 * "Rename..." in the editor's own list menu: asks for a new name for one clicked entity (not a laser,
 * not the scenario) and writes it, trimmed, into the entity's header. An empty or unchanged name
 * writes nothing. It has no host-menu entry and announces nothing.
 */
class RenameAction : public Action
{
  Q_OBJECT

public:
  /// Asks in QInputDialog over the parent widget.
  explicit RenameAction(QWidget* parentWidget);
  /// Asks through the given dialogs, for tests.
  RenameAction(QWidget* parentWidget, std::shared_ptr<kelQt::InputDialogApi> dialogs);
  ~RenameAction() override;

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

private slots:
  void renameEntity_();

private:
  static void setName_(uint64_t id, DOVeri::PIScenarioObjectType_t type, const std::string& name);

  QWidget* parentWidget_;
  std::shared_ptr<kelQt::InputDialogApi> dialogs_;
  QAction* action_;
  std::vector<EntityInfo> entities_;
};

}
