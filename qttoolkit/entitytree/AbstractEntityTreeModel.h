#pragma once

#include <cstdint>
#include <QAbstractItemModel>

namespace kelQt {

/**
 * The item model behind every entity list. Rows that name an entity carry a
 * kelQt::AbstractEntityTreeItem as their index's internal pointer (rows that
 * name none carry a null pointer). Column 0 shows the entity's name, column 1
 * holds under Qt::UserRole an integer that orders rows by entity type, and
 * column 2 shows the entity id. In tree presentation an entity's children are
 * the entities it hosts (beams and gates under their platform); in list
 * presentation all rows are top-level.
 */
class AbstractEntityTreeModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  explicit AbstractEntityTreeModel(QObject* parent = nullptr);
  ~AbstractEntityTreeModel() override;

  using QAbstractItemModel::index;

  /// The column-0 index of the entity's row; invalid when the model does not hold it.
  virtual QModelIndex index(uint64_t id) const = 0;
  /// The same; a model that holds additions back may bring them in first.
  virtual QModelIndex index(uint64_t id) = 0;
  /// The entity id of the row; 0 for an invalid index or one that names no entity.
  virtual uint64_t uniqueId(const QModelIndex& index) const = 0;
  /// Whether rows are decorated with entity-type icons.
  virtual bool useEntityIcons() const = 0;

public slots:
  /// Regroups the rows as a tree, entities below their host entity.
  virtual void setToTreeView() = 0;
  /// Regroups the rows as a flat list.
  virtual void setToListView() = 0;
  /// Regroups the rows as a tree when useTree is true, else as a flat list.
  virtual void toggleTreeView(bool useTree) = 0;
  /// Rebuilds every row from the data.
  virtual void forceRefresh() = 0;
  /// Turns the entity-type icons on or off.
  virtual void setUseEntityIcons(bool useIcons) = 0;
};

}
