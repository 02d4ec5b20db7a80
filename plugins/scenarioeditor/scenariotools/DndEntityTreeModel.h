#pragma once

#include <vector>
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/shell/EntityInfo.h"

namespace QtSep
{

/**
 * The editor's entity list with drag and drop: dragged entities carry the editor's clipboard data, and such
 * data dropped on an entity or on the scenario row is pasted there. A move pastes, and the view then removes
 * the dragged entities through removeRows.
 */
class DndEntityTreeModel : public PluginUtils::EntityTreeModel
{
  Q_OBJECT

public:
  using PluginUtils::EntityTreeModel::EntityTreeModel;

  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent) override;
  Qt::DropActions supportedDropActions() const override;
  Qt::DropActions supportedDragActions() const override;
  /// Asks the host to remove the entities of the rows; true when there was one.
  bool removeRows(int row, int count, const QModelIndex& parent) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  /// The entity a drop at the place goes to, as a one-element list; false when the drop is refused.
  bool dropTarget_(const QMimeData* data, Qt::DropAction action, int row, const QModelIndex& parent,
    std::vector<EntityInfo>* target) const;
};

}
