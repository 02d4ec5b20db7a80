#pragma once

#include <functional>
#include <map>
#include <vector>
#include <QString>
#include "pluginapi/DOVeriTypes.h"
#include "plugins/scenarioeditor/shell/Action.h"

class QAction;
class QWidget;

namespace QtSep
{

class OptionDialog;

/**
 * "Add Entity" in the editor's own list menu: a platform always, and hanging off the one clicked
 * entity the kinds it may host, custom renderings included. Each entry asks for a name (and most for a type) in an option dialog,
 * creates the entity with fixed first data and announces the new id. A create that the host refuses
 * (id 0) sends nothing more and announces nothing.
 */
class AddEntityAction : public Action
{
  Q_OBJECT

public:
  /// Runs an option dialog and answers its result (QDialog::Accepted or Rejected).
  using DialogRunner = std::function<int(OptionDialog&)>;

  /// Runs the dialogs modally over the parent widget.
  explicit AddEntityAction(QWidget* parentWidget);
  /// Runs the dialogs through the runner, for tests.
  AddEntityAction(QWidget* parentWidget, DialogRunner runDialog);
  ~AddEntityAction() override;

  int weight() const override;
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

signals:
  void entityAdded(DOVeri::UniqueID_t id);

private slots:
  void addPlatform_();
  void addBeam_();
  void addGate_();
  void addLaser_();
  void addLob_();
  void addProjector_();
  /// A custom rendering, without host or on the clicked platform, with the table of its shape.
  void addCustomRendering_();

private:
  /// Asks for the name (and the option, when there are options); false when the dialog was not
  /// accepted or no entity is saved.
  bool ask_(const QString& title, const QString& prefix, const std::map<QString, int>& options,
    std::string* name, int* option);
  /// Clears the saved entity and announces the new entity unless the host refused it.
  void added_(DOVeri::UniqueID_t id);
  bool isTargetBeam_(DOVeri::UniqueID_t beamId) const;

  QWidget* parentWidget_;
  DialogRunner runDialog_;
  QAction* platform_;
  QAction* beam_;
  QAction* gate_;
  QAction* laser_;
  QAction* lob_;
  QAction* projector_;
  QAction* customRendering_;
  std::vector<EntityInfo> entities_;
};

}
