#pragma once

#include <vector>
#include "plugins/scenarioeditor/shell/Action.h"

class QAction;

namespace QtSep
{

/**
 * "Copy Entity" in the editor's own list menu: puts the block of the selection on the system clipboard,
 * offered while the selection can be copied. It has no host-menu entry. The selection of the menu
 * request that offered the entry is the one copied, and it is forgotten at the next request.
 */
class CopyAction : public Action
{
  Q_OBJECT

public:
  CopyAction();

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

private slots:
  void copyEntity_();

private:
  QAction* action_;
  std::vector<EntityInfo> entities_;
};

/**
 * "Paste Entity" in the editor's own list menu: pastes the system clipboard's block onto the selection,
 * offered while the block fits it. The clipboard is judged again when the entry is used.
 */
class PasteAction : public Action
{
  Q_OBJECT

public:
  PasteAction();

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

private slots:
  void pasteEntity_();

private:
  QAction* action_;
  std::vector<EntityInfo> entities_;
};

}
