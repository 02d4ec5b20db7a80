/*
 * Turns dragged rows into clipboard data and turns a drop position into one target entity for
 * EntityMimeData to paste on. The check made while hovering and the drop itself both resolve their
 * place through dropTarget_, so they refuse the same actions and places. Rows whose id is 0 stand
 * for no entity: they can receive a drop but are neither dragged nor removed.
 */
#include "plugins/scenarioeditor/scenariotools/DndEntityTreeModel.h"

#include <algorithm>
#include "pluginapi/DOVeriEntities.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

EntityInfo infoOf(uint64_t id)
{
  return {id, getEntityType(id), getEntityName(id)};
}

}

QMimeData* DndEntityTreeModel::mimeData(const QModelIndexList& indexes) const
{
  std::vector<EntityInfo> entities;
  for (const QModelIndex& index : indexes)
  {
    const uint64_t id = uniqueId(index);
    // The view can pass one index for each column of a row, so the same id may come several times;
    // only its first index adds an entity.
    const bool taken = std::any_of(entities.begin(), entities.end(), [id](const EntityInfo& e) { return e.id == id; });
    if (id != 0 && !taken)
      entities.push_back(infoOf(id));
  }
  // Qt starts no drag when it gets null here.
  if (entities.empty())
    return nullptr;
  return EntityMimeData().copy(entities);
}

bool DndEntityTreeModel::dropTarget_(const QMimeData* data, Qt::DropAction action, int row, const QModelIndex& parent,
  std::vector<EntityInfo>* target) const
{
  if (action != Qt::CopyAction && action != Qt::MoveAction)
    return false;
  // Qt gives row -1 for a drop right on parent; otherwise the entity at that row is the target, so
  // with row 2 it is the parent's third child.
  const uint64_t id = row < 0 ? uniqueId(parent) : uniqueId(index(row, 0, parent));
  // Moving the editor's own data to a place without an entity is refused, while copying it there
  // goes on to the paste check.
  if (action == Qt::MoveAction && id == 0 && EntityMimeData().isLocalData(data))
    return false;
  target->push_back(infoOf(id));
  return true;
}

bool DndEntityTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
  const QModelIndex& parent) const
{
  std::vector<EntityInfo> target;
  return dropTarget_(data, action, row, parent, &target) && EntityMimeData().isValidPaste(target, data);
}

bool DndEntityTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
  const QModelIndex& parent)
{
  std::vector<EntityInfo> target;
  return dropTarget_(data, action, row, parent, &target) && EntityMimeData().paste(target, data) == 0;
}

Qt::DropActions DndEntityTreeModel::supportedDropActions() const
{
  return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions DndEntityTreeModel::supportedDragActions() const
{
  return Qt::CopyAction | Qt::MoveAction;
}

bool DndEntityTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
  // The host reports each removal while the loop runs, and the rows go with it: ids first.
  std::vector<uint64_t> ids;
  for (int at = row; at < row + count; ++at)
  {
    const uint64_t id = uniqueId(index(at, 0, parent));
    if (id != 0)
      ids.push_back(id);
  }
  for (const uint64_t id : ids)
    DOVeri::removeEntity(id, false);
  // Tells whether entities were found in the rows; the results of the removals are not looked at.
  return !ids.empty();
}

Qt::ItemFlags DndEntityTreeModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags flags = QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
  if (uniqueId(index) != 0)
    flags |= Qt::ItemIsDragEnabled;
  return flags;
}

}
