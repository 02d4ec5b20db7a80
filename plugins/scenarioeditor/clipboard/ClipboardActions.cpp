/*
 * Ties the copy and paste entries of the editor's list menu to EntityMimeData. A menu request
 * tests the selection and, if it passes, stores it and appends a record for the action. Triggering
 * the action then works on the stored selection and clears it. The host-menu overloads are empty.
 */
#include "plugins/scenarioeditor/clipboard/ClipboardActions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"

namespace QtSep
{

CopyAction::CopyAction() : action_(new QAction(QCoreApplication::translate("QtSep::CopyAction", "Copy Entity"), this))
{
  connect(action_, &QAction::triggered, this, &CopyAction::copyEntity_);
}

int CopyAction::weight() const
{
  return 250;
}

void CopyAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>&, PIORVANE::ContextMenu*) {}

void CopyAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  // Cleared before the test, so that a refused request leaves no earlier selection behind for the
  // slot.
  entities_.clear();
  if (!EntityMimeData().isValidCopy(entities))
    return;
  entities_ = entities;
  records.push_back(new ActionInfo(action_, weight()));
}

void CopyAction::copyEntity_()
{
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard owns the block; a selection that can no longer be copied empties it.
  if (QMimeData* mimeData = EntityMimeData().copy(entities_))
    clipboard->setMimeData(mimeData, QClipboard::Clipboard);
  else
    clipboard->clear(QClipboard::Clipboard);
  entities_.clear();
}

PasteAction::PasteAction()
  : action_(new QAction(QCoreApplication::translate("QtSep::PasteAction", "Paste Entity"), this))
{
  connect(action_, &QAction::triggered, this, &PasteAction::pasteEntity_);
}

int PasteAction::weight() const
{
  return 255;
}

void PasteAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>&, PIORVANE::ContextMenu*) {}

void PasteAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  entities_.clear();
  // The clipboard is read afresh at each request, so the entry follows its present content;
  // isValidPaste() takes a null pointer as nothing to paste.
  if (!EntityMimeData().isValidPaste(entities, QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)))
    return;
  entities_ = entities;
  records.push_back(new ActionInfo(action_, weight()));
}

void PasteAction::pasteEntity_()
{
  // A paste that stops part-way warns by itself and keeps what it created.
  EntityMimeData().paste(entities_, QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
  // The clipboard keeps its block, so a new menu request can offer the same paste again.
  entities_.clear();
}

}
