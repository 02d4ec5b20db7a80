#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>
#include <QIcon>
#include "kelData/DataStore.h"
#include "qttoolkit/entitytree/AbstractEntityTreeItem.h"
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"

namespace kelQt {

/// One row of the entity tree model: an entity id with the items of the entities it hosts.
class EntityTreeItem : public AbstractEntityTreeItem
{
public:
  /// Does not add the item to the parent's children.
  EntityTreeItem(uint64_t id, EntityTreeItem* parent);
  /// Deletes the children, and with them the whole subtree.
  ~EntityTreeItem() override;
  EntityTreeItem(const EntityTreeItem&) = delete;
  EntityTreeItem& operator=(const EntityTreeItem&) = delete;

  uint64_t id() const override;

  /// Appends the item.
  void appendChild(std::unique_ptr<EntityTreeItem> item);
  /// Takes the item out of the children and deletes it with its subtree; nothing when it is not a child.
  void removeChild(const EntityTreeItem* item);
  /// The child at that row, or null.
  EntityTreeItem* child(int row) const;
  int childCount() const;
  /// Appends the ids of all descendants in pre-order.
  void getChildrenIds(std::vector<uint64_t>& ids) const;
  EntityTreeItem* parent() const;
  /// The position among the parent's children; 0 without parent, -1 when the parent does not list it.
  int row() const;

private:
  uint64_t id_;
  EntityTreeItem* parent_;
  std::vector<std::unique_ptr<EntityTreeItem>> children_;
};

/**
 * The entity list of one data store: platforms with the beams, gates, lasers,
 * line-of-bearing groups, projectors and custom renderings they host, as a
 * tree (hosted entities below their host) or as a flat list, in three
 * columns (name, type, id). It follows the store through a listener: new
 * entities are gathered and inserted together 100 ms after the first of a
 * burst, removals take the entity's subtree with them, and renames refresh
 * the entity's row. The store must call its listeners on the GUI thread.
 */
class EntityTreeModel : public AbstractEntityTreeModel
{
  Q_OBJECT

public:
  /// Lists the store's entities as a flat list.
  EntityTreeModel(QObject* parent, kelData::DataStore* dataStore);
  ~EntityTreeModel() override;

  /// The data store listed.
  kelData::DataStore* dataStore() const;
  /// Lists top-level custom renderings without host (the default) or leaves them out; rebuilds on a change.
  void setCustomRenderingAsTopLevelItem(bool topLevel);

  using AbstractEntityTreeModel::index;
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(uint64_t id) const override;
  /// As the const lookup, but an entity that the store reported moments ago is inserted first.
  QModelIndex index(uint64_t id) override;
  uint64_t uniqueId(const QModelIndex& index) const override;
  bool useEntityIcons() const override;

  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
  void setToTreeView() override;
  void setToListView() override;
  void toggleTreeView(bool useTree) override;
  void forceRefresh() override;
  void setUseEntityIcons(bool useIcons) override;
  /// Moves the listener to the store; the rows follow at the next forceRefresh().
  void setDataStore(kelData::DataStore* dataStore);
  /// Shows or hides the "Scenario Data" row (id 0) at the end of the top level; a rebuild hides it.
  void setIncludeScenario(bool showScenario);

private slots:
  /// Inserts the entities gathered since the first of the burst.
  void commitDelayedEntities_();

private:
  class TreeListener;
  /// The entities that each host hosts directly, with their types, in the store's order.
  typedef std::unordered_map<uint64_t, std::vector<std::pair<uint64_t, kelData::ObjectType>>> HostedEntities;

  /// The item of the entity, or null.
  EntityTreeItem* findItem_(uint64_t id) const;
  /// The column-0 index of the item.
  QModelIndex indexOf_(EntityTreeItem* item) const;
  /// Builds the items of the ids below the parent (the root in list view), hosted entities first.
  void buildItems_(const kelData::DataStore::IdList& ids, EntityTreeItem* parent, const HostedEntities& hosted);
  /// Gathers a new entity for the next commit.
  void addEntity_(uint64_t id);
  /// Inserts one entity below its host (tree view) or at the end of the top level.
  void addTreeItem_(uint64_t id, uint64_t hostId);
  /// Removes the entity's row with its subtree, or forgets it when it is still waiting.
  void removeEntity_(uint64_t id);
  /// Empties the model after the scenario was deleted.
  void removeAllEntities_();
  /// Announces a change of the entity's whole row.
  void emitEntityDataChanged_(uint64_t id);
  /// The name tool tip of an entity, with the model file line for a platform.
  QVariant nameToolTip_(uint64_t id) const;
  /// Whether the entity uses its alias while the alias is empty.
  bool usesBlankAlias_(uint64_t id) const;
  /// The icon of the entity's type, or null for types without one.
  const QIcon* typeIcon_(uint64_t id) const;

  std::unique_ptr<EntityTreeItem> rootItem_;
  std::map<uint64_t, EntityTreeItem*> itemsById_;
  bool treeView_;
  kelData::DataStore* dataStore_;
  std::shared_ptr<TreeListener> listener_;
  std::vector<uint64_t> delayedEntities_;
  QIcon platformIcon_;
  QIcon beamIcon_;
  QIcon customRenderingIcon_;
  QIcon gateIcon_;
  QIcon laserIcon_;
  QIcon lobIcon_;
  QIcon projectorIcon_;
  bool useEntityIcons_;
  bool customRenderingsAsTopLevel_;
};

}
