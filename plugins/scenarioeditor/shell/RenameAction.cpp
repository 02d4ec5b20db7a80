/*
 * Offers a rename entry for a single entity and writes the answer to the host. The menu request
 * stores the clicked entity, and triggering the Qt action later takes it from there, so a request
 * must come before each rename. The dialog sits behind an interface, which lets a caller supply
 * the answer without a window. The entity's type then selects which header field holds its name.
 */
#include "plugins/scenarioeditor/shell/RenameAction.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "qttoolkit/entitytree/InputDialogApi.h"

namespace QtSep
{

namespace
{

class QtInputDialog : public kelQt::InputDialogApi
{
public:
  QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
    const QString& text, bool* ok, Qt::WindowFlags flags) override
  {
    return QInputDialog::getText(parent, title, label, mode, text, ok, flags);
  }
};

/// Writes the name into the header's field unless it holds it already.
template <typename Header>
void renameIn(uint64_t id, std::string Header::*field, const std::string& name)
{
  // Fetches the whole header first, so that writing it back leaves the other fields as they were.
  // The member pointer lets one function serve headers that keep the name in different fields,
  // such as callsign or description.
  Header header;
  if (DOVeri::getHeader(id, &header) != 0 || header.*field == name)
    return;
  header.*field = name;
  DOVeri::updateHeader(id, &header);
}

}

RenameAction::RenameAction(QWidget* parentWidget) : RenameAction(parentWidget, std::make_shared<QtInputDialog>()) {}

RenameAction::RenameAction(QWidget* parentWidget, std::shared_ptr<kelQt::InputDialogApi> dialogs)
  : parentWidget_(parentWidget),
    dialogs_(std::move(dialogs)),
    action_(new QAction(QCoreApplication::translate("QtSep::RenameAction", "Rename..."), this))
{
  connect(action_, &QAction::triggered, this, &RenameAction::renameEntity_);
}

RenameAction::~RenameAction() = default;

int RenameAction::weight() const
{
  // Under sortByWeight, records with lower weights come before this one.
  return 217;
}

void RenameAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>&, PIORVANE::ContextMenu*) {}

void RenameAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  // Cleared before the checks, so that a refused request leaves no entity of an earlier menu to
  // rename.
  entities_.clear();
  // The scenario (id 0, the empty selection) has no name to change.
  if (entities.size() != 1 || entities[0].type == DOVeri::PI_OBJECT_LASER || entities[0].id == 0)
    return;
  entities_ = entities;
  records.push_back(new ActionInfo(action_, weight()));
}

void RenameAction::renameEntity_()
{
  if (entities_.empty())
    return;
  const EntityInfo entity = entities_.front();
  // Works on a copy from here on, because the dialog runs its own event loop, in which a new menu
  // request could replace entities_.
  entities_.clear();
  bool accepted = false;
  const QString answer = dialogs_->getText(parentWidget_,
    QCoreApplication::translate("QtSep::RenameAction", "Rename Entity"),
    QCoreApplication::translate("QtSep::RenameAction", "New Name:"), QLineEdit::Normal,
    QString::fromStdString(entity.name), &accepted, Qt::WindowFlags());
  const QString name = answer.trimmed();
  // QInputDialog returns a null string when cancelled, so this check covers cancelling as well as
  // an empty or blank name.
  if (!name.isEmpty())
    setName_(entity.id, entity.type, name.toStdString());
}

void RenameAction::setName_(uint64_t id, DOVeri::PIScenarioObjectType_t type, const std::string& name)
{
  switch (type)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    renameIn(id, &DOVeri::PIPlatformHeader::callsign, name);
    break;
  case DOVeri::PI_OBJECT_BEAM:
    renameIn(id, &DOVeri::PIBeamHeader::description, name);
    break;
  case DOVeri::PI_OBJECT_GATE:
    renameIn(id, &DOVeri::PIGateHeader::description, name);
    break;
  case DOVeri::PI_OBJECT_LOB:
    renameIn(id, &DOVeri::PILobHeader::description, name);
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    renameIn(id, &DOVeri::PIProjectorHeader::name, name);
    break;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    renameIn(id, &DOVeri::PICustomRenderingHeader::description, name);
    break;
  // Types without a case here are left unchanged.
  default:
    break;
  }
}

}
