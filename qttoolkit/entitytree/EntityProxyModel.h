#pragma once

#include <cstdint>
#include <QList>
#include <QMap>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

namespace kelQt {

class AbstractEntityTreeModel;
class EntityFilter;

/**
 * The filtering and sorting proxy of the entity lists. A row is listed when
 * every entity filter accepts its entity, or when any row below it is
 * listed, so a host stays in the tree as the path to a passing child. One
 * chosen entity, the always-shown one, stays listed whatever the filters say
 * and shows its name in italics with an explanatory tool tip; any filter
 * change ends that choice. The id column sorts numerically, the type column
 * by the type order under Qt::UserRole. Whenever a filter changes, the
 * merged settings of all filters are announced with filterSettingsChanged.
 * Any item model is accepted as source, but only the rows of an entity
 * model name entities; the rows of other models are never listed.
 */
class EntityProxyModel : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit EntityProxyModel(QObject* parent = nullptr);
  /// Deletes every entity filter.
  ~EntityProxyModel() override;

  /// Takes ownership of the filter and applies it; clears the always-shown entity.
  void addEntityFilter(EntityFilter* filter);
  /// New editing widgets with that parent, one per filter that offers one, in filter order.
  QList<QWidget*> filterWidgets(QWidget* newWidgetParent) const;
  /// Lets every filter write its entries into the map; other entries stay.
  void getFilterSettings(QMap<QString, QVariant>& settings) const;
  /// Hands the map to every filter; each filter that changes re-filters the list.
  void setFilterSettings(const QMap<QString, QVariant>& settings);

  /// Keeps the entity listed although it fails the filters; 0, or an entity that passes, clears the choice.
  void setAlwaysShow(uint64_t id);
  /// The always-shown entity; 0 when none.
  uint64_t alwaysShow() const;

  /// Binds the source model; entity models also get their always-shown entity watched.
  void setSourceModel(QAbstractItemModel* sourceModel) override;
  /// Italic name and an explanatory tool tip for the always-shown entity; otherwise the source's data.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
  /// A filter changed.
  void filterChanged();
  /// The merged settings of all filters after a filter changed.
  void filterSettingsChanged(const QMap<QString, QVariant>& settings);

protected:
  /// Whether the row's entity is listed: always shown, accepted by every filter, or the host of a listed row.
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  /// Ids numerically, types by their type order, other columns as the base class does.
  bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

private slots:
  /// Re-filters after a filter changed and announces the merged filter settings.
  void filterUpdated_();
  /// Forgets the always-shown entity when its row is about to be removed.
  void entitiesRemoved_(const QModelIndex& parent, int start, int end);
  /// Forgets the always-shown entity when the model no longer holds it.
  void entitiesUpdated_();

private:
  /// Whether every filter accepts the entity; true without filters.
  bool checkFilters_(uint64_t id) const;
  /// Connects or disconnects the entity model's signals that watch the always-shown entity.
  void watchEntityModel_(bool watch);

  QList<EntityFilter*> entityFilters_;
  uint64_t alwaysShow_;
  AbstractEntityTreeModel* entityModel_;
};

}
