#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>
#include <QIcon>
#include "core/time/TimeFormatter.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIApplicationEvents.h"
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"

namespace PluginUtils
{

class QtEntityTreeItem;

/**
 * The host's entities (platforms, beams, gates, lasers, line-of-bearing groups, projectors and
 * custom renderings) as the item model of an entity list, read through the client calls. In the
 * list form (the default) every entity is a root row, each after the rows of the entities it hosts;
 * in the tree form every hosted entity is a row under its host's row, and one whose host has no row
 * is a root row. An optional last root row stands for the scenario. The owning plug-in passes every
 * application event it receives to listenToEvents; new entities are gathered and inserted together
 * 100 ms after the first of them. GUI thread only.
 */
class EntityTreeModel : public kelQt::AbstractEntityTreeModel
{
  Q_OBJECT

public:
  explicit EntityTreeModel(QObject* parent = nullptr);
  ~EntityTreeModel() override;

  using kelQt::AbstractEntityTreeModel::index;
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  /// The column-0 index of the entity's row; invalid when it has none (a pending addition has none yet).
  QModelIndex index(uint64_t id) const override;
  /// The same; when the entity has no row, the pending additions are committed first.
  QModelIndex index(uint64_t id) override;
  uint64_t uniqueId(const QModelIndex& index) const override;
  bool useEntityIcons() const override;

  /// Follows one application event of the host; the data of an entity event is its 64-bit id, that
  /// of the preference event an ordered set of ids.
  void listenToEvents(PIApplicationEvents_t event, void* data);
  /// Reads one entity's values again and tells the views; ids without a row are ignored.
  void refreshEntity(uint64_t id);

public slots:
  void setToTreeView() override;
  void setToListView() override;
  void toggleTreeView(bool useTree) override;
  void forceRefresh() override;
  void setUseEntityIcons(bool useIcons) override;
  /// Adds or removes the scenario row, the last root row.
  void setIncludeScenario(bool showScenario);

private slots:
  /// Inserts the pending additions in their order of arrival.
  void commitDelayedEntities_();

private:
  void addEntity_(uint64_t id);
  void removeEntity_(uint64_t id);
  void addTreeItem_(uint64_t id, DOVeri::PIScenarioObjectType_t type, uint64_t hostId);
  /// The hosted entities of each kind by host id (0: none), each in the host's list order.
  using HostedEntities = std::map<DOVeri::PIScenarioObjectType_t, std::unordered_map<uint64_t, std::vector<uint64_t>>>;
  /// Every hosted entity of the scenario, with one list call per kind and one host call per entity.
  static HostedEntities hostedEntities_();
  void buildTree_(DOVeri::PIScenarioObjectType_t type, const std::vector<uint64_t>& ids, QtEntityTreeItem* parent,
                  const HostedEntities& hosted);
  QtEntityTreeItem* findItem_(uint64_t id) const;
  QString formatTime_(double seconds, kelCore::TimeFormat format) const;
  /// The index of the item's row in column 0; invalid for the root.
  QModelIndex indexOf_(QtEntityTreeItem* item) const;
  QIcon icon_(DOVeri::PIScenarioObjectType_t type) const;

  std::unique_ptr<QtEntityTreeItem> root_;
  std::map<uint64_t, QtEntityTreeItem*> itemsById_;
  bool treeView_ = false;
  bool useEntityIcons_ = true;
  bool includeScenario_ = false;
  std::vector<uint64_t> pending_;
  std::map<DOVeri::PIScenarioObjectType_t, QIcon> icons_;
};

}
